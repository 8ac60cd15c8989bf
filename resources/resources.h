// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QSize>
#include <QStringView>

namespace tonvista::resources {

/// The picture `name` of the program's resources (`:/icons/NAME.svg`), read when first drawn;
/// given the device pixels it will first be shown at, drawn at that size ahead, on another thread.
[[nodiscard]] QIcon icon(QStringView name, const QSize& drawAheadAt = {});

/// The program icon: a small piano keyboard.
[[nodiscard]] QIcon programIcon();

} // namespace tonvista::resources
