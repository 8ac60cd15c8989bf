// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/symbolfield.h"

#include "app/widgets/accessibleroles.h"
#include "dialogs/layoutfonts.h"

#include <QAccessible>

#include <QLabel>
#include <QLineEdit>

namespace tonvista::app {

namespace {

// Under the keyboard left of the chord name; the error right of the name, before the play
// commands' group box.
constexpr QRect kFieldPlace(14, 230, 176, 29);
// 400 + 185 ends the place at x 585. It centres on y 244 (226 + 36 / 2), level with the field's
// middle (230 + 29 / 2), so move the two together.
constexpr QRect kErrorPlace(400, 226, 185, 36);
constexpr int kFieldFontPixels = 18; // as the tones field
constexpr int kErrorFontPixels = 12;

// A view need not end in a NUL, so the length is passed along; without it a view of part of a
// string would be read past its end.
QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

// `degree` is worked into the text for three problems only: AlteredTwice, AlreadyInChord and
// NothingToLeaveOut. The other cases ignore it.
QString SymbolField::problemText(chords::SymbolProblem problem, int degree)
{
    using chords::SymbolProblem;
    // There is no default case, so a compiler that checks switches over enumerations can point out
    // a new problem without a text. The return after the switch serves values outside the listed
    // ones.
    switch (problem) {
    case SymbolProblem::NoRoot: return tr("geen grondtoon A tot G");
    case SymbolProblem::NoSuchExtension: return tr("onbekende uitbreiding");
    case SymbolProblem::AlteredTwice: return tr("trap %1 is twee keer veranderd").arg(degree);
    case SymbolProblem::CannotRead: return tr("onleesbaar");
    case SymbolProblem::AddNeedsDegree: return tr("add zonder trap");
    case SymbolProblem::NoSuchAddition: return tr("onbekende trap om toe te voegen");
    case SymbolProblem::AlreadyInChord: return tr("trap %1 zit al in het akkoord").arg(degree);
    case SymbolProblem::NothingToLeaveOut: return tr("geen trap %1 om weg te laten").arg(degree);
    case SymbolProblem::NoSuchOmission: return tr("onbekende trap om weg te laten");
    case SymbolProblem::SusOnMinorThird: return tr("sus vervangt een grote terts, dit akkoord heeft een kleine");
    case SymbolProblem::NoThirdToReplace: return tr("geen terts om te vervangen");
    case SymbolProblem::NoSuchSuspension: return tr("onbekende sus");
    case SymbolProblem::NoBassAfterSlash: return tr("geen bastoon na /");
    case SymbolProblem::NoSuchBass: return tr("onbekende bastoon");
    case SymbolProblem::UnclosedParenthesis: return tr("( zonder )");
    case SymbolProblem::NestedParenthesis: return tr("( binnen (");
    case SymbolProblem::UnopenedParenthesis: return tr(") zonder (");
    case SymbolProblem::StrayComma: return tr("een komma hoort tussen haakjes");
    case SymbolProblem::TooFewTones: return tr("een akkoord heeft een tweede toon nodig");
    case SymbolProblem::TooManyTones: return tr("meer dan zeven tonen");
    case SymbolProblem::SharedKey: return tr("twee trappen op dezelfde toets");
    case SymbolProblem::ZeroIsNoDegree: return tr("0 is geen trap (\u00B0 of o schrijft verminderd)");
    case SymbolProblem::StraySpace: return tr("een spatie hoort tussen haakjes");
    case SymbolProblem::AltNeedsDominant: return tr("alt verandert een dominant septiemakkoord, en alleen dat");
    case SymbolProblem::NoChord: return tr("geen akkoord: er klinkt niets (in een progressie een rust)");
    }
    return tr("onleesbaar");
}

// `error.position` counts UTF-8 bytes, not characters, and must come from reading this same
// `symbol`. In "Cmaj7#12" position 5 quotes the rest, "#12"; position 8 equals the size and gives
// "aan het eind".
QString SymbolField::errorText(std::string_view symbol, const chords::SymbolError& error)
{
    const QString reason = problemText(error.problem, error.degree);
    // This also guards the substr() below, which throws for a position beyond the size.
    if (error.position >= symbol.size())
        return tr("%1: %2 aan het eind").arg(fromUtf8(symbol), reason);
    // One arg() call with three values fills the places in a single pass, so a "%2" typed in the
    // symbol stays as typed. Chained calls would replace it.
    return tr("%1: %2 bij %3").arg(fromUtf8(symbol), reason, fromUtf8(symbol.substr(error.position)));
}

// `area` is the Qt parent of this object and of both widgets and deletes them, so the raw pointers
// need no delete here. textEdited reports the user's typing but not setText(): a text set through
// edit() leaves an old error standing until read() or clearError().
SymbolField::SymbolField(QWidget& area)
    : QObject(&area)
    , m_edit(new QLineEdit(&area))
    , m_error(new QLabel(&area))
{
    m_edit->setObjectName(QStringLiteral("Akkoordsymbool"));
    m_edit->setGeometry(kFieldPlace);
    dialogs::setFontPixelSize(m_edit, kFieldFontPixels);
    m_edit->setPlaceholderText(tr("Akkoordsymbool"));
    m_edit->setAccessibleName(tr("Akkoordsymbool"));
    m_edit->setToolTip(tr("Typ een akkoordsymbool, zoals Ebm7b5/Bb, F#7(#9) of Dm/C, en druk op Enter."));
    // A child added to a window that is already visible stays hidden until it is shown.
    m_edit->show();

    m_error->setObjectName(QStringLiteral("Symboolfout"));
    m_error->setGeometry(kErrorPlace);
    dialogs::setFontPixelSize(m_error, kErrorFontPixels);
    m_error->setWordWrap(true);
    m_error->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_error->setAccessibleName(tr("Fout in het akkoordsymbool"));
    markAsAlert(*m_error);
    // Hidden explicitly, the label stays out of sight when its window is shown later; showError()
    // brings it back.
    m_error->hide();

    // The error speaks of the text it was given; a change to the text makes it stale.
    connect(m_edit, &QLineEdit::textEdited, this, [this] { showError(QString()); });
}

// The field is its window's focus widget, even while another window is active.
bool SymbolField::hasFocus() const { return m_edit->window()->focusWidget() == m_edit; }

// The typed text stays in the field whether or not it could be read.
std::optional<chords::SymbolChord> SymbolField::read()
{
    // Trimmed first, so outer spaces are neither parsed nor quoted. The same string goes to the
    // parser and to errorText(), which keeps the error's position valid.
    const std::string symbol = m_edit->text().trimmed().toStdString();
    const utils::Result<chords::SymbolChord, chords::SymbolError> reading =
        chords::readChordSymbol(symbol);
    if (!reading.ok()) {
        showError(errorText(symbol, reading.reason()));
        return std::nullopt;
    }
    showError(QString());
    return reading.value();
}

// The label's text is the only record of the error; no flag has to be kept in step with it.
QString SymbolField::errorText() const { return m_error->text(); }

void SymbolField::clearError()
{
    // With nothing to clear, no accessibility event is sent.
    if (!m_error->text().isEmpty())
        showError({});
}

// The one place that changes the error after construction, keeping the label visible exactly while
// it has text. The tooltip repeats the message in case it does not fit the label. The event comes
// last, so that an assistive program asking on its arrival finds the new text.
void SymbolField::showError(const QString& text)
{
    m_error->setText(text);
    m_error->setToolTip(text);
    m_error->setVisible(!text.isEmpty());
    QAccessibleEvent changed(m_error, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace tonvista::app
