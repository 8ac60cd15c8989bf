// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads every chord alias of tonal over all 21 roots, and the lists of lead-sheet symbols and
// common spellings, with tonal, chord-symbol and Tonvista's reader. Where tonal and chord-symbol
// agree on a symbol's pitch classes and bass, Tonvista must agree too; the figures per list say
// how many symbols each reads and how often Tonvista agrees where both others do. Tonvista holds
// at most seven tones, one key a pitch, so a symbol beyond that is refused with that cause, and
// such a refusal is counted apart rather than as a disagreement.
//
//   node agreement.js READER LIST...   (READER: the symbolreader program; exits 1 on a disagreement)
'use strict';

const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
// The two libraries, or a skip (77) where install-peers could not install them (but in CI).
function peers() {
    try {
        return [require('tonal'), require('chord-symbol/lib/chord-symbol.js')];
    } catch (error) {
        if (process.env.CI === 'true') throw error;
        console.error(`agreement: tonal and chord-symbol are not installed (${error.code}); skipped`);
        process.exit(77);
    }
}
const [{ Chord, ChordType, Note }, { chordParserFactory }] = peers();

const parseChordSymbol = chordParserFactory();

// A reading: the pitch classes sounded, bass included, and the bass; null when unread.
function reading(notes, bass) {
    const pitches = new Set(notes.map(Note.chroma));
    pitches.add(Note.chroma(bass));
    if ([...pitches].some((pitch) => pitch === undefined || Number.isNaN(pitch))) return null;
    return [...pitches].sort((a, b) => a - b).join(',') + ' ' + Note.chroma(bass);
}

function tonalReading(symbol) {
    const chord = Chord.get(symbol);
    if (chord.empty || chord.notes.length === 0) return null;
    return reading(chord.notes, chord.bass || chord.tonic);
}

function chordSymbolReading(symbol) {
    const chord = parseChordSymbol(symbol);
    if (chord.error) return null;
    const { notes, rootNote, bassNote } = chord.normalized;
    return reading(notes, bassNote || rootNote);
}

// Each symbol's reading, or null with the refusal's text in `refusals`.
function tonvistaReadings(reader, symbols, refusals) {
    const output = execFileSync(reader, { input: symbols.join('\n') + '\n', maxBuffer: 1 << 26 });
    const lines = output.toString().split('\n');
    return symbols.map((_, i) => {
        if (!lines[i].startsWith('- ')) return lines[i];
        refusals[i] = lines[i].slice(2);
        return null;
    });
}

const limits = [': more than seven tones at ', ': two degrees fall on one key at '];

function readList(file) {
    return fs.readFileSync(file, 'utf8').split('\n').filter((line) => line && !line.startsWith('#'));
}

const roots = ['C', 'C#', 'Db', 'D', 'D#', 'Eb', 'E', 'E#', 'Fb', 'F', 'F#', 'Gb', 'G', 'G#',
    'Ab', 'A', 'A#', 'Bb', 'B', 'B#', 'Cb'];
const aliases = ChordType.all().flatMap((type) => type.aliases);

const [reader, ...listFiles] = process.argv.slice(2);
const lists = [['tonal aliases x 21 roots', roots.flatMap((root) => aliases.map((alias) => root + alias))]];
for (const file of listFiles) lists.push([path.basename(file, '.txt'), readList(file)]);

let faults = 0;
for (const [name, symbols] of lists) {
    const refusals = [];
    const ours = tonvistaReadings(reader, symbols, refusals);
    let read = 0, tonalRead = 0, peersAgree = 0, weAgree = 0, beyondLimits = 0;
    symbols.forEach((symbol, i) => {
        const tonal = tonalReading(symbol);
        const peer = chordSymbolReading(symbol);
        if (ours[i] !== null) ++read;
        if (tonal !== null) ++tonalRead;
        if (tonal === null || tonal !== peer) return;
        ++peersAgree;
        if (ours[i] === tonal) {
            ++weAgree;
        } else if (ours[i] === null && limits.some((limit) => refusals[i].includes(limit))) {
            ++beyondLimits;
        } else {
            ++faults;
            console.log(`${symbol}: tonal and chord-symbol read ${tonal}, Tonvista ${ours[i] ?? 'nothing'}`);
        }
    });
    const percent = (part, whole) => (whole === 0 ? '-' : (100 * part / whole).toFixed(1) + '%');
    console.log(`${name}: ${symbols.length} symbols, Tonvista reads ${read} (${percent(read, symbols.length)}), `
        + `tonal ${tonalRead}; tonal and chord-symbol agree on ${peersAgree}, `
        + `Tonvista with them on ${weAgree} (${percent(weAgree, peersAgree)}), `
        + `refuses ${beyondLimits} beyond its limits (seven tones, one key a pitch)`);
}
process.exit(faults === 0 ? 0 : 1);
