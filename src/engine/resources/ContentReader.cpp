/*
 * Fills reflected C++ objects from parsed JSON. `ReadContent` runs a `ContentReader`, which
 * handles references, shared assets and the short forms of some records itself and leaves other
 * values to `JsonReader`. The reader calls back into `Resources` for templates and assets named by
 * path, so reading one file can load others. `context` is the object that references starting with
 * '#' are resolved from, and it is passed on to objects written inline.
 */
#include "base/Text.h"
#include "engine/json/JsonMapper.h"
#include "engine/math/AnimationCurve.h"
#include "engine/resources/ContentFiles.h"

namespace brisklane::engine {
namespace {

/// The shallowest object of that name at or below `root`.
Transform* FindBelow(Transform& root, std::string_view name) {
    std::vector<Transform*> queue{&root};
    // Breadth first: the children of an object are queued behind the rest of its level. The loop
    // uses an index because `insert` may move the vector's storage.
    for (size_t i = 0; i < queue.size(); ++i) {
        Transform* next = queue[i];
        if (next->Owner().Name() == name)
            return next;
        queue.insert(queue.end(), next->Children().begin(), next->Children().end());
    }
    return nullptr;
}

/// Searches ever wider around `context`, so that each use of a nested template finds its own parts.
SceneObject& FindNearest(SceneObject& context, std::string_view reference) {
    // A bare "#" means the object that is being read.
    if (reference.empty())
        return context;
    const size_t slash = reference.find('/');
    // For "Arm/Hand", the shallowest "Arm" in the scope is found first and "Hand" is then looked
    // up from it. If either is missing, the search starts again one parent higher, up to the root.
    for (Transform* scope = &context.GetTransform(); scope; scope = scope->Parent()) {
        Transform* found = FindBelow(*scope, reference.substr(0, slash));
        if (found && slash != std::string_view::npos)
            found = found->Find(reference.substr(slash + 1));
        if (found)
            return found->Owner();
    }
    throw JsonError(fmt::format("there is no object \"{}\"", reference));
}

// These types accept a single number for all their fields, and as an array they need exactly as
// many values as they have fields.
bool IsVector(const Type& type) {
    return type == TypeOf<Vector2>() || type == TypeOf<Vector3>() || type == TypeOf<Vector4>() ||
           type == TypeOf<Vector2Int>();
}

class ContentReader final : public JsonReader {
public:
    explicit ContentReader(SceneObject* context) : context(context) {}

private:
    void ReadValue(const JsonValue& json, const Type& type, void* target) override {
        // A type's own converter goes before the rules for its kind. One that cannot read falls
        // through to them.
        if (const auto* converter = type.FindAttribute<JsonConverter>(); converter && converter->read)
            converter->read(json, target);
        else if (type.Kind() == TypeKind::Handle)
            ReadHandle(json, type, target);
        else if (type.Kind() == TypeKind::Shared)
            type.Operations().setTarget(target, ReadShared(json, type.Element()));
        else
            JsonReader::ReadValue(json, type, target);
    }

    void ReadHandle(const JsonValue& json, const Type& type, void* target) {
        const auto setTarget = type.Operations().setTarget;
        if (json.IsNull())
            return setTarget(target, nullptr);

        const std::string_view reference = json.AsString();
        // Assets are read with a null `context`, so they have no hierarchy to search.
        if (reference.starts_with('#') && !context)
            throw JsonError("an asset can refer to templates only");
        // "#Door" is searched for around `context`, while "props/Door" names a template, which is
        // loaded now if it is not in the cache.
        SceneObject& object = reference.starts_with('#') ? FindNearest(*context, reference.substr(1))
                                                         : Resources::RequireTemplate(reference);
        if (type.Element() == TypeOf<SceneObject>())
            return setTarget(target, ObjectRef::Unowned(&object));
        if (Component* component = object.GetComponent(type.Element()))
            return setTarget(target, ObjectRef::Unowned(component));
        // Only the handle itself can recognise a base or an interface that the component does not declare.
        for (const auto& component : object.Components()) {
            // `setTarget` throws `InvalidCastError` for a component that does not fit, which here
            // means that the next one is tried. The first that fits is taken.
            try {
                return setTarget(target, component);
            } catch (const InvalidCastError&) {
            }
        }
        throw JsonError(fmt::format("\"{}\" has no {}", object.Name(), type.Element().Name()));
    }

    ObjectRef ReadShared(const JsonValue& json, const Type& element) {
        if (json.IsNull())
            return nullptr;
        // A string shares the cached asset of that path. An object written in place makes a new
        // asset that belongs to this reference and does not enter the cache.
        if (json.IsString())
            return Resources::Require(json.AsString(), element);
        // Where the element has a field called "type", that member is data and cannot choose a
        // class, so the element type itself is created.
        return detail::CreateFromContent(json, element.FindField("type") ? element : detail::StatedType(json, &element),
                                         context);
    }

