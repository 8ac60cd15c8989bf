// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One way to carry a failure below the component's MidiResult: a value or the reason it could not be
// had, and Status for an act that gives no value. The reason is one sentence for the user.

#include <QString>

#include <cassert>
#include <optional>
#include <utility>

namespace tonvista::utils {

/// A failure on its way into a Result: `return Failure{QStringLiteral("...")};`.
struct Failure {
    QString reason;
};

/// A value, or the reason there is none.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_reason(std::move(failure.reason)) {}

    [[nodiscard]] bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }

    /// The value; only when ok().
    [[nodiscard]] const T& value() const&
    {
        assert(ok());
        return *m_value;
    }
    [[nodiscard]] T& value() &
    {
        assert(ok());
        return *m_value;
    }
    [[nodiscard]] T&& value() &&
    {
        assert(ok());
        return std::move(*m_value);
    }
    [[nodiscard]] const T& operator*() const& { return value(); }
    [[nodiscard]] T& operator*() & { return value(); }
    [[nodiscard]] const T* operator->() const { return &value(); }
    [[nodiscard]] T* operator->() { return &value(); }

    /// The value, or fallback after a failure.
    [[nodiscard]] T valueOr(T fallback) const& { return ok() ? *m_value : std::move(fallback); }
    [[nodiscard]] T valueOr(T fallback) && { return ok() ? std::move(*m_value) : std::move(fallback); }

    /// Why there is no value; empty when ok().
    [[nodiscard]] const QString& reason() const { return m_reason; }

private:
    std::optional<T> m_value;
    QString m_reason;
};

/// Success, or the reason of the failure.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : m_failed(true), m_reason(std::move(failure.reason)) {}

    [[nodiscard]] bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }

    /// Why it failed; empty when ok().
    [[nodiscard]] const QString& reason() const { return m_reason; }

private:
    bool m_failed = false;
    QString m_reason;
};

using Status = Result<void>;

} // namespace tonvista::utils
