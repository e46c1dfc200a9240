/*
 * Keeps preferences in memory and mirrors them to a JSON file with a `.bak` copy beside it. Open
 * reads both and starts a thread that writes changes after a short delay; Save writes at once on
 * the caller's thread, and the destructor writes a last time. Values in which the copy differs
 * from the file wait in `disputed` until a read, Set or deletion settles their key. Where both
 * locks are needed, Write takes `fileMutex` before `mutex`, and holds the latter only briefly so
 * that readers do not wait for the disk.
 */
#include "engine/app/Preferences.h"

#include "base/Files.h"
#include "base/Log.h"

#include <fmt/format.h>

#include <cmath>
#include <unordered_map>

namespace brisklane::engine {
namespace {

/// Gathers the changes of one moment into one write; also the pause before another try.
constexpr std::chrono::milliseconds SaveDelay(250);

std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix) {
    // Appends to the name without a separator: "a.json" becomes "a.json.bak".
    return file += suffix;
}

JsonValue::Object ReadValues(const std::filesystem::path& file) {
    std::error_code unknown; // Reading reports it.
    if (const auto size = file_size(file, unknown); !unknown && size > Preferences::MaxFileSize)
        throw FormatError(fmt::format("{} bytes, more than the {} that it may take", size, Preferences::MaxFileSize));
    // If ReadFile gives no text, the result is an empty object and not an error, so a first run
    // does not count as damage.
    return JsonValue::Parse(ReadFile(file).value_or("{}")).AsObject();
}

/// 1 and 1.0 differ: only one of them reads as an integer.
bool IsSame(const JsonValue& one, const JsonValue& other) {
    return one == other && one.IsInteger() == other.IsInteger();
}

/// The copy's values of the keys where it differs from `own`, among them those that `own` lacks.
template <class Map>
Map Differences(const JsonValue::Object& copy, const JsonValue::Object& own) {
    std::unordered_map<std::string_view, const JsonValue*> owned;
    for (const auto& [key, value] : own)
        owned.emplace(key, &value);
    Map differences;
    for (const auto& [key, value] : copy)
        if (const auto found = owned.find(key); found == owned.end() || !IsSame(*found->second, value))
            differences.insert_or_assign(key, value);
    return differences;
}

std::string ToText(JsonValue::Object values) {
    return JsonValue(std::move(values)).ToString(2) + "\n";
}

/// Takes the deleted keys out of the copy before the file loses them, so that a save cut short between the two
/// writes cannot bring them back from the copy. A copy that does not read gives nothing back anyway.
void RemoveFromCopy(const std::filesystem::path& copy, const std::set<std::string, std::less<>>& keys,
                    Durability durability) {
    if (keys.empty())
        return;
    JsonValue::Object values;
    try {
        values = ReadValues(copy);
    } catch (const FormatError&) {
        return;
    }
    bool isChanged = false;
    // Remove stands first because || would otherwise skip it after the first key removed, and the
    // later keys would stay in the copy.
    for (const std::string& key : keys)
        isChanged = values.Remove(key) || isChanged;
    if (isChanged)
        ReplaceFile(copy, ToText(std::move(values)), durability);
}

} // namespace

Preferences::~Preferences() {
    // Assigning an empty jthread stops and joins the old one, so the saver no longer runs during
    // the last write or while the members go.
    saver = {};
    Write(Durability::Disk, Writer::LastSave);
}

void Preferences::Open(std::filesystem::path path) {
    const std::scoped_lock lock(fileMutex, mutex);
    file = std::move(path);
    const auto backup = WithSuffix(file, ".bak");
    std::optional<JsonValue::Object> own;
    try {
        own = ReadValues(file);
    } catch (const Error& error) {
        Log::Warning(fmt::format("{} is damaged ({}); using the last good copy.", file.string(), error.what()));
        // Copied, not moved: were the file missing after a crash, the next run would log each key of the copy as
        // missing.
        std::error_code ignored;
        copy_file(file, WithSuffix(file, ".damaged"), std::filesystem::copy_options::overwrite_existing, ignored);
    }
    try {
        JsonValue::Object copy = ReadValues(backup);
        // With a good file the copy only supplies doubts: its differing values are set aside for
        // Read, which turns to them if the file's value is missing or does not fit.
        if (own)
            disputed = Differences<decltype(disputed)>(copy, *own);
        else
            values = std::move(copy);
    } catch (const Error& backupError) {
        // A damaged copy beside a good file is replaced at the next save.
        if (!own)
            Log::Warning(fmt::format("The copy is damaged too ({}); starting afresh.", backupError.what()));
    }
    if (own)
        values = std::move(*own);
    else
        unsaved = true;
    saver = std::jthread([this](const std::stop_token& stop) { SaveUntilStopped(stop); });
}

