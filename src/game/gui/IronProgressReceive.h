#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/data/Enumerations.h"

namespace brisklane::game {

/// The next iron's shape on the win screen, which fills as a bar and finally gives way to the iron itself.
class IronProgressReceive final : public Component {
public:
    static constexpr float FillPercentDuration = 1;

    static void Describe(TypeBuilder<IronProgressReceive>& type);

    /// All "percents" here run from 0 to 1.
    Tween AnimateProgress(IronType ironType, std::string_view ironName, float oldPercent, float newPercent);
    /// Goes on from where the bar stands, in the bonus colour and with a tick for each percent.
    Tween AnimateBonusProgress(float newPercent);
    /// Does nothing a second time.
    void CreateIronPreview();

    [[nodiscard]] static int GetPercentFloor(float percent);
    [[nodiscard]] static std::string GetFormatPercent(float percent);

private:
    void OnDestroy() override { fade.Kill(true); }
    Tween AnimatePercent(float newPercent);
    void ShowPercent(float percent);

    Handle<CanvasGroup> shapeCanvasGroup;
    Handle<Text> progressText;
    Handle<Text> ironNameText;
    /// Layered as one bar: before the level, after it, and after the video.
    Handle<Image> oldFillProgressImage;
    Handle<Image> newFillProgressImage;
    Handle<Image> adsFillProgressImage;
    Handle<Transform> ironModelPreview;
    Handle<SceneObject> textNameRoot;

    Handle<SceneObject> ironPreview;
    Tween fade;
    IronType nextIronType = IronType::None;
    float tweenPercent = 0;
    int currentProgressBonus = 0;
};

class IronPreviewRotate final : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;

    /// Degrees a second.
    float speedRotate = 0;
};

} // namespace brisklane::game
