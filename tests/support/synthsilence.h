// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tonvista::midigen::testing {

/// Waits until no voice of the embedded synthesizer sounds (released notes die away in a few
/// seconds); false when one still does after half a minute, as a note never switched off would.
[[nodiscard]] bool waitUntilSynthesizerSilent();

} // namespace tonvista::midigen::testing
