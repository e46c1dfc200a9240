/*
 * Holds the state of the running application in one global State behind free functions. The
 * switches are atomic and the device has a mutex, while the folders and events have no lock.
 * Reports of pause and focus come in through SetPaused and SetFocused, which pass real changes to
 * the scene first and then to the events.
 */
#include "engine/app/Application.h"

#include "engine/app/Preferences.h"
#include "engine/scene/Scene.h"

namespace brisklane::engine::Application {
namespace {

struct State {
    std::filesystem::path persistentData;
    std::filesystem::path streamingAssets;
    std::mutex deviceMutex;
    // Never null, as SetDevice puts a plain Device in the place of null; callers use it without a
    // check.
    std::shared_ptr<Device> device = std::make_shared<Device>();
    std::atomic<int> targetFrameRate = 60;
    std::atomic<bool> analyticsEnabled = true;
    std::atomic<bool> quitRequested = false;
    std::atomic<bool> paused = false;
    std::atomic<bool> focused = true;
    Event<bool> onPause;
    Event<bool> onFocus;
    Event<> onBeforeFirstScene;
    Event<> onQuit;
    Event<> onShutdown;
};

// Gives out a share of the ownership, so a device that is replaced lives on until a call already
// under way returns. The lock is free again by then, and the device may call back into these
// functions.
std::shared_ptr<Device> CurrentDevice() {
    State& state = Global<State>();
    const std::scoped_lock lock(state.deviceMutex);
    return state.device;
}

} // namespace

std::string Version() {
    return BRISKLANE_VERSION;
}

std::string Identifier() {
    return "com.velspar.brisklane";
}

std::string ProductName() {
    return "Brisklane";
}

std::filesystem::path PersistentDataPath() {
    return Global<State>().persistentData;
}

std::filesystem::path TemporaryCachePath() {
    return PersistentDataPath() / "cache";
}

std::filesystem::path StreamingAssetsPath() {
    return Global<State>().streamingAssets;
}

void SetFolders(std::filesystem::path persistentData, std::filesystem::path streamingAssets) {
    // Without a lock here, the folders must be set before other threads ask for them.
    Global<State>().persistentData = std::move(persistentData);
    Global<State>().streamingAssets = std::move(streamingAssets);
}

void SetDevice(std::shared_ptr<Device> device) {
    State& state = Global<State>();
    if (!device)
        device = std::make_shared<Device>();
    const std::scoped_lock lock(state.deviceMutex);
    // The old device leaves through the parameter, which outlives the lock, so its destructor does
    // not run while the mutex is held.
    state.device.swap(device);
}

DeviceInfo SystemInfo() {
    return CurrentDevice()->Info();
}

NetworkReachability InternetReachability() {
    return CurrentDevice()->Reachability();
}

void OpenUrl(const std::string& url) {
    CurrentDevice()->OpenUrl(url);
}

void RequestAdvertisingIdentifier(Device::AdvertisingIdentifierCallback callback) {
    CurrentDevice()->RequestAdvertisingIdentifier(
        [callback](const std::string& identifier, bool tracking, const std::string& error) {
            // The texts are captured by value, because the device's references need not last until
            // the main thread runs this.
            MainThread::Post([=] { callback(identifier, tracking, error); });
        });
}

int TargetFrameRate() {
    return Global<State>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // 0 and negative rates become 1.
    Global<State>().targetFrameRate = std::max(framesPerSecond, 1);
}

bool IsAnalyticsEnabled() {
    return Global<State>().analyticsEnabled;
}

void SetAnalyticsEnabled(bool enabled) {
    Global<State>().analyticsEnabled = enabled;
}

void Quit() {
    Global<State>().quitRequested = true;
}

bool IsQuitRequested() {
    return Global<State>().quitRequested;
}

bool IsPaused() {
    return Global<State>().paused;
}

void SetPaused(bool paused) {
    // Storing and comparing in one step means that a repeated report ends here and nobody is told
    // twice.
    if (Global<State>().paused.exchange(paused) == paused)
        return;
    Scene::Current().NotifyPause(paused);
    OnPause().RaiseGuarded(paused);
    // Phones may end a paused application without further notice, so this can be the last chance
    // to save.
    if (paused)
        Preferences::Current().Save();
}

bool IsFocused() {
    return Global<State>().focused;
}

void SetFocused(bool focused) {
    if (Global<State>().focused.exchange(focused) == focused)
        return;
    Scene::Current().NotifyFocus(focused);
    OnFocus().RaiseGuarded(focused);
}

Event<bool>& OnPause() {
    return Global<State>().onPause;
}

Event<bool>& OnFocus() {
    return Global<State>().onFocus;
}

Event<>& OnBeforeFirstScene() {
    return Global<State>().onBeforeFirstScene;
}

Event<>& OnQuit() {
    return Global<State>().onQuit;
}

Event<>& OnShutdown() {
    return Global<State>().onShutdown;
}

} // namespace brisklane::engine::Application
