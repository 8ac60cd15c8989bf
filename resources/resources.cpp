// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resources.h"

#include <QString>

namespace tonvista::resources {

QIcon programIcon() { return QIcon(QStringLiteral(":/icons/tonvista.svg")); }

} // namespace tonvista::resources
