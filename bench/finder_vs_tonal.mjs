// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The chord finder beside tonal's Chord.detect on random pitch sets: how often our first answer
// has tonal's root where both name the set, and how often one of our answers spells its bass
// unlike its own tones (Fm/G# over F Ab C).
//
//   node bench/finder_vs_tonal.mjs TONVISTA_CLI [SETS] [SEED] [-- FIND_OPTIONS...]
//
// tonal is imported from the node_modules of the current directory or above, so run it from a
// folder where `npm install tonal` was done, for example:
//   mkdir -p /tmp/tonal && (cd /tmp/tonal && npm install tonal@6) &&
//   (cd /tmp/tonal && node "$OLDPWD/bench/finder_vs_tonal.mjs" "$OLDPWD/build/cli/tonvista-cli" 2000)
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { join } from 'node:path';

const require = createRequire(join(process.cwd(), 'index.js'));
const { Chord, Note } = require('tonal');

const args = process.argv.slice(2);
const dashes = args.indexOf('--');
const options = dashes >= 0 ? args.slice(dashes + 1) : [];
const [cli, setsText = '2000', seedText = '24'] = dashes >= 0 ? args.slice(0, dashes) : args;
if (!cli) {
    console.error('usage: node finder_vs_tonal.mjs TONVISTA_CLI [SETS] [SEED] [-- FIND_OPTIONS...]');
    process.exit(2);
}

// A small deterministic generator (mulberry32), so that a figure can be measured again.
let state = Number(seedText) >>> 0;
function random() {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}

const sharpNames = ['C', 'C#', 'D', 'D#', 'E', 'F', 'F#', 'G', 'G#', 'A', 'A#', 'B'];

// Three to six different pitch classes, each as one MIDI note from C3 to B5.
function randomSet() {
    const count = 3 + Math.floor(random() * 4);
    const notes = new Map();
    while (notes.size < count) {
        const note = 48 + Math.floor(random() * 36);
        if (!notes.has(note % 12))
            notes.set(note % 12, note);
    }
    return [...notes.values()].sort((a, b) => a - b);
}

let bothName = 0;
let sameRoot = 0;
let answers = 0;
let bassUnlikeTones = 0;
let setsWithAnswers = 0;
const sets = Number(setsText);
for (let i = 0; i < sets; ++i) {
    const notes = randomSet();
    let ours = [];
    try {
        ours = JSON.parse(execFileSync(cli, ['find', ...options, ...notes.map(String)], { encoding: 'utf8' }));
    } catch (error) {
        if (error.status !== 1)
            throw error;
    }
    for (const answer of ours) {
        ++answers;
        if (answer.bass !== answer.tones[answer.inversion])
            ++bassUnlikeTones;
    }
    if (ours.length > 0)
        ++setsWithAnswers;
    // tonal reads the first note as the bass.
    const theirs = Chord.detect(notes.map((note) => sharpNames[note % 12]));
    if (ours.length === 0 || theirs.length === 0)
        continue;
    ++bothName;
    const tonic = Chord.get(theirs[0]).tonic;
    if (tonic !== null && Note.chroma(tonic) === Note.chroma(ours[0].root))
        ++sameRoot;
}

const percent = (part, whole) => (whole === 0 ? 'n/a' : `${((100 * part) / whole).toFixed(1)}%`);
console.log(`sets: ${sets}, named by Tonvista: ${setsWithAnswers}, named by both: ${bothName}`);
console.log(`first answer has tonal's root: ${sameRoot}/${bothName} = ${percent(sameRoot, bothName)}`);
console.log(`answers spelling the bass unlike their tones: ${bassUnlikeTones}/${answers} = ${percent(bassUnlikeTones, answers)}`);
