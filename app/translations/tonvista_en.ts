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
        <source>Akkoord&amp;kleuren</source>
        <translation>Chord &amp;colours</translation>
    </message>
    <message>
        <source>Vorige omkering: de hoogste toon gaat naar onder</source>
        <translation>Previous inversion: the highest tone goes to the bottom</translation>
    </message>
    <message>
        <source>Vorige omkering</source>
        <translation>Previous inversion</translation>
    </message>
    <message>
        <source>Volgende omkering: de laagste toon gaat naar boven</source>
        <translation>Next inversion: the lowest tone goes to the top</translation>
    </message>
    <message>
        <source>Volgende omkering</source>
        <translation>Next inversion</translation>
    </message>
    <message>
        <source>Zwarte toetsen met kruisen: C#, D#, F#, G#, A#</source>
        <translation>Black keys named with sharps: C#, D#, F#, G#, A#</translation>
    </message>
    <message>
        <source>Kruisen</source>
        <translation>Sharps</translation>
    </message>
    <message>
        <source>Zwarte toetsen met mollen: Db, Eb, Gb, Ab, Bb</source>
        <translation>Black keys named with flats: Db, Eb, Gb, Ab, Bb</translation>
    </message>
    <message>
        <source>Mollen</source>
        <translation>Flats</translation>
    </message>
    <message>
        <source>Akkoord aanslaan: alle toetsen tegelijk</source>
        <translation>Strike the chord: all keys together</translation>
    </message>
    <message>
        <source>Akkoord aanslaan</source>
        <translation>Strike the chord</translation>
    </message>
    <message>
        <source>Arpeggio spelen: de toetsen na elkaar, van laag naar hoog</source>
        <translation>Play an arpeggio: the keys one after another, from the lowest up</translation>
    </message>
    <message>
        <source>Arpeggio spelen</source>
        <translation>Play an arpeggio</translation>
    </message>
    <message>
        <source>&amp;Opties</source>
        <translation>&amp;Options</translation>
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
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Select Colour</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>&amp;Basic colours</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Custom colours</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Add to Custom Colours</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Pick Screen Colour</translation>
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
    <name>tonvista::app::ColorFile</name>
    <message>
        <source>Het kleurenbestand %1 is niet te lezen: %2</source>
        <translation>Cannot read the colour file %1: %2</translation>
    </message>
    <message>
        <source>Het kleurenbestand %1 is niet te schrijven: %2</source>
        <translation>Cannot write the colour file %1: %2</translation>
    </message>
    <message>
        <source>het bevat geen kleuren</source>
        <translation>it holds no colours</translation>
    </message>
    <message>
        <source>de eerste kleur &quot;%1&quot; is geen geheel getal</source>
        <translation>the first colour &quot;%1&quot; is not a whole number</translation>
    </message>
    <message>
        <source>de tweede kleur &quot;%1&quot; is geen geheel getal</source>
        <translation>the second colour &quot;%1&quot; is not a whole number</translation>
    </message>
    <message>
        <source>de twee regels eindigen niet binnen de eerste %1 MiB, dus het is geen kleurenbestand (dat heeft twee korte regels); het lezen stopte daar</source>
        <translation>its two lines do not end within the first %1 MiB, so it is no colour file (that holds two short lines); the reading stopped there</translation>
    </message>
    <message>
        <source>de map ervan is niet te maken</source>
        <translation>its folder cannot be created</translation>
    </message>