int Preferences::GetInt(std::string_view key, int fallback, int minimum, int maximum) {
    const JsonValue value = Read(
        key, [&] { return fmt::format("an integer from {} to {}", minimum, maximum); },
        [&](const JsonValue& stored) {
            // A value outside the range is refused, not clamped: with 0 to 10, a stored 12 gives
            // way to a fitting value from the copy or else to the fallback.
            return stored.IsInteger() && stored.AsInteger() >= minimum && stored.AsInteger() <= maximum;
        });
    return value.IsNull() ? fallback : static_cast<int>(value.AsInteger());
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const JsonValue value = Read(
        key, [] { return std::string("a number in the range of a float"); },
        [](const JsonValue& stored) {
            // Checked before the cast, since converting a double beyond the range of a float is
            // undefined.
            return stored.IsNumber() && std::abs(stored.AsNumber()) <= std::numeric_limits<float>::max();
        });
    return value.IsNull() ? fallback : static_cast<float>(value.AsNumber());
}

std::string Preferences::GetString(std::string_view key, std::string fallback) {
    const JsonValue value = Read(
        key, [] { return std::string("a text"); }, [](const JsonValue& stored) { return stored.IsString(); });
    if (value.IsNull())
        return fallback;
    return value.AsString();
}

bool Preferences::HasKey(std::string_view key) const {
    const std::scoped_lock lock(mutex);
    // The wanted type is unknown here, so a key that holds a text counts as present even though
    // GetInt would answer with its fallback.
    if (const JsonValue* stored = values.Find(key); stored && !stored->IsNull())
        return true;
    const auto copy = disputed.find(key);
    return copy != disputed.end() && !copy->second.IsNull();
}

void Preferences::DeleteKey(std::string_view key) {
    const std::scoped_lock lock(mutex);
    bool isRemoved = values.Remove(key);
    if (const auto copy = disputed.find(key); copy != disputed.end()) {
        disputed.erase(copy);
        isRemoved = true;
    }
    if (!isRemoved)
        return;
    // Write takes the key out of the copy as well; left there, it would return as a difference at
    // the next Open.
    deleted.emplace(key);
    MarkChanged();
}

void Preferences::DeleteAll() {
    const std::scoped_lock lock(mutex);
    for (const auto& [key, value] : values)
        deleted.insert(key);
    for (const auto& [key, value] : disputed)
        deleted.insert(key);
    values.clear();
    disputed.clear();
    MarkChanged();
}

bool Preferences::Save() {
    // This lighter write leaves `unsynced` set, and the saver follows it with one to the disk.
    return Write(Durability::Process, Writer::Caller);
}

