// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The built program ended from outside while its synthesizer is still loading: a sound server that
// takes the connection and never answers keeps the load waiting until libpulse gives up after 30 s.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Whether the process catches SIGTERM yet (bit 15 of SigCgt in its status).
bool catchesTerm(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("SigCgt:"))
            return (std::stoull(line.substr(7), nullptr, 16) & (1ULL << (SIGTERM - 1))) != 0;
    return false;
}

// waitpid within about `seconds`; false when the process is still running then.
bool endsWithin(pid_t pid, int seconds, int& status)
{
    for (int tries = 0; tries < seconds * 100; ++tries) {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(EndDuringLoad, ASigtermWhileTheSynthesizerLoadsEndsTheProgramWithItsColoursWritten)
{
    const QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    // The program and its sound module as installed, so its colour file goes into the copy's folder.
    ASSERT_TRUE(QDir(work.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(work.path()).mkpath(QStringLiteral(TONVISTA_MODULE_DIR)));
    const QString program = work.filePath(QStringLiteral("bin/tonvista"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TONVISTA_PATH), program));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TONVISTA_SOUND_MODULE_PATH),
                            work.filePath(QStringLiteral(TONVISTA_MODULE_DIR "/libtonvista-sound.so"))));

    const std::string socketPath = work.filePath(QStringLiteral("pulse")).toStdString();
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(server, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(server, 4), 0); // never accepted: a client's connect succeeds and then waits

    const std::string runtime = work.filePath(QStringLiteral("runtime")).toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(runtime)));
    std::vector<std::string> environment{"QT_QPA_PLATFORM=offscreen", "TONVISTA_AUDIO_DRIVER=pulseaudio",
                                         "PULSE_SERVER=unix:" + socketPath, "XDG_RUNTIME_DIR=" + runtime,
                                         "HOME=" + work.path().toStdString(), "PATH=/usr/bin:/bin"};
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string path = program.toStdString();
    char* argv[] = {path.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data()), 0);

    int status = 0;
    for (int tries = 0; !catchesTerm(pid); ++tries) {
        ASSERT_LT(tries, 6000) << "the program did not catch SIGTERM within a minute";
        ASSERT_NE(::waitpid(pid, &status, WNOHANG), pid) << "the program ended before it caught SIGTERM";
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGTERM);
    // Far less than the 30 s the load waits, far more than the moment the program needs.
    const bool ended = endsWithin(pid, 15, status);
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    ::close(server);
    ASSERT_TRUE(ended) << "the program waited for the synthesizer's load to end";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(QFile::exists(work.filePath(QStringLiteral("bin/tonvista.config"))));
}

} // namespace