</context>
<context>
    <name>tonvista::app::FileOutput</name>
    <message>
        <source>geen programma leest uit de pipe</source>
        <translation>no program is reading from the pipe</translation>
    </message>
    <message>
        <source>het is een socket, geen bestand</source>
        <translation>it is a socket, not a file</translation>
    </message>
    <message>
        <source>het is niet schrijfbaar (%1)</source>
        <translation>it is not writable (%1)</translation>
    </message>
    <message>
        <source>de map ervan is niet schrijfbaar (%1)</source>
        <translation>its folder is not writable (%1)</translation>
    </message>
    <message>
        <source>in %1 is geen tijdelijk bestand te maken: %2</source>
        <translation>no temporary file can be made in %1: %2</translation>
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
    <message>
        <source>Gevonden akkoorden</source>
        <translation>Chords found</translation>
    </message>
    <message>
        <source>%1 (zonder %2)</source>
        <extracomment>A chord name and the degrees its voicing leaves out: &quot;G13 (zonder 5, 11)&quot;.</extracomment>
        <translation>%1 (no %2)</translation>
    </message>
</context>
<context>
    <name>tonvista::app::HandsPanel</name>
    <message>
        <source>Gesloten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Drop 2</source>
        <translation>Drop 2</translation>
    </message>
    <message>
        <source>Shell (terts en septiem)</source>
        <translation>Shell (3rd and 7th)</translation>
    </message>
    <message>
        <source>Zonder grondtoon</source>
        <translation>Rootless</translation>
    </message>
    <message>
        <source>Drieklanken</source>
        <translation>Triads</translation>
    </message>
    <message>
        <source>Gespreid</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>Grondligging</source>
        <translation>Root position</translation>
    </message>
    <message>
        <source>Ligging:</source>
        <translation>Voicing:</translation>
    </message>
    <message>
        <source>Aanslag links:</source>
        <translation>Velocity, left hand:</translation>
    </message>
    <message>
        <source>rechts:</source>
        <translation>right hand:</translation>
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
    <name>tonvista::app::MainWindow</name>
    <message>
        <source>De standaardkleuren krijgt u terug met Opties &gt; Akkoordkleuren &gt; Standaardkleuren en dan Toepassen.</source>
        <translation>To get the default colours back, choose Options &gt; Chord colours &gt; Default colours, then Apply.</translation>
    </message>
    <message>
        <source>Het bestand vervangen door de gekozen kleuren?</source>
        <translation>Replace the file with the colours you chose?</translation>
    </message>
</context>
<context>
    <name>tonvista::app::OptionsFile</name>
    <message>
        <source>de map %1 is niet te maken</source>
        <translation>the folder %1 cannot be created</translation>
    </message>
    <message>
        <source>%1 is niet te schrijven: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
</context>
<context>
    <name>tonvista::app::OptionsMenu</name>
    <message>
        <source>Akkoord &amp;zoeken</source>
        <translation>&amp;Find chord</translation>
    </message>
    <message>
        <source>&amp;Spelling volgens de harmonieleer</source>
        <translation>&amp;Spell by harmony</translation>
    </message>
    <message>
        <source>MIDI-&amp;uitvoer</source>
        <translation>MIDI &amp;output</translation>
    </message>
    <message>
        <source>MIDI-&amp;invoer</source>
        <translation>MIDI &amp;input</translation>
    </message>
    <message>
        <source>MIDI-invoer is hier niet mogelijk: de ALSA-sequencer van het systeem (/dev/snd/seq) is niet te openen.</source>
        <translation>MIDI input is not possible here: the system&apos;s ALSA sequencer (/dev/snd/seq) cannot be opened.</translation>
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
        <source>Akkoorden&amp;reeks...</source>
        <translation>Chord &amp;progression...</translation>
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
        <source>De akkoordenreeks is gestopt: er klinkt niets meer. De regel onder in het hoofdvenster zegt waarom.</source>
        <translation>The chord progression has stopped: nothing sounds any more. The line at the foot of the main window says why.</translation>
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
    <message>
        <source>De keuzes van Opties worden niet bewaard: er is geen map voor instellingen (HOME en XDG_CONFIG_HOME geven geen absoluut pad)</source>
        <translation>The choices of Options are not kept: there is no folder for settings (neither HOME nor XDG_CONFIG_HOME gives an absolute path)</translation>
    </message>
    <message>
        <source>De keuzes van Opties worden niet gelezen of bewaard: %1 is groter dan %2 KiB, dus geen optiebestand van Tonvista; het blijft zoals het is</source>
        <translation>The choices of Options are neither read nor kept: %1 is larger than %2 KiB, so it is no options file of Tonvista; it is left as it is</translation>
    </message>
