// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/aboutdialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tonvista::dialogs {
namespace {

// Shows a real AboutDialog over a plain owner window and checks its title, place, icon, focus and
// ways to close. Controls are looked up by object name, so renaming one in the dialog breaks these
// tests. Several tests hide and show the form again, because the title and the position must be
// set at each showing and not just once.
class InfoForm : public ::testing::Test {
protected:
    InfoForm()
    {
        owner.setGeometry(100, 80, 824, 644);
        owner.show();
    }

    void show()
    {
        form.show();
        // Focus and key presses need an active window, not merely a visible one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    template <class T>
    [[nodiscard]] T* control(const char* name) const
    {
        return form.findChild<T*>(QLatin1String(name));
    }

    QWidget owner;
    // Declared after its parent, so it is destroyed first. In the other order the owner would
    // delete a child that is not on the heap.
    AboutDialog form{&owner};
};

TEST_F(InfoForm, ShowsTheVersionInItsTitleAtEachShowing)
{
    EXPECT_EQ(control<QLabel>("Label1")->text(), "Tonvista v0.5");
    show();
    EXPECT_EQ(control<QLabel>("Label1")->text(), "Tonvista 2.0");
    // Emptied so that the second showing has to write the title again.
    control<QLabel>("Label1")->setText(QString());
    form.hide();
    show();
    EXPECT_EQ(control<QLabel>("Label1")->text(), "Tonvista 2.0");
}

TEST_F(InfoForm, IsAFramelessBoxCentredOverTheMainWindow)
{
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(form.size(), QSize(329, 217));
    show();
    const QPoint offset = form.frameGeometry().center() - owner.frameGeometry().center();
    // One pixel of play, as centring an odd size over an even one has to round.
    EXPECT_LE(offset.manhattanLength(), 1);
    owner.move(300, 200);
    form.hide();
    show();
    EXPECT_LE((form.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 1);
}

TEST_F(InfoForm, ShowsTheProgramIconSharp)
{
    show();
    const QPixmap icon = control<QLabel>("Image1")->pixmap();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.deviceIndependentSize(), QSizeF(34, 34));
    // On a screen with ratio 2 the icon needs 68 by 68 real pixels to fill 34 by 34 without being
    // scaled up.
    EXPECT_EQ(icon.devicePixelRatio(), form.devicePixelRatioF());
}

TEST_F(InfoForm, OnlyOkTakesTheFocus)
{
    show();
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>("Button1"));
    for (const QWidget* child : form.findChildren<QWidget*>()) {
        if (child->objectName() != "Button1") {
            EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->objectName().toStdString();
        }
    }
}

TEST_F(InfoForm, OkClosesWithAClickEnterOrSpace)
{
    // Key_unknown stands for the mouse click.
    for (const Qt::Key key : {Qt::Key_unknown, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        show();
        auto* ok = control<QPushButton>("Button1");
        if (key == Qt::Key_unknown)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            QTest::keyClick(ok, key);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
}

} // namespace
} // namespace tonvista::dialogs
