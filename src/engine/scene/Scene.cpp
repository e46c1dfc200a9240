/*
 * Sends notifications to the running components and carries out delayed destruction. Since a
 * notification may create, enable or destroy anything, the walks here go by index or over a copy,
 * disabled components leave null gaps, and `EndFrame` tidies up once the walks are over.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Time.h"

namespace brisklane::engine {

SceneObject* Scene::Find(std::string_view name) const {
    for (const Transform* transform : FindComponents<Transform>())
        if (transform->Owner().Name() == name)
            return &transform->Owner();
    return nullptr;
}

void Scene::Unload() {
    // A reversed copy, because destroying a root changes `roots`.
    for (Transform* root : std::vector(roots.rbegin(), roots.rend()))
        if (!root->Owner().persistent)
            root->Owner().DestroyNow();
}

void Scene::Clear() {
    // The scene's own objects go first, as they may still use the persistent ones.
    Unload();
    // The lists are read afresh each time, as `OnDestroy` may add or remove roots. Templates go
    // once no ordinary root is left.
    while (!roots.empty() || !templateRoots.empty())
        (roots.empty() ? templateRoots : roots).back()->Owner().DestroyNow();
    EndFrame();
}

void Scene::EndFrame() {
    // Destroying one object may doom another and grow the list; the index still reaches the new
    // entry.
    for (size_t i = 0; i < doomed.size(); ++i)
        if (SceneObject* object = doomed[i].object; object && doomed[i].time <= Time::SinceStart())
            object->DestroyNow();
    // Handles to destroyed objects are null, so this also drops those destroyed early by other
    // means.
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });

    // A destructor may destroy more.
    while (!graveyard.empty())
        std::exchange(graveyard, {});

    // Closing gaps during a walk would shift components past its index. Each one's `runningIndex`
    // must then match its new place.
    if (std::erase(running, nullptr))
        for (size_t i = 0; i < running.size(); ++i)
            running[i]->runningIndex = i;
}

template <class F>
void Scene::NotifyCreated(F notify) {
    // The search returns its own list, and skips inactive objects. `dying` is checked at each
    // turn, as an earlier notification may have destroyed a later component.
    for (Component* component : FindComponents<Component>())
        if (component->created && !component->dying)
            Guarded([&] { notify(*component); });
}

void Scene::NotifyPause(bool paused) {
    NotifyCreated([paused](Component& component) { component.OnPause(paused); });
}

void Scene::NotifyFocus(bool focused) {
    NotifyCreated([focused](Component& component) { component.OnFocus(focused); });
}

void Scene::NotifyQuit() {
    NotifyCreated([](Component& component) { component.OnQuit(); });
}

void Scene::SetRunning(Component& component, bool isRunning) {
    if (!isRunning) {
        running[component.runningIndex] = nullptr;
        return;
    }
    // Enabling appends, so a component that was disabled and enabled again moves to the end of the
    // order.
    component.runningIndex = running.size();
    running.push_back(&component);
    if (!component.started)
        unstarted.emplace_back(component);
}

void Scene::DestroyLater(SceneObject& object, float delay) {
    doomed.push_back({object, Time::SinceStart() + delay - Time::Tolerance});
}

// Also starts what an `OnStart` enables, as that joins the list being walked. A component disabled
// before its turn is not marked as started, so enabling it lists it again; one listed twice starts
// once.
void Scene::RunStarts() {
    for (size_t i = 0; i < unstarted.size(); ++i)
        if (Component* component = unstarted[i];
            component && component->running && !std::exchange(component->started, true))
            Guarded([&] { component->OnStart(); });
    unstarted.clear();
}

void Scene::Notify(void (Component::*notification)()) {
    // No component may get its first update before its `OnStart`.
    RunStarts();
    // What is enabled during the walk waits for the next one.
    for (size_t i = 0, count = running.size(); i < count; ++i)
        if (Component* component = running[i])
            Guarded([&] { (component->*notification)(); });
    // Those enabled during the walk are started now, though their first notification comes with a
    // later walk.
    RunStarts();
}

} // namespace brisklane::engine
