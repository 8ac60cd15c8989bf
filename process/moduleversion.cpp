// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled into each module, whose other symbols are hidden: the version that the programs' loader
// reads from the module's file before it maps it (kModuleVersionSymbol of process/moduleversion.h).
extern "C" __attribute__((visibility("default"), used)) const char tonvista_module_version[] =
    "tonvista module " TONVISTA_MODULE_VERSION;
