// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tonvista::dialogs {

/// Draws the layout's fonts with metric-compatible ones that Linux has:
/// Arial and MS Sans Serif as Liberation Sans.
void installFontSubstitutes();

/// Gives the widget its font at `pixels` pixels.
void setFontPixelSize(QWidget* widget, int pixels);

/// Gives every widget of a form that carries a "fontPixelSize" property in its
/// .ui file a font of that many pixels; the layout's sizes are pixel sizes,
/// which Designer's point sizes cannot express.
void applyLayoutFonts(QWidget* form);

/// Sizes every label of a form that shows a text to fit that text, as the
/// layout's labels size themselves.
void fitLabelsToText(QWidget* form);

} // namespace tonvista::dialogs
