// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/sheet/chordsheet.h"
#include "chords/keyboard/keyboardpicture.h"
#include "chords/keyboard/keyspan.h"
#include "chords/qt/chordsheetpainter.h"
#include "chords/qt/qimagecanvas.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace tonvista::chords {
namespace {

// Sheets of keyboard diagrams are checked from chord text to finished document here. Most tests
// read a progression, voice its chords for one hand or two and build a sheet. The picture tests
// lay that sheet out, draw it as a PNG and sample pixels where the layout puts each key, so the
// image itself is compared with the voiced notes. Chords, voicings, diagrams and places share one
// order, so a single index joins them. The remaining tests look at names, tone spelling,
// inversions, the PNG page limit and the PDF and SVG output, and main sets up Qt before any of
// them runs.
Progression read(const char* text)
{
    const auto reading = readProgression(text);
    EXPECT_TRUE(reading.ok());
    // value() is asked for only after ok(), so text that cannot be read records a failure above
    // and the test goes on with no chords.
    return reading.ok() ? reading.value() : Progression{};
}

// The voicing functions take bare chords. Order and repeats are kept, since voicing i is later
// compared with diagram i.
std::vector<SymbolChord> chordsOf(const Progression& progression)
{
    std::vector<SymbolChord> chords;
    for (const ProgressionChord& chord : progression.chords)
        chords.push_back(chord.chord);
    return chords;
}

// Each channel may differ by at most 7, so 250 matches 243 but not 242. Alpha is not compared.
bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 && std::abs(a.blue() - b.blue()) < 8;
}

// A point inside each key where no other key lies: low on a white key, high on a black one.
QPointF insideKey(int key)
{
    const auto k = static_cast<std::size_t>(key);
    // A black key is probed at half its height. A white key is probed 30 units above the picture's
    // lower edge, beneath the black keys that overlap its upper part.
    const QPointF point = blackkeys[k] == 1 ? QPointF(keyx[k] + kBlackKeyWidth / 2.0, kBlackKeyHeight / 2.0)
                                            : QPointF(keyx[k] + kWhiteKeyWidth / 2.0, kPictureHeight - 30.0);
    // keyAt confirms the point before any colour is judged, so a change in key geometry fails here
    // and not as a puzzling wrong pixel.
    EXPECT_EQ(keyAt(static_cast<int>(point.x()), static_cast<int>(point.y())), key);
    return point;
}

// The lit keys of every diagram, read back from the pixels of the sheet's picture.
std::vector<LitKeys> litKeysInPicture(const QImage& image, const SheetLayout& layout, const SheetColors& colors)
{
    std::vector<LitKeys> found;
    for (const SheetPlace& place : layout.places) {
        LitKeys keys{};
        for (int key = 0; key < kKeyCount; ++key) {
            const QPointF at = insideKey(key);
            // Two scales apply in turn: key picture units shrink or grow to the width the layout
            // gave this diagram, then page units become PNG pixels.
            const double x = (place.keyboard.x + at.x() * place.keyboard.width / kPictureWidth) * kPngScale;
            // Pages are stacked downwards in one image, so a diagram on page 1, counted from 0,
            // lies a full page height below the same place on page 0.
            const double y = (place.page * layout.pageHeight + place.keyboard.y
                              + at.y() * place.keyboard.height / kPictureHeight) * kPngScale;
            const QColor pixel = image.pixelColor(static_cast<int>(x), static_cast<int>(y));
            const bool black = blackkeys[static_cast<std::size_t>(key)] == 1;
            keys[static_cast<std::size_t>(key)] = near(pixel, toQColor(black ? colors.blackKeyColor : colors.whiteKeyColor));
            // An unlit key must still show its plain black or white. Without this check a key
            // painted in some third colour would simply count as unlit.
            EXPECT_TRUE(keys[static_cast<std::size_t>(key)] == 1 || near(pixel, black ? Qt::black : Qt::white))
                << "key " << key << " is neither lit nor plain";
        }
        found.push_back(keys);
    }
    return found;
}

LitKeys keysOf(const Voicing& voicing)
{
    LitKeys keys{};
    // Key 0 stands for kLowestVoicedNote, so that note lights key 0 and the note twelve above it
    // key 12. A lower note would give a negative difference and, after the cast, a huge index.
    for (int note : voicing)
        keys[static_cast<std::size_t>(note - kLowestVoicedNote)] = 1;
    return keys;
}

