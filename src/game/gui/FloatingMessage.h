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

    /// Floats up from as near where it is as keeps it whole in the safe area and below the HUD, and then returns to its
    /// pool. The GUI's safe root must be laid out.
    void Launch();

private:
    void KeepWholeInSight();

    Handle<Text> label;
    /// In the units of the GUI, from the safe area's edges.
    float edgeMargin = 40;
    /// The room that the HUD takes at the top of the safe area.
    float hudHeight = 0;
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
