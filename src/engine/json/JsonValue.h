#pragma once

#include "base/Errors.h"
#include "base/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brisklane::base {
template <class>
class TypeBuilder;
}

namespace brisklane::engine {

/// Malformed text, or a value that is not what its reader expects.
struct JsonError : FormatError {
    using FormatError::FormatError;
};

/// A JSON document or a part of one. Objects keep their members in order. A date is a text, as `JsonWriter` writes it;
/// BSON's kinds of value come from the type that a document was written from (see `ToBson`).
class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Object = OrderedMap<std::string, JsonValue>;

    /// Deeper documents are refused, so that nothing that walks one can overflow the stack.
    static constexpr int MaxDepth = 128;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool boolean) : value(boolean) {}
    template <std::integral T>
    JsonValue(T integer) : value(static_cast<std::int64_t>(integer)) {}
    JsonValue(double real) : value(real) {}
    /// Keeps the float's short decimal form: 0.1f is written 0.1.
    JsonValue(float real);
    JsonValue(std::string text) : value(std::move(text)) {}
    JsonValue(std::string_view text) : value(std::string(text)) {}
    JsonValue(const char* text) : value(std::string(text)) {}
    JsonValue(Array array) : value(std::move(array)) {}
    JsonValue(Object object) : value(std::move(object)) {}

    /// Raises `JsonError`. Comments are allowed.
    static JsonValue Parse(std::string_view text);
    static std::optional<JsonValue> TryParse(std::string_view text);
    static void Describe(TypeBuilder<JsonValue>& type);

    /// Compact by default, else indented by that many blanks.
    [[nodiscard]] std::string ToString(int indent = -1) const;

    [[nodiscard]] bool IsNull() const { return value.index() == 0; }
    [[nodiscard]] bool IsBool() const { return std::holds_alternative<bool>(value); }
    [[nodiscard]] bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    [[nodiscard]] bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    [[nodiscard]] bool IsString() const { return std::holds_alternative<std::string>(value); }
    [[nodiscard]] bool IsArray() const { return std::holds_alternative<Array>(value); }
    [[nodiscard]] bool IsObject() const { return std::holds_alternative<Object>(value); }

    /// Each raises `JsonError` for a value of another kind.
    [[nodiscard]] bool AsBool() const;
    [[nodiscard]] std::int64_t AsInteger() const;
    [[nodiscard]] double AsNumber() const;
    [[nodiscard]] const std::string& AsString() const;
    [[nodiscard]] const Array& AsArray() const;
    [[nodiscard]] Array& AsArray();
    [[nodiscard]] const Object& AsObject() const;
    [[nodiscard]] Object& AsObject();

    /// Null unless this is an object with that member.
    [[nodiscard]] const JsonValue* Find(std::string_view key) const;
    /// The member, or a null value; so lookups can be chained.
    [[nodiscard]] const JsonValue& Get(std::string_view key) const;
    /// Finds or adds the member; a null value first becomes an object.
    JsonValue& operator[](const std::string& key);

    bool operator==(const JsonValue& other) const;

private:
    template <class T>
    const T& Expect(const char* expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

} // namespace brisklane::engine
