// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/spokennote.h"

#include "app/widgets/accessibleroles.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QApplication>
#include <QWidget>
#include <QtGlobal>

namespace tonvista::app {

namespace {

constexpr char kNoticeName[] = "tonvistaSpokenNotice";

} // namespace

SpokenNote::SpokenNote(QObject* parent) : QObject(parent)
{
    // The note belongs to the object that had the focus; it leaves with it.
    connect(qApp, &QApplication::focusChanged, this, [this] { restore(); });
}

SpokenNote::~SpokenNote() { restore(); }

void SpokenNote::say(const QString& text) { speak(text, false); }

void SpokenNote::alert(const QString& text) { speak(text, true); }

void SpokenNote::speak(const QString& text, bool assertive)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || text.isEmpty())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(focus, text);
    announcement.setPoliteness(assertive ? QAccessible::AnnouncementPoliteness::Assertive
                                         : QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
    m_said = text;
#else
    Q_UNUSED(assertive);
    showNotice(*focus->window(), text);
    m_said = text;
    // A list's item is read out as it takes the focus; the notice alone tells its chord, once.
    if (qobject_cast<QAbstractItemView*>(focus) != nullptr)
        return;
    if (focus != m_target) {
        restore();
        m_target = focus;
        m_ownDescription = focus->accessibleDescription();
    }
    focus->setAccessibleDescription(text);
#endif
}

// Qt before 6.8 sends a changed description or name without its text, and a reader then says
// nothing; a notification is said each time it appears. The notice is an empty widget of one pixel
// that draws nothing, in the window that has the focus.
void SpokenNote::showNotice(QWidget& window, const QString& text)
{
    auto* notice = window.findChild<QWidget*>(QLatin1String(kNoticeName), Qt::FindDirectChildrenOnly);
    if (notice == nullptr) {
        notice = new QWidget(&window);
        notice->setObjectName(QLatin1String(kNoticeName));
        notice->setGeometry(0, 0, 1, 1);
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        notice->setFocusPolicy(Qt::NoFocus);
        markAsNotification(*notice);
    }
    notice->hide();
    notice->setAccessibleDescription(text);
    notice->show();
}

void SpokenNote::restore()
{
    QWidget* target = m_target;
    m_target = nullptr;
    if (target != nullptr)
        target->setAccessibleDescription(m_ownDescription);
}

} // namespace tonvista::app
