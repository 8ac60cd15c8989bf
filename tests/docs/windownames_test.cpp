// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later

// docs/window-names.md maps the controls and the player's acts to the code; this keeps the map true
// when code is renamed: every file, class, member and name it quotes must exist.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Takes each backquoted span of a Markdown page and looks for what it names in the source tree. A
// test loads the sources once, as whole texts by path, and missing() then sorts a quote by its
// form: a slash makes it a path, "::" a class and member, the rest a plain name. It returns a
// reason or an empty string, so a failed comparison prints the reason. Matching is textual, so a
// word in a comment counts too.
const fs::path kRoot = TONVISTA_SOURCE_DIR;

// A file that cannot be opened gives an empty string, not an error, so a caller that needs the
// text must check for that.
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
        // The iterator throws when a folder is not there, so a renamed folder fails the test
        // instead of quietly shrinking the search.
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
            const fs::path extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp" || extension == ".ui"))
                sources.emplace(entry.path(), contentsOf(entry.path()));
        }
    }
    return sources;
}

// The cast is needed because isalnum is undefined for negative values, which bytes above 127
// become where char is signed.
bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

bool isName(const std::string& text)
{
    // all_of is true for an empty range, so empty text needs its own check.
    return !text.empty() && std::all_of(text.begin(), text.end(), isNameCharacter);
}

// Where word stands as a whole word in text at or after from; npos where it does not.
std::size_t findWord(const std::string& text, const std::string& word, std::size_t from = 0)
{
    // A hit inside a longer word is passed over and the search goes on one character later: "play"
    // in "display play" is refused at 3 and found at 8.
    for (std::size_t at = text.find(word, from); at != std::string::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !isNameCharacter(text[at - 1])) && (end == text.size() || !isNameCharacter(text[end])))
            return at;
    }
    return std::string::npos;
}

bool hasWord(const std::string& text, const std::string& word) { return findWord(text, word) != std::string::npos; }

// Whether text defines the class or struct name: "class Name ... {" before any ";".
bool definesClass(const std::string& text, const std::string& name)
{
    for (const char* keyword : {"class ", "struct "}) {
        const std::string start = keyword + name;
        for (std::size_t at = findWord(text, start); at != std::string::npos; at = findWord(text, start, at + 1)) {
            // A forward declaration meets ";" first and does not count; a base class list holds
            // neither character, so the search runs on to the "{".
            const std::size_t body = text.find_first_of("{;", at);
            if (body != std::string::npos && text[body] == '{')
                return true;
        }
    }
    return false;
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
    // "a.{h,cpp}" splits into "a.", the list "h,cpp" and an empty tail, which gives "a.h" and
    // "a.cpp".
    for (std::string alternative; std::getline(alternatives, alternative, ',');)
        paths.push_back(quoted.substr(0, open) + alternative + quoted.substr(close + 1));
    return paths;
}

// Why the quoted name is not in the tree, or nothing when it is.
std::string missing(const std::string& quoted, const std::map<fs::path, std::string>& sources)
{
    if (quoted.find('/') != std::string::npos) {
        for (const std::string& path : expandPaths(quoted)) {
            if (!fs::is_regular_file(kRoot / path))
                return "no file " + path;
        }
        return {};
    }
    // The split is at the first "::", so "A::B::c" leaves "B::c" as the member, which isName
    // refuses.
    const std::size_t scope = quoted.find("::");
    if (scope != std::string::npos) {
        const std::string type = quoted.substr(0, scope);
        const std::string member = quoted.substr(scope + 2);
        if (!isName(type) || !isName(member))
            return "not a file, a name or Class::member";
        for (const auto& [path, text] : sources) {
            // Both must stand in the same file; the member may be anywhere in it, not just in the
            // class body.
            if (definesClass(text, type) && hasWord(text, member))
                return {};
        }
        return "no class " + type + " declaring " + member;
    }
    if (isName(quoted)) {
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
    // Without this an unreadable page would hold no quotes and pass.
    ASSERT_FALSE(map.empty());
    const std::map<fs::path, std::string> sources = programSources();
    for (std::size_t open = map.find('`'); open != std::string::npos; open = map.find('`', open + 1)) {
        const std::size_t close = map.find('`', open + 1);
        // Must end the test: with npos in open, open + 1 would wrap to 0 and the loop would start
        // over.
        ASSERT_NE(close, std::string::npos) << "an unclosed backquote in docs/window-names.md";
        const std::string name = map.substr(open + 1, close - open - 1);
        // Continue after the closing backquote, or it would be taken for the next opening one.
        open = close;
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
