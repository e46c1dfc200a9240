/*
 * Plays the phone's system for the engine: device details, the advertising identifier and the
 * opening of links. Both identifiers are loaded from `device.json` at construction, and the
 * setters can replace what is reported later without touching that file. The details and the
 * advertising identifier are copied in and out under `mutex`. The identifier callback runs on the
 * Java thread, the focus change on the main thread.
 */
#include "desktop/phone/DeviceStandIn.h"

#include "base/Files.h"
#include "base/Guid.h"
#include "base/MainThread.h"
#include "base/Text.h"
#include "engine/app/Application.h"
#include "engine/json/JsonMapper.h"

namespace brisklane::desktop {
namespace {

constexpr auto AndroidRelease = "11";
constexpr double SecondsAwayInBrowser = 1;

/// They have a file of their own because, like a phone's, they outlast a wipe of the preferences.
struct Identifiers {
    static void Describe(TypeBuilder<Identifiers>& type) {
        type.Field("device", &Identifiers::device).Field("advertising", &Identifiers::advertising);
    }

    Guid device = Guid::New();
    Guid advertising = Guid::New();
};

// Starts from two new identifiers and lays the stored ones over them, so a first run or an
// unreadable file still yields a pair. A failed write is only logged, and the pair then holds for
// this run.
Identifiers LoadIdentifiers() {
    const auto path = Application::PersistentDataPath() / "device.json";
    Identifiers identifiers;
    std::optional<std::string> stored;
    try {
        stored = ReadFile(path);
        if (stored)
            Populate(JsonValue::Parse(*stored), identifiers);
    } catch (const Error& error) {
        Log::Warning(fmt::format("{} is made anew: {}", path.string(), error.what()));
    }
    try {
        // An empty `stored` is unequal to any text, so a first run writes the file; a file that
        // already holds this text is left alone.
        if (const std::string text = ToJson(identifiers).ToString(); text != stored)
            ReplaceFile(path, text);
    } catch (const IoError& error) {
        Log::Warning(error.what());
    }
    return identifiers;
}

/// Focus is reported only when it changes, so it is taken away and given back, or the other way round.
void NotifyFocus() {
    // With the focus held this sets false, then true, and so ends in the state it began with.
    const bool isFocused = Application::IsFocused();
    Application::SetFocused(!isFocused);
    Application::SetFocused(isFocused);
}

} // namespace

DeviceStandIn::DeviceStandIn(JavaThread& thread, const NetworkStandIn& network)
    : JavaStandIn(thread, "android.os.Build$VERSION"), network(network) {
    const Identifiers identifiers = LoadIdentifiers();
    advertisingIdentifier = identifiers.advertising.ToString();
    info = {.uniqueIdentifier = identifiers.device.ToString(),
            .model = "Desktop stand-in",
            .operatingSystem = fmt::format("Android OS {}", AndroidRelease),
            .memoryMegabytes = 4096,
            .processorCount = 8,
            .processorMegahertz = 2000};
    Define("RELEASE", [] { return std::string(AndroidRelease); });
}

DeviceInfo DeviceStandIn::Info() const {
    const std::scoped_lock lock(mutex);
    return info;
}

void DeviceStandIn::OpenUrl(const std::string& url) {
    MainThread::PostAfter(SecondsAwayInBrowser, &NotifyFocus);
    onOpenUrl.RaiseGuarded(url);
}

void DeviceStandIn::RequestAdvertisingIdentifier(AdvertisingIdentifierCallback callback) {
    // The identifier is read now, not when the job runs, so a later change does not touch this
    // answer. An empty one reaches the callback with false and the reason, any other with true and
    // no reason.
    thread.Post([callback = std::move(callback), identifier = AdvertisingIdentifier()] {
        callback(identifier, !identifier.empty(), identifier.empty() ? "Tracking is not allowed." : "");
    });
}

void DeviceStandIn::SetInfo(DeviceInfo value) {
    const std::scoped_lock lock(mutex);
    info = std::move(value);
}

std::string DeviceStandIn::AdvertisingIdentifier() const {
    const std::scoped_lock lock(mutex);
    return advertisingIdentifier;
}

void DeviceStandIn::SetAdvertisingIdentifier(std::string value) {
    const std::scoped_lock lock(mutex);
    advertisingIdentifier = std::move(value);
}

} // namespace brisklane::desktop
