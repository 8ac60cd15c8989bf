// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/interfacelanguage.h"

#include "midigen/stream/alsa/alsatranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <functional>
#include <memory>

namespace tonvista::app {

namespace {

// Built from translations/tonvista_en.ts into the program's resources.
const QString kEnglish = QStringLiteral(":/i18n/tonvista_en.qm");

// Qt's own texts (dialog buttons, the colour picker) speak English unless told
// otherwise; with the Dutch interface they speak Dutch too.
const QString kQtTranslations = QStringLiteral("qtbase");
const QLocale kDutch(QLocale::Dutch, QLocale::Netherlands);

// Qt's colour picker says "color"; the English interface says "colour"
// throughout, so our translation gives the picker's texts too.
[[maybe_unused]] constexpr const char* kPickerTexts[] = {
    QT_TRANSLATE_NOOP("QColorDialog", "Select Color"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Basic colors"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Custom colors"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Add to Custom Colors"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Pick Screen Color"),
};

std::unique_ptr<QTranslator>& installed(bool qtOwn)
{
    static std::unique_ptr<QTranslator> ours;
    static std::unique_ptr<QTranslator> qts;
    return qtOwn ? qts : ours;
}

void remove(bool qtOwn)
{
    std::unique_ptr<QTranslator>& translator = installed(qtOwn);
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

bool install(bool qtOwn, const std::function<bool(QTranslator&)>& load)
{
    if (installed(qtOwn))
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!load(*translator) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    installed(qtOwn) = std::move(translator);
    return true;
}

} // namespace

bool speaksEnglish(const QLocale& locale) { return locale.language() == QLocale::English; }

bool installInterfaceTranslation(const QLocale& locale)
{
    // The sequencer's messages reach the window too; their source is English.
    midigen::installAlsaTranslation(!speaksEnglish(locale));
    if (!speaksEnglish(locale)) {
        remove(false);
        (void)install(true, [](QTranslator& translator) {
            return translator.load(kDutch, kQtTranslations, QStringLiteral("_"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        });
        return false;
    }
    remove(true);
    return install(false, [](QTranslator& translator) { return translator.load(kEnglish); });
}

void removeInterfaceTranslation()
{
    remove(false);
    remove(true);
}

bool qtSpeaksDutch() { return static_cast<bool>(installed(true)); }

} // namespace tonvista::app
