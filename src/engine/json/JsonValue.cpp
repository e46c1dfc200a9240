#include "engine/json/JsonValue.h"

#include "base/Text.h"
#include "base/Type.h"

#include <nlohmann/json.hpp>

#include <bit>

namespace brisklane::engine {
namespace {

using Library = nlohmann::ordered_json;

/// Builds a document from parse events, the library's for JSON text and `BsonReader`'s for BSON. That lets us stop at a
/// depth and stay linear in wide objects.
class Builder final : public nlohmann::json_sax<Library> {
public:
    JsonValue result;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override {
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& bytes) override { return Add(JsonValue::Array(bytes.begin(), bytes.end())); }
    bool start_object(size_t) override { return Open(true); }
    bool start_array(size_t) override { return Open(false); }
    bool end_object() override { return Close(JsonValue::Object(std::move(open.back().members))); }
    bool end_array() override { return Close(std::move(open.back().elements)); }

    bool Add(JsonValue value) {
        if (open.empty())
            result = std::move(value);
        else if (Level& level = open.back(); level.isObject)
            level.members[level.current].second = std::move(value);
        else
            level.elements.push_back(std::move(value));
        return true;
    }

    bool key(string_t& name) override {
        Level& level = open.back();
        const auto [entry, isNew] = level.indexOfKey.try_emplace(name, level.members.size());
        if (isNew)
            level.members.emplace_back(std::move(name), nullptr);
        level.current = entry->second;
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find(' ') + 1)));
    }

private:
    struct Level {
        bool isObject = false;
        JsonValue::Array elements;
        std::vector<JsonValue::Object::value_type> members;
        std::unordered_map<std::string, size_t> indexOfKey;
        size_t current = 0;
    };

    bool Open(bool isObject) {
        if (open.size() == JsonValue::MaxDepth)
            throw JsonError("the document is nested too deeply");
        open.push_back({isObject});
        return true;
    }
    bool Close(JsonValue value) {
        open.pop_back();
        return Add(std::move(value));
    }

    std::vector<Level> open;
};

JsonValue Read(std::string_view text) {
    Builder builder;
    if (!Library::sax_parse(text, &builder, Library::input_format_t::json, /*strict*/ true, /*ignore comments*/ true))
        throw JsonError("the document is malformed");
    return std::move(builder.result);
}

/// Refuses what UTF-8 forbids: stray or missing continuation bytes, long forms, surrogates and codes past U+10FFFF.
bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        const size_t length = lead < 0x80   ? 1
                              : lead < 0xC2 ? 0
                              : lead < 0xE0 ? 2
                              : lead < 0xF0 ? 3
                              : lead < 0xF5 ? 4
                                            : 0;
        if (length == 0 || length > text.size() - i)
            return false;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < Least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

constexpr std::int64_t TicksPerMillisecond = TimeSpan::TicksPerSecond / 1000;

std::string DateText(DateTime date) {
    constexpr std::string_view Pattern = "yyyy-MM-ddTHH:mm:ss.fffffff";
    return date.Kind() == DateTimeKind::Unspecified ? date.ToString(Pattern)
                                                    : date.ToUniversalTime().ToString(Pattern) + "Z";
}

template <class T>
T FromLittleEndian(std::string_view bytes) {
    std::make_unsigned_t<T> bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        bits |= static_cast<std::make_unsigned_t<T>>(static_cast<std::uint8_t>(bytes[i])) << 8 * i;
    return static_cast<T>(bits);
}

/// Reads BSON strictly, so that a damaged file is refused rather than taken for a damaged model: every length must
/// agree with what it encloses, every text must be UTF-8, and every byte must belong to an element.
class BsonReader {
public:
    explicit BsonReader(std::string_view bytes) : rest(bytes) {}

