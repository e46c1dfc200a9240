/*
 * Keeps one global map from GUID to path, filled by a single parse that either the start-up event
 * or the first lookup sets off, whichever comes first. Lookups and failures are reported through
 * the log rather than by errors.
 */
#include "core/assets/GUIDMapper.h"

#include "base/Global.h"
#include "core/assets/StreamingRequest.h"
#include "core/json/JsonConvert.h"
#include "core/util/PathUtils.h"
#include "engine/app/Application.h"
#include "engine/scene/Time.h"

#include <unordered_map>

namespace brisklane::core::GUIDMapper {
namespace {

using Paths = std::unordered_map<std::string, std::string>;

struct State {
    Paths guidMap;
    bool isParse = false;
};

} // namespace

void RuntimeInitialize() {
    Application::OnBeforeFirstScene().Subscribe(&Parse);
}

void Parse() {
    auto& state = Global<State>();
    // Set before the read, so that a missing or faulty file is not read again at each lookup.
    if (std::exchange(state.isParse, true))
        return;
    const double start = Time::RealtimeSinceStart();
    const std::string path = PathUtils::GetStreamingAssetsFile("guids");
    const auto file = StreamingRequest::Read(path);
    if (!file.ErrorText().empty()) {
        CustomDebug::LogError("GUIDMapper.Error can't find file : " + path);
        return;
    }
    try {
        // The map is assigned only after the whole text has been converted, so an error leaves it
        // empty.
        state.guidMap = Json::Deserialize<Paths>(file.Bytes()).value_or(Paths());
    } catch (const Error& error) {
        CustomDebug::LogError(error.what(), path);
    }
    CustomDebug::LogFormat("GUIDMapper.Parse by : {0:F10} milliseconds for {1}",
                           (Time::RealtimeSinceStart() - start) * 1000, state.guidMap.size());
}

std::string GUIDToAssetPath(const std::string& guid) {
    Parse();
    const Paths& paths = Global<State>().guidMap;
    // The empty GUID counts as unknown even if the file has an entry for it.
    if (const auto found = paths.find(guid); found != paths.end() && !guid.empty())
        return found->second;
    CustomDebug::Log("GUIDMapper.Log can't find path for Guid : " + guid);
    return {};
}

} // namespace brisklane::core::GUIDMapper
