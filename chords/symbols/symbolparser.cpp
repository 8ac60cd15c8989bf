// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/symbols/symbolparser.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <vector>

namespace tonvista::chords {

namespace {

// Turns a chord symbol's text into a root, a list of degrees above it, a suffix in plain form and
// an optional bass. One Reader walks the text from left to right with a cursor: the root, then the
// quality with its extension, then further items up to the end or the bass after a slash. These
// stages edit one shared set of degrees, so sus, no or b9 act on what the extension has put there.
// A problem is thrown with its position, and parseChordSymbol turns it into the failed result.
constexpr std::string_view kSharpSign = "\u266F";
constexpr std::string_view kFlatSign = "\u266D";
constexpr std::string_view kDoubleSharpSign = "\U0001D12A";
constexpr std::string_view kDoubleFlatSign = "\U0001D12B";
// Greek capital delta and the increment sign, which fonts draw alike; ^ as iReal Pro writes it.
constexpr std::array<std::string_view, 6> kMajorWords{"maj", "ma", "M", "\u0394", "\u2206", "^"};
// The longer spelling has to stand first here and in the major words: takeAny stops at the first
// match, so "m" in front of "min" would leave "in" unread.
constexpr std::array<std::string_view, 4> kMinorWords{"min", "mi", "m", "-"};
// The degree sign and the masculine ordinal sign look alike in print, so both are accepted. The
// single "o" matches in lower case only, see isWord.
constexpr std::array<std::string_view, 4> kDiminishedWords{"dim", "\u00B0", "\u00BA", "o"};
constexpr std::array<std::string_view, 2> kAugmentedWords{"aug", "+"};
constexpr std::array<std::string_view, 3> kHalfDiminishedWords{"\u00F8", "\u00D8", "h"};
constexpr std::array<std::string_view, 3> kNoChordMarks{"N.C.", "N.C", "NC"};

// Semitones above C for each natural letter, in the order of kLetters; the index into one is the
// index into the other.
constexpr std::array<int, 7> kNaturalPitch{0, 2, 4, 5, 7, 9, 11};
// Starts at C, not A, so that a letter's index rises with its pitch. Lower case letters are not
// found, so "c7" has no root.
constexpr std::string_view kLetters = "CDEFGAB";

// Settles the third and the fifth, and how far an extension's seventh is lowered.
enum class Quality { Major, Minor, Diminished, Augmented, HalfDiminished };

// These signs mean a major seventh even without a number, whereas "maj" alone leaves a triad: C^
// has a seventh, Cmaj has none.
bool isLonelyDelta(std::string_view word) { return word == "\u0394" || word == "\u2206" || word == "^"; }

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Changes ASCII capitals only, so the bytes of multi-byte UTF-8 signs pass through unharmed,
// whatever the locale.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Lowers only the text's side of the comparison, so `start` must already be in small letters.
bool startsWithAnyCase(std::string_view text, std::string_view start)
{
    return text.size() >= start.size()
        && std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) { return a == lower(b); });
}

// Thrown inside the reader only, caught by parseChordSymbol.
class Unreadable : public std::runtime_error {
public:
    // The message is built here from the problem and degree, so the catch can copy it from what().
    // `at` is a byte offset into the symbol, not a count of characters.
    Unreadable(std::size_t at, SymbolProblem what, int number = 0)
        : std::runtime_error(symbolProblemText(what, number)), position(at), problem(what), degree(number)
    {
    }
    std::size_t position;
    SymbolProblem problem;
    int degree;
};

// The degrees a chord holds above its root; a number may sound twice, altered both ways (b9 and #9).
class Degrees {
public:
    // True for the number under any alteration; the overload below asks for one exact alteration.
    // A chord with b9 has(9) but not has(Degree{9, 0}).
    [[nodiscard]] bool has(int number) const
    {
        return std::any_of(m_degrees.begin(), m_degrees.end(), [number](Degree d) { return d.number == number; });
    }
    [[nodiscard]] bool has(Degree degree) const
    {
        return std::find(m_degrees.begin(), m_degrees.end(), degree) != m_degrees.end();
    }
    // Gives the first entry's alteration when a number is held twice, and 0 when it is absent, so
    // has() must be asked first to tell a natural degree from a missing one.
    [[nodiscard]] int alteration(int number) const
    {
        for (Degree d : m_degrees)
            if (d.number == number)
                return d.alteration;
        return 0;
    }
    [[nodiscard]] std::size_t size() const { return m_degrees.size(); }
    // Drops every form of the number before adding this one: a chord with b9 and #9 would keep
    // just the new 9th.
    void set(Degree degree)
    {
        remove(degree.number);
        m_degrees.push_back(degree);
    }
    // Makes no check for duplicates; the Reader guards against them before it calls this.
    void addBeside(Degree degree) { m_degrees.push_back(degree); }
    void remove(int number)
    {
        std::erase_if(m_degrees, [number](Degree d) { return d.number == number; });
    }
    void remove(Degree degree) { std::erase(m_degrees, degree); }
    // Sorts a copy, as the members stay in the order they were written. Degrees of equal pitch,
    // such as #5 and b6, keep that order.
    [[nodiscard]] std::vector<Degree> rising() const
    {
        std::vector<Degree> degrees = m_degrees;
        std::stable_sort(degrees.begin(), degrees.end(),
                         [](Degree a, Degree b) { return semitones(a) < semitones(b); });
        return degrees;
    }

private:
    std::vector<Degree> m_degrees;
};

