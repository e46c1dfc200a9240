/*
 * Works out which notifications a component is due by comparing its flags with the state of its
 * object. Enabling and destruction both end in `Refresh`, which sets its flags before it calls
 * out, so that a notification may enable, disable or destroy the same component again.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace brisklane::engine {

SceneObject& Component::Owner() const {
    if (!owner)
        throw NullReferenceError(GetType().Name() + " is not on a scene object.");
    return *owner;
}

Transform& Component::GetTransform() const {
    return Owner().GetTransform();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

void Component::DestroyNow() {
    if (this == &GetTransform())
        throw InvalidOperationError("A transform goes only with its object.");
    // `OnDisable` or `OnDestroy` may itself call `DestroyNow`; the inner call then finishes the
    // job and this one stops below.
    NotifyDestroyed();
    if (IsDestroyed())
        return;
    Expire();
    // The graveyard takes a share before the owner drops its own, or `this` would be freed while
    // still in use.
    Scene::Current().Bury(shared_from_this());
    std::erase_if(owner->components, [this](const auto& component) { return component.get() == this; });
}

Task<> Component::StartRoutine(Task<> routine) {
    std::erase_if(routines, [](const Task<>& task) { return task.IsCompleted(); });
    if (dying || !Owner().IsActiveInHierarchy())
        routine.Abandon();
    else
        routines.push_back(routine);
    return routine;
}

void Component::StopAllRoutines() {
    // The list is emptied first, so that abandoning a routine cannot disturb the walk by changing
    // `routines`.
    for (const Task<>& routine : std::exchange(routines, {}))
        routine.Abandon();
}

// While `OnCreate` runs, nested calls return at once. A component that disables itself there
// therefore gets no `OnEnable`.
void Component::Refresh() {
    if (!owner || creating)
        return;
    if (!created && !dying && owner->IsActiveInHierarchy()) {
        created = creating = true;
        Guarded([this] { OnCreate(); });
        creating = false;
    }

    // Worked out only now, because `OnCreate` may have changed any of it.
    const bool active = created && !dying && owner->IsActiveInHierarchy();
    if (running != (active && enabled)) {
        running = !running;
        Scene::Current().SetRunning(*this, running);
        Guarded([this] { running ? OnEnable() : OnDisable(); });
    }
    // This depends on the object alone: disabling just the component leaves its routines running.
    if (dying || !owner->IsActiveInHierarchy())
        StopAllRoutines();
}

void Component::NotifyDestroyed() {
    if (std::exchange(dying, true))
        return;
    // With `dying` set, this sends the `OnDisable` that is due, ahead of `OnDestroy`.
    Refresh();
    if (created)
        Guarded([this] { OnDestroy(); });
}

} // namespace brisklane::engine
