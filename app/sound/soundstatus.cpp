// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound/soundstatus.h"

#include "app/widgets/statusnote.h"

#include <utility>

namespace tonvista::app {

// Turns the MIDI system's English reason for silence into a short Dutch source text and a longer
// detail, both passed through tr(), and keeps the window's note in step with them. The reason is
// searched for fixed phrases from top to bottom and the first hit decides, so both the wording and
// the order of the tests matter. showNoSound() remembers the text it put up, and showSound() uses
// that memory to take back this note only. A reworded reason still gives a note, but the general
// one at the end.
SoundStatus::Note SoundStatus::noteFor(const QString& reason)
{
    // The synthesizer's reasons name the environment variable or the package
    // that helps; the note says it in the interface's language.
    const auto says = [&reason](const char* words) { return reason.contains(QLatin1String(words)); };
    // The search is case-sensitive and finds the phrase anywhere in the reason, so text before or
    // after it does no harm.
    if (says("TONVISTA_SOUNDFONT cannot be read"))
        return {tr("Geen geluid: de SoundFont uit TONVISTA_SOUNDFONT is niet te lezen."),
                tr("De omgevingsvariabele TONVISTA_SOUNDFONT noemt een SoundFont-bestand dat niet te lezen is. "
                   "Noem een leesbaar .sf2-bestand, of maak de variabele leeg voor de SoundFont van het systeem.")};
    if (says("No General MIDI SoundFont"))
        return {tr("Geen geluid: installeer het pakket fluid-soundfont-gm."),
                tr("De ingebouwde synthesizer vond geen General MIDI-SoundFont: niet die van FluidSynth "
                   "(synth.default-soundfont), niet /usr/share/sounds/sf2/FluidR3_GM.sf2 of TimGM6mb.sf2 en geen "
                   ".sf2-bestand in /usr/share/soundfonts. Een ander bestand kan in de omgevingsvariabele "
                   "TONVISTA_SOUNDFONT staan.")};
    if (says("The sound server does not answer"))
        return {tr("Geen geluid: de geluidsserver antwoordt niet. Herstart PulseAudio of PipeWire."),
                tr("De geluidsserver draait, maar de geluidsuitvoer van de ingebouwde synthesizer opende niet "
                   "binnen vijf seconden. Herstart PulseAudio of PipeWire (systemctl --user restart pulseaudio "
                   "of pipewire-pulse).")};
    if (says("The sound server stopped answering"))
        return {tr("Geen geluid: de geluidsserver antwoordt niet meer; de volgende klik probeert het opnieuw."),
                tr("De geluidsserver nam twee seconden lang geen geluid meer aan: hij is gestopt of staat stil. "
                   "Start of herstart PulseAudio of PipeWire; de volgende klik opent de uitvoer opnieuw.")};
    if (says("No audio output"))
        return {tr("Geen geluid: er draait geen geluidsserver. Start PulseAudio of PipeWire."),
                tr("De ingebouwde synthesizer kon geen geluidsuitvoer openen (geprobeerd: pulseaudio, alsa, jack). "
                   "Start een geluidsserver (pakket pulseaudio of pipewire-pulse), of noem een FluidSynth-"
                   "stuurprogramma in de omgevingsvariabele TONVISTA_AUDIO_DRIVER.")};
    // Lower-case "the" is part of the match: a reason with only "The sound module" at the start of
    // a sentence would pass this test by.
    if (says("the sound module"))
        return {tr("Geen geluid: de geluidsmodule ontbreekt of is beschadigd. Installeer Tonvista opnieuw."),
                tr("Tonvista speelt zijn geluid met een module naast het programma (libtonvista-sound.so). Die "
                   "ontbreekt, is afgebroken of hoort bij een andere versie, en wordt daarom niet geladen: "
                   "installeer het pakket tonvista opnieuw.")};
    // A bare variable name is the loosest test, so it comes last. A reason with both "No audio
    // output" and "TONVISTA_AUDIO_DRIVER" in it has already returned the note for the missing
    // sound server.
    if (says("TONVISTA_AUDIO_DRIVER"))
        return {tr("Geen geluid: het geluidsstuurprogramma uit TONVISTA_AUDIO_DRIVER werkt niet."),
                tr("De omgevingsvariabele TONVISTA_AUDIO_DRIVER noemt een FluidSynth-stuurprogramma dat niet bestaat "
                   "of niet start (pulseaudio, alsa, jack, ...). Maak de variabele leeg om het standaardstuurprogramma "
                   "te gebruiken.")};
    // Another output's own words, which only its technical detail can give.
    return {tr("Geen geluid: deze MIDI-uitvoer speelt nu niet. Kies een andere onder Opties > MIDI-uitvoer."),
            reason};
}

// An empty reason matches no phrase and gives the general note with an empty detail.
void SoundStatus::showNoSound(const QString& reason)
{
    const Note note = noteFor(reason);
    // Holds the translated text, not the reason. A second failure before any sound overwrites it,
    // so the latest text is the one showSound() hands back.
    m_shown = note.text;
    m_note.show(note.text, note.detail);
}

void SoundStatus::showSound()
{
    // Empty means no note of ours is up, as after a second successful play in a row. The exchange
    // empties the member before clear() runs, so each text is handed over once.
    if (!m_shown.isEmpty())
        m_note.clear(std::exchange(m_shown, QString()));
}

} // namespace tonvista::app
