// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/theory/color.h"

#include <functional>
#include <optional>

class QWidget;

namespace tonvista::dialogs {

/// Runs a colour picker modally over `parent`, starting at `current`; returns
/// the picked colour (0 to 0xFFFFFF), or nothing when the user cancelled.
using ColorPicker = std::function<std::optional<chords::Color>(chords::Color current, QWidget* parent)>;

/// The system's picker: QColorDialog with solid colours only. Custom colours
/// the user defines in it stay for the rest of the run.
[[nodiscard]] std::optional<chords::Color> pickColorWithDialog(chords::Color current,
                                                               QWidget* parent);

} // namespace tonvista::dialogs