    JsonValue Read() {
        ReadDocument(true);
        if (!rest.empty())
            throw JsonError("the BSON document is followed by other bytes");
        return std::move(builder.result);
    }

private:
    std::string_view Take(size_t count) {
        if (count > rest.size())
            throw JsonError("a BSON value runs past the end of what holds it");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Number() {
        return FromLittleEndian<T>(Take(sizeof(T)));
    }

    /// What a stated size holds after the `counted` bytes that were already read, less the zero byte that ends it.
    std::string_view TakeZeroEnded(std::int32_t size, int counted, const char* what) {
        if (size <= counted)
            throw JsonError(fmt::format("a BSON {} states a size too small to hold it", what));
        const std::string_view taken = Take(static_cast<size_t>(size - counted));
        if (taken.back() != '\0')
            throw JsonError(fmt::format("a BSON {} does not end where its size says", what));
        return taken.substr(0, taken.size() - 1);
    }

    static std::string Text(std::string_view bytes) {
        if (!IsUtf8(bytes))
            throw JsonError("a BSON text is not UTF-8");
        return std::string(bytes);
    }

    void ReadDocument(bool isObject) {
        // Refuses a document that is nested too deeply before it reads any further.
        isObject ? builder.start_object(0) : builder.start_array(0);
        const std::string_view elements = TakeZeroEnded(Number<std::int32_t>(), 4, "document");
        const std::string_view after = std::exchange(rest, elements);
        for (size_t index = 0; !rest.empty(); ++index) {
            const auto type = Number<std::uint8_t>();
            const size_t end = rest.find('\0');
            if (end == std::string_view::npos)
                throw JsonError("a BSON name does not end");
            std::string name = Text(Take(end + 1).substr(0, end));
            if (!isObject && name != std::to_string(index))
                throw JsonError("the names in a BSON array do not count up from 0");
            if (isObject)
                builder.key(name);
            ReadElement(type);
        }
        rest = after;
        isObject ? builder.end_object() : builder.end_array();
    }

    void ReadElement(std::uint8_t type) {
        switch (type) {
        case 0x01: builder.Add(std::bit_cast<double>(Number<std::uint64_t>())); break;
        case 0x02: builder.Add(Text(TakeZeroEnded(Number<std::int32_t>(), 0, "text"))); break;
        case 0x03: ReadDocument(true); break;
        case 0x04: ReadDocument(false); break;
        case 0x05: builder.Add(ReadBinary()); break;
        case 0x08:
            if (const auto boolean = Number<std::uint8_t>(); boolean <= 1)
                builder.Add(boolean == 1);
            else
                throw JsonError("a BSON boolean is neither 0 nor 1");
            break;
        case 0x09: builder.Add(ReadDate()); break;
        case 0x0A: builder.Add(nullptr); break;
        case 0x10: builder.Add(Number<std::int32_t>()); break;
        case 0x12: builder.Add(JsonValue::Int64(Number<std::int64_t>())); break;
        case 0x00: throw JsonError("a BSON document ends before its stated size");
        default: throw JsonError(fmt::format("BSON elements of type 0x{:02x} are not supported", type));
        }
    }

    JsonValue ReadBinary() {
        const auto size = Number<std::int32_t>();
        const auto subtype = Number<std::uint8_t>();
        if (size < 0)
            throw JsonError("a BSON binary states a negative size");
        std::string_view data = Take(static_cast<size_t>(size));
        // The old binary subtype repeats the size of the bytes that follow inside the data.
        if (subtype == 0x02) {
            if (size < 4 || FromLittleEndian<std::int32_t>(data) != size - 4)
                throw JsonError("a BSON binary of subtype 2 states another size inside");
            data.remove_prefix(4);
        }
        JsonValue::Array bytes;
        for (const char byte : data)
            bytes.emplace_back(static_cast<std::uint8_t>(byte));
        return bytes;
    }

    JsonValue ReadDate() {
        const auto milliseconds = Number<std::int64_t>();
        const std::int64_t epoch = DateTime::UnixEpoch().Ticks();
        if (milliseconds < -epoch / TicksPerMillisecond ||
            milliseconds > (DateTime::MaxTicks - epoch) / TicksPerMillisecond)
            throw JsonError("a BSON date lies outside the years 1 to 9999");
        return DateTime(epoch + milliseconds * TicksPerMillisecond, DateTimeKind::Utc).ToLocalTime();
    }

    std::string_view rest;
    Builder builder;
};

/// Writes an integer in four bytes where they hold it, and a document's size once its elements are written.
class BsonWriter {
public:
    std::string Write(const JsonValue& document) {
        if (!document.IsObject())
            throw JsonError("only an object can be a BSON document");
        WriteDocument(document);
        return std::move(bytes);
    }

private:
    template <class T>
    void Number(T number) {
        for (size_t i = 0; i < sizeof(T); ++i)
            bytes += static_cast<char>(static_cast<std::make_unsigned_t<T>>(number) >> 8 * i);
    }

