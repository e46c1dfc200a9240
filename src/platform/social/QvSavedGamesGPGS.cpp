/*
 * Keeps the player's progress as a JSON object in memory and exchanges it, whole, with the Java
 * saved games class. Setters and getters work on that object under a mutex; Save sends it as text,
 * and a load replaces it. Initialize has to succeed first, since loading, saving and deleting in
 * the cloud quietly do nothing until IsAuthenticated holds. Java answers on its own thread through
 * two handlers, which update the state and raise the events.
 */
#include "platform/social/QvSavedGamesGPGS.h"

#include "base/Global.h"
#include "core/util/CustomDebug.h"
#include "platform/bridge/QvAndroidJavaCallback.h"
#include "platform/social/QvSocialGPGS.h"

namespace brisklane::platform {

using namespace core;
using Callback = QvAndroidJavaCallback;

namespace {

// State shared by the main thread and the Java thread: the flags are atomic, and gameProgress is
// reached through WithProgress.
struct SavedGames {
    std::atomic<bool> isInitialize = false;
    std::atomic<bool> isLoaded = false;
    Event<bool> onProgressLoad;
    Event<bool> onProgressSaved;

    std::mutex mutex;
    JsonValue::Object gameProgress;
};

JavaClass Java() {
    return JavaClass("com.quorvex.QvSocialGPGS.QvSavedGamesGPGS");
}

// Runs use under the lock and returns its result by value, so no reference into the object
// escapes. The mutex is not recursive: use must not call Save, Get or anything else that comes
// back here.
template <class F>
auto WithProgress(F use) {
    auto& saved = Global<SavedGames>();
    const std::scoped_lock lock(saved.mutex);
    return use(saved.gameProgress);
}

void Set(const std::string& key, JsonValue value, bool saveServerImmediately) {
    WithProgress([&](JsonValue::Object& progress) { progress[key] = std::move(value); });
    // Outside the lock, because Save takes it again.
    if (saveServerImmediately)
        QvSavedGamesGPGS::Save();
}

// A missing key gives an empty JsonValue, which the getters answer with their default.
JsonValue Get(const std::string& key) {
    return WithProgress([&](const JsonValue::Object& progress) {
        const JsonValue* value = progress.Find(key);
        return value ? *value : JsonValue();
    });
}

void JSONGameProgressLoaded(const std::string& json) {
    CustomDebug::LogFormat("JSONGameProgressLoaded {0}", json);
    auto& saved = Global<SavedGames>();
    saved.isLoaded = false;
    const auto document = JsonValue::TryParse(json);
    // Valid JSON that is not an object, such as [1], counts as unreadable too.
    const bool isReadable = document && document->IsObject();
    // What cannot be read must not empty the values, or the next save would upload that.
    if (isReadable || json.empty())
        WithProgress([&](auto& progress) { progress = isReadable ? document->AsObject() : JsonValue::Object(); });
    // Raised without the lock, so handlers may read and write values. IsLoaded is still false
    // while they run and turns true afterwards, if the text was readable. An empty text clears the
    // values yet reports false.
    saved.onProgressLoad.Raise(isReadable);
    saved.isLoaded = isReadable;
}

void GameProgressSaved(bool success) {
    CustomDebug::LogFormat("GameProgressSaved {0}", success);
    auto& saved = Global<SavedGames>();
    if (!success) {
        // The reload brings back the cloud's values, so changes made in memory since the last good
        // save are lost once it arrives.
        saved.isLoaded = false;
        QvSavedGamesGPGS::LoadGameProgress();
    }
    saved.onProgressSaved.Raise(success);
}

} // namespace

Event<bool>& QvSavedGamesGPGS::OnProgressLoad() {
    return Global<SavedGames>().onProgressLoad;
}

Event<bool>& QvSavedGamesGPGS::OnProgressSaved() {
    return Global<SavedGames>().onProgressSaved;
}

// When the player is not signed in, this starts the sign-in and returns; a success runs it again
// from the top, on the Java thread. A failed sign-in leaves it uninitialized, and it can be called
// again later.
void QvSavedGamesGPGS::Initialize() {
    auto& saved = Global<SavedGames>();
    if (saved.isInitialize)
        return;
    Java().CallStatic("QvSavedGamesGPGSInit");
    if (!QvLocalUserGPGS::Instance().Authenticated()) {
        CustomDebug::Log("Try Authenticate for Initialize QvSavedGamesGPGS");
        QvLocalUserGPGS::Instance().Authenticate([](bool success) {
            if (success)
                Initialize();
        });
        return;
    }
    CustomDebug::Log("QvSavedGamesGPGS Initialized");
    // Must come before LoadGameProgress, which checks this flag through IsAuthenticated and would
    // otherwise return at once. The callbacks are likewise registered first, so that the answer
    // has a receiver.
    saved.isInitialize = true;
    Java().CallStatic("QvSavedGamesGPGSSetCallbacks",
                      {Callback::ProxyCallback(&GameProgressSaved, Callback::OnJavaThread),
                       Callback::ProxyCallback(&JSONGameProgressLoaded, Callback::OnJavaThread)});
    LoadGameProgress();
}

// Stricter than being signed in: it also needs Initialize to have finished and both permissions,
// which are asked of Java at each call.
bool QvSavedGamesGPGS::IsAuthenticated() {
    const QvSocialGPGS& social = QvSocialGPGS::Instance();
    return Global<SavedGames>().isInitialize && social.HasPermission(QvGooglePermission::DriveAppFolder) &&
           social.HasPermission(QvGooglePermission::GamesLite);
}

bool QvSavedGamesGPGS::IsLoaded() {
    return Global<SavedGames>().isLoaded;
}

void QvSavedGamesGPGS::LoadGameProgress() {
    if (!IsAuthenticated())
        return;
    CustomDebug::Log("Load GameProgress");
    Java().CallStatic("QvSavedGamesGPGSLoadGameProgress");
}

void QvSavedGamesGPGS::Save() {
    if (!IsAuthenticated())
        return;
    // The text is made under the lock, but Java is called after its release, so a handler on the
    // Java thread is not held up by the call.
    const std::string json = WithProgress([](const auto& progress) { return JsonValue(progress).ToString(); });
    CustomDebug::LogFormat("Save GameProgress {0}", json);
    Java().CallStatic("QvSavedGamesGPGSSaveGameProgress", {json});
}

// Leaves the values in memory alone, so a later Save uploads them again. DeleteAll does the
// reverse: it empties the memory and saves the empty object.
void QvSavedGamesGPGS::DeleteGameProgress() {
    if (!IsAuthenticated())
        return;
    CustomDebug::Log("Delete GameProgress");
    Java().CallStatic("QvSavedGamesGPGSDeleteGameProgress");
}

void QvSavedGamesGPGS::SetBool(Key key, bool value, bool saveServerImmediately) {
    Set(key, value, saveServerImmediately);
}

void QvSavedGamesGPGS::SetInt(Key key, int value, bool saveServerImmediately) {
    Set(key, value, saveServerImmediately);
}

void QvSavedGamesGPGS::SetFloat(Key key, float value, bool saveServerImmediately) {
    Set(key, value, saveServerImmediately);
}

void QvSavedGamesGPGS::SetDouble(Key key, double value, bool saveServerImmediately) {
    Set(key, value, saveServerImmediately);
}

void QvSavedGamesGPGS::SetDateTime(Key key, DateTime value, bool saveServerImmediately) {
    Set(key, ToJson(value), saveServerImmediately);
}

void QvSavedGamesGPGS::SetString(Key key, const std::string& value, bool saveServerImmediately) {
    Set(key, value, saveServerImmediately);
}

bool QvSavedGamesGPGS::GetBool(Key key, bool defaultValue) {
    return GetDouble(key, defaultValue) != 0;
}

int QvSavedGamesGPGS::GetInt(Key key, int defaultValue) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(GetDouble(key, defaultValue));
    // Written as a negation so that NaN, which fails both comparisons, is refused as well. A saved
    // 3000000000 throws here, since casting it would be undefined.
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
        throw InvalidCastError(fmt::format("The saved value \"{}\" does not fit an integer.", key));
    return static_cast<int>(rounded);
}

