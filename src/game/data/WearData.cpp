/*
 * Loads the list of levels, checks it once, and then answers questions by a running level index
 * that may exceed the list. The checks in OnLoaded carry the later lookups: GetModuleIndex relies
 * on a list that is not empty, and GetTargetMaskFillRate on a rate for each garment in use. A/B
 * texts can later change the rates and switch obstacles off per level.
 */
#include "game/data/WearData.h"

#include "game/data/RemoteText.h"

#include <fmt/format.h>

namespace brisklane::game {

void WearModule::Describe(TypeBuilder<WearModule>& type) {
    type.Field("levelSequence", &WearModule::levelSequence, Required())
        .Field("themeType", &WearModule::themeType, Required())
        .Field("obstaclesPositionsSequence", &WearModule::obstaclesPositionsSequence);
}

void WearData::Describe(TypeBuilder<WearData>& type) {
    type.Field("wearCategoryIcons", &WearData::wearCategoryIcons)
        .Field("modules", &WearData::modules, Required())
        .Field("minPercentFill", &WearData::minPercentFill)
        .Field("originalHeightmapThreshold", &WearData::originalHeightmapThreshold, Required())
        .Field("targetMaskFillRates", &WearData::targetMaskFillRates, Required());
}

void WearData::OnLoaded() {
    // Written as a negated range so that NaN is refused too: its comparisons are false, which
    // makes the whole condition true.
    if (!(originalHeightmapThreshold > 0 && originalHeightmapThreshold <= 1))
        throw ContentError("originalHeightmapThreshold: it must be above 0 and at most 1");
    // GetModuleIndex takes a remainder by the number of modules, and with none that would be a
    // division by zero.
    if (modules.empty())
        throw ContentError("modules: there must be at least one");
    for (size_t index = 0; index < modules.size(); ++index) {
        if (modules[index].levelSequence.empty())
            throw ContentError(fmt::format("modules[{}].levelSequence: there must be at least one garment", index));
        // A missing rate stops the load here, with the module named, instead of failing when the
        // garment is played.
        for (const WearType type : modules[index].levelSequence)
            if (!targetMaskFillRates.Contains(type))
                throw ContentError(fmt::format("targetMaskFillRates: modules[{}] needs {}", index, EnumName(type)));
    }
}

int WearData::GetModuleIndex(int moduleIndex) const {
    // With 10 modules, index 23 gives 3. The remainder of a negative index is zero or negative, so
    // max turns it into 0.
    return std::max(0, moduleIndex % static_cast<int>(modules.size()));
}

bool WearData::IsObstacleOnLevelAvailable(int levelIndex) const {
    const auto index = static_cast<size_t>(GetModuleIndex(levelIndex));
    // A level past the end of the flags has its obstacles, so with no flags set they are available
    // everywhere.
    return index >= cachedAvailability.size() || cachedAvailability[index];
}

void WearData::UpdateWearsTargetMaskFillRates(std::string_view jsonInfo) {
    // The whole text is parsed before the first rate changes. Garments without a rate of their own
    // are ignored, so the set of keys stays the one that OnLoaded checked.
    if (const auto rates = ParseRemoteText<OrderedMap<WearType, float>>(jsonInfo))
        for (const auto& [wear, rate] : *rates)
            if (float* known = targetMaskFillRates.Find(wear))
                *known = rate;
}

void WearData::UpdateObstaclesAvailability(std::string_view obstaclesAvailability) {
    const JsonValue flags = JsonValue::Parse(obstaclesAvailability);
    // A null text keeps the earlier flags, whereas an empty array replaces them and makes
    // obstacles available on all levels.
    if (flags.IsNull())
        return;
    // Collected apart from the member, so a faulty flag halfway through leaves the old flags
    // whole.
    std::vector<bool> availability;
    for (const JsonValue& flag : flags.AsArray())
        availability.push_back(FromJson<bool>(flag));
    cachedAvailability = std::move(availability);
}

} // namespace brisklane::game
