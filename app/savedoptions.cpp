// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/savedoptions.h"

#include "app/statusnote.h"

namespace tonvista::app {

// Ties the choices to one file: use() remembers its path and loads them, and save() writes them
// back there, showing a note when that fails.
void SavedOptions::use(const QString& path)
{
    m_path = path;
    m_choices = loadOptions(path);
}

void SavedOptions::save()
{
    // Until use() has given a path, saving does nothing.
    if (!m_path)
        return;
    const QString error = saveOptions(*m_path, m_choices);
    if (!error.isEmpty())
        m_note.show(tr("De keuzes van Opties zijn niet bewaard: %1").arg(error));
}

} // namespace tonvista::app
