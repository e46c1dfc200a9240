#include "engine/app/Preferences.h"

#include "base/Files.h"
#include "base/Log.h"

#include <fmt/format.h>

namespace brisklane::engine {
namespace {

/// Gathers the changes of one moment into one write; also the pause before another try.
constexpr std::chrono::milliseconds SaveDelay(250);

std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix) {
    return file += suffix;
}

JsonValue::Object ReadValues(const std::filesystem::path& file) {
    std::error_code unknown; // Reading reports it.
    if (const auto size = file_size(file, unknown); !unknown && size > Preferences::MaxFileSize)
        throw FormatError(fmt::format("{} bytes, more than the {} that it may take", size, Preferences::MaxFileSize));
    return JsonValue::Parse(ReadFile(file).value_or("{}")).AsObject();
}

} // namespace

Preferences::~Preferences() {
    saver = {};
    Write(Durability::Disk, Writer::LastSave);
}

void Preferences::Open(std::filesystem::path path) {
    const std::scoped_lock lock(fileMutex, mutex);
    file = std::move(path);
    try {
        values = ReadValues(file);
    } catch (const Error& error) {
        Log::Warning(fmt::format("{} is damaged ({}); using the last good copy.", file.string(), error.what()));
        // Copied, not moved: were the file missing after a crash, the next run would take that for a fresh start.
        std::error_code ignored;
        copy_file(file, WithSuffix(file, ".damaged"), std::filesystem::copy_options::overwrite_existing, ignored);
        try {
            values = ReadValues(WithSuffix(file, ".bak"));
        } catch (const Error& backupError) {
            Log::Warning(fmt::format("The copy is damaged too ({}); starting afresh.", backupError.what()));
        }
        unsaved = true;
    }
    saver = std::jthread([this](const std::stop_token& stop) { SaveUntilStopped(stop); });
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const JsonValue value = Get(key);
    return value.IsInteger() && std::in_range<int>(value.AsInteger()) ? static_cast<int>(value.AsInteger()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const JsonValue value = Get(key);
    return value.IsNumber() ? static_cast<float>(value.AsNumber()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    const JsonValue value = Get(key);
    return value.IsString() ? value.AsString() : std::move(fallback);
}

void Preferences::DeleteKey(std::string_view key) {
    const std::scoped_lock lock(mutex);
    if (values.Remove(key))
        MarkChanged();
}

void Preferences::DeleteAll() {
    const std::scoped_lock lock(mutex);
    values.clear();
    MarkChanged();
}

bool Preferences::Save() {
    return Write(Durability::Process, Writer::Caller);
}

bool Preferences::Write(Durability durability, Writer writer) {
    const std::scoped_lock fileLock(fileMutex);
    JsonValue snapshot;
    std::uint64_t state = 0;
    {
        const std::scoped_lock lock(mutex);
        const bool isSyncDue = durability == Durability::Disk && unsynced;
        if (file.empty() || !(std::exchange(unsaved, false) || isSyncDue))
            return true;
        snapshot = values;
        state = changes;
    }
    try {
        const std::string text = snapshot.ToString(2) + "\n";
        if (text.size() > MaxFileSize)
            throw IoError(
                fmt::format("They take {} bytes, more than the {} that are read back.", text.size(), MaxFileSize));
        ReplaceFile(file, text, durability);
        ReplaceFile(WithSuffix(file, ".bak"), text, durability);
        failedChanges.reset();
        const std::scoped_lock lock(mutex);
        unsynced = durability != Durability::Disk;
        if (unsynced)
            changed.notify_one();
    } catch (const IoError& error) {
        const bool isNewState = std::exchange(failedChanges, state) != state;
        if (writer == Writer::LastSave)
            Log::Warning(fmt::format("The preferences are not saved, and what changed since the last save is lost. {}",
                                     error.what()));
        else if (writer == Writer::Caller || isNewState)
            Log::Warning(fmt::format("The preferences are not saved yet. {}", error.what()));
        const std::scoped_lock lock(mutex);
        unsaved = true;
        changed.notify_one();
    }
    return !failedChanges;
}

JsonValue Preferences::Get(std::string_view key) const {
    const std::scoped_lock lock(mutex);
    const JsonValue* found = values.Find(key);
    return found ? *found : JsonValue();
}

void Preferences::Set(const std::string& key, JsonValue value) {
    const std::scoped_lock lock(mutex);
    JsonValue& stored = values[key];
    if (stored == value && stored.IsInteger() == value.IsInteger())
        return;
    stored = std::move(value);
    MarkChanged();
}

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
            if (unsaved)
                changed.wait_for(lock, stop, SaveDelay, [] { return false; });
        }
        Write(Durability::Disk, Writer::Saver);
    }
}

} // namespace brisklane::engine
