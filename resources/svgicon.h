// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIconEngine>
#include <QString>

#include <memory>

namespace tonvista::resources {

/// An icon drawn from one SVG file at whatever size and scale it is shown. The file is read on the
/// first drawing, not when the icon is made, and no icon engine plugin is looked up for it; the
/// size it is first shown at can be drawn ahead on a thread of its own.
class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(QString path);
    ~SvgIconEngine() override;

    /// Starts drawing the picture at `pixels` device pixels, in its own proportions, on another
    /// thread; the first drawing at that size takes it from there.
    void drawAhead(const QSize& pixels);

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    class Picture;
    explicit SvgIconEngine(std::shared_ptr<Picture> picture);

    std::shared_ptr<Picture> m_picture; // shared by the icon's copies
};

} // namespace tonvista::resources
