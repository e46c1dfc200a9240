#pragma once

#include "core/json/JsonAny.h"

namespace brisklane::core {

/// Gives dates, animation curves and key frames their forms as JSON objects.
class JSONCustomConverter {
public:
    virtual ~JSONCustomConverter() = default;

    /// Null when there is none.
    static const JSONCustomConverter* For(const Type& type);
    static const JSONCustomConverter* MarkedIn(const JsonAny::Map& members);

    [[nodiscard]] const Type& ConvertedType() const { return type; }
    /// `typeName` is the value of the member "__type" that marks an object.
    [[nodiscard]] bool IsCanBeDeserialized(std::string_view typeName) const { return typeName == type.Name(); }
    [[nodiscard]] bool IsCanBeDeserialized(const Type& other) const { return other == type; }

    [[nodiscard]] virtual JsonAny::Map Serialize(const void* source) const = 0;
    /// Raises an `Error` for a missing or unsuitable member.
    virtual void Deserialize(const JsonAny::Map& members, void* target) const = 0;

protected:
    explicit JSONCustomConverter(const Type& type) : type(type) {}

private:
    const Type& type;
};

} // namespace brisklane::core
