// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/interfacereason.h"

#include "utils/reasontext.h"

#include <QCoreApplication>

namespace tonvista::app {

namespace {

// The window's words, Dutch as its other texts.
QString ours(const char* text) { return QCoreApplication::translate("tonvista::app::FileOutput", text); }

// Wraps a bare errno number in a Reason, so that the part filled into our sentences is worded just
// as reasonText() words an errno reason on its own.
QString errnoText(int error) { return utils::reasonText(utils::Reason(utils::ReasonCode::Errno, error)); }

} // namespace

QString interfaceReason(const utils::Reason& reason)
{
    using utils::ReasonCode;
    // Each literal is marked with QT_TRANSLATE_NOOP where it stands, because ours() passes on a
    // variable, from which lupdate can extract nothing. The marked context must equal the one
    // ours() looks up, or the translation is not found.
    switch (reason.code()) {
    case ReasonCode::NoPipeReader:
        return ours(QT_TRANSLATE_NOOP("tonvista::app::FileOutput", "geen programma leest uit de pipe"));
    case ReasonCode::Socket:
        return ours(QT_TRANSLATE_NOOP("tonvista::app::FileOutput", "het is een socket, geen bestand"));
    case ReasonCode::NotWritable:
        return ours(QT_TRANSLATE_NOOP("tonvista::app::FileOutput", "het is niet schrijfbaar (%1)"))
            .arg(errnoText(reason.number()));
    case ReasonCode::FolderNotWritable:
        return ours(QT_TRANSLATE_NOOP("tonvista::app::FileOutput", "de map ervan is niet schrijfbaar (%1)"))
            .arg(errnoText(reason.number()));
    // The one case that needs both parts of the reason: text() fills %1 with the folder, number()
    // fills %2 with the errno text.
    case ReasonCode::NoTemporaryFile:
        // Both at once, so that a folder holding "%2" stays as it is.
        return ours(QT_TRANSLATE_NOOP("tonvista::app::FileOutput", "in %1 is geen tijdelijk bestand te maken: %2"))
            .arg(QString::fromStdString(reason.text()), errnoText(reason.number()));
    // Errno reasons land here too.
    default:
        return utils::reasonText(reason);
    }
}

} // namespace tonvista::app
