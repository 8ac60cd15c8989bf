// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/workbench/chordworkbench.h"
#include "chords/theory/formulatable.h"
#include "chords/keyboard/keyboardpicture.h"
#include "chords/qt/qimagecanvas.h"

#include <gtest/gtest.h>

namespace tonvista::chords {
namespace {

constexpr QRgb kBlackPixel = 0xFF000000;
constexpr QRgb kWhitePixel = 0xFFFFFFFF;

QRgb pixelOf(Color color) { return toQColor(color).rgb(); }

struct Picture {
    explicit Picture(qreal ratio = 1.0) : canvas(kPictureWidth, kPictureHeight, ratio)
    {
        bench.setCanvas(&canvas);
        bench.setKeyColors(kDefaultWhiteKeyColor, kDefaultBlackKeyColor);
    }
    [[nodiscard]] QRgb at(int x, int y) const { return canvas.image().pixel(x, y); }

    QImageCanvas canvas;
    ChordWorkbench bench;
};

TEST(QImageCanvas, FollowsTheWindowsRectangleRule)
{
    QImageCanvas canvas(10, 10);
    canvas.setBrushSolid();
    canvas.setPenColor(0x0000FF);   // red
    canvas.setBrushColor(0x00FF00); // green
    canvas.rectangle(2, 3, 7, 9);
    const QImage image = canvas.image();
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 2 && x <= 6 && y >= 3 && y <= 8;
            const bool ring = inside && (x == 2 || x == 6 || y == 3 || y == 8);
            const QRgb expected = !inside ? kWhitePixel : ring ? 0xFFFF0000 : 0xFF00FF00;
            ASSERT_EQ(image.pixel(x, y), expected) << x << ',' << y;
        }
    }
}

TEST(QImageCanvas, ConvertsColorsWithRedInTheLowByte)
{
    EXPECT_EQ(toQColor(0xF2BAA9), QColor(0xA9, 0xBA, 0xF2));
    EXPECT_EQ(fromQColor(QColor(0x54, 0x65, 0xA1)), 0xA16554);
    EXPECT_EQ(toQColor(-1), QColor(255, 255, 255)); // the high byte is ignored
}

TEST(KeyboardPicture, UnlitKeysBeforeTheFirstChord)
{
    Picture picture;
    picture.bench.redrawKeyboard();
    EXPECT_EQ(picture.canvas.image().size(), QSize(451, 201));
    EXPECT_EQ(picture.at(15, 150), kWhitePixel); // inside the first C
    EXPECT_EQ(picture.at(0, 150), kBlackPixel);  // its left edge
    EXPECT_EQ(picture.at(30, 150), kBlackPixel); // the border C and D share
    EXPECT_EQ(picture.at(29, 150), kWhitePixel);
    EXPECT_EQ(picture.at(31, 150), kWhitePixel);
    EXPECT_EQ(picture.at(450, 150), kBlackPixel); // the last white key's right edge
    EXPECT_EQ(picture.at(435, 200), kBlackPixel); // bottom row
    EXPECT_EQ(picture.at(435, 0), kBlackPixel);   // top row
    EXPECT_EQ(picture.at(30, 50), kBlackPixel);   // C sharp over the border
    EXPECT_EQ(picture.at(25, 50), kBlackPixel);
    EXPECT_EQ(picture.at(25, 100), kWhitePixel); // below the black key: the white key
    EXPECT_EQ(picture.at(40, 50), kWhitePixel);  // right of it, columns 20 to 39 only
}

