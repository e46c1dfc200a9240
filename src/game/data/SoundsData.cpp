/*
 * Ties sound keys to a resource path and playback settings. GetAudioKeys flattens the tree of key
 * groups into a list, and UpdateExistAudioKeys uses that list to drop entries whose key is gone
 * from the catalogue.
 */
#include "game/data/SoundsData.h"

#include "core/util/CustomDebug.h"

namespace brisklane::game {

void SoundSettings::Describe(TypeBuilder<SoundSettings>& type) {
    type.Field("categoryType", &SoundSettings::categoryType)
        .Field("volume", &SoundSettings::volume)
        .Field("pitch", &SoundSettings::pitch)
        .Field("delay", &SoundSettings::delay)
        .Field("isLooping", &SoundSettings::isLooping);
}

void SoundPath::Describe(TypeBuilder<SoundPath>& type) {
    // An entry without a path is refused, while missing settings keep their defaults, such as
    // volume 1 and pitch 1.
    type.Field("path", &SoundPath::path, Required()).Field("soundSettings", &SoundPath::soundSettings);
}

void SoundsData::Describe(TypeBuilder<SoundsData>& type) {
    type.Field("soundsKeys", &SoundsData::soundsKeys);
}

std::vector<std::string> SoundsData::GetAudioKeys(const AudioKeyGroup& group, bool includePath,
                                                  const std::string& lastPath) {
    // The path grows by one name per level: "AudioKeys/" and a group named "Iron" give
    // "AudioKeys/Iron/", which is then passed to the nested groups.
    const std::string path = fmt::format("{}{}/", lastPath, group.name);
    std::vector<std::string> items;
    for (const auto& [name, key] : group.keys)
        items.push_back(includePath ? fmt::format("{}{}:{}", path, name, key) : std::string(key));
    for (const AudioKeyGroup& nested : group.groups)
        std::ranges::move(GetAudioKeys(nested, includePath, path), std::back_inserter(items));
    return items;
}

const SoundPath* SoundsData::GetSoundPathByKey(std::string_view soundKey) const {
    const SoundPath* found = soundsKeys.Find(soundKey);
    if (!found)
        core::CustomDebug::LogError(fmt::format("Sound not found! ({})", soundKey));
    // Points into the map, so it must not be kept across ClearSounds or UpdateExistAudioKeys.
    return found;
}

void SoundsData::UpdateExistAudioKeys() {
    // Called without paths, because the bare keys are what the map is indexed by.
    const auto keys = GetAudioKeys(AudioKeys::Catalogue());
    // The survivors move to a second map in their old order, which avoids erasing from the map
    // while walking it.
    OrderedMap<std::string, SoundPath> kept;
    for (auto& [key, sound] : soundsKeys)
        if (std::ranges::find(keys, key) != keys.end())
            kept[key] = std::move(sound);
    soundsKeys = std::move(kept);
}

} // namespace brisklane::game
