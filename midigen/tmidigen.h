// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midigen/core/properties/limitedproperty.h"
#include "midigen/core/properties/midigenproperties.h"
#include "midigen/core/parser/noteevent.h"
#include "midigen/core/renderer/renderedpiece.h"
#include "midigen/core/renderer/streambuffer.h"
#include "midigen/core/properties/tmgchannel.h"
#include "midigen/core/properties/tmginstrument.h"
#include "midigen/core/properties/tmgnote.h"
#include "midigen/streamplayback.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace tonvista::midigen {

/// The MIDI tone generator: a non-visual component that plays single notes
/// and play strings. Its sound settings are Qt properties with declared
/// defaults (each has a RESET to it); writers limit out-of-range values and
/// only store, nothing is sent until a play request renders them. A play
/// request returns once its stream has started; the stream's notifications
/// arrive as posted events, so the thread that owns the component must run
/// an event loop (or processEvents()) for playback to go on.
class TMidiGen : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Volume READ Volume WRITE setVolume RESET resetVolume)
    Q_PROPERTY(int Pan READ Pan WRITE setPan RESET resetPan)
    Q_PROPERTY(int Reverb READ Reverb WRITE setReverb RESET resetReverb)
    Q_PROPERTY(int Chorus READ Chorus WRITE setChorus RESET resetChorus)
    Q_PROPERTY(bool Sustain READ Sustain WRITE setSustain RESET resetSustain)
    Q_PROPERTY(int Modulation READ Modulation WRITE setModulation RESET resetModulation)
    Q_PROPERTY(int PitchBend READ PitchBend WRITE setPitchBend RESET resetPitchBend)
    Q_PROPERTY(int PBDelay READ PBDelay WRITE setPBDelay RESET resetPBDelay)
    Q_PROPERTY(int PBDuration READ PBDuration WRITE setPBDuration RESET resetPBDuration)
    Q_PROPERTY(uint Duration READ Duration WRITE setDuration RESET resetDuration)
    Q_PROPERTY(tonvista::midigen::TMGNote Note READ Note WRITE setNote RESET resetNote)
    Q_PROPERTY(int Octave READ Octave WRITE setOctave RESET resetOctave)
    Q_PROPERTY(tonvista::midigen::TMGInstrument Instrument READ Instrument WRITE setInstrument
                   RESET resetInstrument)
    Q_PROPERTY(tonvista::midigen::TMGChannel Channel READ Channel WRITE setChannel RESET resetChannel)
    Q_PROPERTY(uint Loops READ Loops WRITE setLoops RESET resetLoops)
    Q_PROPERTY(bool IsPlaying READ IsPlaying)

