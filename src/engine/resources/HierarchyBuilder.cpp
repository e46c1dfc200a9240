/*
 * Builds a template or scene in two stages: files are first merged into a tree of `Blueprint`s,
 * and objects are then made from the finished tree. `Merge` applies the base template first and
 * lays the file's own values over it, calling itself for children and further templates.
 * `BuildHierarchy` then makes the objects and components, reads their fields and calls `OnLoaded`,
 * each as a full pass over the tree. `InContent` wraps the steps, so an error reads as a path from
 * the file down to the field.
 */
#include "engine/resources/ContentFiles.h"

#include <fmt/format.h>

#include <list>

namespace brisklane::engine {
namespace {

using detail::InContent;

/// Far deeper than real content nests its templates; one that includes itself ends here.
constexpr int MaxTemplateDepth = 16;

/// An object as its file and the templates that it derives from describe it, before anything is made.
struct Blueprint {
    struct ComponentPlan {
        const Type* type;
        JsonValue::Object fields;
        /// Every file that gave a field, for errors.
        std::string files;
        bool enabled = true;
        // Set by `Construct`; the later passes depend on it.
        Component* made = nullptr;
    };

    std::string name;
    int layer = 0;
    bool active = true;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};
    std::vector<ComponentPlan> components;
    // A list, because `MergeChildren` keeps pointers to its elements while it appends more.
    std::list<Blueprint> children;
};

void Merge(Blueprint& blueprint, const JsonValue& json, const std::string& file, int depth);

/// The nth entry of a type changes the nth inherited component of that type, if there is one.
void MergeComponents(Blueprint& blueprint, const JsonValue::Array& entries, const std::string& file) {
    auto& plans = blueprint.components;
    // Marks the components that this file has already addressed. With A, B, A inherited, three
    // entries of type A change the first and the third component and then append a fourth.
    std::vector<bool> taken(plans.size());
    for (const JsonValue& entry : entries) {
        const Type& type = detail::StatedType(entry);
        size_t index = 0;
        while (index < plans.size() && (taken[index] || *plans[index].type != type))
            ++index;
        if (index == plans.size())
            plans.push_back({&type});
        taken.resize(plans.size());
        taken[index] = true;

        Blueprint::ComponentPlan& plan = plans[index];
        // The newest file comes first, as in "big.json or base.json", because a faulty field may
        // stem from either.
        plan.files = plan.files.empty() ? file : file + " or " + plan.files;
        for (const auto& [name, value] : entry.AsObject()) {
            if (name == "enabled")
                plan.enabled = value.AsBool();
            else if (name != "type")
                plan.fields[name] = value;
        }
    }
}

/// An entry named like an inherited child changes that child.
void MergeChildren(Blueprint& blueprint, const JsonValue::Array& entries, const std::string& file, int depth) {
    // Taken before anything is appended, so entries match inherited children and not each other.
    // Two new entries with the same name make two children.
    std::vector<Blueprint*> inherited;
    for (Blueprint& child : blueprint.children)
        inherited.push_back(&child);
    for (const JsonValue& entry : entries) {
        const JsonValue& name = entry.Get("name");
        const auto match =
            std::ranges::find_if(inherited, [&](const Blueprint* child) { return name == JsonValue(child->name); });
        // A new child starts on its parent's layer, which is final by now because `Merge` handles
        // children last.
        Blueprint& child =
            match != inherited.end() ? **match : blueprint.children.emplace_back(Blueprint{.layer = blueprint.layer});
        InContent(name.IsString() ? name.AsString() : "(unnamed)", [&] { Merge(child, entry, file, depth); });
    }
}

bool MergeFile(Blueprint& blueprint, const std::string& path, int depth) {
    // `depth` counts templates, not children, but children pass it on, so a template that has
    // itself as a child is also stopped here.
    if (depth > MaxTemplateDepth)
        throw ContentError("the template includes itself");
    const auto json = detail::ReadJsonResource(path);
    if (!json)
        return false;
    // The file name is a default that a "name" in the file replaces: "ui/Button" gives "Button".
    blueprint.name = std::filesystem::path(path).filename();
    InContent(path + ".json", [&] { Merge(blueprint, *json, path + ".json", depth); });
    return true;
}

void MergeProperty(Blueprint& blueprint, const std::string& key, const JsonValue& value, int depth) {
    if (key == "template") {
        if (!MergeFile(blueprint, value.AsString(), depth + 1))
            throw ContentError("there is no template " + value.ToString());
    } else if (key == "name") {
        blueprint.name = value.AsString();
    } else if (key == "layer") {
        blueprint.layer = detail::RequireLayer(value);
    } else if (key == "active") {
        blueprint.active = value.AsBool();
    } else if (key == "position") {
        blueprint.position = ReadContent<Vector3>(value);
    } else if (key == "rotation") {
        blueprint.rotation = ReadContent<Quaternion>(value);
    } else if (key == "scale") {
        blueprint.scale = ReadContent<Vector3>(value);
    } else {
        throw ContentError("an object has no such field");
    }
}

void Merge(Blueprint& blueprint, const JsonValue& json, const std::string& file, int depth) {
    const auto mergeProperty = [&](const std::string& key, const JsonValue& value) {
        InContent(key, [&] { MergeProperty(blueprint, key, value, depth); });
    };
    // Goes first wherever it stands in the JSON, so that the file's own values win over the
    // template's.
    if (const JsonValue* base = json.Find("template")) {
        const std::string ownName = blueprint.name;
        mergeProperty("template", *base);
        // A name set before the template was merged is kept: "ui/Big" built on "ui/Button" stays
        // "Big". A new child without a name takes the template's.
        if (!ownName.empty())
            blueprint.name = ownName;
    }
    for (const auto& [key, value] : json.AsObject())
        if (key != "template" && key != "components" && key != "children")
            mergeProperty(key, value);
    if (const JsonValue* components = json.Find("components"))
        InContent("components", [&] { MergeComponents(blueprint, components->AsArray(), file); });
    // The label covers just the check for an array, as the children add their own names to errors.
    // A pointer is returned because `InContent` returns by value and would copy the array.
    if (const JsonValue* children = json.Find("children"))
        MergeChildren(blueprint, *InContent("children", [&] { return &children->AsArray(); }), file, depth);
}

template <class F>
void ForEachComponent(Blueprint& blueprint, F visit) {
    // Visits an object's components in order before those of its children.
    for (auto& plan : blueprint.components)
        InContent(fmt::format("{}: {}: {}", plan.files, blueprint.name, plan.type->Name()), [&] { visit(plan); });
    for (Blueprint& child : blueprint.children)
        ForEachComponent(child, visit);
}

void Construct(Blueprint& blueprint, SceneObject& object) {
    object.SetLayer(blueprint.layer);
    object.SetActive(blueprint.active);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(blueprint.position);
    transform.SetLocalRotation(blueprint.rotation);
    transform.SetLocalScale(blueprint.scale);
    for (auto& plan : blueprint.components) {
        plan.made = InContent(plan.files + ": " + blueprint.name, [&] { return &object.AddComponent(*plan.type); });
        plan.made->SetEnabled(plan.enabled);
    }
    // Makes the whole tree before a field is read, so a reference can reach an object that comes
    // later in the file.
    for (Blueprint& child : blueprint.children)
        Construct(child, SceneObject::Create(child.name, &transform));
}

} // namespace

SceneObject* detail::BuildHierarchy(std::string_view path) {
    Blueprint blueprint;
    if (!MergeFile(blueprint, std::string(path), 0))
        return nullptr;

    SceneObject& root = SceneObject::CreateTemplate(blueprint.name);
    try {
        Construct(blueprint, root);
        ForEachComponent(blueprint, [](Blueprint::ComponentPlan& plan) {
            // The cast to `void*` gives the address of the complete object, which the field
            // addresses count from, even where `Component` is not its first base. The fields are
            // moved out, so this pass can run just once.
            ReadContent(std::move(plan.fields), *plan.type, dynamic_cast<void*>(plan.made), &plan.made->Owner());
        });
        // A pass of its own, so that a component finds the fields of all the others filled when
        // its `OnLoaded` runs.
        ForEachComponent(blueprint, [](Blueprint::ComponentPlan& plan) { plan.made->OnLoaded(); });
    } catch (...) {
        // A fault in any pass removes the half-built tree, so the caller gets a complete hierarchy
        // or an exception.
        root.DestroyNow();
        throw;
    }
    return &root;
}

} // namespace brisklane::engine
