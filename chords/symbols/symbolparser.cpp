// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/symbols/symbolparser.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <stdexcept>

namespace tonvista::chords {

namespace {

constexpr std::string_view kSharpSign = "\u266F";
constexpr std::string_view kFlatSign = "\u266D";
// Greek capital delta and the increment sign, which fonts draw alike.
constexpr std::array<std::string_view, 5> kMajorWords{"maj", "ma", "M", "\u0394", "\u2206"};
constexpr std::array<std::string_view, 4> kMinorWords{"min", "mi", "m", "-"};
constexpr std::array<std::string_view, 4> kDiminishedWords{"dim", "\u00B0", "\u00BA", "o"};
constexpr std::array<std::string_view, 2> kAugmentedWords{"aug", "+"};
constexpr std::array<std::string_view, 2> kHalfDiminishedWords{"\u00F8", "\u00D8"};

constexpr std::array<int, 7> kNaturalPitch{0, 2, 4, 5, 7, 9, 11};
constexpr std::string_view kLetters = "CDEFGAB";

enum class Quality { Major, Minor, Diminished, Augmented, HalfDiminished };

// Thrown inside the reader only, caught by parseChordSymbol.
class Unreadable : public std::runtime_error {
public:
    Unreadable(std::size_t at, SymbolProblem what, int number = 0)
        : std::runtime_error(symbolProblemText(what, number)), position(at), problem(what), degree(number)
    {
    }
    std::size_t position;
    SymbolProblem problem;
    int degree;
};

// The degrees a chord holds, by number 2 to 13, with their alterations.
class Degrees {
public:
    [[nodiscard]] bool has(int number) const { return m_present[at(number)]; }
    [[nodiscard]] int alteration(int number) const { return m_alteration[at(number)]; }
    void set(Degree degree)
    {
        m_present[at(degree.number)] = true;
        m_alteration[at(degree.number)] = degree.alteration;
    }
    void remove(int number) { m_present[at(number)] = false; }
    [[nodiscard]] std::vector<Degree> rising() const
    {
        std::vector<Degree> degrees;
        for (int number = 2; number <= 13; ++number)
            if (has(number))
                degrees.push_back({number, alteration(number)});
        std::stable_sort(degrees.begin(), degrees.end(),
                         [](Degree a, Degree b) { return semitones(a) < semitones(b); });
        return degrees;
    }

private:
    static std::size_t at(int number) { return static_cast<std::size_t>(number); }
    std::array<bool, 14> m_present{};
    std::array<int, 14> m_alteration{};
};

class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    SymbolParts read()
    {
        SymbolParts parts;
        parts.root = note(m_at, SymbolProblem::NoRoot);
        const std::size_t suffixStart = m_at;
        readQualityAndExtension();
        readItems();
        parts.suffix = ascii(m_text.substr(suffixStart, m_suffixEnd - suffixStart));
        if (m_hasBass) {
            parts.hasBass = true;
            parts.bass = m_bass;
        }
        parts.degrees = m_degrees.rising();
        if (parts.degrees.empty())
            throw Unreadable(m_text.size(), SymbolProblem::TooFewTones);
        for (std::size_t i = 1; i < parts.degrees.size(); ++i)
            if (semitones(parts.degrees[i]) == semitones(parts.degrees[i - 1]))
                throw Unreadable(suffixStart, SymbolProblem::SharedKey);
        return parts;
    }

private:
    [[nodiscard]] std::string_view rest() const { return m_text.substr(m_at); }
    [[nodiscard]] bool atEnd() const { return m_at >= m_text.size(); }
    [[nodiscard]] bool isDigit() const { return !atEnd() && m_text[m_at] >= '0' && m_text[m_at] <= '9'; }

