// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands/playcommand.h"

#include "cli/frame/commandline.h"
#include "cli/frame/fileoptions.h"
#include "cli/commands/devicescommand.h"
#include "cli/commands/playcommandline.h"
#include "cli/commands/playrenderedpiece.h"
#include "cli/commands/propsoptions.h"
#include "midigen/stream/default/sounddevices.h"
#include "utils/fileoutput.h"
#include "midigen/stream/files/standardmidifile.h"
#include "utils/temporaryfiles.h"
#include "midigen/stream/midioutputs.h"
#include "midigen/tmidigen.h"
#include "process/stopsignals.h"
#include "utils/reasontext.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace tonvista::cli {

namespace {

using midigen::TMidiGen;

// Plays a piece on a MIDI output device or writes it to WAV and MIDI files, and gives back the
// command's exit code. Two entry points, one reading a full play command line and one handed a
// rendered piece with just the output options, meet in playOrWrite, which chooses between files
// and live play. The caller's alsoCommitted outputs travel down both paths: they are committed
// together with the piece's files, or just before live play starts. Errors are reported through
// the CliContext where they are found, so the functions above pass the exit code on without a
// second message.
QString help()
{
    return QStringLiteral(
               "Usage: tonvista-cli play [PROPS] [--device N] [--wav FILE] [--mid FILE]\n"
               "                         (PLAYSTRING | --note N)\n"
               "\n"
               "Plays a piece, or one note, as the tone generator plays it, and waits\n"
               "until it has ended. Ctrl+C stops it with its notes silenced.\n"
               "\n"
               "PLAYSTRING   a play string as for parse; \"-\" reads it from standard input\n"
               "--note N     one note as PlayNote plays it (N is limited to 0..127)\n"
               "--device N   the MIDI output device, by number or by name as\n"
               "             tonvista-cli devices lists them (default -1, the embedded\n"
               "             synthesizer)\n"
               "--wav FILE   render to a WAV file instead (16-bit, 44,100 Hz, stereo):\n"
               "             every pass that --loops asks for, then one second to ring\n"
               "             out; faster than real time, no sound device needed\n"
               "--mid FILE   write a Standard MIDI File of one pass instead (format 0,\n"
               "             50 ticks per quarter note at 500,000 us per quarter note)\n"
               "\n"
               "--wav and --mid may be given together; then nothing is played live,\n"
               "and --device, which chooses where to play, is refused with either.\n"
               "\n"
               "A piece longer than one stream buffer (5,461 events, 65,535 bytes: what\n"
               "one live request of the tone generator plays) is played whole, buffer\n"
               "after buffer, and --wav and --mid write it whole.\n"
               "\n"
               "Files are written whole or not at all: each goes to a temporary file\n"
               "first, and the old files are replaced only when all are complete;\n"
               "Ctrl+C or kill on the way leaves them as they were. Two options may not\n"
               "name one file, and \"-\" is refused (give ./- for a file of that name).\n"
               "A device or FIFO (/dev/null, a named pipe) is written in place. A FIFO\n"
               "that no program reads from blocks the command until one does, as it\n"
               "blocks a shell's redirection: start the reader first.\n"
               "\n")
        + PropsOptions::help()
        + QStringLiteral("  -h, --help      Show this help.\n");
}

// A device by its number, or a port by its name.
std::optional<int> findDevice(const QString& text, midigen::MidiOutputs& system)
{
    // A number is tried before a name, so a port called "3" cannot be chosen by that name: the
    // text means device 3. The bounds are those of a 32-bit integer, so the cast loses nothing;
    // whether such a device exists is left to SetDevice.
    if (const auto number = parseInteger(text, std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max()))
        return static_cast<int>(*number);
    // One listing: the number found names the same port when it is opened.
    const qsizetype number = system.outputDeviceNames().indexOf(text);
    // indexOf gives -1 for an unknown name, and -1 is itself a valid device number, the embedded
    // synthesizer. Without this test a mistyped port name would quietly play there.
    if (number >= 0)
        return static_cast<int>(number);
    return std::nullopt;
}

bool hasNotes(const midigen::RenderedPiece& piece)
{
    // Instrument changes do not count, and a piece without events gives false.
    return std::any_of(piece.events.begin(), piece.events.end(),
                       [](const midigen::NoteEvent& event) { return event.kind == midigen::kNoteOnKind; });
}

int unknownDevice(const QString& text, const CliContext& context)
{
    // Both texts go into one arg call, which fills the two places at once; with chained calls a
    // "%2" inside the user's text would be taken for a place to fill.
    return context.usageError(QStringLiteral("there is no MIDI output device \"%1\"; accepted: %2")
                                  .arg(text, outputDeviceSummary(outputDevices(midigen::MidiOutputs::instance()))));
}

// Both files, or neither: each is written to a temporary file, and the old files are replaced only
// when both are complete, together with the caller's outputs. A signal on the way removes the
// temporary files.
int writeFiles(const QString& wavPath, const QString& midPath, const midigen::MidiGenProperties& properties,
               const midigen::RenderedPiece& piece, std::span<utils::FileOutput* const> alsoCommitted,
               const CliContext& context)
{
    // Declared before the outputs, so it is destroyed after them and covers their whole lifetime,
    // early returns included.
    const utils::SignalsRemoveTemporaryFiles signalsRemoveTemporaryFiles;
    std::optional<utils::FileOutput> mid;
    std::optional<utils::FileOutput> wav;
    // The list borrows its pointers: the caller's outputs must stay alive until commitAll has
    // returned.
    std::vector<utils::FileOutput*> outputs(alsoCommitted.begin(), alsoCommitted.end());
    // The pairs hold pointers, so the one loop body fills mid and wav themselves. Both files are
    // begun before either is written, so a WAV path that cannot be begun is reported before any
    // content is made.
    for (auto [path, output] : {std::pair{&midPath, &mid}, std::pair{&wavPath, &wav}}) {
        if (path->isNull())
            continue;
        utils::Result<utils::FileOutput> begun = utils::FileOutput::begin(*path);
        if (!begun)
            return context.failure(utils::writeError(*path, begun.reason()));
        // The output is moved to its final place in the optional first, and its address taken
        // there; an address of the local result would dangle after this pass of the loop.
        outputs.push_back(&output->emplace(std::move(begun).value()));
    }
    // The loop count is not handed on here: the MIDI file holds one pass of the stream, whatever
    // --loops says.
    if (mid) {
        if (const utils::Status written = mid->write(midigen::standardMidiFile(piece.stream.bytes())); !written)
            return context.failure(utils::writeError(midPath, written.reason()));
    }
    if (wav) {
        // The render repeats the stream loops times. A count of 0 means without end, and
        // readFileTargets has refused that for --wav before this point.
        const utils::Status written =
            midigen::SoundDevices::instance().renderWav(*wav, piece.stream.bytes(), properties.loops);
        if (!written)
            return context.failure(written.reason());
    }
    // Reached when every write has succeeded; each failure above returns before anything is put in
    // place, so the caller's outputs are held back as well.
    if (const utils::Status committed = utils::commitAll(outputs); !committed)
        return context.failure(committed.reason());
    return kExitOk;
}

int playLive(TMidiGen& midiGen, midigen::RenderedPiece piece, const CliContext& context)
{
    midigen::MidiOutputs& system = midigen::MidiOutputs::instance();
    // The synthesizer loads and opens its audio output, a bounded wait, before the signals are
    // taken: a signal meanwhile ends the program at once, as it would without the tool.
    if (midiGen.deviceId() == midigen::kEmbeddedSynthesizer)
        system.waitUntilLoaded();
    process::StopSignals stopSignals; // the wait below stops the stream
    // The piece is given away here, so nothing below may read it; the rest of the function asks
    // midiGen and the device instead.
    if (!midiGen.PlayPiece(std::move(piece))) {
        QString why;
        // The device's own reason is the more useful message, but a device can be available and
        // still refuse the stream; then the general message with the device number is used.
        if (!midiGen.MidiAvailable())
            why = utils::reasonText(system.availability(midiGen.deviceId()).reason());
        if (why.isEmpty())
            why = QStringLiteral("the MIDI output device %1 could not play the stream").arg(midiGen.deviceId());
        return context.failure(why);
    }
    // Stop does nothing until the stream has played its first event, so a signal that came
    // before (while the stream was opening, say) stops it once it has.
    bool stopped = false;
    // WaitForMoreEvents lets the thread sleep until an event arrives, so the loop does not spin
    // while the piece plays.
    while (midiGen.IsPlaying()) {
        // The flag keeps Stop to a single call. The loop then goes on until IsPlaying turns false,
        // so the function does not return while the stream is still ending. A signal caught before
        // readyForRequest holds is not lost: the condition is tried again on the next pass.
        if (!stopped && stopSignals.caught() != 0 && midiGen.readyForRequest()) {
            midiGen.Stop();
            stopped = true;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Placed after the wait, so a caught signal is acted on when the stream has ended, and before
    // the device check, so that an interrupted piece is dealt with as a signal first.
    stopSignals.endAsSignalled();
    // A device that can no longer play has ended the piece early (a sound server that died, say).
    if (const utils::Status playing = system.availability(midiGen.deviceId()); !playing)
        return context.failure(playing.reason());
    return kExitOk;
}

// The options of play beyond the piece's own: where it plays live, or the files it is written to.
struct PlayOptions {
    QCommandLineOption device{QStringLiteral("device"), QStringLiteral("Output device."), QStringLiteral("N")};
    QCommandLineOption wav{QStringLiteral("wav"), QStringLiteral("WAV file."), QStringLiteral("FILE")};
    QCommandLineOption mid{QStringLiteral("mid"), QStringLiteral("MIDI file."), QStringLiteral("FILE")};
};

// The files --wav and --mid name, null where not asked for.
struct FileTargets {
    QString wavPath;
    QString midPath;
    // A null path stands for an option that was not given; readFileTargets assigns a path just for
    // options that are set.
    [[nodiscard]] bool any() const { return !wavPath.isNull() || !midPath.isNull(); }
};

// Reads the paths, then checks them together, then looks for options that contradict each other.
// With several mistakes on one command line, this order decides which is reported. Nothing is
// opened or created here.
utils::Result<FileTargets, ExitCode> readFileTargets(const QCommandLineParser& parser, const PlayOptions& options,
                                                     const midigen::MidiGenProperties& properties,
                                                     const CliContext& context)
{
    FileTargets targets;
    std::vector<FileOption> files;
    // Each option is paired with a pointer to its own path in targets, so the same steps serve
    // both files.
    for (const auto& [option, path] :
         {std::pair{&options.wav, &targets.wavPath}, std::pair{&options.mid, &targets.midPath}}) {
        if (!parser.isSet(*option))
            continue;
        *path = parser.value(*option);
        // The option's name goes along with its path, and both files are checked in one list,
        // since a clash such as "--wav x --mid x" shows only when they are seen together.
        files.push_back({option->names().constFirst(), *path});
    }
    if (const auto checked = checkFileOptions(files, context); !checked)
        return utils::Failure{checked.reason()};
    if (targets.any() && parser.isSet(options.device))
        return endWith(context.usageError(
            QStringLiteral("--device chooses where to play live; --wav and --mid write files instead (see --help)")));
    // Only the WAV file depends on the loop count, so "--loops 0 --mid FILE" passes and writes its
    // one pass, while "--loops 0 --wav FILE" is refused.
    if (!targets.wavPath.isNull() && properties.loops == 0)
        return endWith(context.usageError(
            QStringLiteral("--wav cannot render --loops 0, which repeats without end; give the number of passes")));
    return targets;
}

int writePieceFiles(const FileTargets& targets, const midigen::MidiGenProperties& properties,
                    const midigen::RenderedPiece& piece, std::span<utils::FileOutput* const> alsoCommitted,
                    const CliContext& context)
{
    // Tested before hasNotes, which would also be false for an empty piece, so that each case gets
    // its own message. Both tests come before any file is begun.
    if (piece.events.empty())
        return context.failure(QStringLiteral("the play string gives no events"));
    // Instrument changes alone would make a file of silence that looks like a rendered piece.
    if (!hasNotes(piece))
        return context.failure(QStringLiteral("the play string gives no notes, so no file is written"));
    return writeFiles(targets.wavPath, targets.midPath, properties, piece, alsoCommitted, context);
}

int playOnDevice(const QCommandLineParser& parser, const PlayOptions& options,
                 const midigen::MidiGenProperties& properties, midigen::RenderedPiece piece,
                 std::span<utils::FileOutput* const> alsoCommitted, const CliContext& context)
{
    TMidiGen midiGen;
    // Set before a device is chosen, so that --device has the last word.
    midiGen.setProperties(properties);
    if (parser.isSet(options.device)) {
        const QString text = parser.value(options.device);
        const std::optional<int> device = findDevice(text, midigen::MidiOutputs::instance());
        // The short circuit keeps the empty optional from being read. A name that matches no port
        // and a number that SetDevice refuses end in the same message.
        if (!device || !midiGen.SetDevice(*device))
            return unknownDevice(text, context);
    }
    if (piece.events.empty())
        return context.failure(QStringLiteral("the play string gives no events"));
    // The last step before sound: a wrong device or an empty piece has returned by now and left
    // the caller's files as they were. If the commit fails, nothing is played; if playing fails
    // afterwards, the files are already in place.
    if (const utils::Status committed = utils::commitAll(alsoCommitted); !committed)
        return context.failure(committed.reason());
    return playLive(midiGen, std::move(piece), context);
}

int playOrWrite(const QCommandLineParser& parser, const PlayOptions& options,
                const midigen::MidiGenProperties& properties, midigen::RenderedPiece piece,
                std::span<utils::FileOutput* const> alsoCommitted, const CliContext& context)
{
    // Read even for live play, since this is also where contradictory options are refused.
    const utils::Result<FileTargets, ExitCode> targets = readFileTargets(parser, options, properties, context);
    if (!targets)
        return targets.reason().code;
    if (targets->any())
        return writePieceFiles(*targets, properties, piece, alsoCommitted, context);
    // The live path takes the piece over; the file path above just reads it, so the move belongs
    // here and not before the choice.
    return playOnDevice(parser, options, properties, std::move(piece), alsoCommitted, context);
}

} // namespace

int playRenderedPiece(const QStringList& arguments, const midigen::MidiGenProperties& properties,
                      midigen::RenderedPiece piece, std::span<utils::FileOutput* const> alsoCommitted,
                      const CliContext& context)
{
    QCommandLineParser parser;
    const PlayOptions options;
    parser.addOptions({options.device, options.wav, options.mid});
    // QCommandLineParser takes the first entry for the program's name and skips it. Without "play"
    // in front, the first real option would be lost.
    if (!parser.parse(QStringList{QStringLiteral("play")} + arguments))
        return context.usageError(parser.errorText());
    return playOrWrite(parser, options, properties, std::move(piece), alsoCommitted, context);
}

int runPlayCommand(const QStringList& arguments, const CliContext& context)
{
    // The empty span picks the longer overload and means that no outputs of a caller wait to be
    // committed.
    return runPlayCommand(arguments, context, {});
}

int runPlayCommand(const QStringList& arguments, const CliContext& context,
                   std::span<utils::FileOutput* const> alsoCommitted)
{
    // The true adds --note to the command line, which makes the play string optional.
    PlayCommandLine commandLine(QStringLiteral("play"), true);
    const PlayOptions options;
    // Added before parse is called, because the parser rejects options it has not been told of.
    commandLine.parser().addOptions({options.device, options.wav, options.mid});
    const utils::Result<PlayArguments, ExitCode> parsed = commandLine.parse(arguments, help(), context);
    if (!parsed)
        return parsed.reason().code;
    // Binds references into parsed, so parsed has to outlive their use in the call below.
    const auto& [properties, request] = *parsed;
    // Rendered before any device is touched: a piece without events never opens one. Whole, so that
    // a file is as long as the piece, and live play queues what is longer than one buffer.
    return playOrWrite(commandLine.parser(), options, properties,
                       renderPlayRequest(request, properties, midigen::StreamLimit::WholePiece), alsoCommitted,
                       context);
}

} // namespace tonvista::cli
