// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/alsa/alsatranslation.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <memory>

namespace tonvista::midigen {

namespace {

// Built from translations/alsasequencer_nl.ts into the library's resources.
const QString kDutch = QStringLiteral(":/i18n/alsasequencer_nl.qm");

// Holds the one translator of the process, built empty on first use; null means that the Dutch
// texts are not installed, which is the state installAlsaTranslation() tests.
std::unique_ptr<QTranslator>& installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

void installAlsaTranslation(bool dutch)
{
    if (!dutch) {
        if (installed())
            QCoreApplication::removeTranslator(installed().get());
        installed().reset();
        return;
    }
    if (installed())
        return;
    // Stored only once both loading and installing succeed. Otherwise the local pointer deletes it
    // and installed() stays null, so a later call tries again.
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(kDutch) && QCoreApplication::installTranslator(translator.get()))
        installed() = std::move(translator);
}

} // namespace tonvista::midigen
