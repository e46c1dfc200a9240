#pragma once

#include "core/container/IServiceContainer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/CopyFields.h"

namespace brisklane::core {

/// A registration chain whose service is a resource or a copy of one. `T` is `SceneObject`, a component class (for that
/// component of a template) or an asset class. Such a service is resolved on the main thread.
template <std::derived_from<Object> T>
class EngineFluentDescriptor : public FluentDescriptorBase<EngineFluentDescriptor<T>, T> {
public:
    explicit EngineFluentDescriptor(IServiceContainer& container)
        : FluentDescriptorBase<EngineFluentDescriptor, T>(container) {
        this->descriptor.implementationFactory = [source = source](IServiceProvider&) { return source->Create(); };
    }

    EngineFluentDescriptor& SetPathToResource(std::string path) { return Set(source->path, std::move(path)); }
    EngineFluentDescriptor& SetReferenceToResource(T* resource) { return Set(source->reference, Share(resource)); }
    /// Off by default: the resource is then looked up anew each time.
    EngineFluentDescriptor& SetKeepReferenceToResource(bool keep) { return Set(source->keepsReference, keep); }
    /// On by default; off hands out the resource itself.
    EngineFluentDescriptor& SetInstantiateOnDemand(bool instantiate) { return Set(source->instantiates, instantiate); }
    /// Drops the factory, for a descriptor that is given an instance.
    EngineFluentDescriptor& SetUseInstance() { return Set(this->descriptor.implementationFactory, ServiceFactory()); }

private:
    struct Source {
        std::string path;
        std::shared_ptr<T> reference;
        bool keepsReference = false;
        bool instantiates = true;

        ObjectRef Create() {
            const std::shared_ptr<T> resource = reference && !reference->IsDestroyed() ? reference : Load();
            if (keepsReference)
                reference = resource;
            if (!resource || !instantiates)
                return resource;
            if constexpr (requires { resource->Clone(); }) {
                return resource->Clone();
            } else if constexpr (std::derived_from<T, Asset>) {
                const auto copy = resource->GetType().Create().template To<T>();
                CopyFields(*resource, *copy);
                return copy;
            } else {
                return Share(&Instantiate(*resource));
            }
        }

        [[nodiscard]] std::shared_ptr<T> Load() const {
            if constexpr (std::derived_from<T, Asset>) {
                return Resources::Load<T>(path);
            } else {
                SceneObject* root = Resources::LoadTemplate(path);
                if constexpr (std::same_as<T, SceneObject>)
                    return Share(root);
                else
                    return Share(root ? root->GetComponent<T>() : nullptr);
            }
        }
    };

    template <class Value>
    EngineFluentDescriptor& Set(Value& field, Value value) {
        field = std::move(value);
        return *this;
    }

    std::shared_ptr<Source> source = std::make_shared<Source>();
};

template <class T>
[[nodiscard]] EngineFluentDescriptor<T> CreateEngineService(IServiceContainer& container) {
    return EngineFluentDescriptor<T>(container);
}

} // namespace brisklane::core
