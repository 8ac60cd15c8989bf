// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace tonvista::app::testing {

class MainWindowDriver;

/// What a storm did, and the longest time one handler kept the event loop from running.
struct StormReport {
    int playClicks = 0;
    int chordClicks = 0;      ///< root, accidental, formula and inversion clicks
    int instrumentChoices = 0;
    int dialogOpenings = 0;   ///< colour dialogs opened, pieces playing on while they were open
    std::chrono::nanoseconds longestHandler{0};
    std::string longestAction; ///< the control whose handler took longestHandler
    std::chrono::nanoseconds longestPlayClick{0};

    /// One line for the test log.
    [[nodiscard]] std::string summary() const;
};

/// How the storm lets the pieces play on between two actions, and what it checks after each.
struct StormTime {
    /// Lets `units` pass (virtual ticks or real milliseconds, as the caller's device counts time),
    /// handling the notifications that posts.
    std::function<void(int units)> pass;
    /// Called after every action and pause.
    std::function<void()> check;
};

/// Clicks the two play buttons `playClicks` times, block and arpeggio in turn, and between them, in
/// an order drawn from a fixed seed, root, accidental, formula and inversion buttons, the instrument
/// list and the colour dialog, with pauses of 0 to 40 units or none at all (then a click may land
/// inside the wait of the one before) and now and then one of 200 to 400 units, in which a piece can
/// end. Each handler is timed from the press to its return; a dialog opening up to the moment its
/// own event loop runs.
StormReport runPlayStorm(MainWindowDriver& tonvista, int playClicks, const StormTime& time);

} // namespace tonvista::app::testing