    void ReadRecord(const JsonValue& json, const Type& type, void* target) override {
        if (type == TypeOf<Color>() && json.IsString()) {
            const auto color = Color::TryParse(json.AsString());
            *static_cast<Color*>(target) = color ? *color : throw JsonError(json.ToString() + " is not a colour");
        } else if (type == TypeOf<Quaternion>()) {
            // Rotations are written as Euler angles in degrees, in whichever form a `Vector3` may
            // take.
            Vector3 degrees;
            ReadValue(json, TypeOf<Vector3>(), &degrees);
            *static_cast<Quaternion*>(target) = FromEuler(degrees);
        } else if (type == TypeOf<LayerMask>()) {
            LayerMask mask;
            // The mask is the union of the named layers, and an unknown name is an error.
            for (const JsonValue& name : json.AsArray())
                mask = mask | LayerMask::OfLayer(detail::RequireLayer(name));
            *static_cast<LayerMask*>(target) = mask;
        } else if (type == TypeOf<AnimationCurve>() && json.IsArray()) {
            auto& keys = static_cast<AnimationCurve*>(target)->keys;
            ReadValue(json, TypeOf<std::vector<Keyframe>>(), &keys);
            // Equal times pass; a key earlier than the one before it does not.
            if (!std::ranges::is_sorted(keys, {}, &Keyframe::time))
                throw JsonError("the keys are not in rising time");
        } else if (IsVector(type) && json.IsNumber()) {
            // Repeats the number for each field: 2 read as a `Vector3` gives (2, 2, 2).
            ReadFieldsInOrder(JsonValue::Array(type.Fields().size(), json), type, target);
        } else if (json.IsArray()) {
            ReadFieldsInOrder(json.AsArray(), type, target);
        } else {
            ReadFieldsByName(json.AsObject(), type, target);
        }
    }

    void ReadFieldsInOrder(const JsonValue::Array& values, const Type& type, void* target) {
        const auto fields = type.Fields();
        // Apart from vectors, an array may be shorter than the record. The fields left over keep
        // the values they had, unless they are required.
        if (values.size() > fields.size() || (IsVector(type) && values.size() != fields.size()))
            throw JsonError(fmt::format("expected {} values, found {}", fields.size(), values.size()));
        for (size_t i = 0; i < fields.size(); ++i) {
            if (i < values.size())
                ReadPart(fmt::format("[{}]", i), values[i], fields[i].type(), fields[i].address(target));
            else if (fields[i].attributes.Find<Required>())
                throw JsonError(fields[i].name + ": is missing");
        }
    }

    void ReadFieldsByName(const JsonValue::Object& members, const Type& type, void* target) {
        // A misspelt name is an error instead of being ignored. "type" is let through because it
        // selects the class, unless the class has a field of that name, which is then read like
        // the others.
        for (const auto& [name, member] : members) {
            if (const Field* field = type.FindField(name))
                ReadPart("." + name, member, field->type(), field->address(target));
            else if (name != "type")
                throw JsonError(fmt::format("{}: {} has no such field", name, type.Name()));
        }
        // A required field given as null counts as missing. Other absent fields keep the values
        // that the object was created with.
        for (const Field& field : type.Fields())
            if (const JsonValue* given = members.Find(field.name);
                field.attributes.Find<Required>() && (!given || given->IsNull()))
                throw JsonError(field.name + ": is missing");
    }

    SceneObject* context;
};

} // namespace

// `target` has to point to a live object of exactly `type`, since the field addresses are worked
// out from it.
void ReadContent(const JsonValue& json, const Type& type, void* target, SceneObject* context) {
    ContentReader(context).Read(json, type, target);
}

const Type& detail::StatedType(const JsonValue& json, const Type* fallback) {
    const JsonValue& name = json.Get("type");
    // A name that no type has is an error even when there is a fallback, so a typo does not
    // quietly become the expected type.
    if (const Type* type = name.IsString() ? Type::Find(name.AsString()) : fallback)
        return *type;
    throw JsonError(name.IsString() ? "type: there is no type " + name.ToString() : "type: is missing");
}

ObjectRef detail::CreateFromContent(const JsonValue& json, const Type& type, SceneObject* context) {
    ObjectRef created = type.Create();
    ReadContent(json, type, created.Get(), context);
    // `OnLoaded` comes after the fields, so it can rely on them. Types that do not derive from
    // `Object` go without the call.
    if (const auto object = created.As<Object>())
        object->OnLoaded();
    return created;
}

int detail::RequireLayer(const JsonValue& name) {
    if (const auto layer = Layers::IndexOf(name.AsString()))
        return *layer;
    throw JsonError("there is no layer " + name.ToString());
}

} // namespace brisklane::engine
