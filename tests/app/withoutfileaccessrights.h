// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tonvista::app::testing {

/// While it lives, the calling thread works without the capabilities that let root read and write
/// any file (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH), so a file's mode binds root too and a file
/// can be unreadable in a test run as root. Without root it changes nothing.
class WithoutFileAccessRights {
public:
    WithoutFileAccessRights()
    {
        m_saved = ::syscall(SYS_capget, &m_header, m_data) == 0;
        if (!m_saved)
            return;
        __user_cap_data_struct reduced[2] = {m_data[0], m_data[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        ::syscall(SYS_capset, &m_header, reduced);
    }
    ~WithoutFileAccessRights()
    {
        if (m_saved)
            ::syscall(SYS_capset, &m_header, m_data);
    }
    WithoutFileAccessRights(const WithoutFileAccessRights&) = delete;
    WithoutFileAccessRights& operator=(const WithoutFileAccessRights&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_data[2]{};
    bool m_saved = false;
};

} // namespace tonvista::app::testing
