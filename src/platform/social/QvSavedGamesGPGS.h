#pragma once

#include "base/DateTime.h"
#include "base/Event.h"

namespace brisklane::platform {

/// The player's progress by key, kept as one JSON document in Play Games' saved games. Until the player is signed in
/// with the permissions for that, it is only in memory. For the main thread and Java's own.
class QvSavedGamesGPGS {
public:
    using Key = const std::string&;

    static constexpr const char* DEFAULT_STRING_VALUE = "";
    static constexpr DateTime DEFAULT_DATETIME_VALUE{};

    /// Both are raised on a Java thread, with whether it succeeded.
    [[nodiscard]] static Event<bool>& OnProgressLoad();
    [[nodiscard]] static Event<bool>& OnProgressSaved();

    /// Signs the player in if need be, and loads.
    static void Initialize();
    [[nodiscard]] static bool IsAuthenticated();
    [[nodiscard]] static bool IsLoaded();

    /// Replaces the values with the cloud's. An empty save empties them; an unreadable one leaves them alone.
    static void LoadGameProgress();
    /// A save that fails is followed by a load.
    static void Save();
    static void DeleteGameProgress();

    static void SetBool(Key key, bool value, bool saveServerImmediately = false);
    static void SetInt(Key key, int value, bool saveServerImmediately = false);
    static void SetFloat(Key key, float value, bool saveServerImmediately = false);
    static void SetDouble(Key key, double value, bool saveServerImmediately = false);
    static void SetDateTime(Key key, DateTime value, bool saveServerImmediately = false);
    static void SetString(Key key, const std::string& value, bool saveServerImmediately = false);

    /// Numbers and flags convert into each other. A text reads as the default, unless it is what was asked for.
    [[nodiscard]] static bool GetBool(Key key, bool defaultValue = false);
    [[nodiscard]] static int GetInt(Key key, int defaultValue = 0);
    [[nodiscard]] static float GetFloat(Key key, float defaultValue = 0);
    [[nodiscard]] static double GetDouble(Key key, double defaultValue = 0);
    [[nodiscard]] static DateTime GetDateTime(Key key, DateTime defaultValue = DEFAULT_DATETIME_VALUE);
    [[nodiscard]] static std::string GetString(Key key, const std::string& defaultValue = DEFAULT_STRING_VALUE);

    [[nodiscard]] static bool HasKey(Key key);
    /// These two save if they changed anything.
    static void DeleteKey(Key key);
    static void DeleteAll();
};

} // namespace brisklane::platform
