// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resources.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace tonvista::resources {
namespace {

TEST(Pictures, AreValidSvgThatQtDrawsAtEveryScale)
{
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains("svg"));
    for (const char* name : {"tonvista", "palette", "sharp", "flat", "left", "right",
                             "blockchord", "arpeggio"}) {
        SCOPED_TRACE(name);
        const QString path = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name));
        EXPECT_TRUE(QSvgRenderer(path).isValid());
        const QIcon icon(path);
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage drawn = icon.pixmap(QSize(24, 24), ratio).toImage();
            // Drawn at the device's resolution; tall pictures keep their shape.
            EXPECT_EQ(drawn.height(), qRound(24 * ratio));
            EXPECT_LE(drawn.width(), qRound(24 * ratio));
            // Something is drawn: not every pixel is transparent.
            bool painted = false;
            for (int y = 0; y < drawn.height() && !painted; ++y)
                for (int x = 0; x < drawn.width() && !painted; ++x)
                    painted = qAlpha(drawn.pixel(x, y)) != 0;
            EXPECT_TRUE(painted);
        }
    }
    EXPECT_FALSE(programIcon().isNull());
}

} // namespace
} // namespace tonvista::resources
