<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Form1</name>
    <message>
        <source>Tonvista v0.5</source>
        <translation>Tonvista v0.5</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Akkoordtonen:</source>
        <translation>Chord tones:</translation>
    </message>
    <message>
        <source>Omkeringen</source>
        <translation>Inversions</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Grondtoon</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>C#</source>
        <translation>C#</translation>
    </message>
    <message>
        <source>D#</source>
        <translation>D#</translation>
    </message>
    <message>
        <source>F#</source>
        <translation>F#</translation>
    </message>
    <message>
        <source>G#</source>
        <translation>G#</translation>
    </message>
    <message>
        <source>A#</source>
        <translation>A#</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Afspelen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Opties</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Akkoordkleuren</source>
        <translation>Chord colours</translation>
    </message>
</context>
<context>
    <name>Infoform</name>
    <message>
        <source>Tonvista</source>
        <translation>Tonvista</translation>
    </message>
    <message>
        <source>Tonvista v0.5</source>
        <translation>Tonvista v0.5</translation>
    </message>
    <message>
        <source>door het Tonvista-team</source>
        <translation>by the Tonvista team</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ProgressionWindow</name>
    <message>
        <source>Akkoordenreeks</source>
        <translation>Chord progression</translation>
    </message>
    <message>
        <source>Akkoorden, maten gescheiden door |, % houdt het akkoord aan:</source>
        <translation>Chords, bars separated by |, % holds the chord:</translation>
    </message>
    <message>
        <source>Tempo (BPM):</source>
        <translation>Tempo (BPM):</translation>
    </message>
    <message>
        <source>Tellen per maat:</source>
        <translation>Beats per bar:</translation>
    </message>
    <message>
        <source>Blokakkoorden</source>
        <translation>Block chords</translation>
    </message>
    <message>
        <source>Arpeggio</source>
        <translation>Arpeggio</translation>
    </message>
    <message>
        <source>Grondligging</source>
        <translation>Root position</translation>
    </message>
    <message>
        <source>Afspelen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Stoppen</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Openen...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Opslaan...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>MIDI...</source>
        <translation>MIDI...</translation>
    </message>
    <message>
        <source>WAV...</source>
        <translation>WAV...</translation>
    </message>
    <message>
        <source>Akkoordenblad...</source>
        <translation>Chord sheet...</translation>
    </message>
    <message>
        <source>Afdrukken...</source>
        <translation>Print...</translation>
    </message>
</context>
<context>
    <name>SoundStatus</name>
    <message>
        <source>Geen geluid: %1</source>
        <translation>No sound: %1</translation>
    </message>
</context>
<context>
    <name>colorform</name>
    <message>
        <source>Akkoordkleuren</source>
        <translation>Chord colours</translation>
    </message>
    <message>
        <source>Voorbeeld:</source>
        <translation>Preview:</translation>
    </message>
    <message>
        <source>Klik om een nieuwe kleur te selecteren:</source>
        <translation>Click to choose a new colour:</translation>
    </message>
    <message>
        <source>Witte toetsen</source>
        <translation>White keys</translation>
    </message>
    <message>
        <source>Zwarte toetsen</source>
        <translation>Black keys</translation>
    </message>
    <message>
        <source>Standaardkleuren</source>
        <translation>Default colours</translation>
    </message>
    <message>
        <source>Toepassen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ongedaan maken</source>
        <translation>Undo</translation>
    </message>
</context>
<context>
    <name>tonvista::app::FinderMode</name>
    <message>
        <source>Klik op een toets om hem aan of uit te zetten.</source>
        <translation>Click a key to light it or put it out.</translation>
    </message>
    <message>
        <source>Geen akkoord</source>
        <translation>No chord</translation>
    </message>
</context>
<context>
    <name>tonvista::app::InputOption</name>
    <message>
        <source>Geen</source>
        <translation>None</translation>
    </message>
    <message>
        <source>(geen poorten gevonden)</source>
        <translation>(no ports found)</translation>
    </message>
    <message>
        <source>MIDI-invoer: %1</source>
        <translation>MIDI input: %1</translation>
    </message>
</context>
<context>
    <name>tonvista::app::OptionsMenu</name>
    <message>
        <source>Akkoord zoeken</source>
        <translation>Find chord</translation>
    </message>
    <message>
        <source>Spelling volgens de harmonieleer</source>
        <translation>Spelling by harmony</translation>
    </message>
    <message>
        <source>MIDI-uitvoer</source>
        <translation>MIDI output</translation>
    </message>
    <message>
        <source>MIDI-invoer</source>
        <translation>MIDI input</translation>
    </message>
</context>
<context>
    <name>tonvista::app::OutputOption</name>
    <message>
        <source>De MIDI-uitvoer &quot;%1&quot; is er niet meer; de ingebouwde synthesizer speelt.</source>
        <translation>The MIDI output &quot;%1&quot; is gone; the embedded synthesizer plays.</translation>
    </message>
    <message>
        <source>Ingebouwde synthesizer</source>
        <translation>Embedded synthesizer</translation>
    </message>
</context>
<context>
    <name>tonvista::app::ProgressionOption</name>
    <message>
        <source>Akkoordenreeks...</source>
        <translation>Chord progression...</translation>
    </message>
</context>
<context>
    <name>tonvista::app::ProgressionWindow</name>
    <message>
        <source>MIDI-bestand exporteren</source>
        <translation>Export MIDI file</translation>
    </message>
    <message>
        <source>MIDI-bestanden (*.mid)</source>
        <translation>MIDI files (*.mid)</translation>
    </message>
    <message>
        <source>WAV-bestand exporteren</source>
        <translation>Export WAV file</translation>
    </message>
    <message>
        <source>WAV-bestanden (*.wav)</source>
        <translation>WAV files (*.wav)</translation>
    </message>
    <message>
        <source>Akkoordenblad exporteren</source>
        <translation>Export chord sheet</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;SVG (*.svg);;PNG (*.png)</source>
        <translation>PDF (*.pdf);;SVG (*.svg);;PNG (*.png)</translation>
    </message>
    <message>
        <source>%1 (bij teken %2)</source>
        <translation>%1 (at character %2)</translation>
    </message>
    <message>
        <source>De akkoordenreeks kon niet spelen: de MIDI-uitvoer is bezet of er niet.</source>
        <translation>The chord progression could not play: the MIDI output is busy or missing.</translation>
    </message>
    <message>
        <source>Akkoord %1 van %2: %3</source>
        <translation>Chord %1 of %2: %3</translation>
    </message>
    <message>
        <source>%1 kan niet gelezen worden: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Akkoordenreeks opslaan</source>
        <translation>Save chord progression</translation>
    </message>
    <message>
        <source>Tekstbestanden (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Akkoordenreeks openen</source>
        <translation>Open chord progression</translation>
    </message>
    <message>
        <source>Een PNG-blad heeft hoogstens %1 pagina&apos;s; een PDF heeft er zoveel als nodig.</source>
        <translation>A PNG sheet holds at most %1 pages; a PDF holds as many as needed.</translation>
    </message>
</context>
<context>
    <name>tonvista::app::SavedOptions</name>
    <message>
        <source>De keuzes van Opties zijn niet bewaard: %1</source>
        <translation>The choices of Options were not kept: %1</translation>
    </message>
</context>
</TS>