TEST(KeyboardPicture, LitKeysInTheirColors)
{
    for (const auto& [white, black] : {std::pair{kDefaultWhiteKeyColor, kDefaultBlackKeyColor},
                                       std::pair{Color{0x0000FF}, Color{0x00FF00}}}) {
        Picture picture;
        picture.bench.setKeyColors(white, black);
        picture.bench.start();  // C major: keys 0, 4, 7
        EXPECT_EQ(picture.at(15, 150), pixelOf(white));
        EXPECT_EQ(picture.at(15, 50), pixelOf(white)); // beside C sharp, above its bottom
        EXPECT_EQ(picture.at(25, 150), pixelOf(white));
        EXPECT_EQ(picture.at(75, 150), pixelOf(white));  // E
        EXPECT_EQ(picture.at(135, 150), pixelOf(white)); // G
        EXPECT_EQ(picture.at(45, 150), kWhitePixel);     // D is not lit
        EXPECT_EQ(picture.at(30, 150), kBlackPixel);     // borders stay black
        picture.bench.chooseRoot(11); // B major: 11, 15, 18
        EXPECT_EQ(picture.at(195, 150), pixelOf(white));
        EXPECT_EQ(picture.at(270, 50), pixelOf(black)); // D sharp at 260
        EXPECT_EQ(picture.at(260, 50), kBlackPixel);    // its outline
        EXPECT_EQ(picture.at(279, 99), kBlackPixel);
        EXPECT_EQ(picture.at(270, 100), kBlackPixel); // the E's left edge below it
        EXPECT_EQ(picture.at(265, 100), kWhitePixel); // the unlit D below it
        EXPECT_EQ(picture.at(330, 50), pixelOf(black)); // F sharp at 320
        EXPECT_EQ(picture.at(15, 150), kWhitePixel);    // C unlit again
    }
}

TEST(KeyboardPicture, StaysSharpAtTwiceTheResolution)
{
    Picture picture(2.0);
    picture.bench.start();
    const QImage image = picture.canvas.image();
    EXPECT_EQ(image.size(), QSize(902, 402));
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(image.pixel(30, 300), pixelOf(kDefaultWhiteKeyColor));
    EXPECT_EQ(image.pixel(59, 300), pixelOf(kDefaultWhiteKeyColor));
    EXPECT_EQ(image.pixel(60, 300), kBlackPixel); // the shared border, two pixels wide
    EXPECT_EQ(image.pixel(61, 300), kBlackPixel);
    EXPECT_EQ(image.pixel(62, 300), kWhitePixel);
    EXPECT_EQ(image.pixel(50, 199), kBlackPixel); // C sharp ends at row 199
    EXPECT_EQ(image.pixel(50, 200), pixelOf(kDefaultWhiteKeyColor));
}

// A recording canvas shows the drawing order: all white keys, then all black.
class RecordingCanvas final : public Canvas {
public:
    void setBrushSolid() override { ++solid; }
    void setPenColor(Color c) override { pens.push_back(c); }
    void setBrushColor(Color c) override { brushes.push_back(c); }
    void rectangle(int x1, int y1, int x2, int y2) override { rects.push_back({x1, y1, x2, y2}); }
    [[nodiscard]] int height() const override { return 150; }

    int solid = 0;
    std::vector<Color> pens, brushes;
    std::vector<std::array<int, 4>> rects;
};

TEST(KeyboardPicture, DrawsWhiteKeysFirstAndFollowsThePictureHeight)
{
    RecordingCanvas canvas;
    LitKeys flags{};
    flags[1] = 1;
    drawKeyboard(canvas, flags, 7, 9);
    ASSERT_EQ(canvas.rects.size(), 25U);
    EXPECT_EQ(canvas.solid, 1);
    for (std::size_t i = 0; i < 15; ++i)
        EXPECT_EQ(canvas.rects[i][3], 150) << i;
    EXPECT_EQ(canvas.rects[14], (std::array{420, 0, 451, 150}));
    EXPECT_EQ(canvas.rects[15], (std::array{20, 0, 40, 100}));
    EXPECT_EQ(canvas.brushes[15], 9);
    EXPECT_EQ(canvas.rects[24], (std::array{380, 0, 400, 100}));
    for (Color pen : canvas.pens)
        EXPECT_EQ(pen, kBlack);
}

} // namespace
} // namespace tonvista::chords
