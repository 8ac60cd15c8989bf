// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/colorfileformat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>

namespace tonvista::app {
namespace {

// Checks the two-number colour text at three levels: single words through parseWholeNumber, whole
// contents through parseColorFile and output through formatColorFile. parseColorFile is called
// with a string or with a ByteSource, a callback that fills the buffer it is given and returns how
// many bytes it put there, 0 at the end. byteByByte wraps a string in a source of single bytes, so
// comparing its result with the whole read shows that block borders change nothing. The tests of
// the bound use sources that record how much was asked of them.
TEST(WholeNumber, ConvertsDecimalAndHexadecimalForms)
{
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // std::nullopt marks a refused text, which keeps it apart from a real 0. The range depends on
    // the form: decimal must fit the signed range, so 2147483648 is refused, while hexadecimal may
    // use all 32 bits, so 0x80000000 is the same bit pattern taken as INT_MIN. A sign comes before
    // the hexadecimal prefix: -$10 is minus 16.
    const Case cases[] = {
        {"0", 0},
        {"15907497", 15907497},
        {"+12", 12},
        {"-1", -1},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999999999999", std::nullopt},
        {"$F2BAA9", 0xF2BAA9},
        {"xff", 255},
        {"XFF", 255},
        {"0xA16554", 0xA16554},
        {"0X10", 16},
        {"-$10", -16},
        {"$FFFFFFFF", -1},         // 32 bits, taken as the signed number
        {"0x80000000", INT_MIN},
        {"$0000000000FF", 255},    // leading zeros are not bits
        {"$100000000", std::nullopt}, // 33 bits
        {"", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"12a", std::nullopt},
        {"abc", std::nullopt},
        {"$G", std::nullopt},
        {"1.5", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"0b11", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseWholeNumber(c.text), c.value);
    }
}

// failedNumber is 0 when nothing failed, else 1 or 2 for the number that could not be read, with
// its text in failedText. Rows that leave both out therefore expect a read without failure.
struct FileCase {
    const char* what;
    std::string bytes;
    chords::Color white;
    chords::Color black;
    int failedNumber = 0;
    std::string failedText = {};
};

// The bytes given to the reading one at a time.
ColorFileContents byteByByte(std::string_view bytes)
{
    // The lambda shortens the function's own view through the reference, so each call goes on
    // where the last one stopped. It must not be used after this function returns.
    const ByteSource source = [&bytes](std::span<char> buffer) -> std::size_t {
        // The empty buffer is tested too, because buffer[0] below would be out of range.
        if (bytes.empty() || buffer.empty())
            return 0;
        buffer[0] = bytes.front();
        bytes.remove_prefix(1);
        return 1;
    };
    return parseColorFile(source);
}

TEST(ColorFileText, ReadsTwoNumbersAsTheFileRulesSay)
{
    // A missing number stays 0 and is no failure: in "1 2" the 2 is skipped as the rest of the
    // first line, so black is 0 with failedNumber 0. Literals such as "\x1f" "5" are split because
    // a hexadecimal escape takes in every hexadecimal digit that follows. The NUL row gives its
    // length, 5, since a plain literal would end at the first NUL.
    const FileCase cases[] = {
        {"the written form", "15907497\r\n10577236\r\n", 15907497, 10577236},
        {"LF only", "1\n2\n", 1, 2},
        {"no final line end", "1\r\n2", 1, 2},
        {"blank lines first and between", "\r\n\r\n 1\r\n\r\n\t\t2\r\n", 1, 2},
        {"rest of line skipped", "1 junk 9\r\n2 more\r\n", 1, 2},
        {"two numbers on one line", "1 2\r\n", 1, 0},
        {"two numbers on one line, then a third", "1 2\r\n3\r\n", 1, 3},
        {"a lone CR does not end the line", "1\r2\r\n3\r\n", 1, 3},
        {"CR CR LF is one line end", "1\r\r\n2\r\n", 1, 2},
        {"control characters are blanks, DEL is not", "\x01\x1f" "5\x0b\r\n\x7f" "6", 5, 0, 2, "\x7f" "6"},
        {"empty", "", 0, 0},
        {"blanks only", " \r\n\t\r\n", 0, 0},
        {"one number", "7", 7, 0},
        {"letters first", "abc\r\n2\r\n", 0, 0, 1, "abc"},
        {"bad second number", "1\r\n2x\r\n", 1, 0, 2, "2x"},
        {"decimal too large", "4294967295\r\n", 0, 0, 1, "4294967295"},
        {"bytes above 127 are text", "\xe2\x82\xac\r\n", 0, 0, 1, "\xe2\x82\xac"},
        {"NUL counts as a blank", std::string("\0" "9\r\n8", 5), 9, 8},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ColorFileContents read = parseColorFile(c.bytes);
        EXPECT_EQ(read.whiteKeyColor, c.white);
        EXPECT_EQ(read.blackKeyColor, c.black);
        EXPECT_EQ(read.failedNumber, c.failedNumber);
        EXPECT_EQ(read.failedText, c.failedText);
        EXPECT_FALSE(read.tooLong);
        EXPECT_EQ(byteByByte(c.bytes), read) << "the same read a byte at a time";
    }
}

// Every file of the corpus reads the same whole or a byte at a time.
TEST(ColorFileText, ReadsTheCorpusTheSameInAnyBlocks)
{
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TONVISTA_COLORFILE_CORPUS)) {
        SCOPED_TRACE(entry.path().string());
        std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(entry.path())), '\0');
        std::ifstream in(entry.path(), std::ios::binary);
        // Asks for exactly the size found above, so a short read fails here instead of leaving NUL
        // bytes at the end, which would read as blanks.
        ASSERT_TRUE(in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())));
        const ColorFileContents whole = parseColorFile(bytes);
        EXPECT_FALSE(whole.tooLong);
        EXPECT_EQ(byteByByte(bytes), whole);
        ++files;
    }
    // An empty folder would otherwise pass without a single comparison.
    EXPECT_GT(files, 0u);
}

