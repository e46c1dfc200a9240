#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace brisklane::game {

/// The splash, which covers the screen while the services start.
class LoaderScreen final : public Component {
public:
    static void Describe(TypeBuilder<LoaderScreen>& type);

    /// Raised when the splash has gone.
    Event<> OnLoaderHide;

    void Show();
    void Hide();
    /// Tells the player that the game will not start.
    void ShowFailure();

    [[nodiscard]] bool IsShowing() const { return loaderImage->Owner().IsActiveSelf(); }
    [[nodiscard]] bool HasFailed() const { return failureMessage->IsActiveSelf(); }

private:
    void OnStart() override;
    void RestoreCameras();
    void OnUpdate() override;
    void OnDestroy() override;
    void CoverScreen();
    void OnComplete();
    void ReleasePicture();

    Handle<Image> loaderImage;
    Handle<LayoutElement> layoutElement;
    Handle<CanvasScaler> canvasScaler;
    Handle<SceneObject> failureMessage;
    float fadeDuration = 0;
    AnimationCurve fadeCurve;
    std::vector<std::pair<Handle<Camera>, LayerMask>> blindedCameras;
};

} // namespace brisklane::game