// Good for one read() only: the cursor, degrees and flags are not reset. It holds a view, so the
// symbol's text must outlive it.
class Reader {
public:
    // One flag per byte, so that positions in the text index m_inWord directly.
    explicit Reader(std::string_view text) : m_text(text), m_inWord(text.size(), false) {}

    SymbolParts read()
    {
        // Tested before the root, because N is no root letter and the mark would otherwise be
        // reported as NoRoot.
        if (isNoChord(m_text))
            throw Unreadable(0, SymbolProblem::NoChord);
        SymbolParts parts;
        // The root takes one accidental at most, and takes it greedily: "Cb5" is a Cb power chord,
        // while a C with a flat fifth is written "C(b5)" or "C-5".
        parts.root = note(m_at, SymbolProblem::NoRoot, 1);
        const std::size_t suffixStart = m_at;
        readQualityAndExtension();
        readItems();
        // A b13 and a natural 5th lie a semitone apart; the b13 stands for the fifth.
        if (m_degrees.has(Degree{13, -1}))
            m_degrees.remove(Degree{5, 0});
        // Has to follow readItems(), which sets m_suffixEnd and finishes marking the words that
        // nameOf writes in small letters.
        parts.suffix = nameOf(suffixStart, m_suffixEnd);
        if (m_hasBass) {
            parts.hasBass = true;
            parts.bass = m_bass;
        }
        parts.degrees = m_degrees.rising();
        // Reached when omissions take everything above the root, as in "C5no5". The position is
        // the end of the text, since no single character is at fault.
        if (parts.degrees.empty())
            throw Unreadable(m_text.size(), SymbolProblem::TooFewTones);
        // The window lights one key for a pitch, in whichever octave: two degrees an octave or
        // more apart (a 6th and a 13th, a #5 and a b13) would name two tones on one key. Only the
        // formula list's own rows may (its 11sus2 holds the 2nd and the 9th).
        for (std::size_t i = 0; i < parts.degrees.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if ((semitones(parts.degrees[i]) - semitones(parts.degrees[j])) % 12 == 0
                    && chordTypeOf(parts.degrees) < 0)
                    throw Unreadable(suffixStart, SymbolProblem::SharedKey);
        return parts;
    }

private:
    // m_at may equal the text's size, which gives an empty view. It must not pass it, or substr
    // throws out_of_range; take() and number() move it only over characters they have seen.
    [[nodiscard]] std::string_view rest() const { return m_text.substr(m_at); }
    [[nodiscard]] bool atEnd() const { return m_at >= m_text.size(); }
    [[nodiscard]] bool isDigit() const { return !atEnd() && m_text[m_at] >= '0' && m_text[m_at] <= '9'; }

    // Case matters where musicians mean it to: M is major, m minor. Words of two letters or more
    // (ma, mi, maj, min, dim, aug, dom, sus, add, no, omit, alt) read in any case: MA7, Maj7,
    // CSus4, CAdd9.
    static bool isWord(std::string_view token)
    {
        // Signs and single letters fail this test and are compared byte for byte, which keeps "M"
        // apart from "m".
        return token.size() >= 2
            && std::all_of(token.begin(), token.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    }

    // Moves the cursor past the token on a match and leaves it untouched otherwise, so callers can
    // try one token after another.
    bool take(std::string_view token)
    {
        const std::string_view ahead = rest().substr(0, token.size());
        const bool same = isWord(token) ? startsWithAnyCase(ahead, token) : ahead == token;
        if (!same)
            return false;
        // Remembers which characters were matched without regard to case, so that nameOf lowers
        // those and not a meaningful M.
        if (isWord(token))
            std::fill_n(m_inWord.begin() + static_cast<std::ptrdiff_t>(m_at), token.size(), true);
        m_at += token.size();
        return true;
    }

    template <std::size_t N>
    std::optional<std::string_view> takeAny(const std::array<std::string_view, N>& tokens)
    {
        // Array order decides between tokens that begin alike.
        for (std::string_view token : tokens)
            if (take(token))
                return token;
        return std::nullopt;
    }

    // Spaces inside parentheses, as books print "C7(b9, #11)".
    void skipSpaces(bool open)
    {
        // Outside parentheses this does nothing, and the space is left for the caller to refuse.
        while (open && !atEnd() && m_text[m_at] == ' ')
            ++m_at;
    }

    // One or two digits; a 0 is no degree.
    std::optional<int> number()
    {
        if (!isDigit())
            return std::nullopt;
        // Only a leading 0 is refused here; "10" is read as 10 and left to the caller's own list
        // of degrees.
        if (m_text[m_at] == '0')
            throw Unreadable(m_at, SymbolProblem::ZeroIsNoDegree);
        // Stops after two digits, so the value stays within 1 to 99 and cannot overflow; a third
        // digit remains for the next step.
        int value = m_text[m_at++] - '0';
        if (isDigit())
            value = value * 10 + (m_text[m_at++] - '0');
        return value;
    }

    // -1 for a flat, +1 for a sharp, 0 for none.
    int accidental()
    {
        if (take("#") || take(kSharpSign))
            return 1;
        if (take("b") || take(kFlatSign))
            return -1;
        return 0;
    }

    // A letter and up to `most` accidentals (x and the double signs count two).
    WrittenNote note(std::size_t start, SymbolProblem problem, int most)
    {
        // At the end of the text npos stands for "no letter", so an empty symbol and a wrong
        // letter fail alike, at `start`.
        const std::size_t letter = atEnd() ? std::string_view::npos : kLetters.find(m_text[m_at]);
        if (letter == std::string_view::npos)
            throw Unreadable(start, problem);
        WrittenNote written;
        written.letter = static_cast<int>(letter);
        written.name = std::string(1, m_text[m_at++]);
        // Tried before the single signs and only for `most` of 2, so a root refuses x and the
        // double signs.
        if (most >= 2 && (take("x") || take(kDoubleSharpSign))) {
            written.accidental = 2;
        } else if (most >= 2 && take(kDoubleFlatSign)) {
            written.accidental = -2;
        } else {
            written.accidental = accidental();
            // A second sign counts only if it equals the first. In "C/Bb#" the # is read, differs
            // from the flat and is given back, so the bass is Bb and the # is reported as
            // unreadable. "C/Bbb" gives -2.
            const std::size_t before = m_at;
            if (written.accidental != 0 && most >= 2 && accidental() == written.accidental)
                written.accidental *= 2;
            else
                m_at = before;
        }
        // Spells the name in ASCII whatever was typed: the bass of "C/Fx" is named "F##".
        for (int k = 0; k < std::abs(written.accidental); ++k)
            written.name += written.accidental > 0 ? '#' : 'b';
        return written;
    }

    // The suffix as a name: ASCII accidentals, no spaces, the words read in any case in small
    // letters (MA7 as ma7, while the M of miM9 stays).
    [[nodiscard]] std::string nameOf(std::size_t begin, std::size_t end) const
    {
        std::string out;
        // Walks by position in the whole symbol rather than in a substring, because m_inWord is
        // indexed that way.
        for (std::size_t i = begin; i < end;) {
            const std::string_view here = m_text.substr(i, end - i);
            if (here.starts_with(kSharpSign)) {
                out += '#';
                i += kSharpSign.size();
            } else if (here.starts_with(kFlatSign)) {
                out += 'b';
                i += kFlatSign.size();
            } else if (m_text[i] == ' ') {
                // A space between two numbers parts them as a comma does: (6 13) as (6,13).
                while (i < end && m_text[i] == ' ')
                    ++i;
                // The output's last character is checked, not the input's: "(9 13)" becomes
                // "(9,13)", while "(b9, #11)" already ends in a comma and becomes "(b9,#11)".
                if (!out.empty() && isAsciiDigit(out.back()) && i < end && isAsciiDigit(m_text[i]))
                    out += ',';
            } else {
                out += m_inWord[i] ? lower(m_text[i]) : m_text[i];
                ++i;
            }
        }
        return out;
    }

    // An alteration of the 9th, 11th or 13th (or #4) next, perhaps in parentheses.
    [[nodiscard]] bool upperAlterationAhead() const
    {
        // Looks ahead on a copy, so the cursor stays put and readItems still reads the alteration
        // itself. "Cmaj#11" answers true and gains a seventh; "Cmaj(#5)" answers false and stays a
        // triad.
        std::string_view ahead = rest();
        if (ahead.starts_with("(")) {
            // Spaces may stand inside the parentheses: "Cmaj( #11)" as "Cmaj(#11)".
            ahead.remove_prefix(1);
            while (ahead.starts_with(' '))
                ahead.remove_prefix(1);
        }
        for (std::string_view sign : std::array<std::string_view, 6>{"#", "b", "+", "-", kSharpSign, kFlatSign})
            if (ahead.starts_with(sign)) {
                ahead.remove_prefix(sign.size());
                return ahead.starts_with("9") || ahead.starts_with("11") || ahead.starts_with("13")
                    || ahead.starts_with("4");
            }
        return false;
    }

    // Nothing returned means that no quality was written, which is not the same as Major: "C5" is
    // a power chord, but "Cmaj5" is refused.
    std::optional<Quality> quality()
    {
        // "madd9" is minor with an added ninth, "Madd9" major, not "ma" and "dd9"; so with alt.
        if (rest().size() > 1
            && (startsWithAnyCase(rest().substr(1), "add") || startsWithAnyCase(rest().substr(1), "alt"))) {
            if (take("m"))
                return Quality::Minor;
            // Returns without setting m_majorSeventh or m_majorWord, as the M here marks a plain
            // major triad.
            if (take("M"))
                return Quality::Major;
        }
        // -5 and +5 straight after the root are the altered fifth: C-5 = C(b5), C+5 = C+.
        if ((rest().starts_with("-5") || rest().starts_with("+5"))
            && (rest().size() == 2 || rest()[2] < '0' || rest()[2] > '9'))
            return std::nullopt;
        if (take("min") || take("mi")) // before M: CMin7 and CMI7 are minor
            return Quality::Minor;
        if (const auto word = takeAny(kMajorWords)) {
            // Does not add a seventh by itself: it makes the seventh natural if the extension
            // brings one. "Cmaj9" holds a natural 7th, "Cmaj6" none.
            m_majorSeventh = true;
            m_lonelyDelta = isLonelyDelta(*word);
            m_majorWord = true;
            return Quality::Major;
        }
        // The "-5" test above has to come first, or this would take the minus of "C-5" as minor.
        if (takeAny(kMinorWords))
            return Quality::Minor;
        if (take("dom")) {
            m_dominant = true; // a dominant seventh: the seventh stays minor
            return Quality::Major;
        }
        if (!atEnd() && m_text[m_at] == '0')
            throw Unreadable(m_at, SymbolProblem::ZeroIsNoDegree);
        // The "o" of "omit" would otherwise be read as diminished. The test can be exact in case
        // because a capital O does not match "o" either.
        if (!rest().starts_with("omit") && takeAny(kDiminishedWords)) {
            (void)take(".");
            return Quality::Diminished;
        }
        // A + straight after the root belongs to the fifth, except before a 5: "C+9" is an
        // augmented ninth chord, not a C with #9.
        if (takeAny(kAugmentedWords))
            return Quality::Augmented;
        if (takeAny(kHalfDiminishedWords))
            return Quality::HalfDiminished;
        return std::nullopt;
    }

    // m(maj7), m/maj7, mmaj7, mM7, mΔ, m^7, miMa7: a major seventh after another quality.
    std::optional<int> majorSeventhAfterQuality()
    {
        // Kept so that a parenthesis or slash can be given back. In "Dm/C" the slash is taken, no
        // major word follows, and the cursor returns for readItems to read C as the bass.
        const std::size_t start = m_at;
        const bool parenthesis = take("(");
        if (!parenthesis)
            (void)take("/");
        const auto word = takeAny(kMajorWords);
        if (!word) {
            m_at = start;
            return std::nullopt;
        }
        m_majorSeventh = true;
        const std::size_t numberAt = m_at;
        // After a word such as "maj" the number is required; after a delta or ^ it may be missing
        // and means 7, so "Cm^" equals "Cm^7".
        std::optional<int> extension = number();
        if (!extension && isLonelyDelta(*word))
            extension = 7;
        if (!extension || *extension < 7 || *extension == 8 || *extension == 10 || *extension == 12
            || *extension > 13)
            throw Unreadable(numberAt, SymbolProblem::NoSuchExtension);
        // The parenthesis has to close straight after the number, and the error points at the
        // character found instead.
        if (parenthesis && !take(")"))
            throw Unreadable(m_at, SymbolProblem::UnclosedParenthesis);
        return extension;
    }

    void readQualityAndExtension()
    {
        const std::optional<Quality> q = quality();
        const Quality kind = q.value_or(Quality::Major);
        std::optional<int> extension;
        // Major is left out because quality() has already taken its major word.
        if (kind == Quality::Minor || kind == Quality::Diminished || kind == Quality::Augmented)
            extension = majorSeventhAfterQuality();
        bool sixNine = false;
        bool sixSeven = false;
        const std::size_t numberAt = m_at;
        if (!extension) {
            // Has to precede both number(), which would read "69" as sixty-nine, and readItems,
            // which would take the slash of "6/9" for a bass.
            if (take("6/9") || take("69")) {
                extension = 6;
                sixNine = true;
            } else if (take("67")) {
                extension = 7;
                sixSeven = true;
            } else {
                extension = number();
            }
        }
        if (!extension
            && (kind == Quality::HalfDiminished || m_lonelyDelta || m_dominant
                || (m_majorWord && upperAlterationAhead())))
            extension = 7;
        // 0 can stand for "no extension" because number() never returns 0.
        const int ext = extension.value_or(0);
        const bool power = ext == 5 && !q;
        if (!(ext == 0 || ext == 2 || power || ext == 6 || ext == 7 || ext == 9 || ext == 11 || ext == 13))
            throw Unreadable(numberAt, SymbolProblem::NoSuchExtension);

        const bool majorThird = kind == Quality::Major || kind == Quality::Augmented;
        // A power chord gets no third, which is also why a later sus on it is refused.
        if (!power)
            m_degrees.set({3, majorThird ? 0 : -1});
        const bool flatFifth = kind == Quality::Diminished || kind == Quality::HalfDiminished;
        m_degrees.set({5, flatFifth ? -1 : kind == Quality::Augmented ? 1 : 0});
        if (ext == 6 || sixSeven)
            m_degrees.set({6, 0});
        // A bare 2 adds the 9th and keeps the third: "C2" holds 3, 5 and 9. It is not a sus2.
        if (sixNine || ext == 2)
            m_degrees.set({9, 0});
        // A major word wins over the quality. Otherwise a diminished chord lowers the seventh
        // twice: "Cdim7" holds b3, b5 and bb7, at 3, 6 and 9 semitones.
        if (ext >= 7)
            m_degrees.set({7, m_majorSeventh ? 0 : kind == Quality::Diminished ? -2 : -1});
        if (ext >= 9)
            m_degrees.set({9, 0});
        if (ext >= 11) {
            // The natural 11th clashes with a major third: a dominant 11 leaves the third out, a
            // 13 on a major third the 11th.
            if (ext == 13 && majorThird) {
                // Recorded so that "C13(no11)" is accepted although there is no 11th to remove.
                m_leftOut[11] = true;
            } else {
                m_degrees.set({11, 0});
                if (ext == 11 && kind == Quality::Major && !m_majorSeventh) {
                    // "C11" is left with 5, b7, 9 and 11, while "Cmaj11" and "Cm11" keep their
                    // thirds. The note in m_leftOut lets "C11sus4" and "C11no3" pass.
                    m_degrees.remove(3);
                    m_leftOut[3] = true;
                }
            }
        }
        if (ext == 13)
            m_degrees.set({13, 0});
    }

    // Refuses a number present in any alteration, so an added 9th is turned down on a chord with
    // b9. addBeside skips this check.
    void add(std::size_t itemAt, Degree degree)
    {
        if (m_degrees.has(degree.number))
            throw Unreadable(itemAt, SymbolProblem::AlreadyInChord, degree.number);
        addBeside(itemAt, degree);
    }

    void addBeside(std::size_t itemAt, Degree degree)
    {
        // Counts after adding. A set that has grown too large is never used, since the throw ends
        // the read.
        m_degrees.addBeside(degree);
        if (m_degrees.size() > kMaxTonesAboveRoot)
            throw Unreadable(itemAt, SymbolProblem::TooManyTones);
    }

    // Which alterations the symbol wrote for a degree: 1 for a flat, 2 for a sharp.
    static int writtenBit(int alteration) { return alteration < 0 ? 1 : 2; }

    // An altered degree written: it replaces the natural one, sounds beside the other alteration
    // written for the same degree, and is added where the chord has neither.
    void alterDegree(std::size_t itemAt, Degree degree, bool added)
    {
        // Holds the bits written so far for this number. In "C7b9#9" the b9 makes it 1 and is
        // added, then the #9 finds the other bit, sounds beside it and makes it 3; one more b9 or
        // #9 is AlteredTwice. In "C9b9" the b9 replaces the natural 9th.
        int& written = m_written[static_cast<std::size_t>(degree.number)];
        if ((written & writtenBit(degree.alteration)) != 0)
            throw Unreadable(itemAt, SymbolProblem::AlteredTwice, degree.number);
        // Must be read before the new bit goes in, or each alteration would seem to have a
        // partner.
        const bool besideOther = written != 0;
        written |= writtenBit(degree.alteration);
        if (besideOther)
            addBeside(itemAt, degree);
        else if (added)
            add(itemAt, degree);
        else if (m_degrees.has(degree.number))
            m_degrees.set(degree);
        else
            addBeside(itemAt, degree);
    }

    // The degree an alteration sign and number name, or nothing: #4 is the #11, b6 a minor sixth.
    static std::optional<Degree> alteredDegree(int n, int alteration)
    {
        if (n == 5 || n == 9)
            return Degree{n, alteration};
        // Since #4 becomes the 11th here, "#4" and "#11" share one entry in m_written, and writing
        // both counts as altering the 11th twice.
        if (alteration > 0 && (n == 11 || n == 4))
            return Degree{11, 1};
        if (alteration < 0 && n == 13)
            return Degree{13, -1};
        if (alteration < 0 && n == 6)
            return Degree{6, -1};
        return std::nullopt;
    }

    void alter(std::size_t itemAt, int alteration, bool open)
    {
        // A + with no number after the extension raises the fifth: C7+, C9+.
        if (m_text[itemAt] == '+' && (atEnd() || m_text[m_at] == '/' || m_text[m_at] == ')' || m_text[m_at] == ',')) {
            // Goes through alterDegree, so a #5 written as well is caught as a second one.
            alterDegree(itemAt, {5, 1}, false);
            return;
        }
        skipSpaces(open);
        const std::optional<int> n = number();
        const std::optional<Degree> degree = n ? alteredDegree(*n, alteration) : std::nullopt;
        if (!degree)
            throw Unreadable(itemAt, SymbolProblem::NoSuchExtension);
        // Errors point at the sign in `itemAt`, not at the number behind it, so the message quotes
        // "#12" and not "12".
        alterDegree(itemAt, *degree, false);
    }

    void addItem(std::size_t itemAt, bool open)
    {
        skipSpaces(open);
        int alteration = 0;
        if (take("b") || take(kFlatSign) || take("-"))
            alteration = -1;
        else if (take("#") || take(kSharpSign) || take("+"))
            alteration = 1;
        else if (takeAny(kMajorWords)) {
            // add maj7: a major seventh, beside a diminished or minor one.
            if (!take("7"))
                throw Unreadable(m_at, SymbolProblem::AddNeedsDegree);
            // Asks for the natural seventh exactly, so "C7addmaj7" may hold b7 and 7 together.
            if (m_degrees.has(Degree{7, 0}))
                throw Unreadable(itemAt, SymbolProblem::AlreadyInChord, 7);
            addBeside(itemAt, {7, 0});
            return;
        }
        const std::optional<int> n = number();
        if (!n)
            throw Unreadable(m_at, SymbolProblem::AddNeedsDegree);
        if (alteration != 0) {
            // #4 and b6 are accepted as plain alterations but not after add, hence the exception
            // for 4 and 6.
            const std::optional<Degree> degree = *n == 4 || *n == 6 ? std::nullopt : alteredDegree(*n, alteration);
            if (!degree)
                throw Unreadable(itemAt, SymbolProblem::NoSuchAddition);
            alterDegree(itemAt, *degree, true);
            return;
        }
        // 5 and 7 are refused. A 2 or 4 keeps its own number, so "Cadd2" holds degree 2, while
        // "C2" holds degree 9.
        const bool natural = *n == 2 || *n == 3 || *n == 4 || *n == 6 || *n == 9 || *n == 11 || *n == 13;
        if (!natural)
            throw Unreadable(itemAt, SymbolProblem::NoSuchAddition);
        add(itemAt, {*n, 0});
    }

    void susItem(std::size_t itemAt)
    {
        // A sus without a number means sus4.
        std::vector<int> replacements{4};
        if (isDigit()) {
            const int n = *number();
            if (n == 24 || n == 42)
                replacements = {2, 4};
            else if (n == 2 || n == 4)
                replacements = {n};
            else
                throw Unreadable(itemAt, SymbolProblem::NoSuchSuspension);
        }
        if (m_degrees.has(3)) {
            // A third that is present must be major; "Cmsus4" stops here.
            if (m_degrees.alteration(3) != 0)
                throw Unreadable(itemAt, SymbolProblem::SusOnMinorThird);
            m_degrees.remove(3);
        } else if (!m_suspended && !m_leftOut[3]) {
            // With no third left, sus is still allowed after an earlier sus ("Csus2sus4" holds
            // both) or when an 11 chord has dropped the third by rule. "C5sus4" and "C(no3)sus4"
            // are refused.
            throw Unreadable(itemAt, SymbolProblem::NoThirdToReplace);
        }
        m_suspended = true;
        // An 11th already serves as the 4th, so "C11sus4" adds nothing. A 2nd is still added
        // beside a 9th, and read() decides whether that pair may stand.
        for (const int n : replacements)
            if (!(n == 4 && m_degrees.has(11)) && !m_degrees.has(n))
                add(itemAt, {n, 0});
    }

    void omitItem(std::size_t itemAt, bool open)
    {
        skipSpaces(open);
        const std::optional<int> n = number();
        // Lets through 3, 5, 7, 9, 11 and 13, which also keeps the index into m_leftOut within its
        // 14 entries.
        if (!n || *n < 3 || *n > 13 || *n == 4 || *n == 6 || *n == 8 || *n == 10 || *n == 12)
            throw Unreadable(itemAt, SymbolProblem::NoSuchOmission);
        if (!m_degrees.has(*n)) {
            if (m_leftOut[static_cast<std::size_t>(*n)])
                return;
            throw Unreadable(itemAt, SymbolProblem::NothingToLeaveOut, *n);
        }
        // Removes the degree in all its alterations, b9 and #9 together.
        m_degrees.remove(*n);
    }

    // alt, alt., altered: the altered dominant, on a chord with a major third and no major seventh.
    void altItem(std::size_t itemAt)
    {
        (void)take(".");
        // Alterations already written are refused, as alt brings its own full set. "Cmalt" fails
        // on its minor third.
        if (!m_degrees.has(Degree{3, 0}) || m_degrees.has(Degree{7, 0}) || m_written[5] != 0
            || m_written[9] != 0 || m_written[11] != 0 || m_written[13] != 0)
            throw Unreadable(itemAt, SymbolProblem::AltNeedsDominant);
        // Clears the natural fifth and any extension, so "C7alt" and "C13alt" end alike. "Calt" is
        // left with the third and gains b7, b9, #9, #11 and b13: six tones above the root.
        for (const int n : {5, 9, 11, 13})
            m_degrees.remove(n);
        m_degrees.set({7, -1});
        for (const Degree degree : {Degree{9, -1}, Degree{9, 1}, Degree{11, 1}, Degree{13, -1}})
            addBeside(itemAt, degree);
        // 3 is both bits of writtenBit, so a b9, #11 or b13 written after alt is reported as
        // altered twice.
        m_written[9] = m_written[11] = m_written[13] = 3;
    }

    void readItems()
    {
        bool open = false;
        std::size_t openedAt = 0;
        // Each pass takes at least one character, returns or throws, so the loop ends.
        while (!atEnd()) {
            const std::size_t itemAt = m_at;
            if (take("/")) {
                if (atEnd())
                    throw Unreadable(m_at, SymbolProblem::NoBassAfterSlash);
                // The suffix stops before the slash, which keeps the bass out of it.
                m_suffixEnd = itemAt;
                // A bass may carry two accidentals, unlike the root.
                m_bass = note(m_at, SymbolProblem::NoSuchBass, 2);
                m_hasBass = true;
                if (open)
                    throw Unreadable(itemAt, SymbolProblem::UnclosedParenthesis);
                // The bass must end the symbol: "C/G7" is refused at the 7.
                if (!atEnd())
                    throw Unreadable(m_at, SymbolProblem::CannotRead);
                return;
            }
            if (take(" ")) {
                if (!open)
                    throw Unreadable(itemAt, SymbolProblem::StraySpace);
            } else if (take("(")) {
                if (open)
                    throw Unreadable(itemAt, SymbolProblem::NestedParenthesis);
                open = true;
                // Kept for the error after the loop, which points at the parenthesis left open
                // rather than at the end of the text.
                openedAt = itemAt;
            } else if (take(")")) {
                if (!open)
                    throw Unreadable(itemAt, SymbolProblem::UnopenedParenthesis);
                open = false;
            } else if (take(",")) {
                if (!open)
                    throw Unreadable(itemAt, SymbolProblem::StrayComma);
            } else if (take("add")) {
                addItem(itemAt, open);
            } else if (take("sus")) {
                susItem(itemAt);
            } else if (take("no") || take("omit")) {
                // "omit" gets here whole because quality() leaves it alone.
                omitItem(itemAt, open);
            } else if (take("altered") || take("alt")) {
                // The longer word is tried first, or "altered" would match "alt" and leave "ered"
                // behind.
                altItem(itemAt);
            } else if (take("aug")) {
                alterDegree(itemAt, {5, 1}, false);
            } else if (majorSeventhItem(itemAt)) {
            } else if (take("b") || take(kFlatSign) || take("-")) {
                alter(itemAt, -1, open);
            } else if (take("#") || take(kSharpSign) || take("+")) {
                alter(itemAt, 1, open);
            } else if (open && isDigit()) {
                // A natural degree in parentheses is added: 7(9), 6(9), 7(13).
                const int n = *number();
                // Narrower than after add: 2, 3 and 4 are not taken as bare numbers in
                // parentheses.
                if (n != 6 && n != 9 && n != 11 && n != 13)
                    throw Unreadable(itemAt, SymbolProblem::NoSuchExtension);
                add(itemAt, {n, 0});
            } else if (isDigit()) {
                (void)number(); // refuses a 0 as such
                throw Unreadable(itemAt, SymbolProblem::NoSuchExtension);
            } else {
                throw Unreadable(itemAt, SymbolProblem::CannotRead);
            }
        }
        if (open)
            throw Unreadable(openedAt, SymbolProblem::UnclosedParenthesis);
        // The other way out, through a slash, sets this too; read() needs it in both cases to cut
        // the suffix.
        m_suffixEnd = m_text.size();
    }

    // M7, maj7, Δ7 after the chord (Co7M7, Cmb6M7): a major seventh beside a lower one, or added.
    bool majorSeventhItem(std::size_t itemAt)
    {
        const std::size_t start = m_at;
        if (!takeAny(kMajorWords))
            return false;
        if (!take("7")) {
            // Gives the word back when no 7 follows, so readItems goes on with its other branches
            // and reports the item from its start.
            m_at = start;
            return false;
        }
        if (m_degrees.has(Degree{7, 0}))
            throw Unreadable(itemAt, SymbolProblem::AlreadyInChord, 7);
        // The lower seventh stays: "Co7M7" holds b3, b5, bb7 and 7.
        addBeside(itemAt, {7, 0});
        return true;
    }

    std::string_view m_text;
    std::vector<bool> m_inWord; ///< the characters of words read in any case
    std::size_t m_at = 0;
    std::size_t m_suffixEnd = 0;
    Degrees m_degrees;
    // Indexed by degree number up to 13: bit 1 for a written flat, bit 2 for a written sharp.
    // Alterations that come from the quality, such as the b5 of dim, are not recorded.
    std::array<int, 14> m_written{};
    std::array<bool, 14> m_leftOut{}; ///< degrees the extension leaves out by rule (13's 11th, 11's 3rd)
    bool m_majorSeventh = false;
    bool m_lonelyDelta = false;
    bool m_majorWord = false;
    bool m_dominant = false;
    // Set by the first sus, so that a second one is not refused for the third already replaced.
    bool m_suspended = false;
    bool m_hasBass = false;
    // Meaningful only while m_hasBass is true.
    WrittenNote m_bass;
};

} // namespace

bool isNoChord(std::string_view symbol)
{
    // Compares the whole symbol exactly, case included, so a mark with anything after it does not
    // count.
    return std::find(kNoChordMarks.begin(), kNoChordMarks.end(), symbol) != kNoChordMarks.end();
}

std::string symbolProblemText(SymbolProblem problem, int degree)
{
    // Enough for degrees up to 13, as 11 and 13 take "th" too.
    const std::string nth = degree == 2 ? "2nd" : degree == 3 ? "3rd" : std::to_string(degree) + "th";
    // There is no default label, so a compiler can warn when a SymbolProblem has no case here.
    switch (problem) {
    case SymbolProblem::NoRoot: return "no root A to G";
    case SymbolProblem::NoSuchExtension: return "no such extension";
    case SymbolProblem::AlteredTwice: return "the " + nth + " is altered twice";
    case SymbolProblem::CannotRead: return "cannot read";
    case SymbolProblem::AddNeedsDegree: return "add needs a degree";
    case SymbolProblem::NoSuchAddition: return "no such degree to add";
    case SymbolProblem::AlreadyInChord: return "the " + nth + " is in the chord already";
    case SymbolProblem::NothingToLeaveOut: return "no " + nth + " to leave out";
    case SymbolProblem::NoSuchOmission: return "no such degree to leave out";
    case SymbolProblem::SusOnMinorThird: return "sus replaces a major third, and this chord's is minor";
    case SymbolProblem::NoThirdToReplace: return "no third to replace";
    case SymbolProblem::NoSuchSuspension: return "no such suspension";
    case SymbolProblem::NoBassAfterSlash: return "no bass note after /";
    case SymbolProblem::NoSuchBass: return "no such bass note";
    case SymbolProblem::UnclosedParenthesis: return "( is not closed";
    case SymbolProblem::NestedParenthesis: return "( inside (";
    case SymbolProblem::UnopenedParenthesis: return ") without (";
    case SymbolProblem::StrayComma: return "a comma only between parentheses";
    case SymbolProblem::TooFewTones: return "a chord needs a second tone";
    case SymbolProblem::TooManyTones: return "more than seven tones";
    case SymbolProblem::SharedKey: return "two degrees fall on one key";
    case SymbolProblem::ZeroIsNoDegree: return "0 is no degree (\u00B0 or o writes diminished)";
    case SymbolProblem::StraySpace: return "a space only between parentheses";
    case SymbolProblem::AltNeedsDominant: return "alt alters a dominant seventh chord, and only alone";
    case SymbolProblem::NoChord: return "no chord: nothing to sound (in a progression, a rest)";
    }
    // Reached only by a value that matches no case above.
    return "cannot read";
}

int WrittenNote::pitchClass() const
{
    // The 12 is added before the remainder because % keeps a negative sign in C++: Cb is (0 - 1 +
    // 12) % 12 = 11, and B# is (11 + 1 + 12) % 12 = 0.
    return (kNaturalPitch[static_cast<std::size_t>(letter)] + accidental + 12) % 12;
}

utils::Result<SymbolParts, SymbolError> parseChordSymbol(std::string_view symbol)
{
    try {
        // A fresh Reader for each symbol, so nothing carries over between calls.
        return Reader(symbol).read();
    } catch (const Unreadable& unreadable) {
        return utils::Failure{
            SymbolError{unreadable.position, unreadable.problem, unreadable.degree, unreadable.what()}};
    }
}

} // namespace tonvista::chords