// A file that does not give its two lines within the bound is read no further: an endless source
// (a huge sparse file, all NUL bytes, which read as blanks) stops there, and says so.
TEST(ColorFileText, StopsAtTheBoundWithoutItsTwoLines)
{
    std::size_t taken = 0;
    // Never returns 0, so only the reader's own bound can end the read.
    const ByteSource endless = [&taken](std::span<char> buffer) {
        std::fill(buffer.begin(), buffer.end(), '\0');
        taken += buffer.size();
        return buffer.size();
    };
    const ColorFileContents zeros = parseColorFile(endless);
    EXPECT_TRUE(zeros.tooLong);
    EXPECT_EQ(zeros.whiteKeyColor, 0);
    EXPECT_EQ(taken, kMaxColorFileRead + 1) << "the bound and one byte to see that the file goes on";

    struct Case {
        const char* what;
        std::string bytes;
        chords::Color white;
        chords::Color black;
        bool tooLong;
    };
    const std::string blanks(kMaxColorFileRead, ' ');
    // Exactly the bound is still allowed; one byte more sets tooLong. A number found before the
    // bound is kept, as the 1 in the third and fourth rows. In the last row both lines are
    // complete after 4 bytes, so the length of the rest does not matter.
    const Case cases[] = {
        {"blanks up to the bound", blanks, 0, 0, false},
        {"blanks beyond the bound", blanks + " ", 0, 0, true},
        {"a first line beyond the bound", "1" + blanks + "\n2\n", 1, 0, true},
        {"a second number beyond the bound", "1\n" + blanks + "2\n", 1, 0, true},
        {"two lines, then more than the bound", "1\n2\n" + blanks + blanks, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ColorFileContents read = parseColorFile(c.bytes);
        EXPECT_EQ(read.whiteKeyColor, c.white);
        EXPECT_EQ(read.blackKeyColor, c.black);
        EXPECT_EQ(read.tooLong, c.tooLong);
    }

    // Two good lines are all it takes: the rest is never asked for.
    taken = 0;
    std::string start = "1\r\n2\r\n";
    // Here taken counts calls, not bytes. A second call would find start empty and fall through to
    // endless, which adds its whole buffer size to the same counter, so the count of 1 below also
    // proves that no filler was requested.
    const ByteSource goodThenEndless = [&](std::span<char> buffer) {
        const std::size_t size = std::min(buffer.size(), start.size());
        std::copy_n(start.begin(), size, buffer.begin());
        start.erase(0, size);
        taken += 1;
        return size > 0 ? size : endless(buffer);
    };
    const ColorFileContents good = parseColorFile(goodThenEndless);
    EXPECT_EQ(good.blackKeyColor, 2);
    EXPECT_FALSE(good.tooLong);
    EXPECT_EQ(taken, 1u) << "one block";
}

TEST(ColorFileText, TakesAtMost32CharactersAsOneNumber)
{
    // 31 zeros and a 1 make the first number; the rest of the run is the rest
    // of its line.
    const std::string run = std::string(31, '0') + "1" + "234";
    // Without the limit the whole run would read as 1234.
    const ColorFileContents read = parseColorFile(run + "\r\n5\r\n");
    EXPECT_EQ(read.whiteKeyColor, 1);
    EXPECT_EQ(read.blackKeyColor, 5);
    EXPECT_EQ(read.failedNumber, 0);

    // The limit cuts failed text too: of 40 letters the first 32 are reported.
    const ColorFileContents bad = parseColorFile(std::string(40, 'z'));
    EXPECT_EQ(bad.failedNumber, 1);
    EXPECT_EQ(bad.failedText, std::string(32, 'z'));
}

TEST(ColorFileText, WritesTwoDecimalLinesEndingCrLf)
{
    EXPECT_EQ(formatColorFile(15907497, 10577236), "15907497\r\n10577236\r\n");
    EXPECT_EQ(formatColorFile(-1, INT_MIN), "-1\r\n-2147483648\r\n");
    EXPECT_EQ(formatColorFile(0, 0), "0\r\n0\r\n");
    // The last pair takes both ends of the signed range through writing and reading. INT_MIN is
    // the delicate one, as its digits without the sign, 2147483648, do not fit a signed 32-bit
    // number.
    for (const auto& [white, black] : {std::pair{0, 0}, std::pair{-7, 123456}, std::pair{INT_MAX, INT_MIN}}) {
        const ColorFileContents again = parseColorFile(formatColorFile(white, black));
        EXPECT_EQ(again.whiteKeyColor, white);
        EXPECT_EQ(again.blackKeyColor, black);
    }
}

} // namespace
} // namespace tonvista::app
