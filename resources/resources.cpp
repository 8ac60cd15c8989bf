// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resources.h"

#include "resources/svgicon.h"

#include <QString>

namespace tonvista::resources {

// Hands a fresh engine for the named picture to QIcon, which takes ownership; with the default,
// empty drawAheadAt, as programIcon() calls it, nothing is drawn ahead.
QIcon icon(QStringView name, const QSize& drawAheadAt)
{
    auto* engine = new SvgIconEngine(QStringLiteral(":/icons/%1.svg").arg(name));
    if (!drawAheadAt.isEmpty())
        engine->drawAhead(drawAheadAt);
    return QIcon(engine);
}

QIcon programIcon() { return icon(u"tonvista"); }

} // namespace tonvista::resources
