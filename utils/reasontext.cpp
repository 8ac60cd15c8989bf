// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/reasontext.h"

#include <QCoreApplication>

#include <cerrno>

namespace tonvista::utils {

namespace {

// Decodes as UTF-8, the encoding Reason keeps its texts in. An empty text stays empty, which the
// isEmpty() test under NoSuchDevice relies on.
QString textOf(const std::string& text) { return QString::fromStdString(text); }

// Takes a positive errno. Qt reads -1 as "use the current errno", so the sequencer's negative
// numbers must not be passed here; alsaCannotOpen() flips their sign for its own switch instead.
QString errnoText(int error) { return qt_error_string(error); }

// The sequencer's texts, marked for lupdate in the context "AlsaSequencer" (its own translation
// file) and translated when used.
QString alsaTranslated(const char* text) { return QCoreApplication::translate("AlsaSequencer", text); }

// Why the sequencer could not be opened, and what helps: the kernel module for a missing device, the
// group "audio" for a refused one, closing other MIDI programs when all clients are taken; for an
// output, the embedded synthesizer too.
QString alsaCannotOpen(int error, const QString& detail, bool forOutput)
{
    // Stays empty while no remedy is known; the tests below choose the sentence by that.
    QString cure;
    // The sequencer reports errors as negative errno values, so the sign is turned to match the
    // constants: -13 becomes 13, EACCES on Linux, and gives the advice about the group.
    switch (-error) {
    case EACCES:
    case EPERM:
        // QT_TRANSLATE_NOOP leaves the literal as it is but lets lupdate find it; alsaTranslated()
        // passes on a variable, from which lupdate could extract nothing. The text must therefore
        // remain a literal inside the macro.
        cure = alsaTranslated(QT_TRANSLATE_NOOP("AlsaSequencer", "you may not use /dev/snd/seq: add your user to the group \"audio\" and log in again"));
        break;
    case EBUSY:
    case EMFILE:
    case ENFILE:
        cure = alsaTranslated(QT_TRANSLATE_NOOP("AlsaSequencer", "all its clients are taken: close a program that uses MIDI and try again"));
        break;
    case ENOENT:
    case ENODEV:
    case ENXIO:
        cure = alsaTranslated(QT_TRANSLATE_NOOP("AlsaSequencer", "load the kernel module snd-seq (/dev/snd/seq)"));
        break;
    // Any other error, ENOMEM for one, has no remedy of its own and leaves cure empty.
    default: break;
    }
    // After this block an output has a cure whatever the error was: the embedded synthesizer
    // alone, or the remedy found above followed by it.
    if (forOutput) {
        const QString embedded = alsaTranslated(QT_TRANSLATE_NOOP("AlsaSequencer", "play on the embedded synthesizer, device -1"));
        // The joining "or" is a translated pattern of its own, so a translation can reorder the
        // two halves. Both are filled in by one arg() call, so a percent sign in the first is not
        // taken for a placeholder.
        cure = cure.isEmpty() ? embedded : alsaTranslated(QT_TRANSLATE_NOOP("AlsaSequencer", "%1, or %2")).arg(cure, embedded);
    }
    // Only an input with an unlisted error gets here with an empty cure; its sentence ends after
    // alsa-lib's words, without a colon that nothing would follow.
    if (cure.isEmpty())
        return alsaTranslated(QT_TRANSLATE_NOOP("AlsaSequencer", "The ALSA sequencer cannot be opened (%1).")).arg(detail);
    return alsaTranslated(QT_TRANSLATE_NOOP("AlsaSequencer", "The ALSA sequencer cannot be opened (%1): %2.")).arg(detail, cure);
}

// Gives a phrase, not a sentence: AudioDriverNotStarted sets it between "could not be started: "
// and ", or unset TONVISTA_AUDIO_DRIVER.", so it has neither a capital nor a full stop. The names
// are compared exactly, and any other driver gets the general advice at the end.
QString whatHelpsDriver(const std::string& driver)
{
    if (driver == "pulseaudio")
        return QStringLiteral("start a sound server such as PulseAudio or PipeWire (package pulseaudio or "
                              "pipewire-pulse)");
    if (driver == "jack")
        return QStringLiteral("start the JACK server");
    if (driver == "alsa")
        return QStringLiteral("check that a sound card is present and that no other program holds it");
    return QStringLiteral("check what that driver needs");
}

} // namespace

// Picks the wording by code and fills in the arguments that ReasonCode lists for it. A reason that
// wraps another is worded by calling this function again on its cause, down to one that wraps
// none. Codes that serve as such a cause are worded as phrases that can follow a colon. Only the
// sequencer's opening failures go through translation; the other wordings here are fixed English.
QString reasonText(const Reason& reason)
{
    // The first text and the number are fetched before the code is known; where a reason carries
    // none they are empty and 0, so this needs no check.
    const QString text = textOf(reason.text());
    const int number = reason.number();
    // Without a default label, a compiler that warns about unhandled enumerators points here when
    // a ReasonCode is added.
    switch (reason.code()) {
    case ReasonCode::None:
        return {};

    case ReasonCode::Errno:
        return errnoText(number);
    case ReasonCode::LibraryError:
        return text;
    case ReasonCode::InputUnreadable:
        return QStringLiteral("the input cannot be read");
    case ReasonCode::NoPipeReader:
        return QStringLiteral("no program is reading from the pipe");
    case ReasonCode::Socket:
        // "It" is the path that a wrapping CannotWrite names before the colon.
        return QStringLiteral("it is a socket, not a file");
    case ReasonCode::NotWritable:
        return QStringLiteral("it is not writable (%1)").arg(errnoText(number));
    case ReasonCode::FolderNotWritable:
        return QStringLiteral("its folder is not writable (%1)").arg(errnoText(number));
    case ReasonCode::NoTemporaryFile:
        return QStringLiteral("no temporary file can be made in %1: %2").arg(text, errnoText(number));
    case ReasonCode::CannotWrite:
        // For the path /tmp/a.mid and a cause of Errno 13 this gives "cannot write /tmp/a.mid:
        // Permission denied".
        return QStringLiteral("cannot write %1: %2").arg(text, reasonText(reason.cause()));

    case ReasonCode::ModuleMissing:
        return QStringLiteral("%1 is missing").arg(text);
    case ReasonCode::ModuleDamaged:
        return QStringLiteral("%1 is damaged: reinstall tonvista").arg(text);
    case ReasonCode::SoundModuleMissing:
        // The wording of ModuleDamaged already names the path and says to reinstall, so it only
        // gets a subject in front: "the sound module PATH is damaged: reinstall tonvista". The
        // general sentence below would give that advice twice.
        if (reason.cause().code() == ReasonCode::ModuleDamaged)
            return QStringLiteral("the sound module %1").arg(reasonText(reason.cause()));
        return QStringLiteral("the sound module could not be loaded, so nothing can sound (reinstall Tonvista): %1")
            .arg(reasonText(reason.cause()));
    case ReasonCode::SheetModuleMissing:
        // Split as for the sound module, for the same reason.
        if (reason.cause().code() == ReasonCode::ModuleDamaged)
            return QStringLiteral("the sheet module %1").arg(reasonText(reason.cause()));
        return QStringLiteral(
                   "the sheet module could not be loaded, so no chord sheet can be drawn (reinstall Tonvista): %1")
            .arg(reasonText(reason.cause()));

    case ReasonCode::SheetWithoutFonts:
        return QStringLiteral("the chord sheet cannot be drawn without Qt's fonts");
    case ReasonCode::PngTooManyPages:
        return QStringLiteral("a PNG sheet holds at most %1 pages; a PDF holds any number").arg(number);

    case ReasonCode::NoMidiOutput:
        return QStringLiteral("This program has no MIDI output.");
    case ReasonCode::NoSuchDevice:
        // Device 7 with the text "3" gives "-1 (the embedded synthesizer) and 0 to 3 (ALSA
        // ports)"; without a text the list ends after the synthesizer. Each chained arg() fills
        // the lowest placeholder left, so the number has to come first.
        return QStringLiteral("There is no MIDI output device %1: the devices are -1 (the embedded synthesizer)%2.")
            .arg(number)
            .arg(text.isEmpty() ? QString() : QStringLiteral(" and 0 to %1 (ALSA ports)").arg(text));

    case ReasonCode::AlsaCannotOpenForOutput:
        // The number goes on still negative, as alsaCannotOpen() expects; true adds the embedded
        // synthesizer as a way out, which is no help to an input.
        return alsaCannotOpen(number, text, true);
    case ReasonCode::AlsaCannotOpenForInput:
        return alsaCannotOpen(number, text, false);
    case ReasonCode::AlsaRefusedInputPort:
        return QStringLiteral("The ALSA sequencer refused an input port (%1).").arg(text);
    case ReasonCode::AlsaRefusedStreamPort:
        return QStringLiteral("The ALSA sequencer refused a port or queue for the stream (%1).").arg(text);
    case ReasonCode::AlsaRefusedConnection:
        // The order of the texts matters: the port is the first, alsa-lib's words the second. The
        // number is not shown.
        return QStringLiteral("The ALSA sequencer refused a connection to the MIDI port %1 (%2).")
            .arg(text, textOf(reason.text(1)));
    case ReasonCode::MidiPortNotConnected:
        return QStringLiteral("The MIDI port %1 cannot be connected (%2).").arg(text, textOf(reason.text(1)));

    case ReasonCode::SoundFontUnreadable:
        return QStringLiteral("The SoundFont named in TONVISTA_SOUNDFONT cannot be read: %1.").arg(text);
    case ReasonCode::NoSoundFont:
        return QStringLiteral("No General MIDI SoundFont was found: install the package fluid-soundfont-gm, "
                              "or name a SoundFont file in TONVISTA_SOUNDFONT.");
    case ReasonCode::SoundFontNotLoaded:
        return QStringLiteral("The file %1 could not be loaded as a SoundFont (it is damaged, cut short or "
                              "of another kind): reinstall the package fluid-soundfont-gm, or name a whole "
                              "SoundFont file in TONVISTA_SOUNDFONT.")
            .arg(text);
    case ReasonCode::SynthNotCreated:
        return QStringLiteral("The FluidSynth synthesizer could not be created.");
    case ReasonCode::SynthSettingsNotCreated:
        return QStringLiteral("The FluidSynth settings could not be created.");
    case ReasonCode::SynthSequencerNotCreated:
        return QStringLiteral("The FluidSynth sequencer could not be created.");
    case ReasonCode::FileDriverRefused:
        return QStringLiteral(
            "The audio driver \"file\" named in TONVISTA_AUDIO_DRIVER writes a file and sounds nowhere: to render a "
            "piece into a WAV file use tonvista-cli play --wav FILE, or name the file that is to record what plays "
            "in TONVISTA_AUDIO_FILE.");
    case ReasonCode::AudioDriverUnknown:
        return QStringLiteral("The audio driver \"%1\" named in TONVISTA_AUDIO_DRIVER does not exist: name one of "
                              "FluidSynth's audio drivers (%2), or unset it.")
            .arg(text, textOf(reason.text(1)));
    case ReasonCode::AudioDriverNotStarted:
        // The driver's name is used twice, shown as it is and looked up for the advice that fills
        // %2.
        return QStringLiteral("The audio driver \"%1\" named in TONVISTA_AUDIO_DRIVER could not be started: %2, or "
                              "unset TONVISTA_AUDIO_DRIVER.")
            .arg(text, whatHelpsDriver(reason.text()));
    case ReasonCode::NoAudioOutput:
        return QStringLiteral("No audio output could be opened (tried %1): start a sound server such as "
                              "PulseAudio or PipeWire (package pulseaudio or pipewire-pulse), or name a "
                              "FluidSynth audio driver in TONVISTA_AUDIO_DRIVER.")
            .arg(text);
    case ReasonCode::SoundServerSilent:
        // The number is an int, which the arg() overload for several strings does not take, so the
        // calls are chained in placeholder order: driver, then seconds.
        return QStringLiteral("The sound server does not answer: the audio output (%1) did not open within %2 "
                              "seconds. Restart the sound server (PulseAudio or PipeWire).")
            .arg(text)
            .arg(number);
    case ReasonCode::SoundServerStopped:
        return QStringLiteral("The sound server stopped answering: the audio output (%1) took no sound for %2 "
                              "seconds. Start or restart the sound server (PulseAudio or PipeWire); the next "
                              "request tries again.")
            .arg(text)
            .arg(number);

    case ReasonCode::WavEndlessLoops:
        return QStringLiteral("Loops 0 repeats without end and cannot be rendered to a file");
    case ReasonCode::WavNoEvents:
        return QStringLiteral("there are no events to render");
    case ReasonCode::WavTooLong:
        return QStringLiteral("the piece is too long for a WAV file");
    case ReasonCode::WavSettingsNotCreated:
        return QStringLiteral("the FluidSynth settings could not be created");
    case ReasonCode::WavSequencerNotCreated:
        return QStringLiteral("the FluidSynth sequencer could not be created");
    case ReasonCode::WavEventsRefused:
        return QStringLiteral("the FluidSynth sequencer refused the events");
    case ReasonCode::WavRendererNotOpened:
        return QStringLiteral("FluidSynth's file renderer could not open it");
    case ReasonCode::WavIncomplete:
        return QStringLiteral("the file could not be written completely");
    }
    // Every case above returns, so only a value outside the enumerators comes this far; it is
    // worded as nothing, like None.
    return {};
}

} // namespace tonvista::utils
