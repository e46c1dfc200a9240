#pragma once

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/data/Enumerations.h"

namespace brisklane::game {

enum class SoundButtonClickType {
    None,
    Click,
    Back,
    Ability,
    Chest,
    Shell,
    CardUpgrade,
    League,
    Buy,
    CardDestroy,
    DustShellsOn,
    DustShellsOff,
    Tab,
    DailyMissionCompleted,
    PrizeChest,
    BuySlot
};

class ButtonSound final : public Component, public IPressHandler {
public:
    static void Describe(TypeBuilder<ButtonSound>& type);

private:
    void OnPointerClick(const PointerEvent& event) override;

    /// Only `Click` has a sound.
    SoundButtonClickType clickType = SoundButtonClickType::Click;
};

/// Changes its object's scale while it is pressed. It stops whatever other tweens the transform has.
class ButtonScaleBehaviour final : public Component, public IPressHandler {
public:
    static void Describe(TypeBuilder<ButtonScaleBehaviour>& type);

private:
    void OnPointerDown(const PointerEvent& /*event*/) override { ScaleTo(pointerDownScale); }
    void OnPointerUp(const PointerEvent& /*event*/) override { ScaleTo(pointerUpScale); }
    void OnPointerExit(const PointerEvent& /*event*/) override { ScaleTo(pointerUpScale); }
    void ScaleTo(ScaleType scaleType);

    ScaleType pointerDownScale = ScaleType::ButtonPointerDown;
    ScaleType pointerUpScale = ScaleType::ButtonPointerUp;
};

/// Sets a trigger of its object's animator at the first frame.
class AnimationTrigger final : public Component {
public:
    static void Describe(TypeBuilder<AnimationTrigger>& type);

private:
    void OnStart() override;

    std::string triggerName;
};

/// The face of a button that offers a rewarded video.
class AdsButton final : public Component {
public:
    static void Describe(TypeBuilder<AdsButton>& type);

    void SetIconLoadInternet(bool isLoading);
    void SetText(std::string_view text) { buttonText->SetText(text); }

private:
    Handle<SceneObject> internetAvailableRoot;
    Handle<SceneObject> internetNotAvailableRoot;
    Handle<Text> buttonText;
};

} // namespace brisklane::game
