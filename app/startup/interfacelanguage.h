// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLocale;

namespace tonvista::app {

/// Whether the windows speak English for this locale: for a system whose
/// language is English. Everywhere else, the C locale included, they keep
/// the Dutch texts of their forms and code.
[[nodiscard]] bool speaksEnglish(const QLocale& locale);

/// Installs the English translation of the windows when `locale` speaks
/// English; returns whether it is installed now. Otherwise the windows keep
/// their Dutch texts and Qt's own (dialog buttons, the colour picker) are
/// made Dutch too, from Qt's translations (Debian's qt6-translations-l10n).
/// Call it before the windows are made: they take their texts when they are built.
bool installInterfaceTranslation(const QLocale& locale);

/// Removes the translations again: the windows Dutch, Qt's texts English.
void removeInterfaceTranslation();

/// Whether Qt's own texts are Dutch now.
[[nodiscard]] bool qtSpeaksDutch();

} // namespace tonvista::app
