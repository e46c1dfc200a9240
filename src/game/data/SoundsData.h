#pragma once

#include "base/OrderedMap.h"
#include "engine/resources/Asset.h"
#include "game/data/AudioKeys.h"
#include "game/data/Enumerations.h"

namespace brisklane::game {

struct SoundSettings {
    SoundCategoryType categoryType = SoundCategoryType::None;
    float volume = 1;
    float pitch = 1;
    /// Seconds before it plays.
    float delay = 0;
    bool isLooping = false;

    static void Describe(TypeBuilder<SoundSettings>& type);
};

struct SoundPath {
    /// Below `Paths::SoundsRoot`.
    std::string path;
    SoundSettings soundSettings;

    static void Describe(TypeBuilder<SoundPath>& type);
};

/// What is played for each of the `AudioKeys`.
class SoundsData final : public Asset {
public:
    static void Describe(TypeBuilder<SoundsData>& type);

    /// The keys of a group and of those within it. With `includePath` an item reads "AudioKeys/Iron/Move:iron_move".
    [[nodiscard]] static std::vector<std::string> GetAudioKeys(const AudioKeyGroup& group, bool includePath = false,
                                                               const std::string& lastPath = {});

    /// Null, and logged, for an unknown key.
    [[nodiscard]] const SoundPath* GetSoundPathByKey(std::string_view soundKey) const;

    void ClearSounds() { soundsKeys.clear(); }
    /// Drops the entries that are not among the `AudioKeys`.
    void UpdateExistAudioKeys();

private:
    OrderedMap<std::string, SoundPath> soundsKeys;
};

} // namespace brisklane::game
