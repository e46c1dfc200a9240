/*
 * Builds a level from its moved-from builder, then steps through its garments one at a time,
 * telling listeners of each step, until disposal empties the list.
 */
#include "game/ironing/LevelDef.h"

#include "base/Global.h"

namespace brisklane::game {

std::unique_ptr<LevelDef> LevelDef::Builder::Build() && {
    return std::unique_ptr<LevelDef>(new LevelDef(std::move(*this)));
}

LevelDef::LevelDef(Builder&& builder)
    : wearSequence(std::move(builder.wearSequence)), themeType(builder.themeType),
      obstaclesPathLocationSequence(std::move(builder.obstaclesPathLocationSequence)), level(builder.level),
      ironProgress(builder.ironProgress) {}

Event<const LevelDef&>& LevelDef::OnNextWear() {
    struct NextWear : Event<const LevelDef&> {};
    return Global<NextWear>();
}

void LevelDef::GoToNextWear() {
    // With three garments, index 2 throws here, before the index or any listener is touched.
    if (wearIndex + 1 >= WearCount())
        throw InvalidOperationError("All wears are passed");
    // Listeners ask the level for its current garment, so the index moves first.
    ++wearIndex;
    OnNextWear().Raise(*this);
}

void LevelDef::Dispose() {
    // Clearing the list alone would leave the garments' objects in the scene.
    for (const auto& wear : wearSequence)
        wear->Dispose();
    wearSequence.clear();
}

} // namespace brisklane::game
