// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/synth/synthscheduler.h"

#include "midigen/stream/midistreamoutput.h"
#include "midigen/stream/synth/fluidhandles.h"

#include <gtest/gtest.h>
#include <fluidsynth.h>

#include <cstdint>
#include <vector>

namespace tonvista::midigen {
namespace {

constexpr int kSampleRate = 44100;
constexpr unsigned kBlock = 64;

// The first frame of the block in which each event with the callback flag was played.
class BlockRecorder final : public PlaybackSink {
public:
    void positionReached(std::uint64_t /*pass*/) override { frames.push_back(blockFrame); }
    void passFinished(std::uint64_t /*pass*/) override {}

    unsigned blockFrame = 0; ///< of the block being rendered
    std::vector<unsigned> frames;
};

// A synthesizer without SoundFont or audio driver: the test renders its blocks itself, so the clock
// moves only when it says.
class SynthSchedulerClock : public ::testing::Test {
protected:
    void SetUp() override
    {
        silenceFluidSynthLog();
        ASSERT_TRUE(m_settings);
        fluid_settings_setnum(m_settings.get(), "synth.sample-rate", kSampleRate);
        m_synth.reset(new_fluid_synth(m_settings.get()));
        ASSERT_TRUE(m_synth);
    }

    // One block at a time, so the recorder knows which one plays.
    void renderBlocks(unsigned blocks)
    {
        std::vector<std::int16_t> samples(2 * kBlock);
        for (unsigned block = 0; block < blocks; ++block) {
            m_recorder.blockFrame = m_frames;
            ASSERT_EQ(fluid_synth_write_s16(m_synth.get(), static_cast<int>(kBlock), samples.data(), 0, 2,
                                            samples.data(), 1, 2),
                      FLUID_OK);
            m_frames += kBlock;
        }
    }

    FluidSettings m_settings{new_fluid_settings()};
    FluidSynth m_synth;
    BlockRecorder m_recorder;
    unsigned m_frames = 0;
};

// Note ons 10 ms apart, each asking for a position callback.
std::vector<StreamEvent> notesTenMillisecondsApart(int count)
{
    std::vector<StreamEvent> events;
    for (int index = 0; index < count; ++index)
        events.push_back({index == 0 ? 0U : 1U, 0, 0x90U | 60U << 8 | 100U << 16 | kCallbackFlag});
    return events;
}

TEST(SequencerTicks, ConvertsStreamTicksExactly)
{
    struct Case {
        std::uint64_t streamTicks;
        std::uint32_t division;
        std::uint64_t ticks;
    } const cases[] = {
        {0, 50, 0}, {1, 50, 10}, {7, 50, 70}, {123'456'789, 50, 1'234'567'890}, {1, 96, 5}, {3, 96, 16},
        {1, 500, 1}, {1, 0x7FFF, 0}, {0xFFFF'FFFF'FFFF'FFFFULL, 50, 0xFFFF'FFFF'FFFF'FFFFULL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.streamTicks << " at " << c.division);
        EXPECT_EQ(sequencerTicks(c.streamTicks, c.division), c.ticks);
    }
}

TEST_F(SynthSchedulerClock, AStreamStartedBetweenBlocksSoundsInTheNextBlockAndKeepsTheGrid)
{
    SynthScheduler scheduler(m_synth.get());
    ASSERT_TRUE(scheduler.isValid());
    BlockRecorder& recorder = m_recorder;
    // 4.4 ms in, far from a 10 ms boundary; then 20.3 ms in, just after one.
    for (const unsigned before : {3U, 11U}) {
        SCOPED_TRACE(::testing::Message() << before << " blocks before");
        renderBlocks(before);
        const unsigned start = m_frames;
        recorder.frames.clear();
        ASSERT_TRUE(scheduler.schedule(notesTenMillisecondsApart(5), kStreamTimeDivision, scheduler.nextBlockTick(),
                                       &recorder, 0));
        renderBlocks(40);
        ASSERT_EQ(recorder.frames.size(), 5U);
        EXPECT_EQ(recorder.frames[0], start);
        for (std::size_t index = 1; index < recorder.frames.size(); ++index) {
            const long spacing = static_cast<long>(recorder.frames[index]) - static_cast<long>(recorder.frames[0]);
            EXPECT_LT(std::abs(spacing - static_cast<long>(index) * kSampleRate / 100), static_cast<long>(kBlock))
                << "note " << index;
        }
    }
}

} // namespace
} // namespace tonvista::midigen
