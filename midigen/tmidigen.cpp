// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/tmidigen.h"

#include "midigen/core/properties/limitedproperty.h"
#include "midigen/core/properties/limitvalue.h"
#include "midigen/core/parser/playnoterecords.h"
#include "midigen/core/parser/playstringparser.h"
#include "midigen/core/renderer/streamrenderer.h"
#include "midigen/stream/midioutputs.h"

#include <QtDebug>

#include <utility>

namespace tonvista::midigen {

namespace {

// The hook used until setMessageHook replaces it. noquote() keeps Qt from printing the strings in
// quotation marks with escapes.
void logMessage(const QString& caption, const QString& text)
{
    qWarning().noquote() << caption << ':' << text;
}

// The one hook shared by the whole process, created at the first call. It is returned by
// reference, so that setMessageHook can exchange the same object that LimitValue calls.
TMidiGen::MessageHook& messageHook()
{
    static TMidiGen::MessageHook hook = &logMessage;
    return hook;
}

} // namespace

TMidiGen::TMidiGen(QObject* owner) : QObject(owner)
{
    // Both listeners capture this component. They live in a member of it, so they go when it goes.
    m_playback.setPositionListener([this] { emit PositionReached(); });
    m_playback.setCloseListener([this] { emit StreamClosed(); });
}

// The playback's tear-down waits for its stream to close; what it hears meanwhile is no news for
// the component's listeners, which may be going themselves.
TMidiGen::~TMidiGen() { blockSignals(true); }

TMidiGen::MessageHook TMidiGen::setMessageHook(MessageHook hook)
{
    // The old hook goes back to the caller, who can install it again later. An empty hook is
    // accepted: LimitValue tests for one before calling.
    return std::exchange(messageHook(), std::move(hook));
}

std::int32_t TMidiGen::LimitValue(std::int32_t lowest, std::int32_t highest,
                                  std::int32_t value) const
{
    // Both ends belong to the range: for 0..127, 127 passes unchanged and 128 goes on to be
    // limited.
    if (value >= lowest && value <= highest)
        return value;
    // The message changes nothing about the result: the value is limited below whether or not a
    // hook shows anything.
    if (m_designMode && messageHook())
        messageHook()(QString::fromLatin1(kRangeMessageCaption),
                      QString::fromStdString(rangeMessageText(lowest, highest)));
    return limitValue(lowest, highest, value);
}

void TMidiGen::setVolume(std::int32_t value) { write(LimitedProperty::Volume, value); }
void TMidiGen::setPan(std::int32_t value) { write(LimitedProperty::Pan, value); }
void TMidiGen::setReverb(std::int32_t value) { write(LimitedProperty::Reverb, value); }
void TMidiGen::setChorus(std::int32_t value) { write(LimitedProperty::Chorus, value); }
void TMidiGen::setModulation(std::int32_t value) { write(LimitedProperty::Modulation, value); }
void TMidiGen::setPitchBend(std::int32_t value) { write(LimitedProperty::PitchBend, value); }
void TMidiGen::setPBDelay(std::int32_t value) { write(LimitedProperty::PBDelay, value); }
void TMidiGen::setPBDuration(std::int32_t value) { write(LimitedProperty::PBDuration, value); }
void TMidiGen::setNote(std::int32_t ordinal) { write(LimitedProperty::Note, ordinal); }
void TMidiGen::setOctave(std::int32_t value) { write(LimitedProperty::Octave, value); }
void TMidiGen::setInstrument(std::int32_t ordinal) { write(LimitedProperty::Instrument, ordinal); }
void TMidiGen::setChannel(std::int32_t ordinal) { write(LimitedProperty::Channel, ordinal); }

void TMidiGen::setProperties(const MidiGenProperties& properties)
{
    const MidiGenProperties given = properties; // it may be this component's own
    // Each field goes through its own writer, so in design mode every limited value that is out of
    // range shows its own message.
    setVolume(given.volume);
    setPan(given.pan);
    setReverb(given.reverb);
    setChorus(given.chorus);
    setSustain(given.sustain);
    setModulation(given.modulation);
    setPitchBend(given.pitchBend);
    setPBDelay(given.pbDelay);
    setPBDuration(given.pbDuration);
    setDuration(given.duration);
    setNote(given.note);
    setOctave(given.octave);
    setInstrument(given.instrument);
    setChannel(given.channel);
    setLoops(given.loops);
}

void TMidiGen::write(LimitedProperty property, std::int32_t value)
{
    // Limited here too for the range message in design mode.
    writeLimited(m_properties, property, limited(valueRange(property), value));
}

bool TMidiGen::ParsePlayString(std::string_view text, std::vector<NoteEvent>& events) const
{
    // The channel comes from the last takeRequestChannel(), not from the Channel property; a
    // caller who has just changed Channel must take it first.
    ParseResult result = midigen::ParsePlayString(text, m_properties, m_currentChannel);
    // An empty list takes over the parser's events in the order they came. Otherwise the new
    // events keep their own times, so a second string is laid over the first instead of following
    // it, and the joined list has to be sorted again.
    if (events.empty()) {
        events = std::move(result.events);
    } else {
        events.insert(events.end(), result.events.begin(), result.events.end());
        SortEvents(events);
    }
    return result.chord;
}

std::vector<NoteEvent> TMidiGen::playNoteRecords(std::int32_t noteNumber)
{
    // Must come before the records are made, as they carry m_currentChannel.
    takeRequestChannel();
    const std::int32_t number = limited(kNoteNumberRange, noteNumber);
    return midigen::playNoteRecords(number, m_properties, m_currentChannel);
}

std::int32_t TMidiGen::playNoteNumber() const
{
    return midigen::playNoteNumber(m_properties.note, m_properties.octave);
}

// Writes into the buffer that a started stream plays from. Those bytes must stay unchanged until
// the stream is finished, so call this while no stream is open.
void TMidiGen::RenderEvents(bool allowBend, std::span<const NoteEvent> events)
{
    takeRequestChannel();
    midigen::RenderEvents(m_eventBuffer, m_properties, allowBend, events);
}

void TMidiGen::AddShortEvent(std::uint32_t delta, std::uint8_t channel, std::uint8_t kind,
                             std::uint16_t value, bool callback)
{
    midigen::AddShortEvent(m_eventBuffer, delta, channel, kind, value, callback);
}

void TMidiGen::AddPitchBend(std::uint32_t delta, std::uint8_t channel)
{
    midigen::AddPitchBend(m_eventBuffer, m_properties, delta, channel);
}

bool TMidiGen::SetDevice(std::int32_t device)
{
    // Stored before the check, so a missing device is selected too: with 2 ports, device 2 returns
    // false here, yet later requests are tried on it. A stream already open is left alone.
    m_deviceId = device;
    // The embedded synthesizer stands beside the ports and exists whether or not any port does.
    if (device == kEmbeddedSynthesizer)
        return true;
    return device >= 0 && device < MidiOutputs::instance().outputDeviceCount();
}

bool TMidiGen::MidiAvailable()
{
    // Without this a new request could not cut off a sounding piece, should the probe find the
    // device in use. If SetDevice has chosen another device meanwhile, startStream is the first to
    // try it.
    if (IsPlaying())
        return true;
    return MidiOutputs::instance().probe(m_deviceId).ok();
}

bool TMidiGen::Play() { return PlayNote(playNoteNumber()); }

bool TMidiGen::PlayNote(std::int32_t noteNumber)
{
    if (!PrepareToPlay())
        return false;
    // Follows PrepareToPlay because its wait handles events, and a handler may change the
    // properties; the channel and the render both see the state after the wait.
    takeRequestChannel();
    // Limited here as well as in the render, for the range message in design mode.
    return endRequest(startPiece(renderPlayNote(limited(kNoteNumberRange, noteNumber), m_properties)));
}

bool TMidiGen::PlayString(std::string_view text)
{
    if (!PrepareToPlay())
        return false;
    takeRequestChannel();
    // The piece is rendered apart from m_eventBuffer, which receives it in startPiece.
    return endRequest(startPiece(renderPlayString(text, m_properties)));
}

bool TMidiGen::PlayPiece(RenderedPiece piece)
{
    if (!PrepareToPlay())
        return false;
    takeRequestChannel();
    // Nothing is rendered again: sound settings changed since the piece was made have no effect on
    // it, while Loops is still read when the stream opens.
    return endRequest(startPiece(std::move(piece)));
}

void TMidiGen::Stop() { m_playback.Stop(); }

bool TMidiGen::PrepareToPlay()
{
    // The order matters: a refusal here or by the device check leaves the playback state
    // untouched. Once beginRequest() has run, readyForRequest is false, so every caller that gets
    // true must finish through endRequest.
    if (!m_playback.readyForRequest())
        return false;
    if (!MidiAvailable())
        return false;
    m_playback.beginRequest();
    return true;
}

bool TMidiGen::startPiece(RenderedPiece&& piece)
{
    // Tested after PrepareToPlay, so a request with nothing to play has already cut off the piece
    // that was sounding.
    if (piece.events.empty() || !m_playback.mayOpenStream())
        return false;
    // The stream reads these bytes while it plays, so they move into the member before bytes() is
    // taken; a span into the local piece would dangle once the request returns.
    m_eventBuffer = std::move(piece.stream);
    return m_playback.startStream(m_deviceId, m_eventBuffer.bytes());
}

// A request that fails after PrepareToPlay has no stream left that could make it ready again.
bool TMidiGen::endRequest(bool started)
{
    // After a successful start the component stays unready until the first event has played. After
    // a failure no such event will come, so readiness is restored here.
    if (!started)
        m_playback.requestFailed();
    return started;
}

} // namespace tonvista::midigen
