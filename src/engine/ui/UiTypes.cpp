/*
 * Registers the UI component types in one call, grouped as canvas basics, graphics, layouts and
 * controls.
 */
#include "engine/ui/UiTypes.h"

#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/Toggle.h"

namespace brisklane::engine {

// A type left out of these lists is not registered here, so a new control needs both its header
// above and an entry below.
void RegisterUiTypes() {
    RegisterTypes<Canvas, CanvasScaler, CanvasGroup, RectMask, RectTransform, BoxCollider2D>();
    RegisterTypes<Image, RawImage, HitArea, Text, Shadow, Outline, TextMesh, AdvancedText>();
    RegisterTypes<LayoutElement, HorizontalLayoutGroup, VerticalLayoutGroup, ContentSizeFitter, AspectRatioFitter>();
    RegisterTypes<EventSystem, EventTrigger, Button, Toggle, ToggleGroup, Slider, ScrollView, Dropdown, InputField,
                  ColorPicker>();
}

} // namespace brisklane::engine
