// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progression/progressionerrortext.h"

#include "app/widgets/symbolfield.h"

#include <QCoreApplication>

namespace tonvista::app {

namespace {

// Picks one sentence for an error that reading a progression gave. The kind of problem selects the
// text, which the helper here looks up in a single translation context, and the error's symbol or
// the reader's own limits are filled in where the sentence has room for them. An unreadable symbol
// is left to the symbol field's wording, and a kind without a case falls back to the message that
// the error carries.
QString tr(const char* text) { return QCoreApplication::translate("tonvista::app::ProgressionErrorText", text); }

} // namespace

QString progressionErrorText(const chords::ProgressionError& error)
{
    using chords::ProgressionProblem;
    const QString symbol = QString::fromStdString(error.symbol);
    switch (error.problem) {
    case ProgressionProblem::NoChord: return tr("geen akkoordsymbool in de reeks");
    // The % is followed by a blank, not a digit, and no arg() is called on this text, so it is
    // shown as it stands.
    case ProgressionProblem::EmptyBar: return tr("een lege maat: % houdt het akkoord ervoor aan, N.C. is een rust");
    case ProgressionProblem::NothingToHold: return tr("%1: geen akkoord ervoor om aan te houden").arg(symbol);
    case ProgressionProblem::TooManyChords:
        // Each arg() fills the lowest-numbered marker left, so the symbol takes %1 and the limit
        // %2; swapping the calls would swap them in the sentence.
        return tr("%1: een reeks heeft hoogstens %2 akkoorden").arg(symbol).arg(chords::kMaxProgressionChords);
    case ProgressionProblem::UnreadableSymbol: return SymbolField::errorText(error.symbol, error.symbolError);
    case ProgressionProblem::TooLong: return tr("de reeks duurt langer dan een dag");
    case ProgressionProblem::TooShort: return tr("%1: te kort om in dit tempo te klinken").arg(symbol);
    case ProgressionProblem::BarTooFull: return tr("%1: meer tellen dan de maat heeft").arg(symbol);
    case ProgressionProblem::NestedRepeat: return tr("|: binnen een herhaling: herhalingen nesten niet");
    case ProgressionProblem::UnclosedRepeat: return tr("|: zonder zijn :|");
    case ProgressionProblem::BadRepeatCount:
        return tr("%1: een maat of herhaling klinkt 1 tot %2 keer").arg(symbol).arg(chords::kMaxRepeatCount);
    case ProgressionProblem::CountWithoutBar:
        return tr("%1: geen maat of herhaling er vlak voor om te herhalen").arg(symbol);
    case ProgressionProblem::UnclosedSection: return tr("[: een sectienaam eindigt met ] op zijn regel");
    case ProgressionProblem::EmptySection: return tr("[]: een sectienaam heeft een naam nodig");
    case ProgressionProblem::SectionWithoutBar: return tr("[%1]: geen maat na de sectienaam").arg(symbol);
    }
    // With no default label above, a compiler can warn about an enumerator that has no case.
    return QString::fromStdString(error.message);
}

} // namespace tonvista::app
