// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/alsa/alsaopenerror.h"

#include <QCoreApplication>

#include <alsa/asoundlib.h>

#include <cerrno>

namespace tonvista::midigen {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("AlsaSequencer", text); }

} // namespace

QString alsaSequencerError(int error, AlsaUse use)
{
    const QString detail = QString::fromLocal8Bit(snd_strerror(error));
    QString cure;
    switch (-error) {
    case EACCES:
    case EPERM:
        cure = tr("you may not use /dev/snd/seq: add your user to the group \"audio\" and log in again");
        break;
    case EBUSY:
    case EMFILE:
    case ENFILE:
        cure = tr("all its clients are taken: close a program that uses MIDI and try again");
        break;
    case ENOENT:
    case ENODEV:
    case ENXIO:
        cure = tr("load the kernel module snd-seq (/dev/snd/seq)");
        break;
    default: break;
    }
    if (use == AlsaUse::Output) {
        const QString embedded = tr("play on the embedded synthesizer, device -1");
        cure = cure.isEmpty() ? embedded : tr("%1, or %2").arg(cure, embedded);
    }
    if (cure.isEmpty())
        return tr("The ALSA sequencer cannot be opened (%1).").arg(detail);
    return tr("The ALSA sequencer cannot be opened (%1): %2.").arg(detail, cure);
}

} // namespace tonvista::midigen
