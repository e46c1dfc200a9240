#include "desktop/DesktopApplication.h"

#include "desktop/Browser.h"
#include "desktop/ModuleTypes.h"
#include "desktop/PhoneOverlay.h"
#include "desktop/phone/JavaTrace.h"
#include "engine/audio/AudioOutput.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"
#include "game/flow/LoaderScreen.h"
#include "platform/http/OnlineServiceSettings.h"

namespace brisklane::desktop {
namespace {

void TapWithFourFingersOnF4(Key key) {
    if (key != Key::F4)
        return;
    constexpr int FingerCount = 4;
    constexpr int FirstTouchId = 1000;
    // Along the bottom edge, where the first finger presses no control.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        for (int finger = 0; finger < FingerCount; ++finger)
            Input::InjectTouch(FirstTouchId + finger, phase, {finger * Screen::Width() / FingerCount, 0});
}

/// The loading screens' pictures are the first to be drawn, so their decoding starts now, on a worker.
bool ReadScene(const std::string& scene) {
    RegisterModuleTypes();
    std::vector<const Texture*> pictures;
    for (const game::LoaderScreen* screen :
         Resources::PrepareScene(scene).GetComponentsInChildren<game::LoaderScreen>())
        for (const Image* image : screen->Owner().GetComponentsInChildren<Image>())
            if (image->GetTexture())
                pictures.push_back(image->GetTexture().get());
    Texture::Prefetch(pictures);
    return true;
}

} // namespace

DesktopApplication::DesktopApplication(Options chosen)
    : options(std::move(chosen)), runtime({.dataFolder = options.dataFolder,
                                           .extraContentRoots = options.extraContentRoots,
                                           .virtualClock = options.headless,
                                           .seed = options.seed,
                                           .quitOnSignals = !options.headless}),
      isSceneRead(ReadScene(options.scene)),
      display(runtime.Attach<Display>(
          DisplayOptions{.width = options.width, .height = options.height, .offscreen = options.headless})),
      phone(runtime.Attach<Phone>()) {
    if (!options.traceFile.empty())
        runtime.Attach<JavaTrace>(options.traceFile);
    if (!options.servicesUrl.empty())
        platform::OnlineServiceSettings::Instance().baseUrl = options.servicesUrl;
    if (!options.headless) {
        AudioOutput::OpenAhead();
        phone.device.onOpenUrl.Subscribe(&OpenInBrowser);
    }
    phone.network.SetOnline(!options.offline);
    Input::OnKey().Subscribe(&TapWithFourFingersOnF4);

    SceneObject& overlayObject = Instantiate(Resources::RequireTemplate("Prefabs/Phone/Overlay"));
    overlayObject.KeepAcrossScenes();
    overlay = overlayObject.RequireComponent<PhoneOverlay>();
    overlay->Show(phone.activity);
}

void DesktopApplication::LoadScene() {
    runtime.LoadScene(options.scene);
}

std::optional<Vector2> DesktopApplication::FindDialogButton(std::string_view label) const {
    return overlay->FindButton(label);
}

} // namespace brisklane::desktop
