#pragma once

#include "base/Global.h"
#include "engine/scene/SceneObject.h"

#include <unordered_map>

namespace brisklane::engine {

/// Owns every scene object and sends the components their notifications. Main thread only.
class Scene {
public:
    static Scene& Current() { return Global<Scene>(); }

    [[nodiscard]] const std::vector<Transform*>& Roots() const { return roots; }
    /// Templates included.
    [[nodiscard]] size_t ObjectCount() const { return objects.size(); }

    /// The first active object of that name, or null. These searches walk the whole scene.
    [[nodiscard]] SceneObject* Find(std::string_view name) const;

    template <class T>
    [[nodiscard]] std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> matches;
        for (const Transform* root : roots)
            if (includeInactive || root->Owner().IsActiveSelf())
                for (T* match : root->Owner().GetComponentsInChildren<T>(includeInactive))
                    matches.push_back(match);
        return matches;
    }
    template <class T>
    [[nodiscard]] T* FindComponent(bool includeInactive = false) const {
        const auto matches = FindComponents<T>(includeInactive);
        return matches.empty() ? nullptr : matches.front();
    }

    /// Destroys the roots that are not kept across scenes, last first.
    void Unload();
    /// Destroys everything, templates too.
    void Clear();

    /// These are for the frame loop and the application.
    void RunStarts();
    void RunPhysicsStep() { Notify(&Component::OnPhysicsStep); }
    void RunUpdate() { Notify(&Component::OnUpdate); }
    void RunLateUpdate() { Notify(&Component::OnLateUpdate); }
    void EndFrame();
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

private:
    friend class Component;
    friend class SceneObject;
    friend class Transform;

    struct Doomed {
        Handle<SceneObject> object;
        double time;
    };

    void SetRunning(Component& component, bool isRunning);
    void Bury(std::shared_ptr<Object> object) { graveyard.push_back(std::move(object)); }
    void DestroyLater(SceneObject& object, float delay);
    void Notify(void (Component::*notification)());
    template <class F>
    void NotifyCreated(F notify);

    std::unordered_map<const SceneObject*, std::shared_ptr<SceneObject>> objects;
    std::vector<Transform*> roots;
    std::vector<Transform*> templateRoots;
    /// In the order enabled. Disabling leaves a gap, which is closed at the end of the frame.
    std::vector<Component*> running;
    std::vector<Handle<Component>> unstarted;
    std::vector<Doomed> doomed;
    std::vector<std::shared_ptr<Object>> graveyard;
};

} // namespace brisklane::engine
