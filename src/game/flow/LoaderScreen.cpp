#include "game/flow/LoaderScreen.h"

#include "core/graphics/TextureManager.h"
#include "engine/input/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/UiTweens.h"

namespace brisklane::game {

void LoaderScreen::Describe(TypeBuilder<LoaderScreen>& type) {
    type.Field("loaderImage", &LoaderScreen::loaderImage, Required())
        .Field("layoutElement", &LoaderScreen::layoutElement, Required())
        .Field("canvasScaler", &LoaderScreen::canvasScaler, Required())
        .Field("failureMessage", &LoaderScreen::failureMessage, Required())
        .Field("fadeDuration", &LoaderScreen::fadeDuration)
        .Field("fadeCurve", &LoaderScreen::fadeCurve);
}

void LoaderScreen::Show() {
    loaderImage->Owner().SetActive(true);
    loaderImage->SetColor(Color::White());
    CoverScreen();
}

void LoaderScreen::Hide() {
    if (fadeDuration > 0)
        Tweens::Fade(*loaderImage, 0, fadeDuration).SetEase(fadeCurve).OnComplete(this, &LoaderScreen::OnComplete);
    else
        OnComplete();
}

void LoaderScreen::ShowFailure() {
    failureMessage->SetActive(true);
}

void LoaderScreen::OnStart() {
    // The splash need not wait for the shaders and pictures of what it hides. They are made behind it, a frame later.
    if (!IsShowing())
        return;
    for (Camera* camera : Camera::All())
        blindedCameras.emplace_back(camera, std::exchange(camera->cullingMask, {}));
    FrameLoop::On(FramePhase::Render).Subscribe(this, &LoaderScreen::RestoreCameras);
}

void LoaderScreen::RestoreCameras() {
    FrameLoop::On(FramePhase::Render).Unsubscribe(this, &LoaderScreen::RestoreCameras);
    for (const auto& [camera, cullingMask] : std::exchange(blindedCameras, {}))
        if (camera)
            camera->cullingMask = cullingMask;
}

void LoaderScreen::OnUpdate() {
    // The window may be resized while the consent dialogs hold the start-up.
    if (IsShowing())
        CoverScreen();
}

void LoaderScreen::OnDestroy() {
    if (loaderImage)
        ReleasePicture();
}

void LoaderScreen::ReleasePicture() {
    core::TextureManager::UnloadTexture(loaderImage->GetTexture());
    loaderImage->SetTexture(nullptr);
}

void LoaderScreen::CoverScreen() {
    const Vector2 size = loaderImage->GetTexture() ? loaderImage->GetTexture()->Size() : Screen::Size();
    layoutElement->preferredWidth = size.x;
    layoutElement->preferredHeight = size.y;
    const Vector2 scale = Screen::Size() / size;
    canvasScaler->scaleFactor = std::max(scale.x, scale.y);
}

void LoaderScreen::OnComplete() {
    loaderImage->Owner().SetActive(false);
    // The splash is not shown again, and its picture is the size of the screen.
    ReleasePicture();
    OnLoaderHide.Raise();
}

} // namespace brisklane::game
