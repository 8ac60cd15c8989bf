// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/spokennote.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QApplication>
#include <QWidget>
#include <QtGlobal>

namespace tonvista::app {

namespace {

QAbstractItemView* itemView(QWidget* widget)
{
    auto* view = qobject_cast<QAbstractItemView*>(widget);
    return view != nullptr && view->currentIndex().isValid() ? view : nullptr;
}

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
    if (focus != m_target)
        restore();
    QAbstractItemView* view = itemView(focus);
    const int item = view != nullptr ? view->currentIndex().row() : -1;
    if (m_target == nullptr || item != m_item) {
        restore();
        m_target = focus;
        m_item = item;
        m_ownDescription = view != nullptr ? view->currentIndex().data(Qt::AccessibleDescriptionRole).toString()
                                           : focus->accessibleDescription();
    }
    // The same words again are a new note: a reader ignores a description that did not change.
    const QString spoken = text == m_said ? text + QChar(0x00A0) : text;
    m_said = spoken;
    if (view != nullptr) {
        const QModelIndex current = view->currentIndex();
        view->model()->setData(current, spoken, Qt::AccessibleDescriptionRole);
        QAccessibleEvent changed(view, QAccessible::DescriptionChanged);
        changed.setChild(current.row());
        QAccessible::updateAccessibility(&changed);
    } else {
        focus->setAccessibleDescription(spoken);
    }
#endif
}

void SpokenNote::restore()
{
    QWidget* target = m_target;
    m_target = nullptr;
    m_said.clear();
    if (target == nullptr)
        return;
    auto* view = qobject_cast<QAbstractItemView*>(target);
    if (view != nullptr) {
        if (m_item >= 0 && m_item < view->model()->rowCount())
            view->model()->setData(view->model()->index(m_item, 0), m_ownDescription, Qt::AccessibleDescriptionRole);
    } else {
        target->setAccessibleDescription(m_ownDescription);
    }
    m_item = -1;
}

} // namespace tonvista::app
