#pragma once

#include "base/Event.h"
#include "engine/app/Device.h"

#include <filesystem>

/// The running application as its code sees it. The queries are safe on any thread; the rest is for the main thread.
namespace brisklane::engine::Application {

[[nodiscard]] std::string Version();
[[nodiscard]] std::string Identifier();
[[nodiscard]] std::string ProductName();

[[nodiscard]] std::filesystem::path PersistentDataPath();
[[nodiscard]] std::filesystem::path TemporaryCachePath();
/// The folder of the content that is read as plain files.
[[nodiscard]] std::filesystem::path StreamingAssetsPath();
/// For the runtime.
void SetFolders(std::filesystem::path persistentData, std::filesystem::path streamingAssets);

void SetDevice(std::shared_ptr<Device> device);
[[nodiscard]] DeviceInfo SystemInfo();
[[nodiscard]] NetworkReachability InternetReachability();
void OpenUrl(const std::string& url);
/// Answers once, later, on the main thread.
void RequestAdvertisingIdentifier(Device::AdvertisingIdentifierCallback callback);

[[nodiscard]] int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// The consent switch of the engine's own analytics. This engine collects none, so it is only kept.
[[nodiscard]] bool IsAnalyticsEnabled();
void SetAnalyticsEnabled(bool enabled);

/// Ends the run after the current frame. Safe on any thread.
void Quit();
[[nodiscard]] bool IsQuitRequested();

/// The window or the device reports these. A change reaches the components, then the event; a pause then saves the
/// preferences.
[[nodiscard]] bool IsPaused();
void SetPaused(bool paused);
[[nodiscard]] bool IsFocused();
void SetFocused(bool focused);
Event<bool>& OnPause();
Event<bool>& OnFocus();

/// Raised once before the first scene is loaded.
Event<>& OnBeforeFirstScene();
/// Raised when the run ends, while the scene still stands.
Event<>& OnQuit();
/// Raised after the scene has gone and before the globals do: whoever has a thread stops and joins it here.
Event<>& OnShutdown();

} // namespace brisklane::engine::Application
