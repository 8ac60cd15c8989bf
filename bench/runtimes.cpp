// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs two commands in turn, N times each, interleaved, with their output to /dev/null, and prints
// the median wall time of each and the ratio of the first to the second.
//   runtimes N COMMAND... -- PEER...
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

double runOnce(char** command)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, command[0], &actions, nullptr, command, environ) != 0) {
        std::fprintf(stderr, "runtimes: cannot start %s\n", command[0]);
        std::exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    const double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "runtimes: %s failed\n", command[0]);
        std::exit(1);
    }
    return elapsed;
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    int split = 2;
    while (split < argc && std::strcmp(argv[split], "--") != 0)
        ++split;
    const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
    if (runs <= 0 || split == 2 || split + 1 >= argc) {
        std::fputs("usage: runtimes N COMMAND... -- PEER...\n", stderr);
        return 2;
    }
    argv[split] = nullptr;
    char** command = argv + 2;
    char** peer = argv + split + 1;
    runOnce(command); // the files into the page cache
    runOnce(peer);
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int run = 0; run < runs; ++run) {
        ours.push_back(runOnce(command));
        theirs.push_back(runOnce(peer));
    }
    std::printf("%s: %.2f ms  %s: %.2f ms  ratio %.2f\n", command[0], median(ours), peer[0], median(theirs),
                median(ours) / median(theirs));
    return 0;
}
