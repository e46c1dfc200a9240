#pragma once

#include "base/OrderedMap.h"
#include "engine/resources/Asset.h"
#include "engine/scene/SceneObject.h"
#include "game/data/Enumerations.h"

namespace brisklane::game {

struct IronInfo {
    Handle<SceneObject> ironTemplate;
    /// The iron's shape with its progress bar, and its rotating preview, both for the win screen.
    Handle<SceneObject> ironShapeTemplate;
    Handle<SceneObject> ironPreview;
    std::string ironName;
    /// The obstacle hit of this number loses the level.
    int health = 0;
    float secondsInvulnerability = 0;
    /// The share of the bar towards this iron that one won level fills.
    float increaseReceiveProgress = 0;

    static void Describe(TypeBuilder<IronInfo>& type);
};

/// The irons and the order in which they are unlocked.
class IronsData final : public Asset {
public:
    static void Describe(TypeBuilder<IronsData>& type);
    void OnLoaded() override;

    [[nodiscard]] const OrderedMap<IronType, IronInfo>& CachedIronsInfo() const { return irons; }
    /// Never empty, and every iron in it has an `IronInfo`.
    [[nodiscard]] const std::vector<IronType>& CachedSequenceProgressIrons() const;
    [[nodiscard]] const IronInfo& GetIronInfo(IronType type) const { return irons.At(type); }

    [[nodiscard]] float PreviewIronRotateSpeed() const { return previewIronRotateSpeed; }
    [[nodiscard]] float SecondsToShowNoThanksButton() const { return secondsToShowNoThanksButton; }
    /// How many levels' worth of progress a rewarded video adds to that of the level just won.
    [[nodiscard]] int AdsIronProgressMultiplier() const { return adsIronProgressMultiplier - 1; }

    /// These take the A/B texts. A faulty text raises `JsonError` and changes nothing.
    void UpdateIronsInfo(std::string_view jsonIronsInfo);
    void UpdateSequenceProgressIrons(std::string_view jsonSequenceIrons);
    void UpdateSecondsToShowNoThanksButton(float seconds) { secondsToShowNoThanksButton = seconds; }
    void UpdateBonusProgressMultiplier(int multiplier) { adsIronProgressMultiplier = multiplier; }

    /// As the offer shows it, with the level just won counted in.
    int adsIronProgressMultiplier = 0;

private:
    void RequireKnown(const std::vector<IronType>& sequence) const;

    OrderedMap<IronType, IronInfo> irons;
    std::vector<IronType> sequenceProgressIrons;
    float previewIronRotateSpeed = 0;
    float secondsToShowNoThanksButton = 0;
    std::vector<IronType> cachedSequenceProgressIrons;
};

} // namespace brisklane::game