</context>
<context>
    <name>tonvista::app::SoundStatus</name>
    <message>
        <source>Geen geluid: de SoundFont uit TONVISTA_SOUNDFONT is niet te lezen.</source>
        <translation>No sound: the SoundFont named in TONVISTA_SOUNDFONT cannot be read.</translation>
    </message>
    <message>
        <source>De omgevingsvariabele TONVISTA_SOUNDFONT noemt een SoundFont-bestand dat niet te lezen is. Noem een leesbaar .sf2-bestand, of maak de variabele leeg voor de SoundFont van het systeem.</source>
        <translation>The environment variable TONVISTA_SOUNDFONT names a SoundFont file that cannot be read. Name a readable .sf2 file, or leave the variable empty for the system&apos;s SoundFont.</translation>
    </message>
    <message>
        <source>Geen geluid: installeer het pakket fluid-soundfont-gm.</source>
        <translation>No sound: install the package fluid-soundfont-gm.</translation>
    </message>
    <message>
        <source>De ingebouwde synthesizer vond geen General MIDI-SoundFont: niet die van FluidSynth (synth.default-soundfont), niet /usr/share/sounds/sf2/FluidR3_GM.sf2 of TimGM6mb.sf2 en geen .sf2-bestand in /usr/share/soundfonts. Een ander bestand kan in de omgevingsvariabele TONVISTA_SOUNDFONT staan.</source>
        <translation>The embedded synthesizer found no General MIDI SoundFont: not FluidSynth&apos;s own (synth.default-soundfont), not /usr/share/sounds/sf2/FluidR3_GM.sf2 or TimGM6mb.sf2, and no .sf2 file in /usr/share/soundfonts. Another file can be named in the environment variable TONVISTA_SOUNDFONT.</translation>
    </message>
    <message>
        <source>Geen geluid: het geluidsstuurprogramma uit TONVISTA_AUDIO_DRIVER werkt niet.</source>
        <translation>No sound: the audio driver named in TONVISTA_AUDIO_DRIVER does not work.</translation>
    </message>
    <message>
        <source>De omgevingsvariabele TONVISTA_AUDIO_DRIVER noemt een FluidSynth-stuurprogramma dat niet bestaat of niet start (pulseaudio, alsa, jack, ...). Maak de variabele leeg om het standaardstuurprogramma te gebruiken.</source>
        <translation>The environment variable TONVISTA_AUDIO_DRIVER names a FluidSynth audio driver that does not exist or does not start (pulseaudio, alsa, jack, ...). Leave the variable empty to use the default driver.</translation>
    </message>
    <message>
        <source>Geen geluid: er draait geen geluidsserver. Start PulseAudio of PipeWire.</source>
        <translation>No sound: no sound server is running. Start PulseAudio or PipeWire.</translation>
    </message>
    <message>
        <source>De ingebouwde synthesizer kon geen geluidsuitvoer openen (geprobeerd: pulseaudio, alsa, jack). Start een geluidsserver (pakket pulseaudio of pipewire-pulse), of noem een FluidSynth-stuurprogramma in de omgevingsvariabele TONVISTA_AUDIO_DRIVER.</source>
        <translation>The embedded synthesizer could open no audio output (tried: pulseaudio, alsa, jack). Start a sound server (package pulseaudio or pipewire-pulse), or name a FluidSynth audio driver in the environment variable TONVISTA_AUDIO_DRIVER.</translation>
    </message>
    <message>
        <source>Geen geluid: de geluidsmodule ontbreekt of is beschadigd. Installeer Tonvista opnieuw.</source>
        <translation>No sound: the sound module is missing or damaged. Reinstall Tonvista.</translation>
    </message>
    <message>
        <source>Tonvista speelt zijn geluid met een module naast het programma (libtonvista-sound.so). Die ontbreekt, is afgebroken of hoort bij een andere versie, en wordt daarom niet geladen: installeer het pakket tonvista opnieuw.</source>
        <translation>Tonvista plays its sound through a module beside the program (libtonvista-sound.so). It is missing, cut short or of another version, so it is not loaded: reinstall the package tonvista.</translation>
    </message>
    <message>
        <source>Geen geluid: deze MIDI-uitvoer speelt nu niet. Kies een andere onder Opties &gt; MIDI-uitvoer.</source>
        <translation>No sound: this MIDI output does not play now. Choose another under Options &gt; MIDI output.</translation>
    </message>
    <message>
        <source>Geen geluid: de geluidsserver antwoordt niet. Herstart PulseAudio of PipeWire.</source>
        <translation>No sound: the sound server does not answer. Restart PulseAudio or PipeWire.</translation>
    </message>
    <message>
        <source>Geen geluid: de geluidsserver antwoordt niet meer; de volgende klik probeert het opnieuw.</source>
        <translation>No sound: the sound server stopped answering; the next click tries again.</translation>
    </message>
    <message>
        <source>De geluidsserver draait, maar de geluidsuitvoer van de ingebouwde synthesizer opende niet binnen vijf seconden. Herstart PulseAudio of PipeWire (systemctl --user restart pulseaudio of pipewire-pulse).</source>
        <translation>The sound server runs, but the embedded synthesizer&apos;s audio output did not open within five seconds. Restart PulseAudio or PipeWire (systemctl --user restart pulseaudio or pipewire-pulse).</translation>
    </message>
    <message>
        <source>De geluidsserver nam twee seconden lang geen geluid meer aan: hij is gestopt of staat stil. Start of herstart PulseAudio of PipeWire; de volgende klik opent de uitvoer opnieuw.</source>
        <translation>The sound server took no sound for two seconds: it has stopped or is frozen. Start or restart PulseAudio or PipeWire; the next click opens the output again.</translation>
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
        <source>0 is geen trap (° of o schrijft verminderd)</source>
        <translation>0 is no degree (° or o writes diminished)</translation>
    </message>
    <message>
        <source>een spatie hoort tussen haakjes</source>
        <translation>a space only between parentheses</translation>
    </message>
    <message>
        <source>alt verandert een dominant septiemakkoord, en alleen dat</source>
        <translation>alt alters a dominant seventh chord, and only alone</translation>
    </message>
    <message>
        <source>geen akkoord: er klinkt niets (in een progressie een rust)</source>
        <translation>no chord: nothing to sound (in a progression, a rest)</translation>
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
<context>
    <name>tonvista::app::TonvistaApplication</name>
    <message>
        <source>Er is een onbekende fout opgetreden.</source>
        <translation>An unknown error occurred.</translation>
    </message>
