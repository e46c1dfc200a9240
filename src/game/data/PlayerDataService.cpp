/*
 * Keeps the level index and the iron unlock progress in the preferences and checks them against
 * the irons' data on each read. Won levels fill the bar of the next iron; SetNextIron then closes
 * the round by optionally equipping that iron, choosing its successor and emptying the bar.
 */
#include "game/data/PlayerDataService.h"

#include "game/data/DataHub.h"
#include "game/data/IronsData.h"
#include "game/data/PrefsService.h"

namespace brisklane::game {
namespace {

namespace Keys = PrefsKeys::PlayerData;

const IronsData& Irons() {
    return DataHub::Instance().IronsData();
}

} // namespace

int PlayerDataServiceImpl::ModuleIndex() const {
    // The lower bound of 0 makes a negative number count as damaged. The cap keeps "index + 1"
    // within an int: a stored 2147483647 reads as 2147483646.
    return std::min(prefsService->GetInt(Keys::ModuleIndex, 0, 0, std::numeric_limits<int>::max()), MaxModuleIndex);
}

void PlayerDataServiceImpl::SetModuleIndex(int value) {
    if (value == ModuleIndex())
        return;
    prefsService->SetInt(Keys::ModuleIndex, value);
    // Raised after the write, so a listener that calls ModuleIndex gets the new value. Setting the
    // same value again raises nothing.
    OnModuleIndexUpdate.Raise();
}

IronType PlayerDataServiceImpl::CurrentIronType() const {
    const auto stored = static_cast<IronType>(prefsService->GetInt(Keys::CurrentIron, 0));
    const auto& sequence = Irons().CachedSequenceProgressIrons();
    // A missing or outdated number falls back to the first iron of the sequence, which therefore
    // must not be empty.
    return std::ranges::find(sequence, stored) != sequence.end() ? stored : sequence.front();
}

void PlayerDataServiceImpl::SetCurrentIronType(IronType value) {
    prefsService->SetInt(Keys::CurrentIron, static_cast<int>(value));
}

IronType PlayerDataServiceImpl::NextIronType() {
    const auto stored = static_cast<IronType>(prefsService->GetInt(Keys::NextIron, 0));
    const IronType current = CurrentIronType();
    if (stored == current)
        ClearIronProgress();
    return stored != current && Irons().CachedIronsInfo().Contains(stored) ? stored : SelectNextIron(current);
}

float PlayerDataServiceImpl::NextIronProgress() const {
    return prefsService->GetFloat(Keys::NextIronProgress, 0);
}

void PlayerDataServiceImpl::IncreaseNextIronProgress(float multiplier) {
    // NextIronType may empty the bar, so it has to run before the progress is read in the sum
    // below.
    const float perLevel = Irons().GetIronInfo(NextIronType()).increaseReceiveProgress;
    SetNextIronProgress(NextIronProgress() + perLevel * multiplier);
}

void PlayerDataServiceImpl::SetNextIron(bool isChooseProgressedIron) {
    // Read before the current iron changes. Afterwards the stored iron would equal the current
    // one, NextIronType would return its successor, and the step below would skip an iron.
    const IronType progressed = NextIronType();
    if (isChooseProgressedIron)
        SetCurrentIronType(progressed);
    prefsService->SetInt(Keys::NextIron, static_cast<int>(SelectNextIron(progressed)));
    ClearIronProgress();
}

IronType PlayerDataServiceImpl::SelectNextIron(IronType currentIron) {
    const auto& sequence = Irons().CachedSequenceProgressIrons();
    const auto found = std::ranges::find(sequence, currentIron);
    // The distance to the end is 1 for the last iron and 0 for an unknown one, and both wrap to
    // the first. In a sequence A, B, C, A gives B and C gives A.
    return sequence.end() - found > 1 ? *std::next(found) : sequence.front();
}

void PlayerDataServiceImpl::SetNextIronProgress(float value) {
    // Progress beyond a full bar is dropped: 0.9 plus 0.25 is stored as 1.
    prefsService->SetFloat(Keys::NextIronProgress, Clamp01(value));
}

const IronInfo& IPlayerDataService::CurrentIronInfo() const {
    return Irons().GetIronInfo(CurrentIronType());
}

} // namespace brisklane::game
