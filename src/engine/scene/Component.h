#pragma once

#include "base/Event.h"
#include "base/Task.h"
#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace brisklane::engine {

class SceneObject;
class Transform;

/// A behaviour or a capability of a scene object. Add one with `SceneObject::AddComponent` or through content; its
/// `Describe` lists the fields that content sets and that instantiation copies.
///
/// An error raised by a notification is logged, and the frame goes on.
class Component : public Object {
public:
    /// Not available in the constructor.
    [[nodiscard]] SceneObject& Owner() const;
    [[nodiscard]] Transform& GetTransform() const;

    [[nodiscard]] bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True from `OnEnable` to `OnDisable`.
    [[nodiscard]] bool IsActiveAndEnabled() const { return running; }

    /// Removes this component at once. Its memory stays until the end of the frame.
    void DestroyNow();

    /// Ties a coroutine to the object's being active: it is abandoned when the object is deactivated. (Any member
    /// coroutine is dropped with a destroyed component.)
    Task<> StartRoutine(Task<> routine);
    void StopAllRoutines();

protected:
    /// Once, when the object is first active, even if the component is disabled; inside the call that caused it.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update, in the order in which components were enabled: for a scene, top to bottom.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Handles to what is being destroyed with it still work.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class Scene;

    /// Sends whichever of `OnCreate`, `OnEnable` and `OnDisable` is due.
    void Refresh();
    void NotifyDestroyed();

    SceneObject* owner = nullptr;
    std::vector<Task<>> routines;
    size_t runningIndex = 0;
    bool enabled = true;
    bool creating = false;
    bool created = false;
    bool running = false;
    bool started = false;
    bool dying = false;
};

} // namespace brisklane::engine
