#include "engine/ui/Layout.h"

namespace brisklane::engine {
namespace {

template <class F>
void ForEachLaidOutChild(const Transform& parent, F visit) {
    for (const Transform* child : parent.Children()) {
        SceneObject& object = child->Owner();
        const auto* element = object.GetComponent<LayoutElement>();
        if (object.IsActiveSelf() && !(element && element->ignoreLayout))
            visit(RectTransform::Of(object));
    }
}

/// Moves the child's lower edge along one axis to `start`, in the space of `parentRect`.
void PlaceChild(RectTransform& child, int axis, const Rect& parentRect, float start, float size) {
    Anchors anchors{child.AnchorMin(), child.AnchorMax()};
    Vector2 position = child.AnchoredPosition();
    anchors.min[axis] = anchors.max[axis] = 0;
    position[axis] = start - parentRect.Min()[axis] + size * child.Pivot()[axis];
    child.SetAnchors(anchors);
    child.SetSize(axis, size);
    child.SetAnchoredPosition(position);
}

void Arrange(Transform& transform, int axis, Rect rect) {
    const auto& components = transform.Owner().Components();
    RectTransform* rectTransform = transform.Owner().GetComponent<RectTransform>();
    // By index, as a controller may add a rectangle transform, and a listener to sizes anything.
    for (size_t i = 0; i < components.size(); ++i) {
        auto* controller = dynamic_cast<LayoutController*>(components[i].get());
        if (controller && controller->IsEnabled())
            controller->FitSelf(axis);
    }
    if (rectTransform)
        rect = rectTransform->Place(rect);
    for (size_t i = 0; i < components.size(); ++i) {
        auto* controller = dynamic_cast<LayoutController*>(components[i].get());
        if (controller && controller->IsEnabled())
            controller->ArrangeChildren(axis, rect);
    }
    for (size_t i = 0; i < transform.Children().size(); ++i)
        if (Transform* child = transform.Children()[i]; child->Owner().IsActiveSelf())
            Arrange(*child, axis, rect);
}

} // namespace

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("alignment", &LayoutGroup::alignment)
        .Field("childWidth", &LayoutGroup::childWidth)
        .Field("childHeight", &LayoutGroup::childHeight);
}

LayoutSize LayoutGroup::MeasureChild(const RectTransform& child, int axis) const {
    const ChildSizing sizing = axis == 0 ? childWidth : childHeight;
    if (sizing == ChildSizing::Keep)
        return {child.Size()[axis], child.Size()[axis], 0};
    LayoutSize size = MeasureObject(child.Owner(), axis);
    if (sizing == ChildSizing::Expand)
        size.flexible = std::max(size.flexible, 1.0f);
    return size;
}

LayoutSize LayoutGroup::Measure(int axis) const {
    LayoutSize total;
    float gap = 0;
    ForEachLaidOutChild(GetTransform(), [&](const RectTransform& child) {
        const LayoutSize size = MeasureChild(child, axis);
        if (axis == mainAxis)
            total = {total.min + gap + size.min, total.preferred + gap + size.preferred,
                     total.flexible + size.flexible};
        else
            total = {std::max(total.min, size.min), std::max(total.preferred, size.preferred),
                     std::max(total.flexible, size.flexible)};
        gap = spacing;
    });
    return {total.min + padding.Total()[axis], total.preferred + padding.Total()[axis], total.flexible};
}

void LayoutGroup::ArrangeChildren(int axis, const Rect& rect) {
    const Rect inner = padding.Shrink(rect);
    const float share = ToShares(alignment)[axis];
    if (axis != mainAxis) {
        const float room = inner.Size()[axis];
        return ForEachLaidOutChild(GetTransform(), [&](RectTransform& child) {
            const LayoutSize asked = MeasureChild(child, axis);
            const float size = Clamp(room, asked.min, asked.flexible > 0 ? room : asked.preferred);
            PlaceChild(child, axis, rect, inner.Min()[axis] + (room - size) * share, size);
        });
    }

    const LayoutSize total = Measure(axis);
    const float room = rect.Size()[axis];
    const float towardsPreferred = InverseLerp(total.min, total.preferred, room);
    const float perFlexible = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;
    const float unused = room - Lerp(total.min, total.preferred, towardsPreferred) - perFlexible * total.flexible;

    // Rows run from the left, and columns from the top.
    float done = unused * (axis == 0 ? share : 1 - share);
    ForEachLaidOutChild(GetTransform(), [&](RectTransform& child) {
        const LayoutSize asked = MeasureChild(child, axis);
        const float size = Lerp(asked.min, asked.preferred, towardsPreferred) + perFlexible * asked.flexible;
        PlaceChild(child, axis, rect, axis == 0 ? inner.x + done : inner.Max().y - done - size, size);
        done += size + spacing;
    });
}

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
    type.Field("fitWidth", &ContentSizeFitter::fitWidth).Field("fitHeight", &ContentSizeFitter::fitHeight);
}

void ContentSizeFitter::FitSelf(int axis) {
    if (axis == 0 ? fitWidth : fitHeight)
        RectTransform::Of(Owner()).SetSize(axis, MeasureObject(Owner(), axis).preferred);
}

void AspectRatioFitter::Describe(TypeBuilder<AspectRatioFitter>& type) {
    type.Field("mode", &AspectRatioFitter::mode).Field("aspectRatio", &AspectRatioFitter::aspectRatio);
}

void AspectRatioFitter::FitSelf(int /*axis*/) {
    if (!(aspectRatio > 0) || std::isinf(aspectRatio))
        return;
    RectTransform& rectTransform = RectTransform::Of(Owner());
    const Vector2 parent = rectTransform.ParentRect().Size();
    float width = 0;
    switch (mode) {
    case AspectMode::FitInParent: width = std::min(parent.x, parent.y * aspectRatio); break;
    case AspectMode::EnvelopeParent: width = std::max(parent.x, parent.y * aspectRatio); break;
    case AspectMode::WidthControlsHeight: width = rectTransform.Size().x; break;
    case AspectMode::HeightControlsWidth: width = rectTransform.Size().y * aspectRatio; break;
    }
    rectTransform.SetSize({width, width / aspectRatio});
}

LayoutSize MeasureObject(const SceneObject& object, int axis) {
    LayoutSize size;
    for (const auto& component : object.Components()) {
        const auto* source = dynamic_cast<const ILayoutSource*>(component.get());
        if (!source || !component->IsEnabled())
            continue;
        const LayoutSize own = source->Measure(axis);
        size = {std::max(size.min, own.min), std::max(size.preferred, own.preferred),
                std::max(size.flexible, own.flexible)};
    }
    if (const auto* element = object.GetComponent<LayoutElement>(); element && element->IsEnabled()) {
        const auto replace = [axis](float& value, float width, float height) {
            if (const float given = axis == 0 ? width : height; given >= 0)
                value = given;
        };
        replace(size.min, element->minWidth, element->minHeight);
        replace(size.preferred, element->preferredWidth, element->preferredHeight);
        replace(size.flexible, element->flexibleWidth, element->flexibleHeight);
    }
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

void UpdateLayout(Transform& root) {
    const Rect parentRect = root.Parent() ? LocalRectOf(*root.Parent()) : Rect();
    for (const int axis : {0, 1})
        Arrange(root, axis, parentRect);
}

} // namespace brisklane::engine
