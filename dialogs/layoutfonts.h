// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QObject;
class QWidget;

namespace tonvista::dialogs {

/// Draws the layout's fonts with metric-compatible ones that Linux has:
/// Arial and MS Sans Serif as Liberation Sans.
void installFontSubstitutes();

/// Gives the widget its font at `pixels` pixels.
void setFontPixelSize(QWidget* widget, int pixels);

/// While it lives, every widget given a "fontPixelSize" property, as a form's setupUi gives one
/// right after the widget's font wherever the .ui file names a font, gets that font at once at that
/// many pixels (the layout's sizes are pixel sizes, which Designer's point sizes cannot express),
/// in Liberation Sans where the layout names Arial or MS Sans Serif. So each widget of the form is
/// made with the font it shows, and no text is first laid out in one it never shows.
class LayoutFontsWhileBuilding {
public:
    LayoutFontsWhileBuilding();
    ~LayoutFontsWhileBuilding();
    LayoutFontsWhileBuilding(const LayoutFontsWhileBuilding&) = delete;
    LayoutFontsWhileBuilding& operator=(const LayoutFontsWhileBuilding&) = delete;

private:
    std::unique_ptr<QObject> m_filter;
};

/// Sizes every label of a form that shows a text to fit that text, as the
/// layout's labels size themselves.
void fitLabelsToText(QWidget* form);

} // namespace tonvista::dialogs
