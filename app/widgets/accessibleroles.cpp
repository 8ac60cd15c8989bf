// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/accessibleroles.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace tonvista::app {

// Gives chosen widgets an accessible role through a Qt accessibility factory. The mark functions
// store the wanted role as a dynamic property on the widget, and roleFactory reads that property
// when Qt asks for an interface, so the property is the one link between the two halves. A widget
// without it gets no interface here, which leaves it to Qt's other factories and defaults.
void installAccessibleRoles();

namespace {

constexpr char kRoleProperty[] = "tonvistaAccessibleRole";

class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Window) {}

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.active = widget()->isActiveWindow();
        return state;
    }
};

class AlertAccessible final : public QAccessibleWidget {
public:
    explicit AlertAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::AlertMessage) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        // Read from the label at each request, so the description follows a changed text without
        // being set again. The cast holds because the constructor takes only a QLabel.
        if (t == QAccessible::Description)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* roleFactory(const QString& /*className*/, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    if (role.toInt() == QAccessible::Window)
        return new WindowAccessible(widget);
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && role.toInt() == QAccessible::AlertMessage)
        return new AlertAccessible(label);
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

// Qt makes an object's interface as soon as any change of it is announced, and keeps it: one made
// before the role was given goes, so the next one asked for has it.
void giveRole(QWidget& widget, QAccessible::Role role)
{
    installAccessibleRoles();
    widget.setProperty(kRoleProperty, static_cast<int>(role));
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
    // The property is set before the query, so an interface made by the query already has the
    // role; only one cached earlier can differ and be dropped.
    if (made != nullptr && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void installAccessibleRoles()
{
    // A function-local static runs its initialiser once, so giveRole can call this for every
    // widget.
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    (void)installed;
}

void markAsWindow(QWidget& widget) { giveRole(widget, QAccessible::Window); }

void markAsAlert(QLabel& label) { giveRole(label, QAccessible::AlertMessage); }

void markAsNotification(QWidget& widget) { giveRole(widget, QAccessible::Notification); }

} // namespace tonvista::app
