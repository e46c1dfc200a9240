#pragma once

#include "host/ioc/Ioc.h"

#include <cstdint>
#include <span>
#include <string>

namespace brisklane::host {

struct EndOfStreamError : IoError {
    using IoError::IoError;
};
struct NotImplementedError : Error {
    using Error::Error;
};

enum class SeekOrigin { Begin, Current, End };

/// A sequence of bytes. What a stream cannot do raises `NotSupportedError`. Call `Dispose` on one that was written to:
/// a destructor cannot report that the last bytes were lost.
class Stream : public IDisposable {
public:
    [[nodiscard]] virtual bool CanRead() const { return false; }
    [[nodiscard]] virtual bool CanWrite() const { return false; }
    [[nodiscard]] virtual bool CanSeek() const { return false; }

    /// Gives the number of bytes read, which is 0 only at the end.
    virtual size_t Read(std::span<char> buffer);
    virtual void Write(std::string_view bytes);
    virtual void Flush() {}
    void Dispose() override {}

    [[nodiscard]] virtual std::int64_t Length() const;
    virtual void SetLength(std::int64_t length);
    [[nodiscard]] virtual std::int64_t Position() const;
    virtual void SetPosition(std::int64_t position);
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin);

    /// -1 at the end.
    int ReadByte();
    void WriteByte(std::uint8_t value);
    [[nodiscard]] std::string ReadToEnd();
};

class MemoryStream final : public Stream {
public:
    explicit MemoryStream(std::string bytes = {}) : bytes(std::move(bytes)) {}

    /// Still there after `Dispose`.
    [[nodiscard]] const std::string& Bytes() const { return bytes; }

    bool CanRead() const override { return true; }
    bool CanWrite() const override { return true; }
    bool CanSeek() const override { return true; }
    size_t Read(std::span<char> buffer) override;
    void Write(std::string_view written) override;
    std::int64_t Length() const override { return std::ssize(bytes); }
    void SetLength(std::int64_t length) override { bytes.resize(length); }
    std::int64_t Position() const override { return static_cast<std::int64_t>(position); }
    void SetPosition(std::int64_t value) override;

private:
    std::string bytes;
    size_t position = 0;
};

} // namespace brisklane::host
