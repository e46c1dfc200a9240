#pragma once

#include "base/Base64.h"
#include "host/util/Stream.h"

namespace brisklane::host {

namespace Base64CharSet {
inline constexpr int MaxSize = 64;
inline constexpr char PadCharacter = '=';
inline constexpr std::string_view EncodeLookup = Base64Alphabet;
/// A value of `MaxSize` or more marks a byte outside the alphabet.
inline constexpr auto DecodeLookup = [] {
    std::array<std::uint8_t, 256> table{};
    table.fill(66);
    for (std::uint8_t value = 0; value < MaxSize; ++value)
        table[EncodeLookup[value]] = value;
    return table;
}();
} // namespace Base64CharSet

/// Decodes padded Base64 without line breaks from a stream that outlives it. Anything else raises `FormatError`, or
/// `EndOfStreamError` when the text stops inside a group.
class Base64Reader final : public IDisposable {
public:
    explicit Base64Reader(Stream& input, bool autoDisposeBaseStream = false)
        : input(input), autoDisposeBaseStream(autoDisposeBaseStream) {}

    [[nodiscard]] Stream& BaseStream() const { return input; }
    [[nodiscard]] bool AutoDisposeBaseStream() const { return autoDisposeBaseStream; }

    /// -1 at the end.
    int ReadByte();
    size_t Read(std::span<char> bytes);
    void Dispose() override;

private:
    bool ReadGroup();

    Stream& input;
    bool autoDisposeBaseStream;
    std::uint32_t buffer = 0;
    int bufferLength = 0;
    bool isDisposed = false;
};

/// Encodes into a stream that outlives it.
class Base64Writer final : public IDisposable {
public:
    explicit Base64Writer(Stream& output, bool autoDisposeBaseStream = false)
        : output(output), autoDisposeBaseStream(autoDisposeBaseStream) {}

    [[nodiscard]] Stream& BaseStream() const { return output; }
    [[nodiscard]] bool AutoDisposeBaseStream() const { return autoDisposeBaseStream; }

    void Write(std::uint8_t value);
    void Write(std::string_view bytes);
    /// Writes an unfinished group padded and steps back before it, so that later bytes complete it in place. That
    /// needs an output that can seek.
    void Flush();
    /// Writes the padded tail and stays after it.
    void Dispose() override;

private:
    void WriteGroup();

    Stream& output;
    bool autoDisposeBaseStream;
    std::uint32_t buffer = 0;
    int bufferIndex = 0;
    bool isDisposed = false;
    bool isFlushed = true;
};

enum class Base64StreamMode { Encode, Decode };

/// A reader or a writer as a stream. It leaves the base stream open.
class Base64Stream final : public Stream {
public:
    Base64Stream(Stream& baseStream, Base64StreamMode mode);

    bool CanRead() const override { return reader && baseStream.CanRead(); }
    bool CanWrite() const override { return writer && baseStream.CanWrite(); }
    size_t Read(std::span<char> buffer) override;
    void Write(std::string_view bytes) override;
    void Flush() override;
    void Dispose() override;

private:
    Stream& baseStream;
    std::optional<Base64Reader> reader;
    std::optional<Base64Writer> writer;
    bool isDisposed = false;
};

[[nodiscard]] std::string FromBase64(std::string text);

} // namespace brisklane::host
