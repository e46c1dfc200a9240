/*
 * Creates, switches, moves and destroys the nodes of the scene. A new object is put into
 * `Scene::objects`, and its transform into the list that `Siblings` picks for it. Changes of
 * activity, and moves that can affect it, go through `RefreshActivity`, which settles the flags of
 * the whole subtree before a component hears of them. Destruction has two passes: `DestroyNow`
 * disables and notifies while the hierarchy still stands, then `Bury` cuts the links from the
 * leaves up.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

namespace brisklane::engine {

SceneObject::SceneObject(std::string name, bool isTemplateRoot)
    : name(std::move(name)), activeInHierarchy(!isTemplateRoot), isTemplateRoot(isTemplateRoot) {
    auto own = std::make_shared<Transform>();
    transform = own.get();
    transform->owner = this;
    components.push_back(std::move(own));
}

SceneObject::~SceneObject() {
    // A component may be shared beyond this object, so its pointer back is cleared before it could
    // dangle.
    for (const auto& component : components)
        component->owner = nullptr;
}

SceneObject& SceneObject::CreateRoot(std::string name, bool isTemplateRoot) {
    const std::shared_ptr<SceneObject> object(new SceneObject(std::move(name), isTemplateRoot));
    Scene::Current().objects.emplace(object.get(), object);
    object->transform->Siblings().push_back(object->transform);
    return *object;
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    SceneObject& object = CreateRoot(std::move(name), false);
    object.transform->SetParent(parent, false);
    return object;
}

SceneObject& SceneObject::CreateTemplate(std::string name) {
    return CreateRoot(std::move(name), true);
}

void SceneObject::SetActive(bool value) {
    activeSelf = value;
    RefreshActivity();
}

bool SceneObject::IsTemplate() const {
    return transform->parent ? transform->parent->Owner().IsTemplate() : isTemplateRoot;
}

void SceneObject::EnterScene(Transform* parent) {
    if (parent)
        return transform->SetParent(parent, false);
    // `SetParent` returns early for null here, since a template's root has no parent already, so
    // the move is made by hand. The erase comes before the flag changes because `Siblings` picks
    // its list by that flag.
    std::erase(transform->Siblings(), transform);
    isTemplateRoot = false;
    transform->Siblings().push_back(transform);
    RefreshActivity();
}

void SceneObject::DestroyNow() {
    if (std::exchange(dying, true))
        return;
    // All are disabled before the first is destroyed. Whatever they add meanwhile stays inactive.
    RefreshActivity();
    for (Component* component : GetComponentsInChildren<Component>(true))
        component->NotifyDestroyed();
    // A callback may have destroyed an ancestor, whose `Bury` has then taken this object along.
    if (IsDestroyed())
        return;
    // This needs the parent link, which `Bury` clears.
    std::erase(transform->Siblings(), transform);
    Bury();
}

void SceneObject::Destroy(float delay) {
    Scene::Current().DestroyLater(*this, delay);
}

Component& SceneObject::AddComponent(const Type& type) {
    return Attach(type.Create().To<Component>());
}

Component* SceneObject::GetComponent(const Type& type) const {
    const auto found = std::ranges::find_if(components, [&](const auto& component) { return IsA(*component, type); });
    return found == components.end() ? nullptr : found->get();
}

Component& SceneObject::Attach(std::shared_ptr<Component> component) {
    if (IsDestroyed())
        throw NullReferenceError("\"" + name + "\" has been destroyed.");
    Component& attached = *components.emplace_back(std::move(component));
    attached.owner = this;
    attached.Refresh();
    return attached;
}

void SceneObject::RefreshActivity() {
    // Every flag is right before the first notification runs. Plain pointers do, as memory outlasts the frame.
    std::vector<Component*> affected;
    PropagateActivity(affected);
    for (Component* component : affected)
        component->Refresh();
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const Transform* parent = transform->parent;
    const bool active = activeSelf && !dying && (parent ? parent->Owner().activeInHierarchy : !isTemplateRoot);
    // Descendants see the state above them only through this flag, so the walk ends where it stays
    // the same. Switching on a child of an inactive parent gives false again and notifies nobody.
    if (std::exchange(activeInHierarchy, active) == active)
        return;
    for (const auto& component : components)
        if (component.get() != transform)
            affected.push_back(component.get());
    for (Transform* child : transform->children)
        child->Owner().PropagateActivity(affected);
}

void SceneObject::Bury() {
    dying = true;
    Expire();
    for (const auto& component : components)
        component->Expire();
    // Children go first, while the parent links that their last world pose is computed from are
    // still in place.
    for (Transform* child : std::exchange(transform->children, {}))
        child->Owner().Bury();
    // Its last world pose can still be read this frame, but nothing may lead from it to the living.
    static_cast<void>(transform->LocalToWorld());
    transform->parent = nullptr;

    Scene& scene = Scene::Current();
    // The shared pointer is made while the map still holds one. After the erase this object might
    // be gone.
    scene.Bury(shared_from_this());
    scene.objects.erase(this);
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw InvalidOperationError("\"" + name + "\" has no " + Type::Of(type).Name() + ".");
}

} // namespace brisklane::engine
