#pragma once

#include "engine/ui/RectTransform.h"

namespace brisklane::engine {

/// What an object asks of a layout along one axis. `flexible` is its share of any space that is left over.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// A component that has a natural size. Axis 0 is the width; all widths are settled before a height is asked for.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    [[nodiscard]] virtual LayoutSize Measure(int axis) const = 0;
};

/// A component that sizes its own rectangle or arranges its children, once a frame for each axis.
class LayoutController : public Component {
public:
    virtual void FitSelf(int /*axis*/) {}
    virtual void ArrangeChildren(int /*axis*/, const Rect& /*rect*/) {}
};

/// Overrides what the object's other components ask of a layout. A negative value overrides nothing.
class LayoutElement final : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    static void Describe(TypeBuilder<LayoutElement>& type);
};

enum class ChildSizing {
    Keep,      ///< Children keep the size of their rectangles.
    Preferred, ///< They get what they ask for, as far as there is room.
    Expand,    ///< As `Preferred`, and all of them share the room that is left.
};

/// Lines up the active children, left to right or top to bottom.
class LayoutGroup : public LayoutController, public ILayoutSource {
public:
    Insets padding;
    float spacing = 0;
    Alignment alignment = Alignment::Center;
    ChildSizing childWidth = ChildSizing::Keep;
    ChildSizing childHeight = ChildSizing::Keep;

    static void Describe(TypeBuilder<LayoutGroup>& type);

    [[nodiscard]] LayoutSize Measure(int axis) const override;
    void ArrangeChildren(int axis, const Rect& rect) override;

protected:
    explicit LayoutGroup(int mainAxis) : mainAxis(mainAxis) {}

private:
    [[nodiscard]] LayoutSize MeasureChild(const RectTransform& child, int axis) const;

    int mainAxis;
};

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(0) {}
    static void Describe(TypeBuilder<HorizontalLayoutGroup>& type) { type.Base<LayoutGroup>(); }
};

class VerticalLayoutGroup final : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(1) {}
    static void Describe(TypeBuilder<VerticalLayoutGroup>& type) { type.Base<LayoutGroup>(); }
};

/// Gives the rectangle the size that its object prefers.
class ContentSizeFitter final : public LayoutController {
public:
    bool fitWidth = false;
    bool fitHeight = false;

    static void Describe(TypeBuilder<ContentSizeFitter>& type);
    void FitSelf(int axis) override;
};

enum class AspectMode { FitInParent, EnvelopeParent, WidthControlsHeight, HeightControlsWidth };

class AspectRatioFitter final : public LayoutController {
public:
    AspectMode mode = AspectMode::FitInParent;
    /// Width over height.
    float aspectRatio = 1;

    static void Describe(TypeBuilder<AspectRatioFitter>& type);
    void FitSelf(int axis) override;
};

[[nodiscard]] LayoutSize MeasureObject(const SceneObject& object, int axis);

/// Lays out the object and what is active below it. Canvases do so each frame; call it to read the result earlier.
void UpdateLayout(Transform& root);

} // namespace brisklane::engine
