// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/voicing/handvoicing.h"
#include "performance/progressionperformance.h"

#include <QWidget>

class QComboBox;
class QSpinBox;

namespace tonvista::app {

class HandsKeyboard;

/// The progression window's choice of how the two hands play: the voicing style, each hand's
/// velocity, and the keyboard that shows both hands of the chord sounding.
class HandsPanel : public QWidget {
    Q_OBJECT

public:
    explicit HandsPanel(QWidget* parent = nullptr);

    [[nodiscard]] chords::VoicingStyle voicing() const;
    [[nodiscard]] performance::Touch touch() const;
    void showHands(const chords::HandVoicing& hands);
    [[nodiscard]] HandsKeyboard& keyboard() { return *m_keyboard; }

private:
    QComboBox* m_voicing;
    QSpinBox* m_left;
    QSpinBox* m_right;
    HandsKeyboard* m_keyboard;
};

} // namespace tonvista::app
