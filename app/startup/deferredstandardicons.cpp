// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/deferredstandardicons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>

namespace tonvista::app {

namespace {

/// A standard picture of `style`, asked for from it when something first needs more than its
/// existence; every question is then answered by that icon.
class DeferredIcon final : public QIconEngine {
public:
    struct Request {
        QPointer<QStyle> style;
        QStyle::StandardPixmap picture;
        QPointer<QWidget> widget; // not changed: a pointer that notices the widget go
    };

    explicit DeferredIcon(Request request) : m_request(std::move(request)) {}

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    QString iconName() override { return icon().name(); }

    // Asked by every button given the icon, so answered without loading it: a style's standard
    // picture is there.
    bool isNull() override { return m_icon ? m_icon->isNull() : m_request.style.isNull(); }

    QIconEngine* clone() const override
    {
        auto* copy = new DeferredIcon(m_request);
        copy->m_icon = m_icon;
        return copy;
    }

    QString key() const override { return QStringLiteral("tonvista-deferred-standard"); }

private:
    const QIcon& icon()
    {
        if (!m_icon) {
            const QStyle* style = m_request.style.data();
            m_icon = style != nullptr ? style->standardIcon(m_request.picture, nullptr, m_request.widget.data())
                                      : QIcon();
        }
        return *m_icon;
    }

    Request m_request;
    std::optional<QIcon> m_icon;
};

} // namespace

DeferredStandardIcons::DeferredStandardIcons() : QProxyStyle(QApplication::style()->name()) {}

QIcon DeferredStandardIcons::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                          const QWidget* widget) const
{
    // Options live only as long as the call; a request that has them is answered at once.
    if (option != nullptr)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    return QIcon(new DeferredIcon({baseStyle(), standardIcon, const_cast<QWidget*>(widget)}));
}

} // namespace tonvista::app
