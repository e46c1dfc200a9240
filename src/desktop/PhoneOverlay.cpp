#include "desktop/PhoneOverlay.h"

#include "engine/scene/Time.h"

namespace brisklane::desktop {
namespace {

Text& LabelOf(const Button& button) {
    return *Handle(button.Owner().GetComponentInChildren<Text>());
}

/// The group's object is active only while some of it can be seen.
void Fade(CanvasGroup& group, bool isShown, float seconds) {
    const float step = seconds > 0 ? Time::UnscaledDeltaTime() / seconds : 1;
    group.SetAlpha(Clamp01(group.Alpha() + (isShown ? step : -step)));
    group.Owner().SetActive(group.Alpha() > 0);
}

} // namespace

void PhoneOverlay::Describe(TypeBuilder<PhoneOverlay>& type) {
    type.Field("dialog", &PhoneOverlay::dialog, Required())
        .Field("scrim", &PhoneOverlay::scrim, Required())
        .Field("title", &PhoneOverlay::title, Required())
        .Field("message", &PhoneOverlay::message, Required())
        .Field("buttonRow", &PhoneOverlay::buttonRow, Required())
        .Field("buttons", &PhoneOverlay::buttons, Required())
        .Field("positiveEmphasis", &PhoneOverlay::positiveEmphasis, Required())
        .Field("toast", &PhoneOverlay::toast, Required())
        .Field("toastText", &PhoneOverlay::toastText, Required())
        .Field("fadeSeconds", &PhoneOverlay::fadeSeconds, Required())
        .Field("toastSeconds", &PhoneOverlay::toastSeconds, Required());
}

std::optional<Vector2> PhoneOverlay::FindButton(std::string_view label) const {
    if (!IsDialogCurrent() || dialog->Alpha() < 1)
        return std::nullopt;
    for (const Handle<Button>& button : buttons)
        if (LabelOf(*button).GetText() == label)
            return EventSystem::FindTapPoint(button->Owner());
    return std::nullopt;
}

void PhoneOverlay::OnCreate() {
    for (const Handle<Button>& button : buttons)
        button->OnClick.Subscribe(this, [this, button] {
            if (IsDialogCurrent())
                activity->Press(LabelOf(*button).GetText());
        });
    scrim->OnClick.Subscribe(this, [this] {
        if (IsDialogCurrent())
            activity->Cancel();
    });
}

void PhoneOverlay::OnLateUpdate() {
    if (!activity)
        return;
    UpdateDialog();
    UpdateToast();
}

void PhoneOverlay::UpdateDialog() {
    // One dialog fades out before the next fades in, so that a double click cannot answer both.
    if (const auto top = activity->TopDialog(); top && dialog->Alpha() == 0)
        Fill(*top);
    Fade(*dialog, IsDialogCurrent(), fadeSeconds);
}

void PhoneOverlay::Fill(const NativeDialog& shown) {
    shownSerial = shown.serial;
    title->SetText(shown.title);
    title->Owner().SetActive(!shown.title.empty());
    message->SetText(shown.message);
    positiveEmphasis->SetEnabled(shown.isPositiveBold);

    bool hasButtons = false;
    for (size_t slot = 0; slot < shown.buttons.size(); ++slot) {
        const std::string& label = shown.buttons[slot].label;
        LabelOf(*buttons.at(slot)).SetText(label);
        buttons[slot]->Owner().SetActive(!label.empty());
        hasButtons |= !label.empty();
    }
    buttonRow->SetActive(hasButtons);
}

void PhoneOverlay::UpdateToast() {
    toastSecondsLeft = std::max(0.0f, toastSecondsLeft - Time::UnscaledDeltaTime());
    if (const auto text = toast->Alpha() == 0 ? activity->TakeToast() : std::nullopt) {
        toastText->SetText(*text);
        toastSecondsLeft = toastSeconds;
    }
    Fade(*toast, toastSecondsLeft > 0, fadeSeconds);
}

bool PhoneOverlay::IsDialogCurrent() const {
    const auto top = activity ? activity->TopDialog() : std::nullopt;
    return top && top->serial == shownSerial;
}

} // namespace brisklane::desktop
