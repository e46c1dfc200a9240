/*
 * Base operations refuse with an error naming the concrete class, so a subclass overrides just
 * what it supports, and seeking, single bytes and reading to the end are built on those overrides.
 */
#include "host/util/Stream.h"

namespace brisklane::host {
namespace {

[[noreturn]] void Refuse(const Stream& stream) {
    throw NotSupportedError(Type::Of(typeid(stream)).Name());
}

} // namespace

size_t Stream::Read(std::span<char>) {
    Refuse(*this);
}

void Stream::Write(std::string_view) {
    Refuse(*this);
}

std::int64_t Stream::Length() const {
    Refuse(*this);
}

void Stream::SetLength(std::int64_t) {
    Refuse(*this);
}

std::int64_t Stream::Position() const {
    Refuse(*this);
}

void Stream::SetPosition(std::int64_t) {
    Refuse(*this);
}

std::int64_t Stream::Seek(std::int64_t offset, SeekOrigin origin) {
    // With a length of 10, an offset of -3 from the end sets position 7.
    SetPosition(offset + (origin == SeekOrigin::Begin ? 0 : origin == SeekOrigin::Current ? Position() : Length()));
    return Position();
}

int Stream::ReadByte() {
    char byte = 0;
    // The unsigned cast keeps a 0xFF byte at 255, distinct from the -1 for the end.
    return Read({&byte, 1}) ? static_cast<std::uint8_t>(byte) : -1;
}

void Stream::WriteByte(std::uint8_t value) {
    const auto byte = static_cast<char>(value);
    Write({&byte, 1});
}

std::string Stream::ReadToEnd() {
    std::string bytes;
    std::array<char, 4096> buffer;
    while (const size_t count = Read(buffer))
        bytes.append(buffer.data(), count);
    return bytes;
}

size_t MemoryStream::Read(std::span<char> buffer) {
    // `copy` throws for a start beyond the size, so a position past the end is answered with 0
    // here.
    const size_t count = position < bytes.size() ? bytes.copy(buffer.data(), buffer.size(), position) : 0;
    position += count;
    return count;
}

void MemoryStream::Write(std::string_view written) {
    // Writing 2 bytes at position 6 of 4 existing ones grows the string to 8, with zeros in the
    // gap.
    bytes.resize(std::max(bytes.size(), position + written.size()));
    position += written.copy(bytes.data() + position, written.size());
}

void MemoryStream::SetPosition(std::int64_t value) {
    if (value < 0)
        throw OutOfRangeError("A position cannot be negative.", "value");
    position = value;
}

} // namespace brisklane::host
