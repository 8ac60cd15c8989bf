// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One way to carry a failure below the component's bool surface: a value or the reason it could not
// be had, and Status for an act that gives no value.

#include <QString>

#include <cassert>
#include <optional>
#include <utility>
#include <variant>

namespace tonvista::utils {

/// A failure on its way into a Result: `return Failure{reason};`. Wrapped, so that a Result whose
/// value and reason have the same type still tells them apart.
template <typename E = QString>
struct Failure {
    E reason;
};
// Spelled out for compilers without deduction for aggregates (clang before 17).
template <typename E>
Failure(E) -> Failure<E>;

/// A value, or the reason there is none.
template <typename T, typename E = QString>
class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(Failure<E> failure) : m_state(std::in_place_index<1>, std::move(failure.reason)) {}

    [[nodiscard]] bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    /// The value; only when ok().
    [[nodiscard]] const T& value() const&
    {
        assert(ok());
        return std::get<0>(m_state);
    }
    [[nodiscard]] T& value() &
    {
        assert(ok());
        return std::get<0>(m_state);
    }
    [[nodiscard]] T&& value() &&
    {
        assert(ok());
        return std::move(std::get<0>(m_state));
    }
    [[nodiscard]] const T& operator*() const& { return value(); }
    [[nodiscard]] T& operator*() & { return value(); }
    [[nodiscard]] const T* operator->() const { return &value(); }
    [[nodiscard]] T* operator->() { return &value(); }

    /// The value, or fallback after a failure.
    [[nodiscard]] T valueOr(T fallback) const& { return ok() ? value() : std::move(fallback); }
    [[nodiscard]] T valueOr(T fallback) && { return ok() ? std::move(*this).value() : std::move(fallback); }

    /// Why there is no value; an empty reason when ok().
    [[nodiscard]] const E& reason() const
    {
        static const E none{};
        return ok() ? none : std::get<1>(m_state);
    }

private:
    std::variant<T, E> m_state;
};

/// Success, or the reason of the failure.
template <typename E>
class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    Result(Failure<E> failure) : m_reason(std::move(failure.reason)) {}

    [[nodiscard]] bool ok() const { return !m_reason.has_value(); }
    explicit operator bool() const { return ok(); }

    /// Why it failed; an empty reason when ok().
    [[nodiscard]] const E& reason() const
    {
        static const E none{};
        return m_reason ? *m_reason : none;
    }

private:
    std::optional<E> m_reason;
};

using Status = Result<void>;

} // namespace tonvista::utils
