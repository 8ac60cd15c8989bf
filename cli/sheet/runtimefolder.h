// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "utils/temporaryfiles.h"

#include <QByteArray>

namespace tonvista::cli {

/// A session's runtime folder (XDG_RUNTIME_DIR) while it lives, where the environment names none:
/// Qt's platform start looks for one, and without it warns on standard error and makes
/// $TMPDIR/runtime-USER, which stays. This one is private (0700) and is removed at the end, by a
/// signal too.
class RuntimeFolder {
public:
    RuntimeFolder();
    ~RuntimeFolder();

    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    utils::SignalsRemoveTemporaryFiles m_signalsRemoveTemporaryFiles;
    QByteArray m_folder; // empty where the environment names one, or none could be made
    int m_slot = -1;
};

} // namespace tonvista::cli