bool Preferences::Write(Durability durability, Writer writer) {
    const std::scoped_lock fileLock(fileMutex);
    JsonValue::Object snapshot;
    std::optional<JsonValue::Object> backupSnapshot;
    std::set<std::string, std::less<>> deletions;
    std::uint64_t state = 0;
    {
        const std::scoped_lock lock(mutex);
        const bool isSyncDue = durability == Durability::Disk && unsynced;
        // The mark is cleared under the same lock that covers the snapshot, so a change made
        // during the writing sets it again and gets a write of its own. After a lighter write, one
        // to the disk is due even if nothing has changed since.
        if (file.empty() || !(std::exchange(unsaved, false) || isSyncDue))
            return true;
        snapshot = values;
        // Disputed values go into the copy only. If the file lacks a key that is 5 in the copy,
        // saves keep the 5 there until the key is settled, so the doubt outlasts this run.
        if (!disputed.empty()) {
            backupSnapshot = values;
            for (const auto& [key, value] : disputed)
                (*backupSnapshot)[key] = value;
        }
        deletions = std::exchange(deleted, {});
        state = changes;
    }
    const auto backup = WithSuffix(file, ".bak");
    try {
        const std::string text = ToText(std::move(snapshot));
        // Refused before either file is touched, because ReadValues would reject so large a file
        // at the next Open.
        if (text.size() > MaxFileSize)
            throw IoError(
                fmt::format("They take {} bytes, more than the {} that are read back.", text.size(), MaxFileSize));
        RemoveFromCopy(backup, deletions, durability);
        ReplaceFile(file, text, durability);
        // Comes after the file, so that if replacing the file fails, the copy still has its
        // earlier values, less the deleted keys.
        ReplaceFile(backup, backupSnapshot ? ToText(std::move(*backupSnapshot)) : text, durability);
        failedChanges.reset();
        const std::scoped_lock lock(mutex);
        unsynced = durability != Durability::Disk;
        if (unsynced)
            changed.notify_one();
    } catch (const IoError& error) {
        // The saver keeps trying while writes fail, and this limits its warnings to one for each
        // state: failing again and again at change 7 warns once, and change 8 warns anew.
        const bool isNewState = std::exchange(failedChanges, state) != state;
        if (writer == Writer::LastSave)
            Log::Warning(fmt::format("The preferences are not saved, and what changed since the last save is lost. {}",
                                     error.what()));
        else if (writer == Writer::Caller || isNewState)
            Log::Warning(fmt::format("The preferences are not saved yet. {}", error.what()));
        const std::scoped_lock lock(mutex);
        // The deletions join those made in the meantime, and the next write repeats them all.
        deleted.merge(deletions);
        unsaved = true;
        changed.notify_one();
    }
    return !failedChanges;
}

// Settles a key between file and copy. A fitting value of the file wins; otherwise a fitting one
// from the copy moves into `values` and is saved; otherwise null tells the caller to use its
// fallback. If the file holds a text and the copy 5, GetInt gives 5 and the file gets it at the
// next write.
template <class Describe, class Accepts>
JsonValue Preferences::Read(std::string_view key, Describe describe, Accepts accepts) {
    const std::scoped_lock lock(mutex);
    JsonValue* stored = values.Find(key);
    const auto copy = disputed.find(key);
    const bool isDisputed = copy != disputed.end();
    if (!stored && !isDisputed)
        return {};
    if (stored && accepts(*stored)) {
        // No change is marked, as the file already has this value; the copy takes it over at the
        // next save.
        if (isDisputed)
            disputed.erase(copy);
        return *stored;
    }
    const bool isCopyTaken = isDisputed && accepts(copy->second);
    // A key is reported once, however often it is read.
    if (const auto [reported, isNew] = reportedKeys.emplace(key); isNew)
        Log::Warning(fmt::format("{}: \"{}\" {}; {}.", file.string(), key,
                                 stored ? "is not " + describe() : std::string("is missing"),
                                 isCopyTaken ? "using the value in " + WithSuffix(file, ".bak").string()
                                             : std::string("reading it as unset")));
    if (!isCopyTaken)
        return {};
    JsonValue& taken = values[copy->first] = std::move(copy->second);
    disputed.erase(copy);
    MarkChanged();
    return taken;
}

void Preferences::Set(const std::string& key, JsonValue value) {
    const std::scoped_lock lock(mutex);
    // Dropped before the comparison, since a value that is set outranks the copy even when it
    // equals the file's.
    if (const auto copy = disputed.find(key); copy != disputed.end())
        disputed.erase(copy);
    JsonValue& stored = values[key];
    if (IsSame(stored, value))
        return;
    stored = std::move(value);
    MarkChanged();
}

// The caller holds `mutex`. The count lets Write tell a new state from one that has already
// failed.
void Preferences::MarkChanged() {
    ++changes;
    unsaved = true;
    changed.notify_one();
}

void Preferences::SaveUntilStopped(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, stop, [this] { return unsaved || unsynced; });
            // The condition is never true, so further changes do not end the wait; only a stop
            // does. Changes 100 milliseconds apart thus share a write, while a mere sync skips the
            // delay.
            if (unsaved)
                changed.wait_for(lock, stop, SaveDelay, [] { return false; });
        }
        // Outside the block above, because Write takes `fileMutex` and then `mutex`, and would
        // block on a `mutex` still held here. A stop during the wait still leads to this write
        // before the loop ends.
        Write(Durability::Disk, Writer::Saver);
    }
}

} // namespace brisklane::engine
