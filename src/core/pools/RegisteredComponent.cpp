#include "core/pools/RegisteredComponent.h"

#include "base/Global.h"
#include "core/util/CustomDebug.h"
#include "engine/scene/SceneObject.h"

namespace brisklane::core {
namespace {

constexpr std::string_view Misuse = "RegisteredComponent: Awake() / OnDestroy() not correctly called. Object: ";

struct Registry {
    std::vector<RegisteredComponent*> components;
};

} // namespace

const Type& RegisteredComponent::GetRegisteredComponentBaseClassType() const {
    return TypeOf<RegisteredComponent>();
}

void RegisteredComponent::OnCreate() {
    if (isRegistered) {
        CustomDebug::LogWarningFormat("{0}{1}", Misuse, Owner().Name());
        return;
    }
    Global<Registry>().components.push_back(this);
    isRegistered = true;
    isUnregistered = false;
}

void RegisteredComponent::OnDestroy() {
    if (isRegistered) {
        std::erase(Global<Registry>().components, this);
        isRegistered = false;
        isUnregistered = true;
    } else if (!isUnregistered) {
        CustomDebug::LogWarningFormat("{0}{1} isRegistered:{2} isUnregistered:{3}", Misuse, Owner().Name(),
                                      isRegistered, isUnregistered);
    }
}

const std::vector<RegisteredComponent*>& RegisteredComponentController::All() {
    return Global<Registry>().components;
}

std::vector<RegisteredComponent*> RegisteredComponentController::GetAllOfType(const Type& type) {
    std::vector<RegisteredComponent*> matches;
    for (RegisteredComponent* component : All())
        if (component->GetType().Is(type) && !component->GetRegisteredComponentBaseClassType().Is(type))
            matches.push_back(component);
    return matches;
}

} // namespace brisklane::core
