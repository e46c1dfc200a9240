#pragma once

#include "engine/scene/Component.h"

namespace brisklane::core {

/// A component that `RegisteredComponentController` can list from its creation to its destruction. A class that
/// overrides `OnCreate` or `OnDestroy` calls the base's.
class RegisteredComponent : public Component {
public:
    /// The component is listed under its class and its bases, up to but without this one.
    [[nodiscard]] virtual const Type& GetRegisteredComponentBaseClassType() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool isRegistered = false;
    bool isUnregistered = false;
};

namespace RegisteredComponentController {

/// Every registered component, oldest first.
[[nodiscard]] const std::vector<RegisteredComponent*>& All();

/// Follows only the bases that the classes describe.
[[nodiscard]] std::vector<RegisteredComponent*> GetAllOfType(const Type& type);

template <std::derived_from<RegisteredComponent> T>
[[nodiscard]] std::vector<T*> GetAllOfType() {
    std::vector<T*> matches;
    for (RegisteredComponent* component : All()) {
        T* match = dynamic_cast<T*>(component);
        if (match && !std::is_same_v<T, RegisteredComponent> &&
            !match->GetRegisteredComponentBaseClassType().Is(TypeOf<T>()))
            matches.push_back(match);
    }
    return matches;
}

template <class T>
[[nodiscard]] int InstanceCountOfType() {
    return static_cast<int>(GetAllOfType<T>().size());
}

} // namespace RegisteredComponentController
} // namespace brisklane::core