TEST(ChordSheet, LightsEachVoicingOnItsDiagramInThePicture)
{
    // Eleven chords at eight diagrams a page leave three for the second page, which puts the page
    // offset in litKeysInPicture to use as well.
    const Progression progression = read("Dm7 G7 | Cmaj7 | Ebm7b5/A | F#7 B7 | C | Am/G | F6 | G7sus4 | C");
    const std::vector<Voicing> voicings = voiceChords(chordsOf(progression), OneHandStyle::VoiceLed);
    const ChordSheet sheet = progressionSheet(progression, voicings, "Oefening", PaperSize::A4);
    const SheetLayout layout = layoutSheet(sheet);
    // The loop below uses one index for places, names and voicings, so unequal counts must stop
    // the test here.
    ASSERT_EQ(layout.places.size(), voicings.size());
    EXPECT_EQ(layout.pageCount, 2) << "eight diagrams fill an A4 page";

    const SheetColors colors;
    QImage image;
    ASSERT_TRUE(image.loadFromData(sheetPng(sheet, colors), "PNG"));
    // The width is rounded up, so a fractional page width does not lose its last partial pixel.
    EXPECT_EQ(image.width(), static_cast<int>(std::ceil(layout.pageWidth * kPngScale)));
    const std::vector<LitKeys> lit = litKeysInPicture(image, layout, colors);
    for (std::size_t i = 0; i < voicings.size(); ++i) {
        SCOPED_TRACE(sheet.diagrams[i].name);
        // Whole keyboards are compared, so a stray lit key fails just as a missing one does.
        EXPECT_EQ(lit[i], keysOf(voicings[i]));
    }
}

// A point inside the note's key of the span where no other key lies, in the picture's units.
QPointF insideSpanKey(const KeySpan& span, int note)
{
    // White keys are probed 40 units above the lower edge, not 30 as in insideKey. The test below
    // expects middle C's own colour at this height but the colour of its mark at 21 units, so this
    // point has to stay clear of the mark.
    const double left = keyLeft(span, note);
    return isBlackNote(note) ? QPointF(left + kBlackKeyWidth / 2.0, kBlackKeyHeight / 2.0)
                             : QPointF(left + kWhiteKeyWidth / 2.0, kPictureHeight - 40.0);
}

// The weights add up to 1000, so channels of 0 to 255 give a grey of 0 to 255. Pure green gives
// 587 * 255 / 1000, cut down to 149.
int grey(Color color) { return (299 * redOf(color) + 587 * greenOf(color) + 114 * blueOf(color)) / 1000; }

