/*
 * Converts between bytes and Base64 text one group at a time, three bytes against four characters
 * of 6 bits. The reader and the writer each keep the current group in a buffer, with a count of
 * its unread bits or of its bytes so far. Base64Stream wraps one of the two, chosen by its mode,
 * and FromBase64 runs a whole text through it. A writer has to be flushed or disposed at the end,
 * or an unfinished group is lost.
 */
#include "host/util/Base64.h"

namespace brisklane::host {
namespace {

void CheckOpen(bool isDisposed, const char* name) {
    if (IsDebugBuild && isDisposed)
        throw DisposedError(name);
}

} // namespace

int Base64Reader::ReadByte() {
    CheckOpen(isDisposed, "Base64Reader");
    // The length counts unread bits. TWFu gives 24 of them, and shifts by 16, 8 and 0 yield 77, 97
    // and 110.
    if (bufferLength < 8 && !ReadGroup())
        return -1;
    bufferLength -= 8;
    return static_cast<int>(buffer >> bufferLength & 255);
}

bool Base64Reader::ReadGroup() {
    // What a padded group leaves over belongs to no byte.
    bufferLength = 0;
    for (int index = 0; index < 4; ++index) {
        const int character = input.ReadByte();
        if (character < 0 && index == 0)
            return false;
        if (character < 0)
            throw EndOfStreamError("Unexpected end of stream.");
        if (character == Base64CharSet::PadCharacter && index >= 2)
            continue;
        // Without padding, each earlier character has added 6 bits. In TQ=a the last character
        // finds 12 bits instead of 18 and is refused.
        const bool followsPadding = bufferLength != 6 * index;
        if (Base64CharSet::DecodeLookup[character] >= Base64CharSet::MaxSize || followsPadding)
            throw FormatError("Non-valid character in base64");
        buffer = buffer << 6 | Base64CharSet::DecodeLookup[character];
        bufferLength += 6;
    }
    return true;
}

size_t Base64Reader::Read(std::span<char> bytes) {
    size_t count = 0;
    // The size is tested first, so a full span takes no further byte from the reader.
    for (int value = 0; count < bytes.size() && (value = ReadByte()) >= 0;)
        bytes[count++] = static_cast<char>(value);
    return count;
}

void Base64Reader::Dispose() {
    if (!std::exchange(isDisposed, true) && autoDisposeBaseStream)
        input.Dispose();
}

void Base64Writer::Write(std::uint8_t value) {
    CheckOpen(isDisposed, "Base64Writer");
    // The bytes of a group fill the buffer from the top: bits 16 to 23, then 8 to 15, then 0 to 7.
    buffer |= std::uint32_t{value} << (16 - 8 * bufferIndex);
    isFlushed = ++bufferIndex == 3;
    if (isFlushed) {
        WriteGroup();
        buffer = bufferIndex = 0;
    }
}

void Base64Writer::Write(std::string_view bytes) {
    for (const char byte : bytes)
        Write(static_cast<std::uint8_t>(byte));
}

void Base64Writer::Flush() {
    CheckOpen(isDisposed, "Base64Writer");
    if (isFlushed)
        return;
    const std::int64_t groupStart = output.Position();
    WriteGroup();
    output.SetPosition(groupStart);
    // The buffer and its index stay as they are, so the next byte extends this group and its text
    // overwrites the padded one.
    isFlushed = true;
}

void Base64Writer::Dispose() {
    if (std::exchange(isDisposed, true))
        return;
    // This also holds after a Flush, which left the output before the group: writing it again
    // moves past it.
    if (bufferIndex > 0)
        WriteGroup();
    if (autoDisposeBaseStream)
        output.Dispose();
}

void Base64Writer::WriteGroup() {
    std::string group(4, Base64CharSet::PadCharacter);
    // One byte more means one character more, starting from two: 77 alone gives 19 and 16, which
    // is TQ, and two pads remain.
    for (int index = 0; index <= bufferIndex; ++index)
        group[index] = Base64CharSet::EncodeLookup[buffer >> (18 - 6 * index) & 63];
    output.Write(group);
}

Base64Stream::Base64Stream(Stream& baseStream, Base64StreamMode mode) : baseStream(baseStream) {
    if (mode == Base64StreamMode::Encode)
        writer.emplace(baseStream);
    else if (mode == Base64StreamMode::Decode)
        reader.emplace(baseStream);
    else
        throw NotImplementedError("There is no Base64 stream mode " + EnumName(mode) + ".");
}

size_t Base64Stream::Read(std::span<char> buffer) {
    CheckOpen(isDisposed, "Base64Stream");
    return reader ? reader->Read(buffer) : Stream::Read(buffer);
}

void Base64Stream::Write(std::string_view bytes) {
    CheckOpen(isDisposed, "Base64Stream");
    writer ? writer->Write(bytes) : Stream::Write(bytes);
}

void Base64Stream::Flush() {
    CheckOpen(isDisposed, "Base64Stream");
    if (writer)
        writer->Flush();
    baseStream.Flush();
}

void Base64Stream::Dispose() {
    isDisposed = true;
    writer ? writer->Dispose() : reader->Dispose();
}

std::string FromBase64(std::string text) {
    MemoryStream input(std::move(text));
    return Base64Stream(input, Base64StreamMode::Decode).ReadToEnd();
}

} // namespace brisklane::host
