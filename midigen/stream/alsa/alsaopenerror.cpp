// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/alsa/alsaopenerror.h"

#include <QCoreApplication>

#include <alsa/asoundlib.h>

#include <cerrno>

namespace tonvista::midigen {

namespace {

// Texts marked for lupdate in the context "AlsaSequencer", translated when used.
QString translated(const char* text) { return QCoreApplication::translate("AlsaSequencer", text); }

} // namespace

// Builds the message from up to three parts: ALSA's own text for the error, a cure chosen by the
// error code and, for output, the embedded synthesizer as an alternative.
QString alsaSequencerError(int error, AlsaUse use)
{
    const QString detail = QString::fromLocal8Bit(snd_strerror(error));
    QString cure;
    // ALSA returns errors as negative errno values, so -ENOENT is negated to match ENOENT. An
    // unlisted code leaves the cure empty.
    switch (-error) {
    case EACCES:
    case EPERM:
        cure = translated(QT_TRANSLATE_NOOP("AlsaSequencer", "you may not use /dev/snd/seq: add your user to the group \"audio\" and log in again"));
        break;
    case EBUSY:
    case EMFILE:
    case ENFILE:
        cure = translated(QT_TRANSLATE_NOOP("AlsaSequencer", "all its clients are taken: close a program that uses MIDI and try again"));
        break;
    case ENOENT:
    case ENODEV:
    case ENXIO:
        cure = translated(QT_TRANSLATE_NOOP("AlsaSequencer", "load the kernel module snd-seq (/dev/snd/seq)"));
        break;
    default: break;
    }
    if (use == AlsaUse::Output) {
        const QString embedded = translated(QT_TRANSLATE_NOOP("AlsaSequencer", "play on the embedded synthesizer, device -1"));
        // The alternative stands alone when no cure was found, so for output the cure is never
        // empty below.
        cure = cure.isEmpty() ? embedded : translated(QT_TRANSLATE_NOOP("AlsaSequencer", "%1, or %2")).arg(cure, embedded);
    }
    if (cure.isEmpty())
        return translated(QT_TRANSLATE_NOOP("AlsaSequencer", "The ALSA sequencer cannot be opened (%1).")).arg(detail);
    // Passing both texts in one arg call keeps a percent sign in the first from being taken for a
    // placeholder.
    return translated(QT_TRANSLATE_NOOP("AlsaSequencer", "The ALSA sequencer cannot be opened (%1): %2.")).arg(detail, cure);
}

} // namespace tonvista::midigen
