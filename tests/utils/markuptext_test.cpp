// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/markuptext.h"

#include <gtest/gtest.h>

#include <string>

namespace tonvista::utils {
namespace {

// Runs xmlEscaped and xmlCharactersOnly over one table of UTF-8 texts. The first must turn markup
// characters into entities, and both must put U+FFFD where the text has something XML cannot hold.
// The two expected results therefore differ only in rows with markup characters.
struct Case {
    const char* name;
    std::string text;
    std::string escaped;    // xmlEscaped
    std::string characters; // xmlCharactersOnly
};

// Ill-formed input costs one U+FFFD per byte, not per sequence: the surrogate's three bytes give
// three, the two bytes of the sequence cut short give two. U+FFFE and U+FFFF are well formed, so
// their three bytes give a single one each.
const Case kCases[] = {
    {"plain text", "Blues in F", "Blues in F", "Blues in F"},
    {"markup characters", "& < > \" '", "&amp; &lt; &gt; &quot; &apos;", "& < > \" '"},
    {"an entity already written", "&amp;", "&amp;amp;", "&amp;"},
    {"a script", "</svg><script>", "&lt;/svg&gt;&lt;script&gt;", "</svg><script>"},
    {"the line ends and tab XML keeps", "a\tb\nc\rd", "a\tb\nc\rd", "a\tb\nc\rd"},
    {"control characters", std::string("\x01\x1b\a", 3) + '\0', "\uFFFD\uFFFD\uFFFD\uFFFD", "\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"U+FFFE and U+FFFF", "\xEF\xBF\xBE\xEF\xBF\xBF", "\uFFFD\uFFFD", "\uFFFD\uFFFD"},
    {"letters beyond ASCII", "C\u00B0 B\u266D \U0001D11E", "C\u00B0 B\u266D \U0001D11E", "C\u00B0 B\u266D \U0001D11E"},
    {"a lone continuation byte", "a\x80z", "a\uFFFDz", "a\uFFFDz"},
    {"an overlong slash", "\xC0\xAF", "\uFFFD\uFFFD", "\uFFFD\uFFFD"},
    {"a surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD", "\uFFFD\uFFFD\uFFFD"},
    {"a sequence cut short", "x\xE2\x99", "x\uFFFD\uFFFD", "x\uFFFD\uFFFD"},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD", "\uFFFD\uFFFD\uFFFD\uFFFD"},
};

TEST(MarkupText, EscapesWhatXmlMarksAndReplacesWhatItCannotHold)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(xmlEscaped(c.text), c.escaped);
        EXPECT_EQ(xmlCharactersOnly(c.text), c.characters);
    }
}

} // namespace
} // namespace tonvista::utils
