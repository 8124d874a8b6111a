// Checks for the cases a TestRun runs: each records what failed, with the values and the place,
// on the case that is running, and a failed check ends the function it is written in (the case,
// or the handler a case has installed), so that nothing runs on from a state already known to be
// wrong. Values are shown through shown(): numbers, texts, the layer's value types, pointers to
// components by name, containers, pairs and tuples element by element, and any other type by a
// describe() found beside it.
#pragma once

#include "Component.h"
#include "Geometry.h"
#include "TestRun.h"

#include <concepts>
#include <cstdio>
#include <iterator>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace checks {

// Records a failure on the running case; returns ok.
bool record(bool ok, const Text& what, const char* file, int line);

template <typename T>
Text shown(const T& value);

namespace detail {

template <typename T>
concept Range = requires(const T& range) {
    std::begin(range);
    std::end(range);
};

template <typename T>
concept TupleLike = requires { std::tuple_size<T>::value; };

template <typename T>
concept Described = requires(const T& value) {
    { describe(value) } -> std::convertible_to<Text>;
};

template <typename Tuple, std::size_t... I>
Text shownTuple(const Tuple& tuple, std::index_sequence<I...>)
{
    Text text = "(";
    ((text += (I == 0 ? "" : ", ") + shown(std::get<I>(tuple))), ...);
    return text + ")";
}

} // namespace detail

template <typename T>
Text shown(const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return "\"" + Text(std::string_view(value)) + "\"";
    } else if constexpr (std::is_pointer_v<T>) {
        if (value == nullptr)
            return "nullptr";
        if constexpr (std::is_convertible_v<T, const Component*>)
            return static_cast<const Component*>(value)->name();
        char address[32];
        std::snprintf(address, sizeof address, "%p", static_cast<const void*>(value));
        return address;
    } else if constexpr (std::is_same_v<T, Point>) {
        return "(" + std::to_string(value.x) + ", " + std::to_string(value.y) + ")";
    } else if constexpr (std::is_same_v<T, Size>) {
        return std::to_string(value.width) + " x " + std::to_string(value.height);
    } else if constexpr (std::is_same_v<T, Rect>) {
        return shown(value.topLeft()) + " " + shown(value.size());
    } else if constexpr (detail::Described<T>) {
        return describe(value);
    } else if constexpr (detail::TupleLike<T> && !detail::Range<T>) {
        return detail::shownTuple(value, std::make_index_sequence<std::tuple_size_v<T>>());
    } else if constexpr (detail::Range<T>) {
        Text text = "{";
        bool first = true;
        for (const auto& element : value) {
            text += (first ? "" : ", ") + shown(element);
            first = false;
        }
        return text + "}";
    } else {
        static_assert(detail::Range<T>, "give this type a describe() beside it");
    }
}

template <typename A, typename B>
bool equal(const A& actual, const B& expected)
{
    if constexpr (std::is_integral_v<A> && std::is_integral_v<B> && !std::is_same_v<A, bool>
                  && !std::is_same_v<B, bool>)
        return std::cmp_equal(actual, expected);
    else
        return actual == expected;
}

template <typename A, typename B>
bool compare(const A& actual, const B& expected, const char* actualText, const char* expectedText,
             const char* file, int line)
{
    if (equal(actual, expected))
        return true;
    return record(false, Text(actualText) + " is " + shown(actual) + ", not " + expectedText
                      + (shown(expected) == expectedText ? Text() : " (" + shown(expected) + ")"),
                  file, line);
}

} // namespace checks

#define CHECK(condition)                                                                          \
    do {                                                                                          \
        if (!::checks::record(bool(condition), #condition, __FILE__, __LINE__))                   \
            return;                                                                               \
    } while (false)

#define CHECK_MESSAGE(condition, message)                                                         \
    do {                                                                                          \
        if (!::checks::record(bool(condition), Text(#condition) + ": " + Text(message), __FILE__, \
                              __LINE__))                                                          \
            return;                                                                               \
    } while (false)

#define CHECK_EQUAL(actual, expected)                                                             \
    do {                                                                                          \
        if (!::checks::compare((actual), (expected), #actual, #expected, __FILE__, __LINE__))     \
            return;                                                                               \
    } while (false)
