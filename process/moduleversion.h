// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tonvista::process {

/// The symbol each module defines (process/moduleversion.cpp, compiled into every module): the
/// version it was built as, a NUL-terminated text that must be the programs' own.
inline constexpr char kModuleVersionSymbol[] = "tonvista_module_version";
/// The version the programs and their modules are built as.
inline constexpr char kModuleVersion[] = "tonvista module " TONVISTA_MODULE_VERSION;

} // namespace tonvista::process
