/*
 * Converts between BSON bytes and JSON values, going down into nested documents by recursion. The
 * reader narrows its view to one document at a time and feeds a `DocumentBuilder`, while the
 * writer appends to one string and fills in sizes and type bytes afterwards. The writer follows
 * the declared type alongside the value, since JSON alone cannot tell a date from a text or a wide
 * integer from a small one. Dates are read back as texts and binaries as arrays of numbers. Both
 * sides report what they cannot convert as a `JsonError`.
 */
#include "engine/json/Bson.h"

#include "base/DateTime.h"
#include "base/Type.h"
#include "base/Utf8.h"
#include "engine/json/DocumentBuilder.h"
#include "engine/json/JsonMapper.h"

#include <bit>

namespace brisklane::engine {
namespace {

constexpr std::int64_t TicksPerMillisecond = TimeSpan::TicksPerSecond / 1000;
constexpr std::int64_t EpochTicks = DateTime::UnixEpoch().Ticks();

template <class T>
T FromLittleEndian(std::string_view bytes) {
    // Needs at least `sizeof(T)` bytes. The bytes 2C 01 00 00 give 44 + 1 * 256 = 300, whatever
    // the byte order of the machine. The step through `uint8_t` keeps a byte above 0x7F from
    // spreading its sign over the higher bits.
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
        return builder.Take();
    }

private:
    std::string_view Take(size_t count) {
        // Since `rest` covers just the innermost open document, this also stops a value from
        // reaching into the document around it.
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
        // The size includes the bytes already read and the closing zero. An empty document states
        // 5: 4 for the size itself and 1 for the zero. Negative sizes fail here too, before the
        // cast to `size_t` could turn them into huge ones.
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
        builder.Open(isObject);
        const std::string_view elements = TakeZeroEnded(Number<std::int32_t>(), 4, "document");
        // While the elements are read, `rest` is only this document, and what follows it waits in
        // `after`. The loop can therefore run until `rest` is empty, and a nested document hands
        // back the remainder of its parent.
        const std::string_view after = std::exchange(rest, elements);
        for (size_t index = 0; !rest.empty(); ++index) {
            const auto type = Number<std::uint8_t>();
            // Searched within this document only, so a name without an end cannot run on into the
            // next one.
            const size_t end = rest.find('\0');
            if (end == std::string_view::npos)
                throw JsonError("a BSON name does not end");
            std::string name = Text(Take(end + 1).substr(0, end));
            // BSON stores an array as a document with the names "0", "1", "2" and so on. The names
            // are checked and then dropped, as the builder needs none for an array.
            if (!isObject && name != std::to_string(index))
                throw JsonError("the names in a BSON array do not count up from 0");
            if (isObject)
                builder.Key(std::move(name));
            ReadElement(type);
        }
        rest = after;
        builder.Close();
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
        case 0x12: builder.Add(Number<std::int64_t>()); break;
        // The closing zero was already cut off, so a zero in the place of a type means that the
        // elements stop early.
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
            // With an outer size of 7 the inner one must be 3, and 3 bytes of data remain. The
            // test for 4 comes first, as the inner size could not be read from less.
            if (size < 4 || FromLittleEndian<std::int32_t>(data) != size - 4)
                throw JsonError("a BSON binary of subtype 2 states another size inside");
            data.remove_prefix(4);
        }
        // Each byte becomes a number from 0 to 255, and the subtype is not kept. Written again,
        // such a value is a BSON array, not a binary.
        JsonValue::Array bytes;
        for (const char byte : data)
            bytes.emplace_back(static_cast<std::uint8_t>(byte));
        return bytes;
    }

    std::string ReadDate() {
        const auto milliseconds = Number<std::int64_t>();
        // The limits are divided rather than the milliseconds multiplied, because the product of
        // an arbitrary 64-bit number could overflow before it was compared.
        if (milliseconds < -EpochTicks / TicksPerMillisecond ||
            milliseconds > (DateTime::MaxTicks - EpochTicks) / TicksPerMillisecond)
            throw JsonError("a BSON date lies outside the years 1 to 9999");
        return DateTime(EpochTicks + milliseconds * TicksPerMillisecond, DateTimeKind::Utc).ToInstantString();
    }

    // What is still to be read of the innermost open document.
    std::string_view rest;
    DocumentBuilder builder;
};

/// The type that a value was written as, seen through optionals and shared pointers. Null where no described type
/// stands behind the value, as in the form that a converter gives.
const Type* Declared(const Type* type) {
    // A loop, because the wrappers can be nested, as in an optional shared pointer.
    while (type && (type->Kind() == TypeKind::Optional || type->Kind() == TypeKind::Shared))
        type = &type->Element();
    return type && !type->FindAttribute<JsonConverter>() && *type != TypeOf<JsonValue>() ? type : nullptr;
}

/// Writes an integer in four bytes where they hold it, and a document's size once its elements are written.
class BsonWriter {
public:
    std::string Write(const JsonValue& document, const Type* type) {
        if (!document.IsObject())
            throw JsonError("only an object can be a BSON document");
        WriteDocument(document, Declared(type));
        return std::move(bytes);
    }

private:
    template <class T>
    void Number(T number) {
        // Lowest byte first, the reverse of `FromLittleEndian`: 300 becomes 2C 01 and then zeros.
        for (size_t i = 0; i < sizeof(T); ++i)
            bytes += static_cast<char>(static_cast<std::make_unsigned_t<T>>(number) >> 8 * i);
    }

