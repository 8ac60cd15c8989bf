// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmarks of live sound share: a recording of the private PulseAudio server's null sink,
// each frame with the time it reached the sink, and FluidSynth's own program as the peer that plays
// into the same server.
#pragma once

#include "midigen/stream/synth/synthconfig.h"
#include "tests/support/installedsoundfont.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace tonvista::midigen::bench {

using Clock = std::chrono::steady_clock;
inline constexpr double kRecordingRate = 44100;

// parec recording the null sink as raw frames, each read stamped with the time it arrived.
class Recorder {
public:
    bool start()
    {
        int ends[2];
        if (::pipe(ends) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        const char* argv[] = {"parec", "-d", "nullsink.monitor", "--raw", "--format=s16le", "--channels=2",
                              "--rate=44100", "--latency-msec=2", nullptr};
        const int spawned = posix_spawnp(&m_pid, "parec", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        if (spawned != 0) {
            ::close(ends[0]);
            return false;
        }
        m_fd = ends[0];
        m_reader = std::thread([this] { read(); });
        return true;
    }

    void stop()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = 0;
        }
        if (m_reader.joinable())
            m_reader.join();
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    ~Recorder() { stop(); }

    /// The frames recorded so far.
    std::size_t frames()
    {
        const std::lock_guard lock(m_mutex);
        return m_samples.size() / 2;
    }
    std::vector<std::int16_t> samples()
    {
        const std::lock_guard lock(m_mutex);
        return m_samples;
    }
    /// When a recorded frame reached the sink's monitor, from the arrival of the read that held it.
    Clock::time_point timeOf(double frame)
    {
        const std::lock_guard lock(m_mutex);
        for (const auto& [endFrame, arrival] : m_arrivals)
            if (static_cast<double>(endFrame) > frame)
                return arrival - std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>((static_cast<double>(endFrame) - frame) / kRecordingRate));
        return Clock::time_point{};
    }

private:
    void read()
    {
        std::vector<char> buffer(4096);
        std::vector<char> pending;
        for (;;) {
            const ssize_t got = ::read(m_fd, buffer.data(), buffer.size());
            const Clock::time_point arrival = Clock::now();
            if (got <= 0)
                return;
            pending.insert(pending.end(), buffer.begin(), buffer.begin() + got);
            const std::size_t whole = pending.size() / 4 * 4;
            const std::lock_guard lock(m_mutex);
            for (std::size_t at = 0; at < whole; at += 2)
                m_samples.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(pending[at])
                                                              | static_cast<unsigned char>(pending[at + 1]) << 8));
            pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(whole));
            m_arrivals.emplace_back(m_samples.size() / 2, arrival);
        }
    }

    pid_t m_pid = 0;
    int m_fd = -1;
    std::thread m_reader;
    std::mutex m_mutex;
    std::vector<std::int16_t> m_samples;
    std::vector<std::pair<std::size_t, Clock::time_point>> m_arrivals;
};


// FluidSynth's own program with its shell on a pipe, on the same SoundFont, audio driver and buffer as
// the embedded synthesizer: the peer of a play request.
class FluidSynthShell {
public:
    bool start()
    {
        int ends[2];
        if (::pipe(ends) != 0)
            return false;
        const AudioOutputConfig audio = systemAudioOutputConfig();
        const std::string periodSize = "audio.period-size=" + std::to_string(audio.periodSize);
        const std::string periods = "audio.periods=" + std::to_string(audio.periods);
        const std::string soundFont = testing::installedSoundFont().toStdString();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[1]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const char* argv[] = {"fluidsynth", "-q", "-n", "-a", "pulseaudio", "-o", periodSize.c_str(), "-o",
                              periods.c_str(), "-o", "synth.sample-rate=44100", soundFont.c_str(), nullptr};
        const int spawned = posix_spawnp(&m_pid, "fluidsynth", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[0]);
        if (spawned != 0) {
            ::close(ends[1]);
            return false;
        }
        m_fd = ends[1];
        return true;
    }

    bool command(const std::string& line)
    {
        const std::string text = line + "\n";
        return ::write(m_fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }

    ~FluidSynthShell()
    {
        if (m_fd >= 0)
            ::close(m_fd); // the shell ends at the end of its input
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

private:
    pid_t m_pid = 0;
    int m_fd = -1;
};


} // namespace tonvista::midigen::bench
