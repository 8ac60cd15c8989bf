// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/savedoptions.h"

#include "app/widgets/statusnote.h"

#include <QDir>

namespace tonvista::app {

void SavedOptions::use(const std::optional<QString>& path)
{
    // Cleared first, so that both early returns leave the defaults and no path, even after an
    // earlier use() that named a file.
    m_path.reset();
    m_choices = {};
    if (!path) {
        m_note.show(tr("De keuzes van Opties worden niet bewaard: er is geen map voor instellingen "
                       "(HOME en XDG_CONFIG_HOME geven geen absoluut pad)"));
        return;
    }
    // loadOptions() refuses such a file too, but only by giving the defaults; with m_path set, the
    // next save() would then replace it.
    if (isOversizedOptionsFile(*path)) {
        m_note.show(tr("De keuzes van Opties worden niet gelezen of bewaard: %1 is groter dan %2 KiB, "
                       "dus geen optiebestand van Tonvista; het blijft zoals het is")
                        .arg(QDir::toNativeSeparators(*path))
                        .arg(kMaxOptionsFileSize / 1024));
        return;
    }
    // A file that does not exist yet is accepted: its choices are the defaults and the first
    // save() creates it.
    m_path = path;
    m_choices = loadOptions(*path);
}

void SavedOptions::save()
{
    if (!m_path)
        return;
    const QString error = saveOptions(*m_path, m_choices);
    if (!error.isEmpty())
        m_note.show(tr("De keuzes van Opties zijn niet bewaard: %1").arg(error));
}

} // namespace tonvista::app
