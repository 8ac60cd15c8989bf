// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The control functions of the sequencer-device model (libtonvista_seqdevice.so, loaded with
// LD_PRELOAD): what the tests ask of the model's own clients. A test finds them with dlsym, so that
// it also runs, without them, against the kernel's sequencer.
//
// The model's clients, all of the kernel's kind (pid -1), present from the start:
//   14 "Midi Through", port 0 "Midi Through Port-0": writable and readable;
//   20 "Model Keyboard", port 0 "Model Keyboard MIDI 1": readable, sends what the test plays on it;
//   21 "Model Keyboard 2", port 0 "Model Keyboard 2 MIDI 1": a second one;
//   24 "Model Synth", port 0 "Model Synth MIDI 1": writable; like the kernel's MIDI driver it hears
//      only while subscribed to, and records what it hears; port 1 "Model Synth MIDI 2" is marked
//      inactive.
// TONVISTA_SEQDEVICE_RECORD=FILE makes the model append one line per event the synth's ports hear
// ("on|off|control|subscribed|unsubscribed CHANNEL NUMBER VALUE TICK CLIENT:PORT"), for tests of
// other processes. TONVISTA_SEQDEVICE_SPEED=N runs the queues' clocks N times faster than real time
// (default 8). TONVISTA_SEQDEVICE=kernel leaves /dev/snd/seq to the kernel. TONVISTA_SEQDEVICE_TRACE=1
// prints the clients' ioctls, writes, reads and deliveries on stderr.

#ifdef __cplusplus
extern "C" {
#endif

enum TonvistaSeqDeviceRecordKind {
    TONVISTA_SEQDEVICE_NOTE_ON = 1,  // velocity 0 counts as a note off
    TONVISTA_SEQDEVICE_NOTE_OFF = 2,
    TONVISTA_SEQDEVICE_CONTROL = 3,
    TONVISTA_SEQDEVICE_SUBSCRIBED = 4,   // a sender subscribed to the port
    TONVISTA_SEQDEVICE_UNSUBSCRIBED = 5, // and ended its subscription
    TONVISTA_SEQDEVICE_OTHER = 6,
};

struct TonvistaSeqDeviceRecord {
    int kind;
    int channel;
    int number; // note or controller
    int value;  // velocity or controller value
    unsigned int tick;
    int port;          // the synth's port that heard it
    int senderClient;  // who sent it, or subscribed
    int senderPort;
};

// Waits up to `milliseconds` for the next event a synth port heard; 1 when one came, 0 otherwise.
int tonvista_seqdevice_next_record(struct TonvistaSeqDeviceRecord* record, int milliseconds);
// Adds a writable port to the synth client; its number, or -1.
int tonvista_seqdevice_add_synth_port(const char* name);
// Deletes a port of the synth client, as when its device goes; 0 on success.
int tonvista_seqdevice_remove_synth_port(int port);
// Sends from keyboard 0 or 1 to its subscribers at once: a note on (velocity 0 plays as note off)
// or, with `controller` >= 0, a controller; 0 on success.
int tonvista_seqdevice_keyboard_note(int keyboard, int channel, int note, int velocity);
int tonvista_seqdevice_keyboard_control(int keyboard, int channel, int controller, int value);
// Unplugs keyboard 0 or 1 (its client leaves) and plugs it in again (the client returns).
void tonvista_seqdevice_keyboard_unplug(int keyboard);
void tonvista_seqdevice_keyboard_plug(int keyboard);
// The queues' clocks run `speed` times faster than real time from now on.
void tonvista_seqdevice_set_speed(double speed);
// Sets the output pool size of every client opened from now on (the kernel's default: 500).
void tonvista_seqdevice_set_output_pool(int cells);
// Sets the input pool size of every client opened from now on (the kernel's default: 200).
void tonvista_seqdevice_set_input_pool(int cells);

#ifdef __cplusplus
}
#endif
