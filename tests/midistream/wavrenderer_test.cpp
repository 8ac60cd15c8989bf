// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/files/wavrenderer.h"
#include "utils/reasontext.h"

#include "tests/support/installedsoundfont.h"
#include "tests/midistream/streambytes.h"
#include "tests/support/wavfile.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <optional>

namespace tonvista::midigen {
namespace {

using testing::StreamBytes;
using testing::WavFile;

constexpr std::size_t kBlock = 64;

class WavRenderer : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!testing::soundFontInstalled())
            GTEST_SKIP() << testing::kNoSoundFont;
        ASSERT_TRUE(m_directory.isValid());
    }

    QString path(const QString& name) const { return m_directory.filePath(name); }

    QTemporaryDir m_directory;
};

// A C major arpeggio whose notes start off the 64-frame grid, at ticks 7, 27 and 47, and end 60 ticks
// after the last; with `silent`, that note is left out and the other events keep their ticks.
const std::vector<std::uint8_t> kCMajor{60, 64, 67};

StreamBytes cMajorArpeggio(std::optional<std::size_t> silent = std::nullopt)
{
    return testing::arpeggio(kCMajor, 60, 7, silent);
}

// The arpeggio's pass lasts 7 + 20 + 20 + 60 ticks.
constexpr std::uint64_t kPassTicks = 107;

TEST_F(WavRenderer, WritesSixteenBitStereoOfThePassesAndOneSecond)
{
    const QString file = path(QStringLiteral("arpeggio.wav"));
    const utils::Status result = renderWavFile(file, cMajorArpeggio().bytes(), 2);
    ASSERT_TRUE(result.ok()) << utils::reasonText(result.reason()).toStdString();
    const WavFile wav = WavFile::read(file);
    ASSERT_TRUE(wav.opened);
    EXPECT_EQ(wav.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(wav.info.channels, 2);
    EXPECT_EQ(wav.info.samplerate, 44100);
    EXPECT_EQ(static_cast<std::uint64_t>(wav.info.frames), 2 * kPassTicks * 441 + 44100);
    EXPECT_EQ(wavFrameCount(cMajorArpeggio().bytes(), 2), 2 * kPassTicks * 441 + 44100);
    EXPECT_LE(wav.peak(0, 7 * 441), 1) << "silence before the first note";
    EXPECT_GT(wav.peak(7 * 441, 27 * 441), 1000) << "the first note sounds";
    EXPECT_GT(wav.peak((kPassTicks + 7) * 441, (kPassTicks + 27) * 441), 1000) << "and again in the second pass";
    const QStringList left = QDir(m_directory.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList{QStringLiteral("arpeggio.wav")}) << "no temporary file is left";
}

// Rendering is deterministic, so the arpeggio with and without one of its notes are the same up to
// the frame where that note starts: that frame is its onset, exactly. An event is played at the
// start of the first block at or after its tick, and its voice sounds from the next block on, so
// every onset lies one block late, the same for all: the onsets keep the grid's spacing to within
// one block.
TEST_F(WavRenderer, EachOnsetLiesInTheBlockOfItsTick)
{
    std::vector<std::pair<std::size_t, std::size_t>> onsets; // tick, frame
    const QString fullPath = path(QStringLiteral("full.wav"));
    ASSERT_TRUE(renderWavFile(fullPath, cMajorArpeggio().bytes(), 2).ok());
    const WavFile full = WavFile::read(fullPath);
    ASSERT_TRUE(full.opened);

    for (std::size_t left = 0; left < kCMajor.size(); ++left) {
        SCOPED_TRACE(left);
        const QString withoutPath = path(QStringLiteral("without.wav"));
        ASSERT_TRUE(renderWavFile(withoutPath, cMajorArpeggio(left).bytes(), 2).ok());
        onsets.emplace_back(7 + 20 * left, full.firstDifference(WavFile::read(withoutPath)));
    }

    // One pass against two: they part where the second pass's first note starts.
    const QString onePassPath = path(QStringLiteral("one.wav"));
    ASSERT_TRUE(renderWavFile(onePassPath, cMajorArpeggio().bytes(), 1).ok());
    onsets.emplace_back(kPassTicks + 7, full.firstDifference(WavFile::read(onePassPath)));

    const auto [firstTick, firstFrame] = onsets.front();
    for (const auto& [tick, frame] : onsets) {
        SCOPED_TRACE(tick);
        // The sample's first frames can be too quiet to differ; the voice starts on the block before.
        const std::size_t voiceStart = frame / kBlock * kBlock;
        EXPECT_GE(voiceStart, tick * 441 + kBlock) << "played on its tick's block, sounding from the next";
        EXPECT_LT(voiceStart, tick * 441 + 2 * kBlock);
        const auto grid = static_cast<double>((tick - firstTick) * 441);
        EXPECT_LT(std::abs(static_cast<double>(frame - firstFrame) - grid), static_cast<double>(kBlock))
            << "on the 10 ms grid counted from the first onset";
    }
}

TEST_F(WavRenderer, RefusesAnEndlessPieceAndWritesNothing)
{
    const QString file = path(QStringLiteral("endless.wav"));
    const utils::Status result = renderWavFile(file, cMajorArpeggio().bytes(), 0);
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(utils::reasonText(result.reason()).isEmpty());
    EXPECT_FALSE(QFile::exists(file));
}

// Passes times ticks times frames overflows 64 bits long before Loops and the deltas reach their
// limits: 2^31 passes of a piece of 2^33 ticks would wrap round to exactly the one second of ring-out.
TEST_F(WavRenderer, RefusesPiecesTooLongForAFileEvenWhereTheCountWouldWrap)
{
    StreamBytes longest;
    longest.noteOn(0, 60).noteOff(0xFFFFFFFF, 60).message(0xFFFFFFFF, 0xB0, 7, 100).message(2, 0xB0, 7, 100);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::uint32_t passes;
    };
    const Case cases[] = {
        {"a count that wraps to one second", longest.bytes(), 0x80000000u},
        {"the most passes of the longest piece", longest.bytes(), 0xFFFFFFFFu},
        {"the most passes of a short piece", cMajorArpeggio().bytes(), 0xFFFFFFFFu},
        {"one pass of the longest piece", longest.bytes(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_GT(wavFrameCount(c.bytes, c.passes), std::uint64_t{0xFFFFFFFF} / 4) << "beyond 4 GiB of frames";
        const QString file = path(QString::fromLatin1(c.what) + QStringLiteral(".wav"));
        const utils::Status result = renderWavFile(file, c.bytes, c.passes);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(utils::reasonText(result.reason()), QStringLiteral("the piece is too long for a WAV file"));
        EXPECT_FALSE(QFile::exists(file));
    }
}

TEST_F(WavRenderer, AFailedRenderingKeepsTheOldFile)
{
    const QString file = path(QStringLiteral("old.wav"));
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    const utils::Status result = renderWavFile(file, cMajorArpeggio().bytes(), 1, path(QStringLiteral("none.sf2")));
    EXPECT_FALSE(result.ok());
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old contents"));
    EXPECT_EQ(QDir(m_directory.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.wav")});

    const utils::Status unwritable = renderWavFile(path(QStringLiteral("missing/new.wav")), cMajorArpeggio().bytes(), 1);
    EXPECT_FALSE(unwritable.ok());
    EXPECT_TRUE(utils::reasonText(unwritable.reason()).startsWith(QStringLiteral("cannot write "))) << utils::reasonText(unwritable.reason()).toStdString();
}

} // namespace
} // namespace tonvista::midigen
