/*
 * Tracks the one registered component of a class and creates it on demand. InternalAwake and
 * InternalDestroy must come in pairs, because their count decides when the registration ends.
 */
#include "core/util/SingletonBehaviour.h"

#include "core/util/CustomDebug.h"
#include "engine/scene/Scene.h"

namespace brisklane::core {
namespace {

Transform& AutocreateRoot() {
    constexpr auto RootName = "AutoSingletons";
    SceneObject* root = Scene::Current().Find(RootName);
    if (!root) {
        root = &SceneObject::Create(RootName);
        // The root has to outlive a scene change, or the singletons beneath it would go with the
        // old scene.
        root->KeepAcrossScenes();
    }
    return root->GetTransform();
}

} // namespace

void EngineSingleton::InternalAwake(Component& created) {
    if (++globalInstanceCount > 1)
        CustomDebug::LogWarning("More than one awake of SingletonBehaviour " + type.Name());
    else
        instance = created;
}

void EngineSingleton::InternalDestroy() {
    if (globalInstanceCount <= 0) {
        CustomDebug::LogWarning("More than one destroy of SingletonBehaviour " + type.Name());
    } else if (--globalInstanceCount == 0) {
        // Nothing resets this, so GetSingleton creates no replacement from here on, for instance
        // during teardown. A component that awakes later still registers.
        destroySingletonCalled = true;
        instance = nullptr;
    }
}

Component* EngineSingleton::GetSingleton(bool autoCreate) {
    if (instance || !autoCreate || destroySingletonCalled)
        return instance;
    // Storing the result here also covers a component that stays out of the registration through
    // IsSingletonObject.
    instance = SceneObject::Create(type.Name(), &AutocreateRoot()).AddComponent(type);
    CustomDebug::LogWarning("Create singleton : " + type.Name());
    if (!instance)
        CustomDebug::LogError("Auto created object does not have component " + type.Name());
    return instance;
}

} // namespace brisklane::core
