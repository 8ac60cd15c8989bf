// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/colorpicker.h"

#include "chords/qt/qimagecanvas.h"

#include <QColorDialog>

namespace tonvista::dialogs {

std::optional<chords::Color> pickColorWithDialog(chords::Color current, QWidget* parent)
{
    // Qt's own dialog keeps its custom colours in the process for the run,
    // whatever the desktop's native picker would do.
    const QColor picked = QColorDialog::getColor(chords::toQColor(current), parent, QString(),
                                                 QColorDialog::DontUseNativeDialog);
    if (!picked.isValid())
        return std::nullopt;
    return chords::fromQColor(picked);
}

} // namespace tonvista::dialogs
