// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every fuzz target shares: a rule check that aborts, so that libFuzzer
// (and the corpus replayer) report a broken rule as a crash, and a reader of
// the input's bytes that gives nothing once they are used up.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>

namespace tonvista::fuzz {

inline void require(bool holds, const char* rule)
{
    if (!holds) {
        std::fprintf(stderr, "broken rule: %s\n", rule);
        std::abort();
    }
}

/// Reads an input front to back.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    [[nodiscard]] std::size_t available() const { return m_bytes.size(); }

    [[nodiscard]] std::optional<std::uint8_t> byte()
    {
        if (m_bytes.empty())
            return std::nullopt;
        const std::uint8_t value = m_bytes.front();
        m_bytes = m_bytes.subspan(1);
        return value;
    }

    /// Four bytes, little-endian; nothing when fewer are left (they are used up).
    [[nodiscard]] std::optional<std::uint32_t> word()
    {
        if (m_bytes.size() < 4) {
            m_bytes = {};
            return std::nullopt;
        }
        const std::uint32_t value = std::uint32_t{m_bytes[0]} | std::uint32_t{m_bytes[1]} << 8
            | std::uint32_t{m_bytes[2]} << 16 | std::uint32_t{m_bytes[3]} << 24;
        m_bytes = m_bytes.subspan(4);
        return value;
    }

private:
    std::span<const std::uint8_t> m_bytes;
};

/// The input as text, byte for byte.
[[nodiscard]] inline std::string_view asText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace tonvista::fuzz
