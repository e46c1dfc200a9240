/*
 * Follows the ironing of one garment: it connects the cloth's mask and heightmap to a progress
 * checker, and turns each new measurement into a vibration and floating messages. Progress is
 * whatever was measured or set last, so the next update overwrites a value set from outside. The
 * messages keep their own memory and don't repeat when progress falls and rises again.
 */
#include "game/ironing/WearDef.h"

#include "base/Global.h"
#include "base/Text.h"
#include "engine/math/Random.h"
#include "game/audio/VibrationService.h"
#include "game/data/DataHub.h"
#include "game/data/Paths.h"
#include "game/data/WearData.h"
#include "game/hub/ServicesHub.h"
#include "game/ironing/Cloth.h"
#include "game/ironing/IroningProgressChecker.h"

namespace brisklane::game {
namespace {

constexpr std::array ProgressForMessage{0.2f, 0.4f, 0.6f, 0.8f};
constexpr std::array WinTexts{"Awesome!", "Perfect!", "Neat!", "Well Done!", "Nice Work!"};

} // namespace

Event<const std::string&, std::string_view>& WearDef::OnMessage() {
    struct Message : Event<const std::string&, std::string_view> {};
    return Global<Message>();
}

WearDef::WearDef(game::WearType wearType, SceneObject& wearObject) : wearType(wearType), wearObject(wearObject) {
    Cloth& cloth = wearObject.RequireComponent<Cloth>();
    const WearData& data = DataHub::Instance().WearData();
    // The cloth and the checker get the same threshold, so that what looks flat is also what
    // counts as flat.
    cloth.ShowFlatBelow(data.OriginalHeightmapThreshold());
    progressChecker = std::make_unique<IroningProgressChecker>(cloth.MaskTexture(), cloth.Heightmap(),
                                                               data.OriginalHeightmapThreshold(),
                                                               data.GetTargetMaskFillRate(wearType));
}

// Defined here because the unique pointer can only delete the checker where its type is complete.
WearDef::~WearDef() = default;

const WrinkleCounter& WearDef::Wrinkles() const {
    return progressChecker->Wrinkles();
}

void WearDef::UpdateProgress() {
    const float measured = progressChecker->GetProgress();
    // Compares with the old value, so it must come before the assignment.
    if (measured > progress)
        ServicesHub::Instance().VibrationService().PlayVibration(HapticKind::LightImpact);
    progress = measured;

    // The flag is set only once progress is about 1, as the right side isn't evaluated before
    // that.
    if (Approximately(progress, 1) && !std::exchange(wasResultMessageShown, true))
        OnMessage().Raise(WinTexts[Random::Range(0, static_cast<int>(WinTexts.size()))],
                          Paths::Gui::FloatingMessageAnnouncer);
    // At most one percentage is raised per call. A jump from 0 to 0.5 shows 20% now and 40% at the
    // next update, then waits for 0.6.
    if (nextProgressMessageIndex < ProgressForMessage.size() &&
        ProgressForMessage[nextProgressMessageIndex] <= progress)
        OnMessage().Raise(Format("{0:0\\%}", ProgressForMessage[nextProgressMessageIndex++] * 100),
                          Paths::Gui::FloatingMessagePercents);
}

void WearDef::Dispose() {
    // Neither `UpdateProgress` nor `Wrinkles` may be called from here on, as both go through the
    // checker.
    progressChecker.reset();
    if (wearObject)
        wearObject->DestroyNow();
}

} // namespace brisklane::game
