/*
 * Picks a random flip sound and lays the key constants out as a tree of groups. The tree mirrors
 * the nested namespaces of the header and is written by hand, so a new constant shows up in it
 * only once it is added here too. The names and values are views of string literals, so they stay
 * valid for the whole run.
 */
#include "game/data/AudioKeys.h"

#include "engine/math/Random.h"

#include <array>

namespace brisklane::game::AudioKeys {

// The array has three entries, so the index must be 0, 1 or 2 and the upper bound of 3 must stay
// exclusive. Nothing remembers the last pick: the same flip may come twice in a row.
std::string_view Cloth::GetSoundPathFlip() {
    constexpr std::array flips{FlipFirst, FlipSecond, FlipThird};
    return flips[Random::Range(0, static_cast<int>(flips.size()))];
}

AudioKeyGroup Catalogue() {
    const AudioKeyGroup cloth{"Cloth",
                              {{"FlipFirst", Cloth::FlipFirst},
                               {"FlipSecond", Cloth::FlipSecond},
                               {"FlipThird", Cloth::FlipThird},
                               {"In", Cloth::In},
                               {"Out", Cloth::Out},
                               {"CompleteIn", Cloth::CompleteIn},
                               {"CompleteOut", Cloth::CompleteOut}}};
    const AudioKeyGroup iron{"Iron",
                             {{"Idle", Iron::Idle},
                              {"IdleStart", Iron::IdleStart},
                              {"Move", Iron::Move},
                              {"OnTableStart", Iron::OnTableStart},
                              {"OnTable", Iron::OnTable}}};
    const AudioKeyGroup level{"Level",
                              {{"Shining", Level::Shining},
                               {"Completed", Level::Completed},
                               {"Failed", Level::Failed},
                               {"TotalCompleted", Level::TotalCompleted}}};
    const AudioKeyGroup object{"Object",
                               {{"SpotOnTable", Object::SpotOnTable},
                                {"Metal", Object::Metal},
                                {"Wood", Object::Wood},
                                {"Glass", Object::Glass},
                                {"Ceramic", Object::Ceramic},
                                {"Plastic", Object::Plastic}}};
    const AudioKeyGroup winResult{
        "WinResult", {{"IronLoading", Ui::WinResult::IronLoading}, {"IronReady", Ui::WinResult::IronReady}}};
    // Holds a copy of `winResult`, which therefore has to be built first.
    const AudioKeyGroup ui{"Ui", {{"ButtonClick", Ui::ButtonClick}}, {winResult}};
    // The root has no keys of its own, only the five groups. They are copied into the result, so
    // it doesn't depend on the locals above.
    return {"AudioKeys", {}, {cloth, iron, level, object, ui}};
}

} // namespace brisklane::game::AudioKeys
