#include "engine/ui/InputField.h"

#include "base/Utf8.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace brisklane::engine {
namespace {

constexpr float BlinkPeriod = 1;

bool IsInsideCharacter(const std::string& text, size_t byte) {
    return byte > 0 && byte < text.size() && (text[byte] & 0xC0) == 0x80;
}

} // namespace

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Base<Selectable>()
        .Field("text", &InputField::text)
        .Field("label", &InputField::label, Required())
        .Field("placeholder", &InputField::placeholder)
        .Field("contentType", &InputField::contentType);
}

void InputField::SetText(std::string value) {
    if (value == text)
        return;
    SetTextWithoutNotify(value);
    OnValueChanged.RaiseGuarded(value);
}

void InputField::SetTextWithoutNotify(std::string value) {
    text = std::move(value);
    tail = std::min(tail, text.size());
    while (IsInsideCharacter(text, text.size() - tail))
        --tail;
    label->SetText(text);
    if (placeholder)
        placeholder->SetActive(text.empty());
}

void InputField::Focus() {
    tail = 0;
    if (IsActiveAndEnabled() && IsInteractable())
        EventSystem::SetFocused(&Owner());
}

void InputField::OnUpdate() {
    if (!isFocused)
        return;
    blinkTime += Time::UnscaledDeltaTime();
    for (size_t i = 0; isFocused && i < Input::Keystrokes().size(); ++i) {
        const Keystroke keystroke = Input::Keystrokes()[i];
        blinkTime = 0;
        if (const Key* key = std::get_if<Key>(&keystroke))
            HandleKey(*key);
        else
            HandleText(std::get<std::string>(keystroke));
    }
    if (isFocused)
        label->SetCaret(text.size() - tail, Repeat(blinkTime, BlinkPeriod) < BlinkPeriod / 2);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (!isFocused)
        return;
    SetEditing(false);
    EventSystem::SetFocused(nullptr);
}

void InputField::OnPointerClick(const PointerEvent& event) {
    const size_t byte = label->ByteAt(ScreenToLocal(label->GetTransform(), event.position));
    Focus();
    tail = text.size() - std::min(byte, text.size());
}

void InputField::OnFocusChanged(bool hasFocus) {
    SetEditing(hasFocus);
    const std::string current = text;
    if (hasFocus)
        return OnSelect.RaiseGuarded(current);
    OnEndEdit.RaiseGuarded(current);
    OnDeselect.RaiseGuarded(current);
}

void InputField::SetEditing(bool editing) {
    isFocused = editing;
    blinkTime = 0;
    label->SetCaret(std::nullopt);
    Input::SetTextInputActive(editing);
}

void InputField::HandleKey(Key key) {
    const size_t caret = text.size() - tail;
    switch (key) {
    case Key::Backspace: return Replace(Neighbour(-1), caret, "");
    case Key::Delete: return Replace(caret, Neighbour(1), "");
    case Key::Left: tail = text.size() - Neighbour(-1); break;
    case Key::Right: tail = text.size() - Neighbour(1); break;
    case Key::Home: tail = text.size(); break;
    case Key::End: tail = 0; break;
    case Key::Enter:
    case Key::Escape: return EventSystem::SetFocused(nullptr);
    default: break;
    }
}

void InputField::HandleText(std::string_view typed) {
    for (size_t byte = 0; isFocused && byte < typed.size();) {
        const size_t start = byte;
        const size_t caret = text.size() - tail;
        if (DecodeUtf8(typed, byte) >= ' ')
            Replace(caret, caret, typed.substr(start, byte - start));
    }
}

bool InputField::Accepts(std::string_view edited) const {
    if (contentType == InputContentType::Text)
        return true;
    if (edited.starts_with('-'))
        edited.remove_prefix(1);
    const int pointsAllowed = contentType == InputContentType::Decimal ? 1 : 0;
    return edited.find_first_not_of("0123456789.") == std::string_view::npos &&
           std::ranges::count(edited, '.') <= pointsAllowed;
}

void InputField::Replace(size_t from, size_t to, std::string_view replacement) {
    std::string edited = std::string(text).replace(from, to - from, replacement);
    if (!replacement.empty() && !Accepts(edited))
        return;
    tail = text.size() - to;
    SetText(std::move(edited));
}

size_t InputField::Neighbour(int direction) const {
    size_t byte = text.size() - tail;
    if (byte == (direction < 0 ? 0 : text.size()))
        return byte;
    do
        byte += direction;
    while (IsInsideCharacter(text, byte));
    return byte;
}

} // namespace brisklane::engine
