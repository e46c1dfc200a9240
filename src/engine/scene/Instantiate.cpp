/*
 * Copies a tree of scene objects while the copy is still a template outside the scene, then puts
 * it in inactive. `Copier` records which copy stands for which original, and uses that to redirect
 * handles within the tree. `Instantiate` adds the activation at the end.
 */
#include "engine/scene/CopyFields.h"
#include "engine/scene/SceneObject.h"

#include <unordered_map>

namespace brisklane::engine {
namespace {

/// Makes every object and component first and copies the fields second, so that handles can point anywhere in the copy.
class Copier {
public:
    void Construct(const SceneObject& original, SceneObject& copy) {
        copy.SetLayer(original.Layer());
        copy.SetActive(original.IsActiveSelf());
        const Transform& from = original.GetTransform();
        Transform& to = copy.GetTransform();
        to.SetLocalPosition(from.LocalPosition());
        to.SetLocalRotation(from.LocalRotation());
        to.SetLocalScale(from.LocalScale());
        copies[&original] = &copy;
        copies[&from] = &to;

        for (const auto& component : original.Components()) {
            // The new object already has a transform, whose values were set above.
            if (component.get() == &from)
                continue;
            Component& added = copy.AddComponent(component->GetType());
            added.SetEnabled(component->IsEnabled());
            // Keyed by the address of the whole object, so that the key does not depend on the
            // base class through which a pointer refers to it.
            copies[dynamic_cast<const void*>(component.get())] = &added;
            components.emplace_back(component.get(), &added);
        }
        for (const Transform* child : from.Children())
            Construct(child->Owner(), SceneObject::Create(child->Owner().Name(), &to));
    }

    void CopyFields() const {
        for (const auto& [from, to] : components)
            CopyFields(*from, *to);
    }

    void CopyFields(const Object& from, Object& to) const {
        Copy(from.GetType(), dynamic_cast<const void*>(&from), dynamic_cast<void*>(&to));
    }

private:
    // The order of cases matters: a handle into the copied tree is redirected before the plain
    // copy can take it. A door's handle to its own hinge leads to the new hinge, while one to a
    // player outside still leads to that player. A null handle matches nothing and is copied as it
    // is.
    void Copy(const Type& type, const void* from, void* to) const {
        const TypeOperations& operations = type.Operations();
        const auto copied =
            type.Kind() == TypeKind::Handle ? copies.find(operations.getTarget(from).Get()) : copies.end();
        if (copied != copies.end()) {
            operations.setTarget(to, ObjectRef::Unowned(copied->second));
        } else if (operations.copy) {
            operations.copy(from, to);
        } else if (operations.forEach) {
            // Otherwise elements that the constructor put in would stay beside the copied ones.
            operations.clear(to);
            operations.forEach(from, [&](const void* key, const void* element) {
                // `insert` gives the place for the new element. Going through `Copy` again
                // redirects handles inside containers too.
                Copy(type.Element(), element, operations.insert(to, key));
            });
        } else {
            for (const Field& field : type.Fields())
                Copy(field.type(), field.address(const_cast<void*>(from)), field.address(to));
        }
    }

    std::unordered_map<const void*, Object*> copies;
    std::vector<std::pair<Component*, Component*>> components;
};

} // namespace

void CopyFields(const Object& from, Object& to) {
    // This copier has recorded no copies, so handles keep their targets.
    Copier().CopyFields(from, to);
}

SceneObject& InstantiateInactive(const SceneObject& original, Transform* parent) {
    if (original.IsDestroyed())
        throw NullReferenceError("\"" + original.Name() + "\" has been destroyed.");
    SceneObject& copy = SceneObject::CreateTemplate(original.Name());
    try {
        Copier copier;
        copier.Construct(original, copy);
        copier.CopyFields();
        // `Construct` gave the copy the original's active flag. It is cleared before the copy
        // enters the scene, so that `OnCreate` waits for activation.
        copy.SetActive(false);
        // Joining the parent last lets it lie inside the original without the copy being copied in
        // turn.
        copy.EnterScene(parent);
    } catch (...) {
        // A half-made copy must not stay behind among the templates.
        copy.DestroyNow();
        throw;
    }
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
    SceneObject& copy = InstantiateInactive(original, parent);
    // `OnCreate` and `OnEnable` run inside this call, with the fields already filled. The copy of
    // an inactive original stays inactive.
    copy.SetActive(original.IsActiveSelf());
    return copy;
}

} // namespace brisklane::engine