</context>
<context>
    <name>tonvista::app::ChordShortcuts</name>
    <message>
        <source>&amp;Akkoord</source>
        <translation>&amp;Chord</translation>
    </message>
    <message>
        <source>&amp;Grondtoon</source>
        <translation>&amp;Root</translation>
    </message>
    <message>
        <source>Grondtoon</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>&amp;Kruisen</source>
        <translation>&amp;Sharps</translation>
    </message>
    <message>
        <source>&amp;Mollen</source>
        <translation>&amp;Flats</translation>
    </message>
    <message>
        <source>&amp;Vorige omkering</source>
        <translation>&amp;Previous inversion</translation>
    </message>
    <message>
        <source>V&amp;olgende omkering</source>
        <translation>&amp;Next inversion</translation>
    </message>
    <message>
        <source>Akkoord aan&amp;slaan</source>
        <translation>S&amp;trike the chord</translation>
    </message>
    <message>
        <source>A&amp;rpeggio spelen</source>
        <translation>Play an &amp;arpeggio</translation>
    </message>
</context>
<context>
    <name>tonvista::app::ControlNames</name>
    <message>
        <source>Akkoordtonen</source>
        <translation>Chord tones</translation>
    </message>
    <message>
        <source>Klank:</source>
        <translation>Instrument:</translation>
    </message>
    <message>
        <source>Tonvista afsluiten</source>
        <translation>Quit Tonvista</translation>
    </message>
    <message>
        <source>Sluit Tonvista af</source>
        <translation>Ends the program</translation>
    </message>
