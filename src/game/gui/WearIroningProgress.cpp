/*
 * Shows how far the player has got with the garments of a level: a row of icons and a bar with a
 * percentage. InitializeWearCategoryIcons has to come first, as it builds the icons and makes the
 * first one current. After that SetIroningProgress moves the bar and SelectNextCategoryWear steps
 * through the row.
 */
#include "game/gui/WearIroningProgress.h"

#include "engine/resources/Resources.h"
#include "game/data/DataHub.h"
#include "game/data/Paths.h"
#include "game/data/WearData.h"

namespace brisklane::game {
namespace {

constexpr char ProgressText[] = "{0}%";

} // namespace

void WearElementProgress::Describe(TypeBuilder<WearElementProgress>& type) {
    type.Field("activeRoot", &WearElementProgress::activeRoot, Required())
        .Field("inactiveRoot", &WearElementProgress::inactiveRoot, Required())
        .Field("completedRoot", &WearElementProgress::completedRoot, Required())
        .Field("wearIconImage", &WearElementProgress::wearIconImage);
}

void WearElementProgress::SetIcon(WearType type) {
    for (const Handle<Image>& image : wearIconImage)
        image->SetTexture(DataHub::Instance().WearData().GetCategoryIcon(type));
    ShowOnly(*inactiveRoot);
}

void WearElementProgress::ShowOnly(const SceneObject& face) {
    // Compares addresses, so the face must be one of this icon's own three roots; any other object
    // would leave all three hidden.
    for (SceneObject* root : {&*activeRoot, &*inactiveRoot, &*completedRoot})
        root->SetActive(root == &face);
}

void WearIroningProgress::Describe(TypeBuilder<WearIroningProgress>& type) {
    type.Field("wearCategoryIconsRoot", &WearIroningProgress::wearCategoryIconsRoot, Required())
        .Field("fillImage", &WearIroningProgress::fillImage, Required())
        .Field("progressText", &WearIroningProgress::progressText, Required());
}

void WearIroningProgress::InitializeWearCategoryIcons(std::span<const WearType> wearTypes) {
    // Old icons go first, so a second call replaces the row instead of extending it.
    ClearExistCategoryWearIcons();
    const auto& original =
        Resources::RequireTemplate(Paths::Wear::GuiCategoryWearIconTemplate).RequireComponent<WearElementProgress>();
    for (const WearType type : wearTypes)
        wearElementProgresses.emplace_back(Instantiate(original, wearCategoryIconsRoot))->SetIcon(type);
    currentWearCategoryIndex = 0;
    // The list must not be empty: at raises an error when there is no first icon.
    wearElementProgresses.at(0)->SetCurrentCategory();
    SetIroningProgress(0);
}

void WearIroningProgress::SetIroningProgress(float progressPercent) {
    fillImage->SetFillAmount(progressPercent);
    // The cast cuts off decimals: 0.755 shows 75%, and 0.999 still shows 99%.
    progressText->SetText(fmt::format(ProgressText, static_cast<int>(progressPercent * 100)));
}

void WearIroningProgress::SelectNextCategoryWear() {
    // With three garments the index goes from 0 to 1 to 2. The third call marks the last icon as
    // done and leaves the index at 2, so further calls merely repeat that. The bar keeps its
    // value; resetting it is up to the caller.
    wearElementProgresses.at(currentWearCategoryIndex)->MarkComplete();
    if (currentWearCategoryIndex + 1 < wearElementProgresses.size())
        wearElementProgresses[++currentWearCategoryIndex]->SetCurrentCategory();
}

void WearIroningProgress::ClearExistCategoryWearIcons() {
    // The exchange empties the member before the first icon is destroyed, so the list holds no
    // handles to icons that are going away.
    for (const Handle<WearElementProgress>& icon : std::exchange(wearElementProgresses, {}))
        icon->Owner().DestroyNow();
}

} // namespace brisklane::game
