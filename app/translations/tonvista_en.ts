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
    <name>tonvista::app::SavedOptions</name>
    <message>
        <source>De keuzes van Opties zijn niet bewaard: %1</source>
        <translation>The choices of Options were not kept: %1</translation>
    </message>
</context>
<context>
    <name>tonvista::app::SymbolField</name>
    <message>
        <source>geen grondtoon A tot G</source>
        <translation>no root A to G</translation>
    </message>
    <message>
        <source>onbekende uitbreiding</source>
        <translation>no such extension</translation>
    </message>
    <message>
        <source>trap %1 is twee keer veranderd</source>
        <translation>degree %1 is altered twice</translation>
    </message>
    <message>
        <source>onleesbaar</source>
        <translation>cannot read</translation>
    </message>
    <message>
        <source>add zonder trap</source>
        <translation>add needs a degree</translation>
    </message>
    <message>
        <source>onbekende trap om toe te voegen</source>
        <translation>no such degree to add</translation>
    </message>
    <message>
        <source>trap %1 zit al in het akkoord</source>
        <translation>degree %1 is in the chord already</translation>
    </message>
    <message>
        <source>geen trap %1 om weg te laten</source>
        <translation>no degree %1 to leave out</translation>
    </message>
    <message>
        <source>onbekende trap om weg te laten</source>
        <translation>no such degree to leave out</translation>
    </message>
    <message>
        <source>sus vervangt een grote terts, dit akkoord heeft een kleine</source>
        <translation>sus replaces a major third, and this chord&apos;s is minor</translation>
    </message>
    <message>
        <source>geen terts om te vervangen</source>
        <translation>no third to replace</translation>
    </message>
    <message>
        <source>onbekende sus</source>
        <translation>no such suspension</translation>
    </message>
    <message>
        <source>geen bastoon na /</source>
        <translation>no bass note after /</translation>
    </message>
    <message>
        <source>onbekende bastoon</source>
        <translation>no such bass note</translation>
    </message>
    <message>
        <source>( zonder )</source>
        <translation>( is not closed</translation>
    </message>
    <message>
        <source>( binnen (</source>
        <translation>( inside (</translation>
    </message>
    <message>
        <source>) zonder (</source>
        <translation>) without (</translation>
    </message>
    <message>
        <source>een komma hoort tussen haakjes</source>
        <translation>a comma only between parentheses</translation>
    </message>
    <message>
        <source>een akkoord heeft een tweede toon nodig</source>
        <translation>a chord needs a second tone</translation>
    </message>
    <message>
        <source>meer dan zeven tonen</source>
        <translation>more than seven tones</translation>
    </message>
    <message>
        <source>twee trappen op dezelfde toets</source>
        <translation>two degrees fall on one key</translation>
    </message>
    <message>
        <source>%1: %2 aan het eind</source>
        <translation>%1: %2 at the end</translation>
    </message>
    <message>
        <source>%1: %2 bij %3</source>
        <translation>%1: %2 at %3</translation>
    </message>
    <message>
        <source>Akkoordsymbool</source>
        <translation>Chord symbol</translation>
    </message>
    <message>
        <source>Typ een akkoordsymbool, zoals Ebm7b5/Bb, F#7(#9) of Dm/C, en druk op Enter.</source>
        <translation>Type a chord symbol, such as Ebm7b5/Bb, F#7(#9) or Dm/C, and press Enter.</translation>
    </message>
    <message>
        <source>Fout in het akkoordsymbool</source>
        <translation>Error in the chord symbol</translation>
    </message>
</context>
</TS>