public:
    /// Shows the range message of a writer in design mode.
    using MessageHook = std::function<void(const QString& caption, const QString& text)>;

    /// A component with the default properties, owned by `owner`.
    explicit TMidiGen(QObject* owner = nullptr);
    ~TMidiGen() override;

    TMidiGen(const TMidiGen&) = delete;
    TMidiGen& operator=(const TMidiGen&) = delete;

    // Readers.
    [[nodiscard]] std::int32_t Volume() const { return m_properties.volume; }
    [[nodiscard]] std::int32_t Pan() const { return m_properties.pan; }
    [[nodiscard]] std::int32_t Reverb() const { return m_properties.reverb; }
    [[nodiscard]] std::int32_t Chorus() const { return m_properties.chorus; }
    [[nodiscard]] bool Sustain() const { return m_properties.sustain; }
    [[nodiscard]] std::int32_t Modulation() const { return m_properties.modulation; }
    [[nodiscard]] std::int32_t PitchBend() const { return m_properties.pitchBend; }
    [[nodiscard]] std::int32_t PBDelay() const { return m_properties.pbDelay; }
    [[nodiscard]] std::int32_t PBDuration() const { return m_properties.pbDuration; }
    [[nodiscard]] std::uint32_t Duration() const { return m_properties.duration; }
    [[nodiscard]] TMGNote Note() const { return m_properties.note; }
    [[nodiscard]] std::int32_t Octave() const { return m_properties.octave; }
    [[nodiscard]] TMGInstrument Instrument() const { return m_properties.instrument; }
    [[nodiscard]] TMGChannel Channel() const { return m_properties.channel; }
    [[nodiscard]] std::uint32_t Loops() const { return m_properties.loops; }
    /// A stream of this component is open.
    [[nodiscard]] bool IsPlaying() const { return m_playback.isPlaying(); }
    /// All sound settings at once, as the parser and the renderer read them.
    [[nodiscard]] const MidiGenProperties& properties() const { return m_properties; }

    // Writers. The limited ones store the nearest end of their range for a
    // value outside it; the enumeration writers take the member's ordinal,
    // so an ordinal beyond the last member stores the last member.
    void setVolume(std::int32_t value);
    void setPan(std::int32_t value);
    void setReverb(std::int32_t value);
    void setChorus(std::int32_t value);
    void setSustain(bool value) { m_properties.sustain = value; }
    void setModulation(std::int32_t value);
    void setPitchBend(std::int32_t value);
    void setPBDelay(std::int32_t value);
    void setPBDuration(std::int32_t value);
    void setDuration(std::uint32_t value) { m_properties.duration = value; }
    void setNote(std::int32_t ordinal);
    void setOctave(std::int32_t value);
    void setInstrument(std::int32_t ordinal);
    void setChannel(std::int32_t ordinal);
    void setLoops(std::uint32_t value) { m_properties.loops = value; }
    /// All sound settings at once, each stored as its writer stores it.
    void setProperties(const MidiGenProperties& properties);

    void resetVolume() { setVolume(MidiGenProperties{}.volume); }
    void resetPan() { setPan(MidiGenProperties{}.pan); }
    void resetReverb() { setReverb(MidiGenProperties{}.reverb); }
    void resetChorus() { setChorus(MidiGenProperties{}.chorus); }
    void resetSustain() { setSustain(MidiGenProperties{}.sustain); }
    void resetModulation() { setModulation(MidiGenProperties{}.modulation); }
    void resetPitchBend() { setPitchBend(MidiGenProperties{}.pitchBend); }
    void resetPBDelay() { setPBDelay(MidiGenProperties{}.pbDelay); }
    void resetPBDuration() { setPBDuration(MidiGenProperties{}.pbDuration); }
    void resetDuration() { setDuration(MidiGenProperties{}.duration); }
    void resetNote() { setNote(MidiGenProperties{}.note); }
    void resetOctave() { setOctave(MidiGenProperties{}.octave); }
    void resetInstrument() { setInstrument(MidiGenProperties{}.instrument); }
    void resetChannel() { setChannel(MidiGenProperties{}.channel); }
    void resetLoops() { setLoops(MidiGenProperties{}.loops); }

    /// Design mode: the component is being edited in a form designer, and a
    /// writer given a value out of range says so through the message hook.
    [[nodiscard]] bool designMode() const { return m_designMode; }
    void setDesignMode(bool on) { m_designMode = on; }
    /// Replaces the process-wide function that shows the range message and
    /// returns the one it replaces. The default writes a warning to Qt's log;
    /// a desktop front installs a message box.
    static MessageHook setMessageHook(MessageHook hook);

    /// The value a writer stores: `value` limited to lowest..highest; a value
    /// outside shows "Value must be between LOWEST and HIGHEST" in design mode.
    [[nodiscard]] std::int32_t LimitValue(std::int32_t lowest, std::int32_t highest,
                                          std::int32_t value) const;

    /// Selects the MIDI output device of later streams: -1 the embedded
    /// synthesizer, 0 .. N-1 the MIDI output ports. Returns whether that
    /// device exists (-1 always does); the number is selected either way.
    bool SetDevice(std::int32_t device);
    /// Whether a stream could be played on the selected device now; true
    /// without asking while a stream of this component is open.
    [[nodiscard]] bool MidiAvailable();
    /// The play requests. Each cuts off a piece of this component that is
    /// still sounding and returns true once the new stream has started, Loops
    /// times over (0: until Stop); false when it is refused (no MIDI output, a
    /// request of this component still being prepared, another component owns
    /// MIDI output, nothing to play) or the stream cannot be started.
    ///
    /// Play sounds Note in Octave for Duration ticks.
    bool Play();
    /// Sounds note number `noteNumber` (limited to 0..127) for Duration ticks.
    bool PlayNote(std::int32_t noteNumber);
    /// Plays a piece written in the play-string language.
    bool PlayString(std::string_view text);
    /// Plays a piece rendered already (with renderPlayString or
    /// renderPlayNote from this component's properties), for a caller that
    /// has looked at it first; refused when it has no events. A piece
    /// rendered whole (StreamLimit::WholePiece) plays all of it, in buffers
    /// of one live request's size queued one after another.
    bool PlayPiece(RenderedPiece piece);
    /// Ends playback; a playing stream is stopped, without waiting for it.
    void Stop();

    /// Playback state. readyForRequest is false from the start of a request
    /// until its stream has played its first event; a request meanwhile is
    /// refused.
    [[nodiscard]] bool readyForRequest() const { return m_playback.readyForRequest(); }
    [[nodiscard]] bool streamOpen() const { return m_playback.streamOpen(); }
    [[nodiscard]] bool repeatEnabled() const { return m_playback.repeatEnabled(); }
    /// Passes still to play, counting the current one; 0 without end.
    [[nodiscard]] std::uint32_t loopsLeft() const { return m_playback.loopsLeft(); }
    /// Serial number of the component, from 1 in the order of creation.
    [[nodiscard]] std::uint32_t instanceNumber() const { return m_playback.instanceNumber(); }
    /// The instanceNumber of the component that first opened a stream in
    /// this process, 0 while none has; only that one plays from then on.
    [[nodiscard]] static std::uint32_t midiOwner() { return StreamPlayback::midiOwner(); }
    /// Forgets that owner, as at the start of a process; for test programs
    /// that create many components.
    static void forgetMidiOwner() { StreamPlayback::forgetMidiOwner(); }

    /// MIDI output device for later streams; -1 is the default device.
    [[nodiscard]] std::int32_t deviceId() const { return m_deviceId; }
    /// The Channel property as taken at the start of the current play request.
    [[nodiscard]] std::uint8_t currentChannel() const { return m_currentChannel; }
    /// Takes Channel as the current request's channel, as a play request does first.
    void takeRequestChannel() { m_currentChannel = m_properties.channel; }

    /// Parses a play string with this component's Octave, Duration,
    /// Instrument and currentChannel, appends its events to `events`, sorts
    /// the whole list and returns the chord flag. Changes nothing here.
    bool ParsePlayString(std::string_view text, std::vector<NoteEvent>& events) const;
    /// The records that PlayNote plays for `noteNumber`: takes the request's
    /// channel and limits the number to 0..127 (with the range message in
    /// design mode).
    [[nodiscard]] std::vector<NoteEvent> playNoteRecords(std::int32_t noteNumber);
    /// The note number that Play sounds, from Note and Octave.
    [[nodiscard]] std::int32_t playNoteNumber() const;

    /// Renders the set-up block and `events` (sorted by time) into the event
    /// buffer, after taking Channel as the request's channel.
    void RenderEvents(bool allowBend, std::span<const NoteEvent> events);
    /// Appends one stream event to the event buffer.
    void AddShortEvent(std::uint32_t delta, std::uint8_t channel, std::uint8_t kind,
                       std::uint16_t value, bool callback);
    /// Appends the pitch-bend ramp before a note off `delta` ticks away.
    void AddPitchBend(std::uint32_t delta, std::uint8_t channel);

    /// The rendered stream events, 12 bytes each, little-endian.
    [[nodiscard]] std::span<const std::uint8_t> eventBuffer() const { return m_eventBuffer.bytes(); }
    [[nodiscard]] std::uint32_t eventBufferLength() const { return m_eventBuffer.length(); }
    [[nodiscard]] std::uint32_t eventCount() const { return m_eventBuffer.count(); }
    [[nodiscard]] const StreamBuffer& streamBuffer() const { return m_eventBuffer; }