    // Case matters where musicians mean it to: M is major, m minor. Words (maj, min, dim, aug,
    // dom, sus, add, no, omit) read in any case: Maj7, CSus4, CAdd9.
    static bool isWord(std::string_view token)
    {
        return (token.size() >= 3 || token == "no")
            && std::all_of(token.begin(), token.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    }

    bool take(std::string_view token)
    {
        const std::string_view ahead = rest().substr(0, token.size());
        const bool same = isWord(token)
            ? ahead.size() == token.size()
                && std::equal(ahead.begin(), ahead.end(), token.begin(),
                              [](char a, char b) { return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b; })
            : ahead == token;
        if (!same)
            return false;
        m_at += token.size();
        return true;
    }

    template <std::size_t N>
    std::optional<std::string_view> takeAny(const std::array<std::string_view, N>& tokens)
    {
        for (std::string_view token : tokens)
            if (take(token))
                return token;
        return std::nullopt;
    }

    // One or two digits.
    std::optional<int> number()
    {
        if (!isDigit())
            return std::nullopt;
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

    WrittenNote note(std::size_t start, SymbolProblem problem)
    {
        const std::size_t letter = atEnd() ? std::string_view::npos : kLetters.find(m_text[m_at]);
        if (letter == std::string_view::npos)
            throw Unreadable(start, problem);
        WrittenNote written;
        written.letter = static_cast<int>(letter);
        written.name = std::string(1, m_text[m_at++]);
        written.accidental = accidental();
        if (written.accidental != 0)
            written.name += written.accidental > 0 ? '#' : 'b';
        return written;
    }

    static std::string ascii(std::string_view text)
    {
        std::string out;
        for (std::size_t i = 0; i < text.size();) {
            if (text.substr(i).starts_with(kSharpSign)) {
                out += '#';
                i += kSharpSign.size();
            } else if (text.substr(i).starts_with(kFlatSign)) {
                out += 'b';
                i += kFlatSign.size();
            } else {
                out += text[i++];
            }
        }
        return out;
    }

    std::optional<Quality> quality()
    {
        // "madd9" is minor with an added ninth, not "ma" and "dd9"; "omit5" leaves the fifth out.
        if (rest().starts_with("madd"))
            return take("m") ? std::optional(Quality::Minor) : std::nullopt;
        if (take("min")) // before M: CMin7 is minor
            return Quality::Minor;
        if (const auto word = takeAny(kMajorWords)) {
            m_majorSeventh = true;
            m_lonelyDelta = *word == "\u0394" || *word == "\u2206";
            return Quality::Major;
        }
        if (takeAny(kMinorWords))
            return Quality::Minor;
        if (take("dom"))
            return Quality::Major; // a dominant seventh: the seventh stays minor
        if (!rest().starts_with("omit") && takeAny(kDiminishedWords))
            return Quality::Diminished;
        if (takeAny(kAugmentedWords))
            return Quality::Augmented;
        if (takeAny(kHalfDiminishedWords))
            return Quality::HalfDiminished;
        return std::nullopt;
    }

    // m(maj7), m/maj7, mmaj7, mM7, mΔ: a major seventh after another quality.
    std::optional<int> majorSeventhAfterQuality()
    {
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
        std::optional<int> extension = number();
        if (!extension && (*word == "\u0394" || *word == "\u2206"))
            extension = 7;
        if (!extension || *extension < 7 || *extension == 8 || *extension == 10 || *extension == 12
            || *extension > 13)
            throw Unreadable(numberAt, SymbolProblem::NoSuchExtension);
        if (parenthesis && !take(")"))
            throw Unreadable(m_at, SymbolProblem::UnclosedParenthesis);
        return extension;
    }

    void readQualityAndExtension()
    {
        const std::optional<Quality> q = quality();
        const Quality kind = q.value_or(Quality::Major);
        std::optional<int> extension;
        if (kind == Quality::Minor || kind == Quality::Diminished || kind == Quality::Augmented)
            extension = majorSeventhAfterQuality();
        bool sixNine = false;
        const std::size_t numberAt = m_at;
        if (!extension) {
            if (take("6/9") || take("69")) {
                extension = 6;
                sixNine = true;
            } else {
                extension = number();
            }
        }
        if (!extension && (kind == Quality::HalfDiminished || m_lonelyDelta))
            extension = 7;
        const int ext = extension.value_or(0);
        const bool power = ext == 5 && !q;
        if (!(ext == 0 || power || ext == 6 || ext == 7 || ext == 9 || ext == 11 || ext == 13))
            throw Unreadable(numberAt, SymbolProblem::NoSuchExtension);

        if (!power)
            m_degrees.set({3, kind == Quality::Major || kind == Quality::Augmented ? 0 : -1});
        const bool flatFifth = kind == Quality::Diminished || kind == Quality::HalfDiminished;
        m_degrees.set({5, flatFifth ? -1 : kind == Quality::Augmented ? 1 : 0});
        if (ext == 6)
            m_degrees.set({6, 0});
        if (sixNine)
            m_degrees.set({9, 0});
        if (ext >= 7)
            m_degrees.set({7, m_majorSeventh ? 0 : kind == Quality::Diminished ? -2 : -1});
        if (ext >= 9)
            m_degrees.set({9, 0});
        if (ext >= 11)
            m_degrees.set({11, 0});
        if (ext == 13)
            m_degrees.set({13, 0});
    }

    void add(std::size_t itemAt, Degree degree)
    {
        if (m_degrees.has(degree.number))
            throw Unreadable(itemAt, SymbolProblem::AlreadyInChord, degree.number);
        m_degrees.set(degree);
        if (m_degrees.rising().size() > kMaxTonesAboveRoot)
            throw Unreadable(itemAt, SymbolProblem::TooManyTones);
    }

    void alter(std::size_t itemAt, int alteration)
    {
        const std::optional<int> n = number();
        const bool known = n && ((*n == 5) || (*n == 9) || (alteration > 0 && *n == 11)
                                 || (alteration < 0 && *n == 13));
        if (!known)
            throw Unreadable(itemAt, SymbolProblem::NoSuchExtension);
        if (m_altered[static_cast<std::size_t>(*n)])
            throw Unreadable(itemAt, SymbolProblem::AlteredTwice, *n);
        m_altered[static_cast<std::size_t>(*n)] = true;
        if (m_degrees.has(*n))
            m_degrees.set({*n, alteration});
        else
            add(itemAt, {*n, alteration});
    }

    void addItem(std::size_t itemAt)
    {
        int alteration = 0;
        if (take("b") || take(kFlatSign) || take("-"))
            alteration = -1;
        else if (take("#") || take(kSharpSign) || take("+"))
            alteration = 1;
        const std::optional<int> n = number();
        if (!n)
            throw Unreadable(m_at, SymbolProblem::AddNeedsDegree);
        const bool natural = *n == 2 || *n == 4 || *n == 6 || *n == 9 || *n == 11 || *n == 13;
        const bool altered = (*n == 9) || (alteration > 0 && *n == 11) || (alteration < 0 && *n == 13);
        if (alteration == 0 ? !natural : !altered)
            throw Unreadable(itemAt, SymbolProblem::NoSuchAddition);
        add(itemAt, {*n, alteration});
    }

    void susItem(std::size_t itemAt)
    {
        int replacement = 4;
        if (isDigit()) {
            const int n = *number();
            if (n != 2 && n != 4)
                throw Unreadable(itemAt, SymbolProblem::NoSuchSuspension);
            replacement = n;
        }
        if (!m_degrees.has(3))
            throw Unreadable(itemAt, SymbolProblem::NoThirdToReplace);
        if (m_degrees.alteration(3) != 0)
            throw Unreadable(itemAt, SymbolProblem::SusOnMinorThird);
        m_degrees.remove(3);
        add(itemAt, {replacement, 0});
    }

    void omitItem(std::size_t itemAt)
    {
        const std::optional<int> n = number();
        if (!n || *n < 3 || *n > 13 || *n == 4 || *n == 6 || *n == 8 || *n == 10 || *n == 12)
            throw Unreadable(itemAt, SymbolProblem::NoSuchOmission);
        if (!m_degrees.has(*n))
            throw Unreadable(itemAt, SymbolProblem::NothingToLeaveOut, *n);
        m_degrees.remove(*n);
    }

    void readItems()
    {
        bool open = false;
        std::size_t openedAt = 0;
        while (!atEnd()) {
            const std::size_t itemAt = m_at;
            if (take("/")) {
                if (atEnd())
                    throw Unreadable(m_at, SymbolProblem::NoBassAfterSlash);
                m_suffixEnd = itemAt;
                m_bass = note(m_at, SymbolProblem::NoSuchBass);
                m_hasBass = true;
                if (open)
                    throw Unreadable(itemAt, SymbolProblem::UnclosedParenthesis);
                if (!atEnd())
                    throw Unreadable(m_at, SymbolProblem::CannotRead);
                return;
            }
            if (take("(")) {
                if (open)
                    throw Unreadable(itemAt, SymbolProblem::NestedParenthesis);
                open = true;
                openedAt = itemAt;
            } else if (take(")")) {
                if (!open)
                    throw Unreadable(itemAt, SymbolProblem::UnopenedParenthesis);
                open = false;
            } else if (take(",")) {
                if (!open)
                    throw Unreadable(itemAt, SymbolProblem::StrayComma);
            } else if (take("add")) {
                addItem(itemAt);
            } else if (take("sus")) {
                susItem(itemAt);
            } else if (take("no") || take("omit")) {
                omitItem(itemAt);
            } else if (take("b") || take(kFlatSign) || take("-")) {
                alter(itemAt, -1);
            } else if (take("#") || take(kSharpSign) || take("+")) {
                alter(itemAt, 1);
            } else if (open && isDigit()) {
                // A natural degree in parentheses is added: 7(9), 6(9), 7(13).
                const int n = *number();
                if (n != 6 && n != 9 && n != 11 && n != 13)
                    throw Unreadable(itemAt, SymbolProblem::NoSuchExtension);
                add(itemAt, {n, 0});
            } else if (isDigit()) {
                throw Unreadable(itemAt, SymbolProblem::NoSuchExtension);
            } else {
                throw Unreadable(itemAt, SymbolProblem::CannotRead);
            }
        }
        if (open)
            throw Unreadable(openedAt, SymbolProblem::UnclosedParenthesis);
        m_suffixEnd = m_text.size();
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    std::size_t m_suffixEnd = 0;
    Degrees m_degrees;
    std::array<bool, 14> m_altered{};
    bool m_majorSeventh = false;
    bool m_lonelyDelta = false;
    bool m_hasBass = false;
    WrittenNote m_bass;
};

} // namespace

std::string symbolProblemText(SymbolProblem problem, int degree)
{
    const std::string nth = degree == 2 ? "2nd" : degree == 3 ? "3rd" : std::to_string(degree) + "th";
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
    }
    return "cannot read";
}

int WrittenNote::pitchClass() const
{
    return (kNaturalPitch[static_cast<std::size_t>(letter)] + accidental + 12) % 12;
}

utils::Result<SymbolParts, SymbolError> parseChordSymbol(std::string_view symbol)
{
    try {
        return Reader(symbol).read();
    } catch (const Unreadable& unreadable) {
        return utils::Failure{
            SymbolError{unreadable.position, unreadable.problem, unreadable.degree, unreadable.what()}};
    }
}

} // namespace tonvista::chords
