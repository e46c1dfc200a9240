#pragma once

#include "base/Lifetime.h"

namespace brisklane::engine {

/// Owns one object of the graphics device. Assets make theirs at first use, so they load and work without a display,
/// and may outlive it.
class GpuObject {
public:
    enum class Kind { Texture, Framebuffer, Buffer, VertexArray, Program };

    GpuObject() = default;
    /// Raises `InvalidOperationError` when there is no display.
    explicit GpuObject(Kind kind);
    GpuObject(GpuObject&& other) noexcept { Swap(other); }
    GpuObject& operator=(GpuObject other) noexcept {
        Swap(other);
        return *this;
    }
    ~GpuObject();

    [[nodiscard]] unsigned Name() const { return name; }
    explicit operator bool() const { return name != 0 && !display.IsExpired(); }

private:
    void Swap(GpuObject& other) noexcept;

    Kind kind = Kind::Texture;
    unsigned name = 0;
    LifetimeToken display;
};

} // namespace brisklane::engine
