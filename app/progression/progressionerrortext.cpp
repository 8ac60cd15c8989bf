// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progression/progressionerrortext.h"

#include "app/widgets/symbolfield.h"

#include <QCoreApplication>

namespace tonvista::app {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("tonvista::app::ProgressionErrorText", text); }

} // namespace

QString progressionErrorText(const chords::ProgressionError& error)
{
    using chords::ProgressionProblem;
    const QString symbol = QString::fromStdString(error.symbol);
    switch (error.problem) {
    case ProgressionProblem::NoChord: return tr("geen akkoordsymbool in de reeks");
    case ProgressionProblem::EmptyBar: return tr("een lege maat: % houdt het akkoord ervoor aan, N.C. is een rust");
    case ProgressionProblem::NothingToHold: return tr("%: geen akkoord ervoor om aan te houden");
    case ProgressionProblem::TooManyChords:
        return tr("%1: een reeks heeft hoogstens %2 akkoorden").arg(symbol).arg(chords::kMaxProgressionChords);
    case ProgressionProblem::UnreadableSymbol: return SymbolField::errorText(error.symbol, error.symbolError);
    case ProgressionProblem::TooLong: return tr("de reeks duurt langer dan een dag");
    case ProgressionProblem::TooShort: return tr("%1: te kort om in dit tempo te klinken").arg(symbol);
    }
    return QString::fromStdString(error.message);
}

} // namespace tonvista::app
