/*
 * Opening the list copies the template under the canvas, clones its model row once per option and
 * places the panel next to the field. Picking a row closes the list, then sets the value and
 * raises the events. `Open` fills `list` and `rows`, which `Close` and disabling empty again. Each
 * change of the value goes through `SetValueWithoutNotify`, which keeps the caption in step.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace brisklane::engine {

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
    type.Base<Selectable>()
        .Field("value", &Dropdown::value)
        .Field("options", &Dropdown::options)
        .Field("caption", &Dropdown::caption, Required())
        .Field("listTemplate", &Dropdown::listTemplate, Required());
}

void Dropdown::SetValue(int index) {
    const int previous = value;
    SetValueWithoutNotify(index);
    if (value != previous)
        OnValueChanged.RaiseGuarded(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With three options, 7 becomes 2 and -1 becomes 0.
    value = options.empty() ? 0 : Clamp(index, 0, static_cast<int>(options.size()) - 1);
    caption->SetText(options.empty() ? std::string_view() : options[value]);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    // Open rows carry indices into the old options, so they go before the texts are replaced.
    Close();
    options = std::move(texts);
    SetValueWithoutNotify(value);
}

void Dropdown::Open() {
    if (list || options.empty())
        return;
    list = Instantiate(*listTemplate, &Canvas::Of(GetTransform()).GetTransform());
    list->RequireComponent<Button>().OnClick.Subscribe(this, &Dropdown::Close);
    auto* view = list->GetComponentInChildren<ScrollView>();
    auto* model = view ? view->Content().Owner().GetComponentInChildren<Toggle>() : nullptr;
    if (!model || !model->Owner().GetComponentInChildren<Text>())
        throw InvalidOperationError("A drop-down list needs a scroll view, with a toggle and its text in the content.");

    for (int index = 0; index < static_cast<int>(options.size()); ++index) {
        Toggle& row = Instantiate(*model, &view->Content().GetTransform());
        row.Owner().GetComponentInChildren<Text>()->SetText(options[index]);
        // Set before subscribing, so that marking the current row does not count as a pick.
        row.SetIsOn(index == value);
        row.OnValueChanged.Subscribe(this, [this, index](bool) {
            Close();
            SetValue(index);
            OnPicked.RaiseGuarded(index);
        });
        rows.emplace_back(row.Owner());
    }
    // The model goes before the layout runs, so that it adds no height to the content measured
    // below.
    model->Owner().DestroyNow();

    UpdateLayout(list->GetTransform());
    PlaceList(RectTransform::Of(view->Owner()), view->Content().Size().y);
    view->ScrollTo(rows[value]->GetTransform());
}

void Dropdown::Close() {
    rows.clear();
    if (list)
        list->DestroyNow();
}

SceneObject* Dropdown::Row(int index) const {
    return index >= 0 && index < static_cast<int>(rows.size()) ? rows[index].Get() : nullptr;
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list may be going down with the same canvas at this very moment.
    if (SceneObject* open = std::exchange(list, nullptr))
        open->Destroy();
    rows.clear();
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable())
        Open();
}

// Works in the list's space, with y upwards. Below the field is preferred; the list goes above
// only if its height does not fit there. On a screen from 0 to 600 with the field from 100 to 140,
// a wanted height of 300 exceeds the 100 below, so the list starts at 140.
void Dropdown::PlaceList(RectTransform& panel, float wantedHeight) const {
    const Rect screen = panel.ParentRect();
    const Rect field = BoundsOf(LocalRectOf(GetTransform()),
                                glm::inverse(list->GetTransform().LocalToWorld()) * GetTransform().LocalToWorld());
    const float roomBelow = field.y - screen.y;
    const float roomAbove = screen.Max().y - field.Max().y;
    const float height = std::min({wantedHeight, panel.Size().y, std::max(roomBelow, roomAbove)});
    const Vector2 corner = Vector2(field.x, height <= roomBelow ? field.y - height : field.Max().y) - screen.Min();
    panel.SetAnchors(Anchors::At({0, 0}));
    panel.SetOffsets(corner, corner + Vector2(field.width, height));
}

} // namespace brisklane::engine