// Each diagram shows both hands in their colours on whole octaves that hold them, middle C
// marked; twelve diagrams fill a page; the two colours stay apart in grey, from each other and
// from the plain keys.
TEST(ChordSheet, ShowsBothHandsOnAKeyboardJustWideEnough)
{
    const Progression progression =
        read("Dm9 G13 | Cmaj9 A7b9 | Dm7 G7#9 | C6/9 | Em7 A7 | Dm7 G7 | C Am | F G | C G/B | Am F | C/E Dm7 | G7 C | G7");
    const std::vector<HandVoicing> hands = voiceHands(chordsOf(progression), VoicingStyle::Close);
    // Twenty-four chords fill two pages of twelve exactly, so room for only eleven a page would
    // push the sheet to a third.
    ASSERT_EQ(hands.size(), 24u);
    for (PaperSize paper : {PaperSize::A4, PaperSize::Letter}) {
        const ChordSheet sheet = progressionSheet(progression, hands, "Beide handen", paper);
        const SheetLayout layout = layoutSheet(sheet);
        EXPECT_EQ(layout.pageCount, 2) << "twelve diagrams a page";
        // Letter paper is checked for its page count alone; the pixels are read from the A4 sheet.
        if (paper == PaperSize::Letter)
            continue;
        QImage image;
        ASSERT_TRUE(image.loadFromData(sheetPng(sheet, {}), "PNG"));
        for (std::size_t i = 0; i < hands.size(); ++i) {
            const SheetDiagram& diagram = sheet.diagrams[i];
            SCOPED_TRACE(diagram.name);
            const SheetPlace& place = layout.places[i];
            // Both ends are multiples of twelve, so the span runs over whole octaves and includes
            // the key that closes the last one, as 48 to 72 does.
            EXPECT_EQ(diagram.span.lowest % 12, 0);
            EXPECT_EQ(diagram.span.highest % 12, 0);
            // These four checks allow just one span. With a lowest left-hand note of 50 the span
            // must start at 48: 60 lies above the note, and 36 fails because 36 + 12 is not
            // greater than 50. The upper end is held the same way. front() and back() serve as the
            // extremes, so each hand must list its notes rising.
            EXPECT_LE(diagram.span.lowest, hands[i].left.front());
            EXPECT_GT(diagram.span.lowest + 12, hands[i].left.front());
            EXPECT_GE(diagram.span.highest, hands[i].right.back());
            EXPECT_LT(diagram.span.highest - 12, hands[i].right.back());
            // Spans differ in width from chord to chord, so the horizontal scale is worked out per
            // diagram, while the height always maps from kPictureHeight.
            const double scale = place.keyboard.width / spanWidth(diagram.span);
            const auto pixel = [&](QPointF at) {
                return image.pixelColor(static_cast<int>((place.keyboard.x + at.x() * scale) * kPngScale),
                                        static_cast<int>((place.page * layout.pageHeight + place.keyboard.y
                                                          + at.y() * place.keyboard.height / kPictureHeight)
                                                         * kPngScale));
            };
            for (int note = diagram.span.lowest; note <= diagram.span.highest; ++note) {
                const bool left = std::find(hands[i].left.begin(), hands[i].left.end(), note) != hands[i].left.end();
                const bool right = std::find(hands[i].right.begin(), hands[i].right.end(), note) != hands[i].right.end();
                // The left hand is asked first, so a note held by both hands is expected in the
                // left hand's colour.
                const QColor expected = left ? toQColor(kLeftHandColor)
                                      : right ? toQColor(kRightHandColor)
                                              : (isBlackNote(note) ? QColor(Qt::black) : QColor(Qt::white));
                EXPECT_TRUE(near(pixel(insideSpanKey(diagram.span, note)), expected)) << "note " << note;
            }
            if (diagram.span.lowest <= kMiddleCNote && diagram.span.highest >= kMiddleCNote) {
                const QPointF mark(keyLeft(diagram.span, kMiddleCNote) + kWhiteKeyWidth / 2.0, kPictureHeight - 21.0);
                EXPECT_TRUE(near(pixel(mark), toQColor(kMiddleCMarkColor))) << "middle C is not marked";
            }
        }
    }
    // The left-hand colour is among those compared with the right-hand one, so it needs only black
    // and white checked afterwards.
    for (Color plain : {kWhite, kBlack, kLeftHandColor})
        EXPECT_GE(std::abs(grey(kRightHandColor) - grey(plain)), 60);
    EXPECT_GE(std::abs(grey(kLeftHandColor) - grey(kBlack)), 60);
    EXPECT_GE(std::abs(grey(kLeftHandColor) - grey(kWhite)), 60);
}

TEST(ChordSheet, NamesAndSpellsEachDiagram)
{
    const Progression progression = read("Dm7 G7 Cmaj7");
    const std::vector<Voicing> voicings = voiceChords(chordsOf(progression), OneHandStyle::VoiceLed);
    const ChordSheet sheet = progressionSheet(progression, voicings, "ii-V-I", PaperSize::Letter);
    ASSERT_EQ(sheet.diagrams.size(), 3u);
    EXPECT_EQ(sheet.diagrams[1].name, "G7");
    // The tones follow the voice-led voicing, not the stacked order G B D F.
    EXPECT_EQ(sheet.diagrams[1].tones, "G D F B");
    // Letter paper is 8.5 inches wide, and 8.5 * 72 points is 612.
    EXPECT_EQ(layoutSheet(sheet).pageWidth, 612);

    // By harmony unless the classic tables are asked for.
    const Progression flats = read("Ab7 Ebm");
    const std::vector<Voicing> rooted = voiceChords(chordsOf(flats), OneHandStyle::RootPosition);
    EXPECT_EQ(progressionSheet(flats, rooted, "").diagrams[0].tones, "Ab C Eb Gb");
    // The last argument switches from harmony to the tables: the fifth of Ab7 turns from Eb into
    // D#, though the key stays the same.
    const ChordSheet table = progressionSheet(flats, rooted, "", PaperSize::A4, false);
    EXPECT_EQ(table.diagrams[0].tones, "Ab C D# Gb");
    EXPECT_EQ(table.diagrams[1].tones, "Eb Gb A#");
    const auto ebm = readChordSymbol("Ebm/Bb");
    ASSERT_TRUE(ebm.ok());
    // Diagram 2 has the fifth in the bass. Its name follows the same switch as the tones, so one
    // bass key reads Bb or A#.
    EXPECT_EQ(inversionsSheet(ebm.value()).diagrams[2].name, "Ebm/Bb");
    EXPECT_EQ(inversionsSheet(ebm.value(), PaperSize::A4, false).diagrams[2].name, "Ebm/A#");
}

