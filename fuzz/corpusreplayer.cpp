// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fuzz target's corpus through LLVMFuzzerTestOneInput where libFuzzer
// is not at hand, so a plain build still checks every seed and every input
// that once crashed. Arguments are files or folders of files.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::uint8_t> readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char* argv[])
{
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const fs::path argument(argv[i]);
        if (fs::is_directory(argument)) {
            for (const fs::directory_entry& entry : fs::directory_iterator(argument))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
        } else if (fs::is_regular_file(argument)) {
            files.push_back(argument);
        } else {
            std::cerr << "corpus replayer: no such file or folder: " << argument << '\n';
            return 1;
        }
    }
    if (files.empty()) {
        std::cerr << "corpus replayer: the corpus is empty\n";
        return 1;
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::vector<std::uint8_t> data = readFile(file);
        LLVMFuzzerTestOneInput(data.data(), data.size());
    }
    std::cout << "replayed " << files.size() << " inputs\n";
    return 0;
}