signals:
    /// A stream event that carries the callback flag has been played: the first event of each
    /// pass, and any other a caller flagged in a piece it plays.
    void PositionReached();
    /// The stream of this component has closed: its piece has ended, been stopped or cut off, or
    /// its device can no longer play (MidiOutputs::availability() says why).
    void StreamClosed();

private:
    std::int32_t limited(ValueRange range, std::int32_t value) const
    {
        return LimitValue(range.lowest, range.highest, value);
    }
    void write(LimitedProperty property, std::int32_t value);

    /// The first step of every request: false refuses it; true means no
    /// stream of this component is open any longer.
    bool PrepareToPlay();
    /// Makes the piece's stream the event buffer and starts it; false for a
    /// piece without events or when another component owns MIDI output.
    bool startPiece(RenderedPiece&& piece);
    /// The result of a request that passed PrepareToPlay.
    bool endRequest(bool started);

    MidiGenProperties m_properties;
    bool m_designMode = false;
    std::int32_t m_deviceId = -1;
    std::uint8_t m_currentChannel = 0;
    StreamBuffer m_eventBuffer;
    // Last: it stops and waits for its stream before the buffer it plays goes.
    StreamPlayback m_playback{*this, m_eventBuffer, m_properties};
};

} // namespace tonvista::midigen
