<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_GB">
<context>
    <name>AlsaSequencer</name>
    <message>
        <source>you may not use /dev/snd/seq: add your user to the group &quot;audio&quot; and log in again</source>
        <translation>u mag /dev/snd/seq niet gebruiken: voeg uw gebruiker toe aan de groep &quot;audio&quot; en meld u opnieuw aan</translation>
    </message>
    <message>
        <source>all its clients are taken: close a program that uses MIDI and try again</source>
        <translation>al zijn clients zijn bezet: sluit een programma dat MIDI gebruikt en probeer het opnieuw</translation>
    </message>
    <message>
        <source>load the kernel module snd-seq (/dev/snd/seq)</source>
        <translation>laad de kernelmodule snd-seq (/dev/snd/seq)</translation>
    </message>
    <message>
        <source>play on the embedded synthesizer, device -1</source>
        <translation>speel op de ingebouwde synthesizer, apparaat -1</translation>
    </message>
    <message>
        <source>%1, or %2</source>
        <translation>%1, of %2</translation>
    </message>
    <message>
        <source>The ALSA sequencer cannot be opened (%1).</source>
        <translation>De ALSA-sequencer kan niet worden geopend (%1).</translation>
    </message>
    <message>
        <source>The ALSA sequencer cannot be opened (%1): %2.</source>
        <translation>De ALSA-sequencer kan niet worden geopend (%1): %2.</translation>
    </message>
</context>
</TS>
