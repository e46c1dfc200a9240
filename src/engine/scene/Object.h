#pragma once

#include "base/Lifetime.h"
#include "base/Type.h"

#include <memory>

namespace brisklane::engine {

/// The base of scene objects, components and assets. All of them belong to the main thread.
class Object : public Trackable, public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] const Type& GetType() const { return Type::Of(typeid(*this)); }
    [[nodiscard]] bool IsDestroyed() const { return Lifetime().IsExpired(); }

    /// Runs once when content has filled the fields, and not for copies. An error raised here is reported with the
    /// file's name, so this is the place to check the content.
    virtual void OnLoaded() {}
};

/// A shared pointer to an engine object, for a service container. It keeps the memory, not the life: a destroyed
/// component stays destroyed.
template <std::derived_from<Object> T>
std::shared_ptr<T> Share(T* object) {
    return object ? std::shared_ptr<T>(object->shared_from_this(), object) : nullptr;
}

} // namespace brisklane::engine
