#pragma once

#include "base/Files.h"
#include "base/Global.h"
#include "engine/json/JsonValue.h"

#include <condition_variable>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <thread>

namespace brisklane::engine {

/// The key-value store of the player's settings and progress, safe on any thread. A thread of its own saves every
/// change within a second, and keeps trying when it cannot; it also brings each save onto the disk.
///
/// The file has a backup beside it. A key whose value its reader cannot take (another kind, or a number out of range)
/// is damaged, and so is a key that the file lacks and the backup holds: that is logged once, and the key reads as the
/// backup's value when the reader can take that one, else as unset. Where the two copies differ, the backup keeps its
/// own value until a reader or a change has settled the key, so that no save replaces a good value with a damaged one.
/// A deleted key leaves the backup before it leaves the file, so that no save cut short brings it back.
class Preferences {
public:
    static Preferences& Current() { return Global<Preferences>(); }

    /// Saves what is unsaved, onto the disk.
    ~Preferences();

    /// A file that does not parse, or is larger than this, is damaged; a state that would be larger is not saved.
    static constexpr std::size_t MaxFileSize = 1 << 20;

    /// Loads the file and starts saving to it; until then the store is only in memory. A damaged file is set aside and
    /// the last good copy is used.
    void Open(std::filesystem::path path);

    /// A stored integer outside `minimum`..`maximum` is damaged.
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0, int minimum = std::numeric_limits<int>::min(),
                             int maximum = std::numeric_limits<int>::max());
    [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0);
    [[nodiscard]] std::string GetString(std::string_view key, std::string fallback = {});
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

    /// Also true of a key that only the backup holds.
    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes unsaved changes now, so that they outlive the process, and leaves the wait for the disk to the saving
    /// thread. A failure is logged and gives false; the saving thread tries again.
    bool Save();

private:
    /// Who asks for a write: the saving thread logs a failure only when the state that failed is new.
    enum class Writer { Caller, Saver, LastSave };

    /// The value if `accepts` takes it; see the class comment for the rest. `describe` names what it takes.
    template <class Describe, class Accepts>
    [[nodiscard]] JsonValue Read(std::string_view key, Describe describe, Accepts accepts);
    void Set(const std::string& key, JsonValue value);
    void MarkChanged();
    bool Write(Durability durability, Writer writer);
    void SaveUntilStopped(const std::stop_token& stop);

    mutable std::mutex mutex;
    std::condition_variable_any changed;
    JsonValue::Object values;
    /// The backup's values of the keys where it differs from the file and no reader or change has settled which holds.
    std::map<std::string, JsonValue, std::less<>> disputed;
    std::set<std::string, std::less<>> reportedKeys;
    /// The keys deleted since the last save, which the backup on the disk may still hold.
    std::set<std::string, std::less<>> deleted;
    /// Counts the changes, so that a failed save can tell a new state from the one that failed before.
    std::uint64_t changes = 0;
    bool unsaved = false;
    /// Saved, but perhaps not yet on the disk.
    bool unsynced = false;

    /// Held through a whole save, so that an older state never lands after a newer one.
    std::mutex fileMutex;
    std::filesystem::path file;
    std::optional<std::uint64_t> failedChanges;

    std::jthread saver;
};

} // namespace brisklane::engine
