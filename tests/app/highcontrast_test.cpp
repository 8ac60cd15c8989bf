// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Duidelijke toetsen": the contrast of a lit key to an unlit one, read from the window's own
// pixels, with the option and without it; the picture without it as it always was.
#include "app/options/windowoptions.h"
#include "app/settings/optionsfile.h"
#include "app/widgets/keyboardview.h"
#include "chords/keyboard/keyboardpicture.h"
#include "chords/theory/notetables.h"
#include "tests/app/optionsdriver.h"

#include <QAction>
#include <QColor>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include <gtest/gtest.h>

namespace tonvista::app {
namespace {

using testing::MainWindowDriver;
using testing::options;

// WCAG 2.1 relative luminance and contrast ratio.
double luminance(const QColor& colour)
{
    const auto channel = [](double value) {
        value /= 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A key's colour in a screenshot of the picture, high on the key, clear of its mark.
QColor keyColour(const QImage& shot, int key)
{
    const bool black = chords::blackkeys[static_cast<std::size_t>(key)] == 1;
    const int width = black ? chords::kBlackKeyWidth : chords::kWhiteKeyWidth;
    const int y = black ? 30 : 130;
    return shot.pixelColor(chords::keyx[static_cast<std::size_t>(key)] + width / 2, y);
}

struct Contrasts {
    double white; // a lit white key against an unlit white key
    double black; // a lit black key against an unlit black key
};

// Eb major lights Eb (key 3, black), G (7, white) and Bb (10, black); D (2) and C# (1) are unlit.
Contrasts measure(MainWindowDriver& tonvista)
{
    tonvista.click("molbutton");
    tonvista.click("Disbutton");
    const QImage shot = tonvista.control<KeyboardView>("Image1")->grab().toImage();
    return {contrast(keyColour(shot, 7), keyColour(shot, 2)), contrast(keyColour(shot, 3), keyColour(shot, 1))};
}

TEST(HighContrastKeys, LightKeysAtThreeToOneOrMoreAndMarkThem)
{
    MainWindowDriver tonvista;
    const Contrasts usual = measure(tonvista);
    std::printf("default colours: lit white %.2f:1, lit black %.2f:1\n", usual.white, usual.black);
    EXPECT_LT(usual.white, 3.0) << "the default colours, as they stay";

    options(tonvista).highContrast().setOn(true);
    const QImage shot = tonvista.control<KeyboardView>("Image1")->grab().toImage();
    const Contrasts high{contrast(keyColour(shot, 7), keyColour(shot, 2)),
                         contrast(keyColour(shot, 3), keyColour(shot, 1))};
    std::printf("high-contrast keys: lit white %.2f:1, lit black %.2f:1\n", high.white, high.black);
    EXPECT_GE(high.white, 3.0);
    EXPECT_GE(high.black, 3.0);
    // Each lit key carries a mark of its own colour near its foot; unlit keys carry none.
    for (const int key : {3, 7, 10, 2, 1}) {
        SCOPED_TRACE(key);
        const bool black = chords::blackkeys[static_cast<std::size_t>(key)] == 1;
        const bool lit = key == 3 || key == 7 || key == 10;
        const int width = black ? chords::kBlackKeyWidth : chords::kWhiteKeyWidth;
        const int foot = (black ? chords::kBlackKeyHeight : chords::kPictureHeight) - 18;
        const QColor mark = shot.pixelColor(chords::keyx[static_cast<std::size_t>(key)] + width / 2, foot);
        EXPECT_EQ(contrast(mark, keyColour(shot, key)) >= 3.0, lit);
    }
    EXPECT_EQ(tonvista.control<KeyboardView>("Image1")->accessibleDescription(), "Verlichte toetsen: Eb4, G4, Bb4");
}

TEST(HighContrastKeys, OffThePictureIsAsItWasAndTheChoiceIsKept)
{
    const QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("options.conf"));
    QImage before;
    {
        MainWindowDriver tonvista;
        options(tonvista).useSettingsFile(path);
        auto* picture = tonvista.control<KeyboardView>("Image1");
        before = picture->grab().toImage();
        EXPECT_EQ(before, picture->picture().convertToFormat(before.format())) << "the workbench's own picture";
        options(tonvista).highContrast().action().trigger();
        EXPECT_NE(picture->grab().toImage(), before);
        EXPECT_TRUE(loadOptions(path).highContrastKeys);
        options(tonvista).highContrast().action().trigger();
        EXPECT_EQ(picture->grab().toImage(), before);
        EXPECT_FALSE(loadOptions(path).highContrastKeys);
        options(tonvista).highContrast().action().trigger();
    }
    MainWindowDriver again;
    options(again).useSettingsFile(path);
    EXPECT_TRUE(options(again).highContrast().action().isChecked());
    EXPECT_TRUE(again.control<KeyboardView>("Image1")->highContrast());
}

} // namespace
} // namespace tonvista::app
