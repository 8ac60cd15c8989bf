// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/svgicon.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <future>
#include <optional>
#include <utility>

namespace tonvista::resources {

namespace {

/// What a drawing on another thread gives: the picture's own size and the image.
struct DrawnAhead {
    QSize natural;
    QImage image;
};

QImage drawImage(QSvgRenderer& renderer, const QSize& pixels)
{
    if (pixels.isEmpty() || !renderer.isValid())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The colour the pictures' dark ink takes: the style's button text where it is light (a dark
// style), so the pictures read on dark buttons as their captions do; none on a light style, where
// they stay as drawn.
std::optional<QColor> inkColour()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return std::nullopt;
    const QColor text = QApplication::palette().color(QPalette::ButtonText);
    return text.lightness() >= 128 ? std::optional<QColor>(text) : std::nullopt;
}

QImage inked(QImage image, const QColor& ink)
{
    constexpr int kDarkInk = 100; // lightness of the pictures' near-black and grey lines, and below
    image = std::move(image).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            if (qAlpha(pixel) != 0 && QColor(pixel).lightness() < kDarkInk)
                line[x] = qRgba(ink.red(), ink.green(), ink.blue(), qAlpha(pixel));
        }
    }
    return image;
}

QSize fitted(QSize natural, const QSize& asked)
{
    // The picture's own proportions, as large as fits.
    if (natural.isEmpty())
        return asked;
    natural.scale(asked, Qt::KeepAspectRatio);
    return natural;
}

} // namespace

/// The file and what has been drawn from it, by pixel size and mode.
class SvgIconEngine::Picture {
public:
    explicit Picture(QString path) : m_path(std::move(path)) {}

    const QString& path() const { return m_path; }

    void drawAhead(const QSize& asked)
    {
        // Its own renderer: the one of this thread is never touched there.
        m_ahead = {asked, std::async(std::launch::async, [path = m_path, asked] {
                       QSvgRenderer renderer(path);
                       return DrawnAhead{renderer.defaultSize(),
                                         drawImage(renderer, fitted(renderer.defaultSize(), asked))};
                   }).share()};
    }

    QSize fittedSize(const QSize& asked)
    {
        const QSize natural = m_ahead ? m_ahead->drawing.get().natural : renderer().defaultSize();
        return fitted(natural, asked);
    }

    QPixmap pixmap(const QSize& asked, QIcon::Mode mode)
    {
        const QSize pixels = fittedSize(asked);
        const std::optional<QColor> ink = inkColour();
        const QString key = QStringLiteral("%1x%2/%3/%4")
                                .arg(pixels.width())
                                .arg(pixels.height())
                                .arg(int(mode))
                                .arg(ink ? ink->name() : QString());
        if (const auto found = m_drawn.constFind(key); found != m_drawn.cend())
            return *found;
        QImage image = m_ahead && m_ahead->asked == asked && mode == QIcon::Normal
                           ? m_ahead->drawing.get().image
                           : drawImage(renderer(), pixels);
        if (ink)
            image = inked(std::move(image), *ink);
        QPixmap drawn = styled(QPixmap::fromImage(std::move(image)), mode);
        m_drawn.insert(key, drawn);
        return drawn;
    }

private:
    QSvgRenderer& renderer()
    {
        if (!m_renderer)
            m_renderer.emplace(m_path);
        return *m_renderer;
    }

    // Disabled and selected pictures look as the style draws them for every other icon.
    static QPixmap styled(QPixmap drawn, QIcon::Mode mode)
    {
        if (mode == QIcon::Normal || drawn.isNull() ||
            qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
            return drawn;
        QStyleOption option;
        option.palette = QApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
        return generated.isNull() ? drawn : generated;
    }

    struct Ahead {
        QSize asked;
        std::shared_future<DrawnAhead> drawing;
    };

    QString m_path;
    std::optional<QSvgRenderer> m_renderer;
    std::optional<Ahead> m_ahead;
    QHash<QString, QPixmap> m_drawn;
};

SvgIconEngine::SvgIconEngine(QString path) : m_picture(std::make_shared<Picture>(std::move(path))) {}

SvgIconEngine::SvgIconEngine(std::shared_ptr<Picture> picture) : m_picture(std::move(picture)) {}

SvgIconEngine::~SvgIconEngine() = default;

QSize SvgIconEngine::actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/)
{
    return m_picture->fittedSize(size);
}

void SvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal scale = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
    painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
}

QPixmap SvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/)
{
    return m_picture->pixmap(size, mode);
}

// `size` is in device pixels already, as QIcon asks.
QPixmap SvgIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/, qreal scale)
{
    QPixmap drawn = m_picture->pixmap(size, mode);
    drawn.setDevicePixelRatio(scale);
    return drawn;
}

void SvgIconEngine::drawAhead(const QSize& pixels) { m_picture->drawAhead(pixels); }

QIconEngine* SvgIconEngine::clone() const { return new SvgIconEngine(m_picture); }

QString SvgIconEngine::key() const { return QStringLiteral("tonvista-svg"); }

// Asked by every button given the icon: answered from the file's presence, so it is read only
// when first drawn.
bool SvgIconEngine::isNull() { return !QFile::exists(m_picture->path()); }

} // namespace tonvista::resources
