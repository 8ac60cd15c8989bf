// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/statusnote.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace tonvista::app {

namespace {

constexpr int kMargin = 4;

// A label that asks for no width of its own, so no note widens the fixed
// window, and that shows a note too long for it ending in "...".
class NoteLabel : public QLabel {
public:
    using QLabel::QLabel;

    void setNote(const QString& note)
    {
        m_note = note;
        showNote();
    }
    [[nodiscard]] QSize sizeHint() const override { return {0, fixedHeight()}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }
    [[nodiscard]] int fixedHeight() const { return fontMetrics().height() + 2 * kMargin; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        showNote();
    }

private:
    void showNote()
    {
        const int room = contentsRect().width();
        setText(room > 0 ? fontMetrics().elidedText(m_note, Qt::ElideRight, room) : m_note);
    }

    QString m_note;
};

} // namespace

StatusNote::StatusNote(QMainWindow& window)
{
    QStatusBar* bar = window.statusBar();
    bar->setObjectName(QStringLiteral("Statusbalk"));
    bar->setSizeGripEnabled(false);
    auto* label = new NoteLabel(bar);
    label->setObjectName(QStringLiteral("Statusregel"));
    label->setContentsMargins(kMargin, 0, kMargin, 0);
    // Always one line of the window's font high, so the window has the same
    // size with a note and without.
    label->setFixedHeight(label->fixedHeight());
    bar->addWidget(label, 1);
    m_label = label;
}

void StatusNote::show(const QString& text, const QString& detail)
{
    m_text = text;
    static_cast<NoteLabel*>(m_label)->setNote(text);
    QString tip = text;
    if (!detail.isEmpty())
        tip += QStringLiteral("\n\n") + detail;
    m_label->setToolTip(tip);
}

void StatusNote::clear(const QString& text)
{
    if (m_text == text)
        show(QString());
}

} // namespace tonvista::app
