// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tonvista::midigen {

/// The sounds of the tone generator: members 0 to 127 are the General MIDI
/// programs in program order, members 128 to 174 the General MIDI percussion
/// sounds in key order (member n is percussion key n - 93, keys 35 to 81).
enum TMGInstrument : std::uint8_t {
    // No member has an explicit value, so position alone sets its number: inserting, removing or
    // moving one changes the sound of the members after it. The number that ends each row is the
    // ordinal of the row's first member, so mgElectricPiano1 is 4 and mgClavinet is 7. Programs
    // count from 0 here, as they do in the data byte of a program change.
    mgAcousticGrandPiano, mgBrightAcousticPiano, mgElectricGrandPiano, mgHonkyTonkPiano, // 0
    mgElectricPiano1, mgElectricPiano2, mgHarpsichord, mgClavinet, // 4
    mgCelesta, mgGlockenspiel, mgMusicBox, mgVibraphone, // 8
    mgMarimba, mgXylophone, mgTubularBells, mgDulcimer, // 12
    mgDrawbarOrgan, mgPercussiveOrgan, mgRockOrgan, mgChurchOrgan, // 16
    mgReedOrgan, mgAccordion, mgHarmonica, mgTangoAccordion, // 20
    mgAcousticNylonGuitar, mgAcousticSteelGuitar, mgJazzElectricGuitar, mgCleanElectricGuitar, // 24
    mgMutedElectricGuitar, mgOverdrivenGuitar, mgDistortionGuitar, mgGuitarHarmonics, // 28
    mgAcousticBass, mgFingeredElectricBass, mgPickedElectricBass, mgFretlessBass, // 32
    mgSlapBass1, mgSlapBass2, mgSynthBass1, mgSynthBass2, // 36
    mgViolin, mgViola, mgCello, mgContrabass, // 40
    mgTremoloStrings, mgPizzicatoStrings, mgOrchestralHarp, mgTimpani, // 44
    mgStringEnsemble1, mgStringEnsemble2, mgSynthStrings1, mgSynthStrings2, // 48
    mgChoirAahs, mgVoiceOohs, mgSynthVoice, mgOrchestraHit, // 52
    mgTrumpet, mgTrombone, mgTuba, mgMutedTrumpet, // 56
    mgFrenchHorn, mgBrassSection, mgSynthBrass1, mgSynthBrass2, // 60
    mgSopranoSax, mgAltoSax, mgTenorSax, mgBaritoneSax, // 64
    mgOboe, mgEnglishHorn, mgBassoon, mgClarinet, // 68
    mgPiccolo, mgFlute, mgRecorder, mgPanFlute, // 72
    mgBlownBottle, mgShakuhachi, mgWhistle, mgOcarina, // 76
    mgSquareLead, mgSawtoothLead, mgCalliopeLead, mgChiffLead, // 80
    mgCharangLead, mgVoiceLead, mgFifthsLead, mgBassandLead, // 84
    mgNewAgePad, mgWarmPad, mgPolySynthPad, mgChoirPad, // 88
    mgBowedPad, mgMetallicPad, mgHaloPad, mgSweepPad, // 92
    mgSynthFXRain, mgSynthFXSoundtrack, mgSynthFXCrystal, mgSynthFXAtmosphere, // 96
    mgSynthFXBrightness, mgSynthFXGoblins, mgSynthFXEchoes, mgSynthFXSciFi, // 100
    mgSitar, mgBanjo, mgShamisen, mgKoto, // 104
    mgKalimba, mgBagpipe, mgFiddle, mgShanai, // 108
    mgTinkleBell, mgAgogo, mgSteelDrums, mgWoodblock, // 112
    mgTaikoDrum, mgMelodicTom, mgSynthDrum, mgReverseCymbal, // 116
    mgGuitarFretNoise, mgBreathNoise, mgSeashore, mgBirdTweet, // 120
    mgTelephoneRing, mgHelicopter, mgApplause, mgGunshot, // 124
    // From here on an ordinal no longer fits the 0 to 127 of a program number and has to be turned
    // into a key: mgAcousticSnare is 131, and 131 - 93 gives key 38.
    mgAcousticBassDrum, mgBassDrum1, mgSideStick, mgAcousticSnare, // 128
    mgHandClap, mgElectricSnare, mgLowFloorTom, mgClosedHiHat, // 132
    mgHighFloorTom, mgPedalHiHat, mgLowTom, mgOpenHiHat, // 136
    mgLowMidTom, mgHiMidTom, mgCrashCymbal1, mgHighTom, // 140
    mgRideCymbal1, mgChineseCymbal, mgRideBell, mgTambourine, // 144
    mgSplashCymbal, mgCowbell, mgCrashCymbal2, mgVibraslap, // 148
    mgRideCymbal2, mgHiBongo, mgLowBongo, mgMuteHiConga, // 152
    mgOpenHiConga, mgLowConga, mgHighTimbale, mgLowTimbale, // 156
    mgHighAgogo, mgLowAgogo, mgCabasa, mgMaracas, // 160
    mgShortWhistle, mgLongWhistle, mgShortGuiro, mgLongGuiro, // 164
    mgClaves, mgHiWoodBlock, mgLowWoodBlock, mgMuteCuica, // 168
    // A row of three, 172 to 174, for keys 79 to 81. kInstrumentRange ends at mgOpenTriangle, so a
    // member added after it could not be stored through writeLimited until that range is extended
    // too.
    mgOpenCuica, mgMuteTriangle, mgOpenTriangle, // 172
};

// 128 programs and 47 percussion sounds; the ordinals therefore run from 0 to 174, which fits the
// enumeration's eight bits.
inline constexpr int kInstrumentCount = 175;
/// The first percussion member; it and the members after it play on channel 9.
inline constexpr TMGInstrument kFirstPercussionInstrument = mgAcousticBassDrum;
/// Percussion member n sounds General MIDI percussion key n - kPercussionKeyOffset.
inline constexpr int kPercussionKeyOffset = 93;

// Pins both ends of the percussion block, so one member too many or too few in either block stops
// the build. Two members swapped inside a block still pass.
static_assert(mgGunshot == 127 && mgAcousticBassDrum == 128 && mgOpenTriangle == 174);
// Keeps the count, written as a plain number, in step with the last member: 174 + 1 is 175.
static_assert(mgOpenTriangle + 1 == kInstrumentCount);
// Checks the offset at the first percussion member, 128 - 93 = 35; the next line does the same at
// the last one, 174 - 93 = 81.
static_assert(mgAcousticBassDrum - kPercussionKeyOffset == 35);
static_assert(mgOpenTriangle - kPercussionKeyOffset == 81);

} // namespace tonvista::midigen
