#pragma once

#include "base/Errors.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brisklane::engine {

class JavaProxy;

/// A missing class or method, a value of the wrong type, or an exception of the Java side.
struct JavaError : Error {
    using Error::Error;
};

/// One argument or result of a Java call. The default value is Java's null, which is also what a void method gives.
class JavaValue {
public:
    using Variant = std::variant<std::monostate, bool, int, std::int64_t, float, std::string, std::vector<std::string>,
                                 std::vector<int>, std::shared_ptr<JavaProxy>, std::vector<std::optional<std::string>>>;

    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(std::string_view text) : value(std::string(text)) {}
    template <class T>
    requires(!std::is_null_pointer_v<T> && std::is_convertible_v<T, Variant>) JavaValue(T held)
        : value(std::move(held)) {}
    template <class T>
    JavaValue(std::optional<T> held) : JavaValue(held ? JavaValue(std::move(*held)) : JavaValue()) {}

    [[nodiscard]] const Variant& Value() const { return value; }
    [[nodiscard]] bool IsNull() const { return value.index() == 0; }

    /// Raises `JavaError` for any other type; numbers are never converted. Null reads as an empty text, array, proxy
    /// or `optional`, so ask for `std::optional<std::string>` where null and "" differ.
    template <class T>
    [[nodiscard]] T As() const {
        if constexpr (std::is_same_v<T, JavaValue>) {
            return *this;
        } else if constexpr (requires(T optional) { optional.has_value(); }) {
            return IsNull() ? T() : T(As<typename T::value_type>());
        } else {
            if (const T* held = std::get_if<T>(&value))
                return *held;
            if (!IsNull() || std::is_arithmetic_v<T>)
                ThrowNotA(JavaValue(T()));
            return T();
        }
    }

    bool operator==(const JavaValue&) const = default;

private:
    [[noreturn]] void ThrowNotA(const JavaValue& expected) const;

    Variant value;
};

using JavaArguments = std::vector<JavaValue>;

/// A method on either side of the boundary, with its types erased.
using JavaMethod = std::function<JavaValue(const JavaArguments&)>;

namespace detail {

void CheckArgumentCount(size_t expected, size_t given);

template <class R, class... Args>
JavaMethod EraseTypes(std::function<R(Args...)> function) {
    return [function = std::move(function)](const JavaArguments& arguments) {
        CheckArgumentCount(sizeof...(Args), arguments.size());
        return [&]<size_t... I>(std::index_sequence<I...>)->JavaValue {
            if constexpr (std::is_void_v<R>) {
                function(arguments[I].template As<std::remove_cvref_t<Args>>()...);
                return {};
            } else {
                return function(arguments[I].template As<std::remove_cvref_t<Args>>()...);
            }
        }
        (std::index_sequence_for<Args...>());
    };
}

} // namespace detail

/// Wraps a function or delegate with typed parameters, such as `[](int id, const std::string& text) { ... }`. Calling
/// the result with arguments that do not fit raises `JavaError`.
template <class F>
[[nodiscard]] JavaMethod MakeJavaMethod(F function) {
    return detail::EraseTypes(std::function(std::move(function)));
}

} // namespace brisklane::engine
