// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/deferredstandardicons.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyleOption>

#include <gtest/gtest.h>

namespace tonvista::app {
namespace {

// Holds the icons from DeferredStandardIcons against those the application's style gives for the
// same request. The comparison is by rendered images, since two separately made icons can look the
// same without being the same object. Both tests read QApplication::style(), so a QApplication
// must exist before they run.
TEST(DeferredStandardIcons, DrawTheStylesOwnPictures)
{
    const DeferredStandardIcons style;
    const QStyle* base = QApplication::style();
    EXPECT_EQ(style.baseStyle()->name(), base->name());
    for (const QStyle::StandardPixmap picture :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton}) {
        SCOPED_TRACE(int(picture));
        const QIcon deferred = style.standardIcon(picture, nullptr, nullptr);
        const QIcon direct = base->standardIcon(picture, nullptr, nullptr);
        // If the style has no icon for a picture, both must be null; the checks below then compare
        // empty results.
        EXPECT_EQ(deferred.isNull(), direct.isNull());
        EXPECT_EQ(deferred.availableSizes(), direct.availableSizes());
        for (const QSize size : {QSize(16, 16), QSize(32, 32)}) {
            EXPECT_EQ(deferred.actualSize(size), direct.actualSize(size));
            EXPECT_EQ(deferred.pixmap(size).toImage(), direct.pixmap(size).toImage());
            // The disabled look is a separate mode of QIcon, so equal normal images would not
            // prove it.
            EXPECT_EQ(deferred.pixmap(size, QIcon::Disabled).toImage(),
                      direct.pixmap(size, QIcon::Disabled).toImage());
        }
        // A copy of the icon draws the same.
        const QIcon copy = deferred; // NOLINT(performance-unnecessary-copy-initialization)
        EXPECT_EQ(copy.pixmap(QSize(16, 16)).toImage(), direct.pixmap(QSize(16, 16)).toImage());
    }
}

TEST(DeferredStandardIcons, AnswerARequestWithOptionsAtOnce)
{
    const DeferredStandardIcons style;
    QStyleOption option;
    option.palette = QApplication::palette();
    // The option belongs to the caller and may be gone by the time the icon is drawn.
    const QIcon withOptions = style.standardIcon(QStyle::SP_DialogOkButton, &option, nullptr);
    const QIcon direct = QApplication::style()->standardIcon(QStyle::SP_DialogOkButton, &option, nullptr);
    EXPECT_EQ(withOptions.pixmap(QSize(16, 16)).toImage(), direct.pixmap(QSize(16, 16)).toImage());
}

} // namespace
} // namespace tonvista::app