    void WriteDocument(const JsonValue& document) {
        if (++depth > JsonValue::MaxDepth)
            throw JsonError("the document is nested too deeply");
        const size_t start = bytes.size();
        Number(std::int32_t{0});
        if (document.IsObject()) {
            for (const auto& [name, member] : document.AsObject())
                WriteElement(name, member);
        } else {
            for (size_t i = 0; i < document.AsArray().size(); ++i)
                WriteElement(std::to_string(i), document.AsArray()[i]);
        }
        bytes += '\0';
        const size_t size = bytes.size() - start;
        if (!std::in_range<std::int32_t>(size))
            throw JsonError("the document is too large for BSON");
        for (size_t i = 0; i < 4; ++i)
            bytes[start + i] = static_cast<char>(size >> 8 * i);
        --depth;
    }

    void WriteElement(std::string_view name, const JsonValue& element) {
        if (name.find('\0') != std::string_view::npos)
            throw JsonError("a BSON name cannot hold a zero byte");
        const size_t typePlace = bytes.size();
        bytes += '\0';
        bytes += name;
        bytes += '\0';
        bytes[typePlace] = static_cast<char>(WriteValue(element));
    }

    /// Writes the value after its name and gives its element type.
    std::uint8_t WriteValue(const JsonValue& element) {
        if (element.IsObject() || element.IsArray()) {
            WriteDocument(element);
            return element.IsObject() ? 0x03 : 0x04;
        }
        if (element.IsString()) {
            const std::string& text = element.AsString();
            if (!std::in_range<std::int32_t>(text.size() + 1))
                throw JsonError("a text is too large for BSON");
            Number(static_cast<std::int32_t>(text.size() + 1));
            bytes += text;
            bytes += '\0';
            return 0x02;
        }
        if (element.IsInteger()) {
            const std::int64_t integer = element.AsInteger();
            if (element.IsInt64() || !std::in_range<std::int32_t>(integer)) {
                Number(integer);
                return 0x12;
            }
            Number(static_cast<std::int32_t>(integer));
            return 0x10;
        }
        if (element.IsNumber()) {
            Number(std::bit_cast<std::uint64_t>(element.AsNumber()));
            return 0x01;
        }
        if (element.IsDate()) {
            const std::int64_t ticks = element.AsDate().ToUniversalTime().Ticks() - DateTime::UnixEpoch().Ticks();
            // Rounds down, so that a date before 1970 does not move forward.
            Number(ticks / TicksPerMillisecond - (ticks % TicksPerMillisecond < 0 ? 1 : 0));
            return 0x09;
        }
        if (element.IsBool()) {
            bytes += element.AsBool() ? '\x01' : '\0';
            return 0x08;
        }
        return 0x0A;
    }

    std::string bytes;
    int depth = 0;
};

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
    if (json.IsDate())
        return DateText(json.AsDate());
    if (json.IsNumber())
        return json.IsInteger() ? Library(json.AsInteger()) : Library(json.AsNumber());
    return json.IsBool() ? Library(json.AsBool()) : Library();
}

} // namespace

JsonValue::JsonValue(float real) : value(ParseNumber<double>(fmt::to_string(real)).value_or(real)) {}

JsonValue JsonValue::Int64(std::int64_t integer) {
    JsonValue json(integer);
    json.isInt64 = true;
    return json;
}

JsonValue JsonValue::Parse(std::string_view text) {
    return Read(text);
}

std::optional<JsonValue> JsonValue::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

JsonValue JsonValue::FromBson(std::string_view bytes) {
    return BsonReader(bytes).Read();
}

void JsonValue::Describe(TypeBuilder<JsonValue>& type) {
    type.Copyable();
}

std::string JsonValue::ToString(int indent) const {
    return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

std::string JsonValue::ToBson() const {
    return BsonWriter().Write(*this);
}

template <class T>
const T& JsonValue::Expect(const char* expected) const {
    static constexpr std::array Kinds{"null",   "a boolean", "a number",  "a number",
                                      "a text", "an array",  "an object", "a date"};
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

DateTime JsonValue::AsDate() const {
    return Expect<DateTime>("a date");
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    return IsObject() ? AsObject().Find(key) : nullptr;
}

const JsonValue& JsonValue::Get(std::string_view key) const {
    static const JsonValue missing;
    const JsonValue* found = Find(key);
    return found ? *found : missing;
}

JsonValue& JsonValue::operator[](const std::string& key) {
    if (IsNull())
        value = Object();
    return AsObject()[key];
}

bool JsonValue::operator==(const JsonValue& other) const {
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger())
        return AsNumber() == other.AsNumber();
    return value == other.value;
}

} // namespace brisklane::engine
