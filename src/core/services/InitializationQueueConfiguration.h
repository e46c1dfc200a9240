#pragma once

#include "core/util/ScriptableSingleton.h"

namespace brisklane::core {

/// The asset that lists the start-up services.
class InitializationQueueConfiguration final : public ScriptableSingleton<InitializationQueueConfiguration> {
public:
    struct ServiceBinding {
        /// A registered class. What follows a comma is ignored.
        std::string serviceClass;
        /// For a component, the template that carries it.
        Handle<SceneObject> servicePrefab;

        static void Describe(TypeBuilder<ServiceBinding>& type);
    };

    static void Describe(TypeBuilder<InitializationQueueConfiguration>& type);

    [[nodiscard]] const std::vector<ServiceBinding>& ServiceBindings() const { return serviceBindings; }

    /// These three are for authoring tools, and know a class by the qualified name that `AddBinding` writes.
    [[nodiscard]] ServiceBinding* GetBinding(const Type& serviceClass);
    void AddBinding(const Type& serviceClass, SceneObject* servicePrefab = nullptr);
    void RemoveBinding(const Type& serviceClass);

private:
    std::vector<ServiceBinding> serviceBindings;
};

} // namespace brisklane::core
