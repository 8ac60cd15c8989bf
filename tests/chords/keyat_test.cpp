// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chords/keyboard/keyboardpicture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace tonvista::chords {
namespace {

// Records the rectangles in drawing order; the key drawn last over a pixel is
// the one the player sees there.
class TopmostKeyCanvas final : public Canvas {
public:
    void setBrushSolid() override {}
    void setPenColor(Color /*color*/) override {}
    void setBrushColor(Color /*color*/) override {}
    void rectangle(int x1, int y1, int x2, int y2) override { rects.push_back({x1, y1, x2, y2}); }
    [[nodiscard]] int height() const override { return kPictureHeight; }

    std::vector<std::array<int, 4>> rects;
};

TEST(KeyAt, FindsTheKeyThePictureShowsAtEveryPixel)
{
    TopmostKeyCanvas canvas;
    drawKeyboard(canvas, LitKeys{}, kBlack, kBlack);
    // drawKeyboard draws the white keys from left to right, then the black ones.
    std::vector<int> drawnKeys;
    for (int black = 0; black < 2; ++black)
        for (int key = 0; key < kKeyCount; ++key)
            if (blackkeys[static_cast<std::size_t>(key)] == black)
                drawnKeys.push_back(key);
    ASSERT_EQ(drawnKeys.size(), canvas.rects.size());

    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) {
            int shown = -1;
            for (std::size_t i = 0; i < canvas.rects.size(); ++i) {
                const auto& [x1, y1, x2, y2] = canvas.rects[i];
                if (x >= x1 && x < x2 && y >= y1 && y < y2)
                    shown = drawnKeys[i];
            }
            ASSERT_EQ(keyAt(x, y), shown) << x << ',' << y;
        }
    }
}

TEST(KeyAt, SplitsBlackAndWhiteKeysAtRowHundred)
{
    struct Case {
        int x, y, key;
    };
    const Case cases[] = {
        {25, 0, 1},    {25, 99, 1},   {25, 100, 0},  {39, 50, 1},  {40, 50, 2},
        {30, 150, 2},  {29, 150, 0},  {0, 0, 0},     {450, 200, 24}, {395, 20, 22},
        {405, 20, 23}, {-1, 10, -1},  {451, 10, -1}, {10, -1, -1}, {10, 201, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(keyAt(c.x, c.y), c.key);
    }
}

} // namespace
} // namespace tonvista::chords