float QvSavedGamesGPGS::GetFloat(Key key, float defaultValue) {
    return static_cast<float>(GetDouble(key, defaultValue));
}

double QvSavedGamesGPGS::GetDouble(Key key, double defaultValue) {
    const JsonValue value = Get(key);
    if (value.IsBool())
        return value.AsBool();
    return value.IsNumber() ? value.AsNumber() : defaultValue;
}

DateTime QvSavedGamesGPGS::GetDateTime(Key key, DateTime defaultValue) {
    const JsonValue value = Get(key);
    // A number or flag throws, while a text that is no date gives the default.
    if (value.IsBool() || value.IsNumber())
        throw InvalidCastError(fmt::format("The saved value \"{}\" is not a date.", key));
    return value.IsString() ? DateTime::TryParse(value.AsString()).value_or(defaultValue) : defaultValue;
}

std::string QvSavedGamesGPGS::GetString(Key key, const std::string& defaultValue) {
    const JsonValue value = Get(key);
    if (value.IsBool())
        return Format("{0}", value.AsBool());
    if (value.IsNumber())
        return value.ToString();
    return value.IsString() ? value.AsString() : defaultValue;
}

bool QvSavedGamesGPGS::HasKey(Key key) {
    return WithProgress([&](const auto& progress) { return progress.Contains(key); });
}

void QvSavedGamesGPGS::DeleteKey(Key key) {
    // Remove tells whether the key was there, so deleting an absent key causes no upload.
    if (WithProgress([&](auto& progress) { return progress.Remove(key); }))
        Save();
}

void QvSavedGamesGPGS::DeleteAll() {
    // Swaps in an empty object and checks the old one, so clearing what is already empty saves
    // nothing.
    if (WithProgress([](auto& progress) { return !std::exchange(progress, {}).empty(); }))
        Save();
}

} // namespace brisklane::platform
