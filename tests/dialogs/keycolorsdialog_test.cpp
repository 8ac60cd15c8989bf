// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/keycolorsdialog.h"
#include "dialogs/colorshape.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tonvista::dialogs {
namespace {

using chords::Color;
using chords::kDefaultBlackKeyColor;
using chords::kDefaultWhiteKeyColor;

constexpr Color kStoredWhite = 0x123456;
constexpr Color kStoredBlack = 0x654321;
constexpr Color kPicked = 0x00FF00;

class ColorForm : public ::testing::Test {
protected:
    ColorForm()
    {
        // The form already exists at this point; it takes these colours over when it is shown, not
        // when it is built.
        workbench.setKeyColors(kStoredWhite, kStoredBlack);
        form.setColorPicker([this](Color current, QWidget* /*parent*/) {
            pickerStarts.push_back(current);
            return pickResult;
        });
    }

    void show()
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    [[nodiscard]] ColorShape* shape(const char* name) const
    {
        auto* found = form.findChild<ColorShape*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    [[nodiscard]] Color colorOf(const char* name) const { return shape(name)->color(); }
    void press(const char* button)
    {
        QTest::mouseClick(form.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    }
    void clickShape(const char* name, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(shape(name), button);
    }
    // Checks each swatch with the preview keys that follow it: whitebox with Shape1 and Shape11,
    // blackbox with Shape3. Shape9 and Shape12 are the keys that are not lit and keep plain white
    // and black whatever is chosen.
    void expectShown(Color white, Color black) const
    {
        for (const char* name : {"whitebox", "Shape1", "Shape11"})
            EXPECT_EQ(colorOf(name), white) << name;
        for (const char* name : {"blackbox", "Shape3"})
            EXPECT_EQ(colorOf(name), black) << name;
        EXPECT_EQ(colorOf("Shape9"), chords::kWhite);
        EXPECT_EQ(colorOf("Shape12"), chords::kBlack);
    }
    void expectStored(Color white, Color black) const
    {
        EXPECT_EQ(workbench.state().whiteKeyColor, white);
        EXPECT_EQ(workbench.state().blackKeyColor, black);
    }

    chords::ChordWorkbench workbench;
    int redraws = 0;
    std::vector<Color> pickerStarts;
    // No value means that the user cancelled the picker.
    std::optional<Color> pickResult = kPicked;
    // Declared last, since it is built with the workbench and its callback counts in redraws; both
    // must outlive it.
    KeyColorsDialog form{workbench, [this] { ++redraws; }};
};

TEST_F(ColorForm, LaysOutItsWindowAsDesigned)
{
    EXPECT_EQ(form.windowTitle(), "Akkoordkleuren");
    EXPECT_EQ(form.size(), QSize(564, 254));
    // Equal limits mean that the window cannot be resized.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(colorOf("Shape3"), 0x0000FF); // red until the first showing
    EXPECT_EQ(shape("whitebox")->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(shape("blackbox")->cursor().shape(), Qt::PointingHandCursor);

    // The preview keys are stacked in this order, later ones on top.
    QStringList order;
    // Qt keeps child widgets in stacking order, so this list also tells which key covers which.
    for (const QObject* object : form.findChild<QWidget*>("Panel1")->children())
        order << object->objectName();
    EXPECT_EQ(order, QStringList({"Shape1", "Shape9", "Shape3", "Shape11", "Shape12"}));
}

TEST_F(ColorForm, PreviewShowsBlackKeysOverTheWhiteOnes)
{
    show();
    const QImage panel = form.findChild<QWidget*>("Panel1")->grab().toImage();
    // Shape3 covers the border of Shape1 and Shape9; Shape12 that of Shape9 and Shape11.
    EXPECT_EQ(QColor(panel.pixel(47, 60)), QColor(0x21, 0x43, 0x65)); // kStoredBlack
    EXPECT_EQ(QColor(panel.pixel(84, 60)), QColor(Qt::black));
    EXPECT_EQ(QColor(panel.pixel(20, 160)), QColor(0x56, 0x34, 0x12)); // kStoredWhite
    EXPECT_EQ(QColor(panel.pixel(66, 160)), QColor(Qt::white));
}

TEST_F(ColorForm, LoadsTheStoredColoursAtEachShowing)
{
    show();
    expectShown(kStoredWhite, kStoredBlack);
    // Leaves unsaved defaults in the form, so the next showing has to replace them with the
    // workbench's new colours.
    press("standaardbutton");
    form.hide();
    workbench.setKeyColors(0x111111, 0x222222);
    show();
    expectShown(0x111111, 0x222222);
}

TEST_F(ColorForm, DefaultsThenCancelStoresNothing)
{
    show();
    press("standaardbutton");
    expectShown(kDefaultWhiteKeyColor, kDefaultBlackKeyColor);
    press("Button2");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);
    expectStored(kStoredWhite, kStoredBlack);
    EXPECT_EQ(redraws, 0);
    // The defaults that were dropped must not come back when the form is shown again.
    show();
    expectShown(kStoredWhite, kStoredBlack);
}

TEST_F(ColorForm, DefaultsThenApplyStoresThemAndRedrawsThePicture)
{
    show();
    press("standaardbutton");
    press("okbutton");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    expectStored(kDefaultWhiteKeyColor, kDefaultBlackKeyColor);
    EXPECT_EQ(redraws, 1);
}

TEST_F(ColorForm, CloseBoxStoresNothing)
{
    show();
    // The pick succeeds and shows in the form, so there is something to lose when the window is
    // closed.
    clickShape("whitebox");
    form.close();
    EXPECT_FALSE(form.isVisible());
    expectStored(kStoredWhite, kStoredBlack);
    EXPECT_EQ(redraws, 0);
}

TEST_F(ColorForm, SwatchesOpenThePickerAtTheirColourAndTakeThePick)
{
    show();
    clickShape("whitebox");
    expectShown(kPicked, kStoredBlack);
    clickShape("blackbox");
    expectShown(kPicked, kPicked);
    // The second start is the stored black: the pick for the white keys did not touch it.
    EXPECT_EQ(pickerStarts, (std::vector<Color>{kStoredWhite, kStoredBlack}));
    press("okbutton");
    expectStored(kPicked, kPicked);
}

TEST_F(ColorForm, CancelledPickChangesNothing)
{
    pickResult = std::nullopt;
    show();
    clickShape("whitebox");
    clickShape("blackbox");
    clickShape("Shape3");
    expectShown(kStoredWhite, kStoredBlack);
    // Shape3 opens the picker as well as the two swatches, and each click asks anew even after a
    // cancelled one.
    EXPECT_EQ(pickerStarts.size(), 3U);
}

TEST_F(ColorForm, UndoBringsBackTheStoredColours)
{
    show();
    clickShape("whitebox");
    press("standaardbutton");
    // Changes the preview key apart from its swatch, so undo has to bring back both.
    clickShape("Shape3");
    press("undobutton");
    expectShown(kStoredWhite, kStoredBlack);
    expectStored(kStoredWhite, kStoredBlack);
}

TEST_F(ColorForm, PreviewBlackKeysRecolourOnlyTheLitOne)
{
    show();
    for (const char* key : {"Shape3", "Shape12"}) {
        SCOPED_TRACE(key);
        // key[5] is the first character after "Shape": '3' for Shape3, '1' for Shape12. Each round
        // thus gets a colour of its own, and a leftover from the first cannot pass in the second.
        pickResult = key[5] == '3' ? 0x0000AA : 0x0000BB;
        clickShape(key);
        // A click on Shape12 recolours Shape3 too; Shape12 itself stays black.
        EXPECT_EQ(colorOf("Shape3"), *pickResult);
        EXPECT_EQ(colorOf("Shape12"), chords::kBlack);
        EXPECT_EQ(colorOf("blackbox"), kStoredBlack);
    }
    // Both open the picker at the lit preview key's colour.
    EXPECT_EQ(pickerStarts, (std::vector<Color>{kStoredBlack, 0x0000AA}));
    // What is stored comes from the swatches, which these clicks left alone, so the preview's last
    // colour 0x0000BB is not saved.
    press("okbutton");
    expectStored(kStoredWhite, kStoredBlack);
}

TEST_F(ColorForm, EveryMouseButtonOpensThePicker)
{
    show();
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        // Emptied each round, so the count of one belongs to this button alone.
        pickerStarts.clear();
        clickShape("whitebox", button);
        EXPECT_EQ(pickerStarts.size(), 1U);
    }
}

} // namespace
} // namespace tonvista::dialogs
