// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why something failed, as a code and the arguments its wording names, worded only where it is
// shown (utils/reasontext.h), in the language of whoever shows it.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tonvista::utils {

/// Every reason the programs give. The arguments each one names: texts (UTF-8) in order, a number,
/// a cause (the reason it wraps).
enum class ReasonCode {
    None, ///< no reason: success

    // Files and streams.
    Errno,             ///< number: errno
    LibraryError,      ///< text: a library's own words for the failure (a Qt device's, the loader's)
    InputUnreadable,   ///< the input failed without saying why
    NoPipeReader,      ///< writing into a pipe that no program reads from
    Socket,            ///< the path names a socket
    NotWritable,       ///< number: errno of the access check
    FolderNotWritable, ///< number: errno of the file made in the folder
    NoTemporaryFile,   ///< text: the temporary folder; number: errno
    CannotWrite,       ///< text: the path; cause: why

    // The loadable modules.
    ModuleMissing,      ///< text: the module's path
    ModuleDamaged,      ///< text: the module's path; it is cut short, of another kind or of another version
    SoundModuleMissing, ///< cause: why the module could not be loaded
    SheetModuleMissing, ///< cause: why the module could not be loaded

    // Chord sheets.
    SheetWithoutFonts,
    PngTooManyPages, ///< number: the most pages a PNG sheet holds

    // The MIDI outputs.
    NoMidiOutput,  ///< the program installed no outputs
    NoSuchDevice,  ///< number: the device asked for; text: the highest ALSA port's number, if any

    // The ALSA sequencer; every number is the sequencer's negative error number, and the last text
    // alsa-lib's words for it.
    AlsaCannotOpenForOutput, ///< number; text: alsa-lib's words
    AlsaCannotOpenForInput,  ///< number; text: alsa-lib's words
    AlsaRefusedInputPort,    ///< number; text: alsa-lib's words
    AlsaRefusedStreamPort,   ///< number: of the port, the queue, or a negative errno; text: alsa-lib's words
    AlsaRefusedConnection,   ///< texts: the port, alsa-lib's words; number
    MidiPortNotConnected,    ///< texts: the port, alsa-lib's words; number

    // The embedded synthesizer and its audio output.
    SoundFontUnreadable, ///< text: the path named in TONVISTA_SOUNDFONT
    NoSoundFont,
    SoundFontNotLoaded, ///< text: the path
    SynthNotCreated,
    SynthSettingsNotCreated,
    SynthSequencerNotCreated,
    FileDriverRefused,
    AudioDriverUnknown,    ///< texts: the driver, FluidSynth's drivers joined by ", "
    AudioDriverNotStarted, ///< text: the driver
    NoAudioOutput,         ///< text: the drivers tried, joined by ", "
    SoundServerSilent,     ///< text: the driver; number: seconds waited for it to open
    SoundServerStopped,    ///< text: the driver; number: seconds it took no sound

    // Rendering a WAV file.
    WavEndlessLoops,
    WavNoEvents,
    WavTooLong,
    WavSettingsNotCreated,
    WavSequencerNotCreated,
    WavEventsRefused,
    WavRendererNotOpened,
    WavIncomplete,
};

/// A reason: its code and its arguments. The default one is no reason.
class Reason {
public:
    Reason() = default;
    Reason(ReasonCode code) : m_code(code) {}
    Reason(ReasonCode code, int number) : m_code(code), m_number(number) {}
    Reason(ReasonCode code, std::vector<std::string> texts, int number = 0)
        : m_code(code), m_texts(std::move(texts)), m_number(number)
    {
    }
    Reason(ReasonCode code, std::vector<std::string> texts, Reason cause)
        : m_code(code), m_texts(std::move(texts)), m_cause(std::make_shared<const Reason>(std::move(cause)))
    {
    }

    [[nodiscard]] ReasonCode code() const { return m_code; }
    /// Whether there is no reason at all.
    [[nodiscard]] bool empty() const { return m_code == ReasonCode::None; }
    /// The text argument at index; empty where there is none.
    [[nodiscard]] const std::string& text(std::size_t index = 0) const
    {
        static const std::string none;
        return index < m_texts.size() ? m_texts[index] : none;
    }
    [[nodiscard]] int number() const { return m_number; }
    /// The reason this one wraps; no reason where there is none.
    [[nodiscard]] const Reason& cause() const
    {
        static const Reason none;
        return m_cause ? *m_cause : none;
    }

    friend bool operator==(const Reason& a, const Reason& b)
    {
        if (a.m_code != b.m_code || a.m_texts != b.m_texts || a.m_number != b.m_number)
            return false;
        return a.m_cause && b.m_cause ? *a.m_cause == *b.m_cause : a.m_cause == b.m_cause;
    }

private:
    ReasonCode m_code = ReasonCode::None;
    std::vector<std::string> m_texts;
    int m_number = 0;
    std::shared_ptr<const Reason> m_cause;
};

/// The reason given when a file could not be written: the path and why.
[[nodiscard]] inline Reason writeError(std::string path, Reason why)
{
    return Reason(ReasonCode::CannotWrite, {std::move(path)}, std::move(why));
}

} // namespace tonvista::utils
