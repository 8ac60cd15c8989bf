// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>

namespace tonvista::midigen {
class TMidiGen;
}

namespace tonvista::midigen::testing {

/// How long a wait for the notifications may last: only a guard, so that a hang or a lost event fails
/// the case instead of stopping the run; what the cases wait for comes within seconds.
inline constexpr std::chrono::milliseconds kWaitGuard = std::chrono::minutes(1);

/// Handles this thread's events (the streams' notifications among them) until `condition` holds;
/// false when it still does not after `guard`.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds guard = kWaitGuard);

/// Handles the notifications until the component's stream has closed; false when it has not after
/// the guard.
[[nodiscard]] bool waitUntilEnded(const TMidiGen& midiGen);

} // namespace tonvista::midigen::testing
