// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progression/handspanel.h"

#include "app/progression/handskeyboard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tonvista::app {

namespace {

// Gathers the choices for the two hands in a row of fields above their keyboard. The fields
// themselves hold the state: voicing() and touch() read them at each call, and the panel has no
// signal for a change. Both velocity boxes come from velocityBox() and share one range, so touch()
// stays between kSoftestTouch and kHardestTouch.
QSpinBox* velocityBox(const QString& name, int value, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(performance::kSoftestTouch, performance::kHardestTouch);
    box->setValue(value);
    return box;
}

} // namespace

HandsPanel::HandsPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("handsPanel"));
    m_voicing = new QComboBox(this);
    m_voicing->setObjectName(QStringLiteral("voicingBox"));
    // In the order of kVoicingStyles.
    m_voicing->addItems({tr("Gesloten"), tr("Drop 2"), tr("Shell (terts en septiem)"), tr("Zonder grondtoon"),
                         tr("Drieklanken"), tr("Gespreid"), tr("Grondligging")});
    // A default Touch gives the starting velocities, so they are not repeated here.
    const performance::Touch touch;
    m_left = velocityBox(QStringLiteral("leftVelocityBox"), touch.left, this);
    m_right = velocityBox(QStringLiteral("rightVelocityBox"), touch.right, this);
    m_keyboard = new HandsKeyboard(this);
    m_keyboard->setObjectName(QStringLiteral("handsKeyboard"));

    auto* voicingLabel = new QLabel(tr("Ligging:"), this);
    voicingLabel->setBuddy(m_voicing);
    auto* leftLabel = new QLabel(tr("Aanslag links:"), this);
    leftLabel->setBuddy(m_left);
    auto* rightLabel = new QLabel(tr("rechts:"), this);
    rightLabel->setBuddy(m_right);
    auto* choices = new QHBoxLayout;
    // The list's type is spelled out because the pointers differ in type and need QWidget* in
    // common.
    for (QWidget* widget : std::initializer_list<QWidget*>{voicingLabel, m_voicing, leftLabel, m_left, rightLabel, m_right})
        choices->addWidget(widget);
    // Takes up the spare width, so that the fields stay together at the left.
    choices->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(choices);
    layout->addWidget(m_keyboard);
}

chords::VoicingStyle HandsPanel::voicing() const
{
    // currentIndex() is -1 when nothing is selected, which would turn into a huge std::size_t;
    // max() makes it 0, the first style. The min() below holds an index past the table to its last
    // style.
    const auto index = static_cast<std::size_t>(std::max(0, m_voicing->currentIndex()));
    return chords::kVoicingStyles[std::min(index, chords::kVoicingStyles.size() - 1)];
}

performance::Touch HandsPanel::touch() const { return {m_left->value(), m_right->value()}; }

void HandsPanel::showHands(const chords::HandVoicing& hands) { m_keyboard->showHands(hands); }

} // namespace tonvista::app