    void WriteDocument(const JsonValue& document, const Type* type) {
        // Counts the documents that are open at once, not all that were written, as each takes
        // itself off again at its end.
        if (++depth > JsonValue::MaxDepth)
            throw JsonError("the document is nested too deeply");
        const size_t start = bytes.size();
        // Holds the place of the size, which is known only after the elements.
        Number(std::int32_t{0});
        const bool isRecord = type && type->Kind() == TypeKind::Record;
        const bool isCollection = type && (type->Kind() == TypeKind::List || type->Kind() == TypeKind::Map);
        // The elements of a list or map share one type, while a record has one per field, found by
        // name below. Where neither gives a type, null is passed on and the value alone decides
        // its form.
        const Type* element = isCollection ? Declared(&type->Element()) : nullptr;
        if (document.IsObject()) {
            for (const auto& [name, member] : document.AsObject()) {
                const Field* field = isRecord ? type->FindField(name) : nullptr;
                WriteElement(name, member, field ? Declared(&field->type()) : element);
            }
        } else {
            for (size_t i = 0; i < document.AsArray().size(); ++i)
                WriteElement(std::to_string(i), document.AsArray()[i], element);
        }
        bytes += '\0';
        // Counts from the size field through the closing zero, so an empty document gets 4 + 1 =
        // 5, as the reader expects.
        const size_t size = bytes.size() - start;
        if (!std::in_range<std::int32_t>(size))
            throw JsonError("the document is too large for BSON");
        // Reached by offset from `start`, since the string may have moved in memory while the
        // elements were added.
        for (size_t i = 0; i < 4; ++i)
            bytes[start + i] = static_cast<char>(size >> 8 * i);
        --depth;
    }

    void WriteElement(std::string_view name, const JsonValue& element, const Type* type) {
        // Names have no stated length and end at the first zero, so one inside would cut the name
        // short and shift all that follows.
        if (name.find('\0') != std::string_view::npos)
            throw JsonError("a BSON name cannot hold a zero byte");
        // The type byte stands before the name, but only `WriteValue` can tell it, so a zero is
        // put here and replaced afterwards.
        const size_t typePlace = bytes.size();
        bytes += '\0';
        bytes += name;
        bytes += '\0';
        bytes[typePlace] = static_cast<char>(WriteValue(element, type));
    }

    /// Writes the value after its name and gives its element type.
    std::uint8_t WriteValue(const JsonValue& element, const Type* type) {
        if (element.IsObject() || element.IsArray()) {
            WriteDocument(element, type);
            return element.IsObject() ? 0x03 : 0x04;
        }
        if (element.IsString()) {
            // Only a text declared as a `DateTime` is tried as a date. One that does not parse is
            // still written, as plain text.
            if (const auto date = type && *type == TypeOf<DateTime>() ? DateTime::TryParseInstant(element.AsString())
                                                                      : std::nullopt) {
                // A date of no kind is taken at its face value, as no zone can place it.
                const std::int64_t ticks = date->Ticks() - EpochTicks;
                // Rounds down, where C++ division alone rounds toward zero. One tick before 1970
                // gives 0 with a remainder of -1, and so -1 ms; exactly one millisecond before it
                // gives -1 with no remainder and stays -1. Fractions of a millisecond are lost.
                Number(ticks / TicksPerMillisecond - (ticks % TicksPerMillisecond < 0 ? 1 : 0));
                return 0x09;
            }
            const std::string& text = element.AsString();
            // The stated size includes the closing zero, so "hi" is written with a 3.
            if (!std::in_range<std::int32_t>(text.size() + 1))
                throw JsonError("a text is too large for BSON");
            Number(static_cast<std::int32_t>(text.size() + 1));
            bytes += text;
            bytes += '\0';
            return 0x02;
        }
        if (element.IsInteger()) {
            const std::int64_t integer = element.AsInteger();
            // A field declared with 64 bits takes eight bytes even for a 5, so its BSON type does
            // not vary with its value. Without such a declaration 5 takes four bytes, and
            // 3000000000, which is above 2147483647, takes eight.
            const bool isWide = type && (type->Kind() == TypeKind::Integer || type->Kind() == TypeKind::Enum) &&
                                type->Size() == sizeof(std::int64_t);
            if (isWide || !std::in_range<std::int32_t>(integer)) {
                Number(integer);
                return 0x12;
            }
            Number(static_cast<std::int32_t>(integer));
            return 0x10;
        }
        if (element.IsNumber()) {
            // The bits of the double are written as they are, so no digits are lost.
            Number(std::bit_cast<std::uint64_t>(element.AsNumber()));
            return 0x01;
        }
        if (element.IsBool()) {
            bytes += element.AsBool() ? '\x01' : '\0';
            return 0x08;
        }
        // What remains is null, for which the type byte says everything and no value follows.
        return 0x0A;
    }

    std::string bytes;
    int depth = 0;
};

} // namespace

JsonValue FromBson(std::string_view bytes) {
    return BsonReader(bytes).Read();
}

// `declared` may be null; then dates stay texts, and integers take the smallest form that holds
// them.
std::string ToBson(const JsonValue& document, const Type* declared) {
    return BsonWriter().Write(document, declared);
}

} // namespace brisklane::engine
