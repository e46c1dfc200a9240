/*
 * Works out a UI object's rectangle from its parent's rectangle, the anchors, the size delta and
 * the pivot, and keeps the local position of the transform in step with it. Position changes end
 * in MoveTo, which remembers the spot it wrote in `placedAt`; a later mismatch means that someone
 * moved the transform directly, and the anchored position is then derived from the transform. Size
 * changes only store a new delta, and Place, given the parent's rectangle, applies the position
 * and reports the new size. Reading a rectangle outside of Place climbs through the ancestors,
 * since nothing here caches the parent's.
 */
#include "engine/ui/RectTransform.h"

#include "engine/json/JsonMapper.h"
#include "engine/resources/Resources.h"

namespace brisklane::engine {
namespace {

// Names of a single point are tried before the stretched ones. "TopLeft" is alignment 6, so its
// shares are (6 % 3, 6 / 3) / 2 = (0, 1), used for both corners. An unknown name throws.
Anchors NamedAnchors(const std::string& name) {
    static const std::pair<std::string_view, Anchors> Stretched[] = {
        {"Fill", Anchors::Fill()},          {"TopEdge", {{0, 1}, {1, 1}}},   {"BottomEdge", {{0, 0}, {1, 0}}},
        {"LeftEdge", {{0, 0}, {0, 1}}},     {"RightEdge", {{1, 0}, {1, 1}}}, {"Row", {{0, 0.5f}, {1, 0.5f}}},
        {"Column", {{0.5f, 0}, {0.5f, 1}}},
    };
    if (const auto point = ParseEnum<Alignment>(name))
        return Anchors::At(ToShares(*point));
    for (const auto& [stretchedName, anchors] : Stretched)
        if (stretchedName == name)
            return anchors;
    throw JsonError("there are no anchors called " + name);
}

// Accepts a name, two numbers for a single point, or four for the minimum corner and then the
// maximum: [0, 0.5, 1, 0.5] equals "Row".
void ReadAnchors(const JsonValue& json, void* target) {
    Anchors& anchors = *static_cast<Anchors*>(target);
    if (json.IsString()) {
        anchors = NamedAnchors(json.AsString());
    } else if (json.AsArray().size() == 2) {
        anchors = Anchors::At(ReadContent<Vector2>(json));
    } else {
        const auto corners = ReadContent<Vector4>(json);
        anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
    }
}

void ReadInsets(const JsonValue& json, void* target) {
    const auto sides = ReadContent<Vector4>(json);
    *static_cast<Insets*>(target) = {sides.x, sides.y, sides.z, sides.w};
}

} // namespace

void Anchors::Describe(TypeBuilder<Anchors>& type) {
    type.Field("min", &Anchors::min).Field("max", &Anchors::max).Attribute(JsonConverter{.read = ReadAnchors});
}

void Insets::Describe(TypeBuilder<Insets>& type) {
    type.Attribute(JsonConverter{.read = ReadInsets});
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Field("anchors", &RectTransform::anchors)
        .Field("pivot", &RectTransform::pivot)
        .Field("position", &RectTransform::anchoredPosition)
        .Field("size", &RectTransform::sizeDelta);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>())
        return *existing;
    auto& added = object.AddComponent<RectTransform>();
    added.SetAnchors(Anchors::Fill());
    return added;
}

void RectTransform::SetAnchors(Anchors value) {
    // Read before the anchors change: after a direct move, the anchored position is computed from
    // the anchors in force. The offset is kept, so the object itself may move.
    const Vector2 position = AnchoredPosition();
    anchors = value;
    SetAnchoredPosition(position);
}

void RectTransform::SetPivot(Vector2 value) {
    const Vector2 position = AnchoredPosition();
    pivot = value;
    SetAnchoredPosition(position);
}

Vector2 RectTransform::AnchoredPosition() const {
    return WasMovedDirectly() ? Vector2(GetTransform().LocalPosition()) - AnchorPoint(ParentRect()) : anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    MoveTo(value, ParentRect());
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    // Uses the delta set just above. Offsets (10, 10) and (-10, -10) give a delta of (-20, -20),
    // and with a centred pivot a position of (0, 0).
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::SetSize(Vector2 size) {
    // The inverse of RectWithin: 150 wide in a parent of 200 with anchors from 0 to 1 stores -50.
    // The transform stays put, as the pivot's place does not depend on the object's own size.
    sizeDelta = size - ParentRect().Size() * (anchors.max - anchors.min);
}

void RectTransform::SetSize(int axis, float size) {
    sizeDelta[axis] = size - ParentRect().Size()[axis] * (anchors.max - anchors.min)[axis];
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    return parent ? LocalRectOf(*parent) : Rect();
}

Rect RectTransform::Place(const Rect& parentRect) {
    // AnchoredPosition is evaluated before MoveTo replaces `placedAt`, so a direct move is adopted
    // and not undone.
    MoveTo(AnchoredPosition(), parentRect);
    const Rect rect = RectWithin(parentRect);
    // The new size is stored before the handlers run, so a nested Place with the same size does
    // not raise the event again.
    if (std::exchange(placedSize, rect.Size()) != rect.Size())
        OnSizeChanged.RaiseGuarded();
    return rect;
}

Rect RectTransform::RectWithin(const Rect& parentRect) const {
    const Vector2 size = parentRect.Size() * (anchors.max - anchors.min) + sizeDelta;
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Vector2 RectTransform::AnchorPoint(const Rect& parentRect) const {
    // With anchors 0 and 1 and pivot 0.25, a parent from -100 to 100 gives -100 + 200 * 0.25 =
    // -50.
    return parentRect.Min() + parentRect.Size() * glm::mix(anchors.min, anchors.max, pivot);
}

bool RectTransform::WasMovedDirectly() const {
    // An exact comparison works because MoveTo writes these same floats. Before the first
    // placement there is nothing to compare, and the stored anchored position counts.
    return placedAt && *placedAt != Vector2(GetTransform().LocalPosition());
}

void RectTransform::MoveTo(Vector2 newAnchoredPosition, const Rect& parentRect) {
    anchoredPosition = newAnchoredPosition;
    placedAt = AnchorPoint(parentRect) + anchoredPosition;
    Transform& transform = GetTransform();
    transform.SetLocalPosition({*placedAt, transform.LocalPosition().z});
}

Rect LocalRectOf(const Transform& transform) {
    const auto* rectTransform = transform.Owner().GetComponentInParent<RectTransform>();
    return rectTransform ? rectTransform->LocalRect() : Rect();
}

} // namespace brisklane::engine
