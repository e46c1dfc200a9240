/*
 * Parses JSON text into `JsonValue`, writes it back through the nlohmann library, and implements
 * the checked access to values. Parse events go through `Builder` to a `DocumentBuilder`, so
 * reading does not build the library's own tree; `ToString` does build one, by copying the value,
 * and dumps it. The typed getters share `Expect`, whose error names both the expected and the
 * found kind.
 */
#include "engine/json/JsonValue.h"

#include "engine/json/DocumentBuilder.h"

#include "base/Text.h"
#include "base/Type.h"

#include <nlohmann/json.hpp>

namespace brisklane::engine {
namespace {

using Library = nlohmann::ordered_json;

/// Hands the library's parse events to a `DocumentBuilder`, which lets us stop at a depth and stay linear in wide
/// objects.
class Builder final : public nlohmann::json_sax<Library> {
public:
    DocumentBuilder document;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override {
        // Integers past 2^63 - 1 do not fit the signed type and become reals: 9223372036854775808
        // is kept as a double.
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& bytes) override { return Add(JsonValue::Array(bytes.begin(), bytes.end())); }
    bool start_object(size_t) override {
        document.Open(true);
        return true;
    }
    bool start_array(size_t) override {
        document.Open(false);
        return true;
    }
    bool end_object() override {
        document.Close();
        return true;
    }
    bool end_array() override {
        document.Close();
        return true;
    }
    bool key(string_t& name) override {
        document.Key(std::move(name));
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string_view message = error.what();
        // Drops the library's bracketed error code, which ends at the first blank; without a
        // blank, `find` gives `npos`, adding 1 wraps to 0 and the whole message stays.
        throw JsonError(std::string(message.substr(message.find(' ') + 1)));
    }

private:
    bool Add(JsonValue value) {
        document.Add(std::move(value));
        return true;
    }
};

JsonValue Read(std::string_view text) {
    Builder builder;
    if (!Library::sax_parse(text, &builder, Library::input_format_t::json, /*strict*/ true, /*ignore comments*/ true))
        throw JsonError("the document is malformed");
    return builder.document.Take();
}

Library ToLibrary(const JsonValue& json) {
    if (json.IsArray()) {
        Library array = Library::array();
        for (const JsonValue& element : json.AsArray())
            array.push_back(ToLibrary(element));
        return array;
    }
    if (json.IsObject()) {
        Library object = Library::object();
        for (const auto& [key, member] : json.AsObject())
            object[key] = ToLibrary(member);
        return object;
    }
    if (json.IsString())
        return json.AsString();
    // Integers go over as integers, since a double holds every one of them exactly only up to
    // 2^53.
    if (json.IsNumber())
        return json.IsInteger() ? Library(json.AsInteger()) : Library(json.AsNumber());
    return json.IsBool() ? Library(json.AsBool()) : Library();
}

} // namespace

// Widening 0.1f directly would give 0.10000000149011612. Its shortest text, "0.1", parsed as a
// double gives 0.1; if the text does not parse, the widened value stands.
JsonValue::JsonValue(float real) : value(ParseNumber<double>(fmt::to_string(real)).value_or(real)) {}

JsonValue JsonValue::Parse(std::string_view text) {
    return Read(text);
}

// An empty result means a failed parse; the text `null` gives a null value instead.
std::optional<JsonValue> JsonValue::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

void JsonValue::Describe(TypeBuilder<JsonValue>& type) {
    type.Copyable();
}

std::string JsonValue::ToString(int indent) const {
    // Bytes that are not valid UTF-8 become replacement characters; by default the library would
    // throw.
    return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

template <class T>
const T& JsonValue::Expect(const char* expected) const {
    // Indexed by the variant's alternative, so both must keep the same order. Integer and real
    // share a name: `AsInteger` on 1.5 raises "expected a whole number, found a number".
    static constexpr std::array Kinds{"null", "a boolean", "a number", "a number", "a text", "an array", "an object"};
    if (const T* held = std::get_if<T>(&value))
        return *held;
    throw JsonError(fmt::format("expected {}, found {}", expected, Kinds[value.index()]));
}

bool JsonValue::AsBool() const {
    return Expect<bool>("true or false");
}

std::int64_t JsonValue::AsInteger() const {
    return Expect<std::int64_t>("a whole number");
}

double JsonValue::AsNumber() const {
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>("a number");
}

const std::string& JsonValue::AsString() const {
    return Expect<std::string>("a text");
}

const JsonValue::Array& JsonValue::AsArray() const {
    return Expect<Array>("an array");
}

JsonValue::Array& JsonValue::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const JsonValue::Object& JsonValue::AsObject() const {
    return Expect<Object>("an object");
}

JsonValue::Object& JsonValue::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    return IsObject() ? AsObject().Find(key) : nullptr;
}

const JsonValue& JsonValue::Get(std::string_view key) const {
    // One shared null serves for all misses, so the reference outlives the call.
    static const JsonValue missing;
    const JsonValue* found = Find(key);
    return found ? *found : missing;
}

JsonValue& JsonValue::operator[](const std::string& key) {
    // Only null turns into an object; any other kind raises in `AsObject`.
    if (IsNull())
        value = Object();
    return AsObject()[key];
}

bool JsonValue::operator==(const JsonValue& other) const {
    // The variant compares unequal across alternatives, so 1 and 1.0 meet as doubles here.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger())
        return AsNumber() == other.AsNumber();
    return value == other.value;
}

} // namespace brisklane::engine
