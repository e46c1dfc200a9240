#pragma once

#include "engine/ui/Text.h"

namespace brisklane::game {

/// A pooled label that rises and fades over the game.
class FloatingMessage final : public Component {
public:
    static void Describe(TypeBuilder<FloatingMessage>& type);

    [[nodiscard]] float Alpha() const { return label->Alpha(); }
    void SetAlpha(float alpha) { label->SetAlpha(alpha); }
    void SetText(std::string_view text) { label->SetText(text); }

    /// Floats up from where it is, and then returns to its pool.
    void Launch();

private:
    void KeepLabelOnScreen();

    Handle<Text> label;
};

/// `path` names a template with a `FloatingMessage`.
namespace FloatingMessageFactory {

/// At a point of the GUI camera's world.
FloatingMessage& CreateMessage(std::string_view text, std::string_view path, Vector3 uiPosition);
/// Over a point that the main camera sees.
FloatingMessage& CreateMessageAtWorldPosition(std::string_view text, std::string_view path, Vector3 startWorldPosition);
FloatingMessage& CreateMessageAtGuiCenter(std::string_view text, std::string_view path);

} // namespace FloatingMessageFactory
} // namespace brisklane::game
