// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resources.h"

#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPalette>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace tonvista::resources {
namespace {

// Draws the named pictures through icon() and judges the resulting pixels: that something is
// painted at each scale, that drawing ahead changes nothing, that disabled icons differ from
// normal ones and that the ink follows the palette. The tests that loop over these names look each
// one up afresh, so a name added here is covered by both. The tests share the application's
// palette, so the one that changes it puts it back before it ends.
constexpr const char* kPictures[] = {"tonvista", "palette", "sharp", "flat", "left", "right",
                                     "blockchord", "arpeggio"};

// Stops at the first pixel that is not fully transparent. An image without pixels skips both loops
// and counts as unpainted.
bool isPainted(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

TEST(Pictures, AreValidSvgThatTheirIconsDrawAtEveryScale)
{
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains("svg"));
    for (const char* name : kPictures) {
        SCOPED_TRACE(name);
        const QString path = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name));
        // Parses the resource directly, so a missing or malformed file is told apart from a fault
        // in icon().
        EXPECT_TRUE(QSvgRenderer(path).isValid());
        const QIcon picture = icon(QString::fromLatin1(name));
        EXPECT_FALSE(picture.isNull());
        for (const qreal ratio : {1.0, 2.0}) {
            const QPixmap pixmap = picture.pixmap(QSize(24, 24), ratio);
            const QImage drawn = pixmap.toImage();
            // Drawn at the device's resolution; tall pictures keep their shape.
            EXPECT_EQ(drawn.height(), qRound(24 * ratio));
            // The height is exact but the width only bounded: at ratio 2 a picture must be 48
            // pixels high and may be narrower than 48.
            EXPECT_LE(drawn.width(), qRound(24 * ratio));
            EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
            EXPECT_TRUE(isPainted(drawn));
        }
    }
    EXPECT_FALSE(programIcon().isNull());
}

TEST(Pictures, DrawnAheadAreTheSameAsDrawnWhenShown)
{
    for (const char* name : kPictures) {
        SCOPED_TRACE(name);
        // The play buttons' pictures are tall: drawn ahead in a box of another shape.
        for (const QSize size : {QSize(24, 24), QSize(54, 76)}) {
            const QImage ahead = icon(QString::fromLatin1(name), size).pixmap(size).toImage();
            const QImage shown = icon(QString::fromLatin1(name)).pixmap(size).toImage();
            // Compared apart from the pixels, so that a failure shows whether the box or the
            // drawing differs.
            EXPECT_EQ(ahead.size(), shown.size());
            EXPECT_EQ(ahead, shown);
        }
    }
}

TEST(Pictures, AMissingOneIsANullIconThatDrawsNothing)
{
    // The size asks for drawing ahead, so a missing name has to survive that path too.
    const QIcon missing = icon(u"no-such-picture", QSize(24, 24));
    EXPECT_TRUE(missing.isNull());
    EXPECT_TRUE(missing.pixmap(QSize(24, 24)).isNull());
}

TEST(Pictures, DisabledOnesLookAsTheStyleDrawsDisabledIcons)
{
    const QIcon picture = icon(u"left");
    const QImage normal = picture.pixmap(QSize(24, 24), QIcon::Normal).toImage();
    const QImage disabled = picture.pixmap(QSize(24, 24), QIcon::Disabled).toImage();
    EXPECT_EQ(disabled.size(), normal.size());
    EXPECT_NE(disabled, normal);
}

} // namespace
} // namespace tonvista::resources

namespace tonvista::resources {
namespace {

// The darkest pixel of a drawn picture: its ink.
QColor inkOf(const QImage& image)
{
    // Starting from white, an image with no darker opaque pixel yields white. Partly transparent
    // pixels are skipped, because blended edges do not carry the pure ink colour.
    QColor ink = Qt::white;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor pixel = image.pixelColor(x, y); pixel.alpha() == 255 && pixel.lightness() < ink.lightness())
                ink = pixel;
    return ink;
}

TEST(Pictures, TheInkFollowsTheButtonTextOfADarkStyleAndStaysOnALightOne)
{
    const QPalette light = QApplication::palette();
    // Taken before the palette changes, as the reference for the last comparison.
    const QImage asDrawn = icon(u"sharp").pixmap(QSize(40, 40)).toImage();
    EXPECT_LT(inkOf(asDrawn).lightness(), 40) << "near-black on a light style";

    QPalette dark = light;
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    QApplication::setPalette(dark);
    for (const char16_t* name : {u"sharp", u"flat", u"blockchord", u"arpeggio"}) {
        const QImage drawn = icon(name).pixmap(QSize(40, 40)).toImage();
        // The lightest opaque pixel is the ink now: the button text, 11:1 against the button.
        QColor brightest = Qt::black;
        // The mirror of inkOf(): starts at black and keeps the lightest fully opaque pixel.
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (const QColor pixel = drawn.pixelColor(x, y); pixel.alpha() == 255 && pixel.lightness() > brightest.lightness())
                    brightest = pixel;
        EXPECT_EQ(brightest, QColor(0xee, 0xee, 0xee)) << QString::fromUtf16(name).toStdString();
    }
    // The palette belongs to the whole application, so later tests would inherit the dark one. The
    // checks in the loop are EXPECTs, which carry on after a failure, so this line is still
    // reached.
    QApplication::setPalette(light);
    EXPECT_EQ(icon(u"sharp").pixmap(QSize(40, 40)).toImage(), asDrawn) << "as drawn again on the light style";
}

} // namespace
} // namespace tonvista::resources
