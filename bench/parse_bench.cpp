// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// `tonvista-cli parse -` beside a hand-written formatter of the same JSON that shares no code with
// it (parse_formatter): both programs whole, in turn on the same input of 10^6 items, and the
// medians of their wall times and peak memory compared. The first run of each also checks that
// both write the same bytes.
//
// Usage: parse_bench [RUNS [ITEMS [TONVISTA_CLI]]]   (defaults 7, 1000000 and the one built here;
// another build's tonvista-cli gives the figures of that build)
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Measured {
    double seconds = 0;
    double peakMiB = 0;
};

// Items as a piece holds them: delays, note names with accidentals and octaves, lengths.
std::string piece(long items)
{
    static constexpr std::array<const char*, 12> names{"C", "D", "E", "F", "G", "A", "B", "C#", "E-", "F#", "G#", "B-"};
    static constexpr std::array<int, 5> delays{0, 10, 20, 25, 50};
    static constexpr std::array<int, 4> lengths{20, 40, 50, 80};
    std::mt19937 random(1);
    std::string text;
    for (long i = 0; i < items; ++i) {
        if (i > 0)
            text += ',';
        text += std::to_string(delays[random() % delays.size()]) + ';' + names[random() % names.size()]
            + std::to_string(2 + random() % 5) + ';' + std::to_string(lengths[random() % lengths.size()]);
    }
    return text;
}

// Runs `program` with its arguments, standard input from `in` and output to `out`.
Measured run(const std::vector<std::string>& command, const std::string& in, const std::string& out)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int input = open(in.c_str(), O_RDONLY);
        const int output = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (input < 0 || output < 0 || dup2(input, STDIN_FILENO) < 0 || dup2(output, STDOUT_FILENO) < 0)
            _exit(127);
        std::vector<char*> argv;
        for (const std::string& argument : command)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "parse_bench: %s failed\n", command.front().c_str());
        std::exit(1);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return {took.count(), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string contents(const std::string& path)
{
    std::string text;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char chunk[64 * 1024];
        for (std::size_t read; (read = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
            text.append(chunk, read);
        std::fclose(file);
    }
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 7;
    const long items = argc > 2 ? std::atol(argv[2]) : 1000000;
    char folder[] = "/tmp/parse_bench.XXXXXX";
    if (runs < 1 || items < 1 || mkdtemp(folder) == nullptr) {
        std::fprintf(stderr, "usage: parse_bench [RUNS [ITEMS [TONVISTA_CLI]]]\n");
        return 2;
    }
    const std::string in = std::string(folder) + "/piece.txt";
    const std::string tonvistaOut = std::string(folder) + "/tonvista.json";
    const std::string formatterOut = std::string(folder) + "/formatter.json";
    const std::string text = piece(items);
    std::ofstream(in, std::ios::binary) << text;

    const std::vector<std::string> tonvista{argc > 3 ? argv[3] : TONVISTA_CLI_PATH, "parse", "-"};
    const std::vector<std::string> formatter{TONVISTA_PARSE_FORMATTER_PATH};
    std::vector<double> times[2];
    std::vector<double> peaks[2];
    for (int i = 0; i < runs; ++i) {
        // Interleaved, each first in turn, so that the machine's drift falls on both alike.
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (i + turn) % 2;
            const std::string& out = i > 0 ? std::string("/dev/null") : which == 0 ? tonvistaOut : formatterOut;
            const Measured measured = run(which == 0 ? tonvista : formatter, in, out);
            times[which].push_back(measured.seconds);
            peaks[which].push_back(measured.peakMiB);
        }
    }
    const std::string written = contents(tonvistaOut);
    const bool same = written == contents(formatterOut);
    const double outMiB = static_cast<double>(written.size()) / (1024.0 * 1024.0);
    unlink(in.c_str());
    unlink(tonvistaOut.c_str());
    unlink(formatterOut.c_str());
    rmdir(folder);

    std::printf("parse - of %ld items (%.1f MiB in, %.1f MiB out), %d runs each, interleaved; medians\n",
                items, static_cast<double>(text.size()) / (1024.0 * 1024.0), outMiB, runs);
    std::printf("%-14s %10s %14s\n", "", "time", "peak memory");
    std::printf("%-14s %8.3f s %10.1f MiB\n", "tonvista-cli", median(times[0]), median(peaks[0]));
    std::printf("%-14s %8.3f s %10.1f MiB\n", "formatter", median(times[1]), median(peaks[1]));
    std::printf("%-14s %10.2f %14.2f\n", "ratio", median(times[0]) / median(times[1]),
                median(peaks[0]) / median(peaks[1]));
    std::printf("tonvista-cli's peak memory is %.2f times the output's size\n", median(peaks[0]) / outMiB);
    if (!same) {
        std::fprintf(stderr, "parse_bench: the two programs wrote different output\n");
        return 1;
    }
    return 0;
}
