#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace brisklane::engine {

/// A named node of the scene, which owns its components. The scene owns it; keep it past the current call in a
/// `Handle`.
class SceneObject final : public Object {
public:
    /// A new active object, at the top of the scene or under `parent`.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    /// The root of a template: a hierarchy outside the scene, whose components get no notifications.
    static SceneObject& CreateTemplate(std::string name);
    ~SceneObject() override;

    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    [[nodiscard]] int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    [[nodiscard]] Transform& GetTransform() const { return *transform; }

    [[nodiscard]] bool IsActiveSelf() const { return activeSelf; }
    [[nodiscard]] bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// The components are notified inside this call, parents before children.
    void SetActive(bool value);
    /// Whether this is part of a template.
    [[nodiscard]] bool IsTemplate() const;
    /// Moves a template's root into the scene as it is, keeping its local pose.
    void EnterScene(Transform* parent = nullptr);
    /// Lets this root outlast `Scene::Unload`.
    void KeepAcrossScenes() { persistent = true; }

    /// Destroys it and its children within the call: their handles turn null, and their memory goes at the end of the
    /// frame. Legal inside its own callbacks.
    void DestroyNow();
    /// Destroys it at the end of the frame in which `delay` seconds of scaled time have passed.
    void Destroy(float delay = 0);

    /// On an active object the component gets `OnCreate` and `OnEnable` inside this call.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        static_cast<void>(TypeOf<T>()); // Copying the object needs its description.
        return static_cast<T&>(Attach(std::make_shared<T>(std::forward<Args>(args)...)));
    }
    Component& AddComponent(const Type& type);

    /// In the order added, the transform first.
    [[nodiscard]] const std::vector<std::shared_ptr<Component>>& Components() const { return components; }
    /// The first component that `IsA` the type.
    [[nodiscard]] Component* GetComponent(const Type& type) const;

    /// The first component of a class or an interface, or null.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// As `GetComponent`, but a missing one raises `InvalidOperationError`.
    template <class T>
    [[nodiscard]] T& RequireComponent() const {
        if (T* match = GetComponent<T>())
            return *match;
        ThrowMissing(typeid(T));
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                matches.push_back(match);
        return matches;
    }

    /// Looks at this object, then depth first at the children that are switched on.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        T* match = GetComponent<T>();
        for (const Transform* child : transform->Children())
            if (!match && (includeInactive || child->Owner().activeSelf))
                match = child->Owner().GetComponentInChildren<T>(includeInactive);
        return match;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches = GetComponents<T>();
        for (const Transform* child : transform->Children())
            if (includeInactive || child->Owner().activeSelf)
                for (T* match : child->Owner().GetComponentsInChildren<T>(includeInactive))
                    matches.push_back(match);
        return matches;
    }

    /// Looks at this object, then upwards.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        T* match = GetComponent<T>();
        return match || !transform->Parent() ? match : transform->Parent()->Owner().GetComponentInParent<T>();
    }

private:
    friend class Component;
    friend class Transform;
    friend class Scene;

    SceneObject(std::string name, bool isTemplateRoot);
    static SceneObject& CreateRoot(std::string name, bool isTemplateRoot);

    Component& Attach(std::shared_ptr<Component> component);
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void Bury();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string name;
    std::vector<std::shared_ptr<Component>> components;
    Transform* transform = nullptr;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy;
    bool isTemplateRoot;
    bool persistent = false;
    bool dying = false;
};

/// Whether the component is of that type or has it as a declared base.
[[nodiscard]] inline bool IsA(const Component& component, const Type& type) {
    return component.GetType().Is(type);
}

/// Copies an object of the scene or of a template, with its children, and keeps its local pose. Described fields are
/// copied; handles into the original then point into the copy, and assets are shared. The copy's components are
/// notified once all of it stands.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
/// As `Instantiate`, but the copy starts switched off, so that it can be set up before its `OnCreate`.
SceneObject& InstantiateInactive(const SceneObject& original, Transform* parent = nullptr);

/// Copies the component's whole object and returns the component's copy.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Transform* parent = nullptr) {
    SceneObject& copy = InstantiateInactive(original.Owner(), parent);
    const auto originals = original.Owner().template GetComponents<T>();
    T& counterpart = *copy.GetComponents<T>().at(std::ranges::find(originals, &original) - originals.begin());
    copy.SetActive(original.Owner().IsActiveSelf());
    return counterpart;
}

} // namespace brisklane::engine
