#pragma once

#include "base/Type.h"
#include "engine/json/JsonValue.h"

namespace brisklane::engine {

/// An attribute that gives a type a JSON form of its own. Either function may be left out.
struct JsonConverter {
    void (*read)(const JsonValue& json, void* target) = nullptr;
    JsonValue (*write)(const void* source) = nullptr;
};

/// Fills values from JSON by their type information. Members that the JSON lacks keep their values, lists and maps are
/// replaced, unknown members are skipped, names match in any case, and numbers, booleans and texts convert into each
/// other where that loses nothing. A null number keeps the member's value. A date with a zone reads as its UTC
/// instant. A mismatch raises `JsonError`, which names the member.
class JsonReader {
public:
    virtual ~JsonReader() = default;

    void Read(const JsonValue& json, const Type& type, void* target);

protected:
    /// Every value passes through here, so a derived reader can take over the types that it reads differently.
    virtual void ReadValue(const JsonValue& json, const Type& type, void* target);
    virtual void ReadRecord(const JsonValue& json, const Type& type, void* target);
    /// Reads a part of the current value; `step` names it in errors, as ".size" or "[2]".
    void ReadPart(const std::string& step, const JsonValue& json, const Type& type, void* target);

private:
    std::string path;
};

/// Writes values as JSON by their type information: records as objects of their fields, enumerations as numbers (as
/// names where they are a map's keys), dates and GUIDs as texts, absent values as null. A local date is written as its
/// UTC instant.
class JsonWriter {
public:
    virtual ~JsonWriter() = default;

    [[nodiscard]] virtual JsonValue Write(const Type& type, const void* source);

private:
    int depth = 0;
};

template <class T>
[[nodiscard]] JsonValue ToJson(const T& value) {
    return JsonWriter().Write(TypeOf<T>(), &value);
}

template <class T>
void Populate(const JsonValue& json, T& target) {
    JsonReader().Read(json, TypeOf<T>(), &target);
}

template <class T>
[[nodiscard]] T FromJson(const JsonValue& json) {
    T value{};
    Populate(json, value);
    return value;
}

} // namespace brisklane::engine
