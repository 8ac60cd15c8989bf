// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile titles through every format a sheet is written in: the SVG stays well-formed XML with
// the title as its text and no element of the title's making, the PDF's Info title reads back
// as the same text.
#include "chords/qt/chordsheetpainter.h"
#include "chords/sheet/chordsheet.h"

#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QXmlStreamReader>

#include <string>

namespace tonvista::chords {
namespace {

struct HostileTitle {
    const char* name;
    std::string title;
    QString shown; // what the sheet shows and its metadata holds
};

const HostileTitle kTitles[] = {
    {"an ampersand", "Rock & Roll", QStringLiteral("Rock & Roll")},
    {"every markup character", "& < > \" ' &amp; ]]>", QStringLiteral("& < > \" ' &amp; ]]>")},
    {"a script", "</title></svg><script>alert(1)</script><svg>",
     QStringLiteral("</title></svg><script>alert(1)</script><svg>")},
    {"control characters", std::string("bell\a esc\x1b[31m nul", 18) + '\0' + "\x7f",
     QStringLiteral("bell\uFFFD esc\uFFFD[31m nul\uFFFD\x7f")},
    {"bytes that are not UTF-8", "Caf\xe9 \xff", QStringLiteral("Caf\uFFFD \uFFFD")},
    {"PDF string delimiters", "(a) \\ (", QStringLiteral("(a) \\ (")},
};

ChordSheet sheetTitled(const std::string& title)
{
    const auto reading = readProgression("C Am");
    EXPECT_TRUE(reading.ok());
    std::vector<SymbolChord> chords;
    for (const ProgressionChord& chord : reading.value().chords)
        chords.push_back(chord.chord);
    return progressionSheet(reading.value(), voiceChords(chords, OneHandStyle::VoiceLed), title);
}

// The SVG read as XML: the text of its title element and of its text elements, every element's name.
struct SvgReading {
    QString error;
    QString title;
    QStringList texts;
    QStringList elements;
};

SvgReading readSvg(const QByteArray& svg)
{
    SvgReading reading;
    QXmlStreamReader xml(svg);
    QString inside;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            inside = xml.name().toString();
            reading.elements << inside;
            if (inside == QLatin1String("title"))
                reading.title = xml.readElementText();
            else if (inside == QLatin1String("text"))
                reading.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
    }
    if (xml.hasError())
        reading.error = QStringLiteral("%1 at line %2").arg(xml.errorString()).arg(xml.lineNumber());
    return reading;
}

// The PDF's /Title: a literal string (backslash escapes, balanced parentheses) of UTF-16BE text.
QString pdfTitle(const QByteArray& pdf)
{
    qsizetype at = pdf.indexOf("/Title (");
    if (at < 0)
        return {};
    at += 8;
    QByteArray bytes;
    int depth = 0;
    for (; at < pdf.size(); ++at) {
        const char c = pdf[at];
        if (c == '\\' && at + 1 < pdf.size()) {
            const char next = pdf[++at];
            static const QByteArray kNamed("nrtbf");
            static const QByteArray kMeant("\n\r\t\b\f");
            const qsizetype named = kNamed.indexOf(next);
            bytes += named >= 0 ? kMeant[named] : next;
            continue;
        }
        if (c == '(')
            ++depth;
        if (c == ')' && depth-- == 0)
            break;
        bytes += c;
    }
    if (!bytes.startsWith("\xfe\xff"))
        return QStringLiteral("(not UTF-16)");
    QStringDecoder utf16(QStringDecoder::Utf16BE);
    return utf16(bytes.mid(2));
}

TEST(SheetMarkup, AHostileTitleStaysTextInEveryFormat)
{
    for (const HostileTitle& c : kTitles) {
        SCOPED_TRACE(c.name);
        const ChordSheet sheet = sheetTitled(c.title);

        const QByteArray svg = sheetSvg(sheet);
        const SvgReading reading = readSvg(svg);
        EXPECT_EQ(reading.error, QString()) << svg.left(600).toStdString();
        EXPECT_EQ(reading.title, c.shown);
        // A font falling back for some characters splits the drawn title into several text elements.
        const auto unspaced = [](QString text) { return text.remove(QLatin1Char(' ')); };
        EXPECT_TRUE(unspaced(reading.texts.join(QString())).contains(unspaced(c.shown)))
            << reading.texts.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(reading.elements.contains(QLatin1String("script")));
        EXPECT_EQ(reading.elements.count(QLatin1String("svg")), 1);

        EXPECT_EQ(pdfTitle(sheetPdf(sheet)), c.shown);
    }
}

} // namespace
} // namespace tonvista::chords
