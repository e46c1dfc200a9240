#pragma once

#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Toggle.h"

namespace brisklane::uatools::devmenu {

/// How many fingers open a menu of either generation.
inline constexpr size_t OpeningFingers = 4;

/// Instantiates the template under `parent` unless the scene has an event system.
void EnsureEventSystem(const SceneObject& eventSystemTemplate, Transform& parent);

/// A button that can be dragged out of the way. A press that became a drag is no click.
class DraggableButton final : public Component, public IDragHandler {
public:
    Event<> OnClick;

    [[nodiscard]] engine::Image& Image() const { return Owner().RequireComponent<engine::Image>(); }
    void ShowImage() { Image().SetColor(imageStartColor); }
    /// It can still be tapped.
    void HideImage() { Image().SetColor(Color::Clear()); }
    void Click() { OnClick.Raise(); }

private:
    void OnCreate() override;
    void OnDisable() override { isDragged = false; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { isDragged = false; }

    Color imageStartColor;
    bool isDragged = false;
};

/// A toggle for each option, of which one is on.
class RadioButtons final : public Component {
public:
    /// Raised for the user's choices only.
    Event<int> OnSelected;

    static void Describe(TypeBuilder<RadioButtons>& type);

    /// Reuses the toggles that are there.
    void SetOptions(std::span<const std::string> options);
    /// An index outside the options does nothing.
    void SetToggleOn(int index);

private:
    Handle<Toggle> toggleTemplate;
    Handle<ToggleGroup> toggleGroup;
    std::vector<Handle<Toggle>> toggles;
};

/// Dragging it takes the lower edge of a rectangle along.
class AnchorResizeHandle final : public Component, public IDragHandler {
public:
    static void Describe(TypeBuilder<AnchorResizeHandle>& type);

private:
    void OnDrag(const PointerEvent& event) override;

    Handle<RectTransform> target;
};

/// Keeps a box collider as large as a rectangle. Both default to the object's own.
class Box2dColliderScaler final : public Component {
public:
    static void Describe(TypeBuilder<Box2dColliderScaler>& type);

private:
    void OnCreate() override;
    void Resize();

    Handle<RectTransform> rootTransform;
    Handle<BoxCollider2D> rootCollider;
};

} // namespace brisklane::uatools::devmenu
