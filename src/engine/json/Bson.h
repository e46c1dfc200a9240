#pragma once

#include "base/Type.h"
#include "engine/json/JsonValue.h"

namespace brisklane::engine {

/// Raises `JsonError` unless the bytes are exactly one BSON document, sound in every part. A BSON date is an instant:
/// it reads as the text that `JsonWriter` gives a UTC date, and no local zone plays a part.
[[nodiscard]] JsonValue FromBson(std::string_view bytes);

/// Raises `JsonError` unless the document is an object. BSON has kinds that JSON lacks, and they come from `declared`,
/// the type that the document was written from: a date there becomes a BSON date, to the millisecond and rounded down,
/// and a 64-bit integer takes eight bytes. Any other integer takes four where they hold it, and any other text stays a
/// text, so a document without a type loses nothing either.
[[nodiscard]] std::string ToBson(const JsonValue& document, const Type* declared = nullptr);

} // namespace brisklane::engine
