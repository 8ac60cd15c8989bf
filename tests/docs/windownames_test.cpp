// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later

// docs/window-names.md maps the controls and the player's acts to the code; this keeps the map true
// when code is renamed: every file, class, member and name it quotes must exist.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = TONVISTA_SOURCE_DIR;

std::string contentsOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The program's sources, .ui files included, by path.
std::map<fs::path, std::string> programSources()
{
    std::map<fs::path, std::string> sources;
    for (const char* folder : {"app", "chords", "cli", "dialogs", "midigen", "process", "utils"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
            const fs::path extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp" || extension == ".ui"))
                sources.emplace(entry.path(), contentsOf(entry.path()));
        }
    }
    return sources;
}

bool hasWord(const std::string& text, const std::string& word)
{
    return std::regex_search(text, std::regex("\\b" + word + "\\b"));
}

// "app/x/y.{h,cpp}" as the files it names.
std::vector<std::string> expandPaths(const std::string& quoted)
{
    const std::size_t open = quoted.find('{');
    const std::size_t close = quoted.find('}');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return {quoted};
    std::vector<std::string> paths;
    std::stringstream alternatives(quoted.substr(open + 1, close - open - 1));
    for (std::string alternative; std::getline(alternatives, alternative, ',');)
        paths.push_back(quoted.substr(0, open) + alternative + quoted.substr(close + 1));
    return paths;
}

// Why the quoted name is not in the tree, or nothing when it is.
std::string missing(const std::string& quoted, const std::map<fs::path, std::string>& sources)
{
    static const std::regex member(R"(^(\w+)::(\w+)$)");
    static const std::regex name(R"(^\w+$)");
    std::smatch parts;
    if (quoted.find('/') != std::string::npos) {
        for (const std::string& path : expandPaths(quoted)) {
            if (!fs::is_regular_file(kRoot / path))
                return "no file " + path;
        }
        return {};
    }
    if (std::regex_match(quoted, parts, member)) {
        const std::regex declaration("\\b(class|struct) " + parts[1].str() + "\\b[^;]*\\{");
        for (const auto& [path, text] : sources) {
            if (std::regex_search(text, declaration) && hasWord(text, parts[2].str()))
                return {};
        }
        return "no class " + parts[1].str() + " declaring " + parts[2].str();
    }
    if (std::regex_match(quoted, name)) {
        for (const auto& [path, text] : sources) {
            if (hasWord(text, quoted))
                return {};
        }
        return "no source names " + quoted;
    }
    return "not a file, a name or Class::member";
}

TEST(WindowNames, EveryNameTheMapQuotesExists)
{
    const std::string map = contentsOf(kRoot / "docs/window-names.md");
    ASSERT_FALSE(map.empty());
    const std::map<fs::path, std::string> sources = programSources();
    static const std::regex quoted("`([^`]+)`");
    for (auto it = std::sregex_iterator(map.begin(), map.end(), quoted); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1].str();
        if (name == "windownames_test" || name.ends_with(".ui"))
            continue; // this test and a file kind
        EXPECT_EQ(missing(name, sources), "") << "docs/window-names.md quotes `" << name << "`";
    }
}

TEST(WindowNames, TheCheckFindsWhatIsNotThere)
{
    const std::map<fs::path, std::string> sources = programSources();
    EXPECT_EQ(missing("MainWindow::onRootClicked", sources), "");
    EXPECT_NE(missing("MainWindow::makename", sources), "");
    EXPECT_NE(missing("TForm1", sources), "");
    EXPECT_NE(missing("app/analysekeyboard3.{h,cpp}", sources), "");
    EXPECT_EQ(missing("app/mainwindow/mainwindow.{h,cpp,ui}", sources), "");
}

} // namespace