</context>
<context>
    <name>tonvista::app::KeyboardView</name>
    <message>
        <source>Toetsenbord</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Geen toetsen verlicht</source>
        <translation>No keys lit</translation>
    </message>
    <message>
        <source>Verlichte toetsen: %1</source>
        <translation>Lit keys: %1</translation>
    </message>
</context>
<context>
    <name>tonvista::app::ProgressionAccess</name>
    <message>
        <source>Akkoorden</source>
        <translation>Chords</translation>
    </message>
    <message>
        <source>Speelwijze:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>Stopt het afspelen; de vensters blijven open</source>
        <translation>Stops playing; the windows stay open</translation>
    </message>
    <message>
        <source>Akkoord</source>
        <translation>Chord</translation>
    </message>
    <message>
        <source>Melding</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>tonvista::app::ProgressionErrorText</name>
    <message>
        <source>geen akkoordsymbool in de reeks</source>
        <translation>no chord symbol in the progression</translation>
    </message>
    <message>
        <source>%1: geen akkoord ervoor om aan te houden</source>
        <translation>%1: no chord before it to hold</translation>
    </message>
    <message>
        <source>%1: meer tellen dan de maat heeft</source>
        <translation>%1: more beats than the bar holds</translation>
    </message>
    <message>
        <source>|: binnen een herhaling: herhalingen nesten niet</source>
        <translation>|: inside a repeat: repeats do not nest</translation>
    </message>
    <message>
        <source>|: zonder zijn :|</source>
        <translation>|: without its :|</translation>
    </message>
    <message>
        <source>%1: een maat of herhaling klinkt 1 tot %2 keer</source>
        <translation>%1: a bar or a repeat plays 1 to %2 times</translation>
    </message>
    <message>
        <source>%1: geen maat of herhaling er vlak voor om te herhalen</source>
        <translation>%1: no bar or repeat just before it to play again</translation>
    </message>
    <message>
        <source>[: een sectienaam eindigt met ] op zijn regel</source>
        <translation>[: a section label ends with ] on its line</translation>
    </message>
    <message>
        <source>[]: een sectienaam heeft een naam nodig</source>
        <translation>[]: a section label needs a name</translation>
    </message>
    <message>
        <source>[%1]: geen maat na de sectienaam</source>
        <translation>[%1]: no bar after the section label</translation>
    </message>
    <message>
        <source>%1: een reeks heeft hoogstens %2 akkoorden</source>
        <translation>%1: a progression holds at most %2 chords</translation>
    </message>
    <message>
        <source>de reeks duurt langer dan een dag</source>
        <translation>the progression is longer than a day</translation>
    </message>
    <message>
        <source>een lege maat: % houdt het akkoord ervoor aan, N.C. is een rust</source>
        <translation>an empty bar: % holds the chord before, N.C. is a rest</translation>
    </message>
    <message>
        <source>%1: te kort om in dit tempo te klinken</source>
        <translation>%1: too short to sound at this tempo</translation>
    </message>
</context>
<context>
    <name>tonvista::app::HighContrastOption</name>
    <message>
        <source>&amp;Duidelijke toetsen</source>
        <translation>&amp;High-contrast keys</translation>
    </message>
    <message>
        <source>Verlichte toetsen in sterk afstekende kleuren, elk met een stip</source>
        <translation>Lit keys in strongly contrasting colours, each marked with a dot</translation>
    </message>
</context>
</TS>