TEST(ChordSheet, OneChordsInversionsAreASheetToo)
{
    struct Case {
        const char* symbol;
        std::vector<const char*> names;
        std::vector<const char*> tones;
        std::vector<std::vector<int>> keys;
    };
    // Key 0 is a C, and each diagram starts from its bass in the lowest octave: C/G lights 7, 12
    // and 16. A slash bass inside the chord, as in Bbmaj7/D, still gives the whole set from root
    // position on. The Bb of C/Bb is no tone of the C triad, so that symbol gives a single
    // diagram.
    const Case cases[] = {
        {"C", {"C", "C/E", "C/G"}, {"C E G", "E G C", "G C E"}, {{0, 4, 7}, {4, 7, 12}, {7, 12, 16}}},
        {"Bbmaj7/D", {"Bbmaj7", "Bbmaj7/D", "Bbmaj7/F", "Bbmaj7/A"}, {"Bb D F A", "D F A Bb", "F A Bb D", "A Bb D F"},
         {{10, 14, 17, 21}, {2, 5, 9, 10}, {5, 9, 10, 14}, {9, 10, 14, 17}}},
        {"C/Bb", {"C/Bb"}, {"Bb C E G"}, {{10, 12, 16, 19}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        const auto reading = readChordSymbol(c.symbol);
        ASSERT_TRUE(reading.ok());
        const ChordSheet sheet = inversionsSheet(reading.value());
        ASSERT_EQ(sheet.diagrams.size(), c.names.size());
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_EQ(sheet.diagrams[i].name, c.names[i]);
            EXPECT_EQ(sheet.diagrams[i].tones, c.tones[i]);
            LitKeys keys{};
            for (int key : c.keys[i])
                keys[static_cast<std::size_t>(key)] = 1;
            EXPECT_EQ(sheet.diagrams[i].keys, keys);
        }
    }
}

TEST(ChordSheet, StacksAtMostItsLimitOfPagesInAPng)
{
    ChordSheet sheet{"long", PaperSize::A4, {}};
    // Eight blank diagrams fill a page, so the extra one opens a page beyond the limit. The layout
    // still counts that page; only the PNG is refused, as an empty byte array.
    sheet.diagrams.resize(8 * kMaxPngPages + 1);
    EXPECT_EQ(layoutSheet(sheet).pageCount, kMaxPngPages + 1);
    EXPECT_TRUE(sheetPng(sheet).isEmpty());
}

TEST(ChordSheet, WritesPdfAndSvgDocuments)
{
    const Progression progression = read("C Am F G");
    const ChordSheet sheet =
        progressionSheet(progression, voiceChords(chordsOf(progression), OneHandStyle::VoiceLed), "I-vi-IV-V");
    EXPECT_TRUE(sheetPdf(sheet).startsWith("%PDF-"));
    const QByteArray svg = sheetSvg(sheet);
    EXPECT_NE(svg.indexOf("<svg"), -1);
    // Finding the title in the bytes shows that the SVG keeps it as readable text.
    EXPECT_NE(svg.indexOf("I-vi-IV-V"), -1);
}

} // namespace
} // namespace tonvista::chords

int main(int argc, char** argv)
{
    // Qt needs the application object before text is drawn with fonts, so it is created first and
    // lives until every test has run.
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
