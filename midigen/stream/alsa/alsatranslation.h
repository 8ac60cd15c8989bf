// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tonvista::midigen {

/// Installs the Dutch texts of the sequencer's messages (dutch), or removes them. Qt Core only:
/// the window installs them without linking ALSA, and the sound module's messages find them
/// through the application's translators.
void installAlsaTranslation(bool dutch);

} // namespace tonvista::midigen
