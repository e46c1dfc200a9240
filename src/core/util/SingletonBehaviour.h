#pragma once

#include "base/Global.h"
#include "engine/scene/SceneObject.h"

namespace brisklane::core {

/// Which component of one class is its singleton.
class EngineSingleton {
public:
    explicit EngineSingleton(const Type& type) : type(type) {}

    void InternalAwake(Component& created);
    void InternalDestroy();
    [[nodiscard]] Component* GetSingleton(bool autoCreate);

private:
    const Type& type;
    Handle<Component> instance;
    int globalInstanceCount = 0;
    bool destroySingletonCalled = false;
};

/// The base of a component of which there should be one. The first to be created registers itself, so a class that
/// overrides `OnCreate` or `OnDestroy` calls the base's. Main thread only.
template <class T>
class SingletonBehaviour : public Component {
public:
    /// The registered component, else a new one under "AutoSingletons". Null once the last one has been destroyed.
    static T* Instance() { return static_cast<T*>(Global<Registration>().GetSingleton(true)); }
    static T* InstanceIfExist() { return static_cast<T*>(Global<Registration>().GetSingleton(false)); }
    static bool HasFoundInstance() { return InstanceIfExist() != nullptr; }

    /// False keeps a component out of the registration.
    [[nodiscard]] virtual bool IsSingletonObject() const { return true; }

protected:
    void OnCreate() override {
        if (IsSingletonObject())
            Global<Registration>().InternalAwake(*this);
    }
    void OnDestroy() override {
        if (IsSingletonObject())
            Global<Registration>().InternalDestroy();
    }

private:
    struct Registration : EngineSingleton {
        Registration() : EngineSingleton(TypeOf<T>()) {}
    };
};

} // namespace brisklane::core
