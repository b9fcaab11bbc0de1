#pragma once
// What an operation that can fail gives back: its value or the reason it failed (Expected<T, E>),
// or for one that gives nothing back, that it is done or the reason it failed (Done<E>). Read as
//
//     const Done<FileFailure> written = writeFile(path, bytes);
//     if (!written)
//         show(written.error().text());
//
// The interface is that of C++23's std::expected, which not every compiler we build with offers
// (clang 14, of the fuzz targets, cannot use libstdc++ 12's), so that the one can replace the
// other by name once they all do. A failure is made with Unexpected(reason), never implicitly.

#include <cassert>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace wattmark {

template<class E> class Unexpected
{
public:
    constexpr explicit Unexpected(E error)
        : m_error(std::move(error))
    { }

    constexpr const E &error() const &noexcept { return m_error; }
    constexpr E &error() &noexcept { return m_error; }
    constexpr E &&error() &&noexcept { return std::move(m_error); }

private:
    E m_error;
};

template<class E> Unexpected(E) -> Unexpected<E>;

namespace detail {
template<class U> inline constexpr bool isUnexpected = false;
template<class E> inline constexpr bool isUnexpected<Unexpected<E>> = true;
} // namespace detail

template<class T, class E> class Expected
{
public:
    using value_type = T;
    using error_type = E;

    constexpr Expected() requires std::is_default_constructible_v<T> : m_state(std::in_place_index<0>) { }

    template<class U = T>
    requires(
        std::is_constructible_v<
            T,
            U &&> && !std::is_same_v<std::remove_cvref_t<U>, Expected> && !detail::isUnexpected<std::remove_cvref_t<U>>) constexpr Expected(U &&value)
        : m_state(std::in_place_index<0>, std::forward<U>(value))
    { }

    template<class G>
    constexpr Expected(const Unexpected<G> &failure)
        : m_state(std::in_place_index<1>, failure.error())
    { }

    template<class G>
    constexpr Expected(Unexpected<G> &&failure)
        : m_state(std::in_place_index<1>, std::move(failure).error())
    { }

    constexpr bool has_value() const noexcept { return m_state.index() == 0; }
    constexpr explicit operator bool() const noexcept { return has_value(); }

    constexpr const T &value() const &
    {
        assert(has_value());
        return std::get<0>(m_state);
    }
    constexpr T &value() &
    {
        assert(has_value());
        return std::get<0>(m_state);
    }
    constexpr T &&value() &&
    {
        assert(has_value());
        return std::get<0>(std::move(m_state));
    }
    constexpr const T &operator*() const & { return value(); }
    constexpr T &operator*() & { return value(); }
    constexpr T &&operator*() && { return std::move(*this).value(); }
    constexpr const T *operator->() const { return &value(); }
    constexpr T *operator->() { return &value(); }

    template<class U> constexpr T value_or(U &&fallback) const &
    {
        return has_value() ? value() : static_cast<T>(std::forward<U>(fallback));
    }

    constexpr const E &error() const &
    {
        assert(!has_value());
        return std::get<1>(m_state);
    }
    constexpr E &error() &
    {
        assert(!has_value());
        return std::get<1>(m_state);
    }
    constexpr E &&error() &&
    {
        assert(!has_value());
        return std::get<1>(std::move(m_state));
    }

private:
    std::variant<T, E> m_state;
};

template<class E> class Expected<void, E>
{
public:
    using value_type = void;
    using error_type = E;

    constexpr Expected() noexcept = default;

    template<class G>
    constexpr Expected(const Unexpected<G> &failure)
        : m_error(std::in_place, failure.error())
    { }

    template<class G>
    constexpr Expected(Unexpected<G> &&failure)
        : m_error(std::in_place, std::move(failure).error())
    { }

    constexpr bool has_value() const noexcept { return !m_error.has_value(); }
    constexpr explicit operator bool() const noexcept { return has_value(); }
    constexpr void value() const { assert(has_value()); }

    constexpr const E &error() const &
    {
        assert(!has_value());
        return *m_error;
    }
    constexpr E &error() &
    {
        assert(!has_value());
        return *m_error;
    }
    constexpr E &&error() &&
    {
        assert(!has_value());
        return std::move(*m_error);
    }

private:
    std::optional<E> m_error;
};

// Done, or why not.
template<class E> using Done = Expected<void, E>;

} // namespace wattmark
