#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace brisklane::engine {

/// What can be typed. Code may set any text.
enum class InputContentType { Text, Integer, Decimal };

/// Edits a text while it has the focus, which a tap gives it. Enter, Escape or a tap elsewhere ends the edit.
class InputField final : public Selectable, public IFocusHandler {
public:
    /// Raised for changes by code too. A handler may set the text again.
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnSelect;
    /// These two are raised in this order.
    Event<const std::string&> OnEndEdit;
    Event<const std::string&> OnDeselect;

    static void Describe(TypeBuilder<InputField>& type);

    [[nodiscard]] const std::string& GetText() const { return text; }
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    [[nodiscard]] InputContentType ContentType() const { return contentType; }
    void SetContentType(InputContentType value) { contentType = value; }

    [[nodiscard]] bool IsFocused() const { return isFocused; }
    /// Takes the focus, with the caret at the end.
    void Focus();

private:
    void OnCreate() override { SetTextWithoutNotify(text); }
    void OnUpdate() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnFocusChanged(bool hasFocus) override;

    void SetEditing(bool editing);
    void HandleKey(Key key);
    void HandleText(std::string_view typed);
    [[nodiscard]] bool Accepts(std::string_view edited) const;
    void Replace(size_t from, size_t to, std::string_view replacement);
    [[nodiscard]] size_t Neighbour(int direction) const;

    std::string text;
    Handle<Text> label;
    /// Active while the text is empty.
    Handle<SceneObject> placeholder;
    InputContentType contentType = InputContentType::Text;

    bool isFocused = false;
    /// The bytes after the caret. Counting from the end keeps it in place when a listener undoes an edit.
    size_t tail = 0;
    float blinkTime = 0;
};

} // namespace brisklane::engine
