// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace tonvista::app {

/// The application's own style, unchanged, except that a standard picture it is asked for without
/// options (the menu bar asks for its overflow arrow so when it is made) is loaded when first
/// drawn: loading one reads image files through Qt's image plugins, which the first frame of the
/// main window, whose menu bar never overflows, does not need.
class DeferredStandardIcons final : public QProxyStyle {
public:
    /// A fresh instance of the style the application uses now.
    DeferredStandardIcons();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;
};

} // namespace tonvista::app
