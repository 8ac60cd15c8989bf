// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/keyboardview.h"
#include "tests/app/apptests.h"
#include "tests/app/mainwindowdriver.h"

#include <gtest/gtest.h>

namespace tonvista::app {
namespace {

using testing::MainWindowDriver;

TEST(MainWindowAtDoubleScale, DrawsThePictureAtTheScreensResolution)
{
    MainWindowDriver tonvista;
    ASSERT_EQ(tonvista.form().devicePixelRatioF(), 2.0);
    const QImage picture = tonvista.control<KeyboardView>("Image1")->picture();
    EXPECT_EQ(picture.size(), QSize(902, 402));
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);

    // The grab holds the same pixels: sharp edges two device pixels wide, at
    // the same logical places as at a ratio of 1.
    const QImage shot = tonvista.form().centralWidget()->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(1648, 1288));
    const QPoint origin(140, 44);
    const auto at = [&](int x, int y) { return QColor(shot.pixel(origin + QPoint(x, y))); };
    EXPECT_EQ(at(60, 300), QColor(Qt::black)); // the border at logical column 30
    EXPECT_EQ(at(61, 300), QColor(Qt::black));
    EXPECT_EQ(at(59, 300), at(30, 300));       // key 0, lit, right up to the border
    EXPECT_EQ(at(62, 300), QColor(Qt::white)); // key 2, unlit
    EXPECT_EQ(at(30, 300), QColor(0xA9, 0xBA, 0xF2));
    EXPECT_EQ(tonvista.litKeys(), (std::vector<int>{0, 4, 7}));
}

} // namespace
} // namespace tonvista::app

int main(int argc, char** argv)
{
    // A screen with two device pixels per logical pixel.
    qputenv("QT_SCALE_FACTOR", QByteArrayLiteral("2"));
    return tonvista::app::testing::runAppTests(argc, argv);
}
