// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/interfacelanguage.h"

#include "midigen/stream/alsa/alsaopenerror.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace tonvista::app {

namespace {

// Built from translations/tonvista_en.ts into the program's resources.
const QString kEnglish = QStringLiteral(":/i18n/tonvista_en.qm");

std::unique_ptr<QTranslator>& installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

bool speaksEnglish(const QLocale& locale) { return locale.language() == QLocale::English; }

bool installInterfaceTranslation(const QLocale& locale)
{
    // The sequencer's messages reach the window too; their source is English.
    midigen::installAlsaTranslation(!speaksEnglish(locale));
    if (!speaksEnglish(locale)) {
        removeInterfaceTranslation();
        return false;
    }
    if (installed())
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(kEnglish) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    installed() = std::move(translator);
    return true;
}

void removeInterfaceTranslation()
{
    if (installed()) {
        QCoreApplication::removeTranslator(installed().get());
        installed().reset();
    }
}

} // namespace tonvista::app
