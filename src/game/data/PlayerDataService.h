#pragma once

#include "base/Event.h"
#include "game/data/Enumerations.h"

#include <limits>

namespace brisklane::game {

class IPrefsService;
struct IronInfo;

namespace PrefsKeys::PlayerData {
inline constexpr char ModuleIndex[] = "module_index";
inline constexpr char CurrentIron[] = "current_iron";
inline constexpr char NextIron[] = "next_iron";
inline constexpr char NextIronProgress[] = "next_iron_progress";
} // namespace PrefsKeys::PlayerData

/// The player's progress. Nothing is cached, so deleting the preferences takes effect at once.
class IPlayerDataService {
public:
    virtual ~IPlayerDataService() = default;

    Event<> OnModuleIndexUpdate;

    /// Leaves room for the level that the player sees and for the index after it.
    static constexpr int MaxModuleIndex = std::numeric_limits<int>::max() - 1;

    /// The number of levels won; the player sees this plus 1. A larger stored number reads as `MaxModuleIndex`, and a
    /// negative one is damaged.
    [[nodiscard]] virtual int ModuleIndex() const = 0;
    virtual void SetModuleIndex(int value) = 0;

    /// Always an iron of the unlock sequence.
    [[nodiscard]] virtual IronType CurrentIronType() const = 0;
    virtual void SetCurrentIronType(IronType value) = 0;
    /// The iron being unlocked. If the stored one is already in use, reading this empties the bar.
    [[nodiscard]] virtual IronType NextIronType() = 0;
    [[nodiscard]] virtual float NextIronProgress() const = 0;

    /// Adds the progress of that many won levels.
    virtual void IncreaseNextIronProgress(float multiplier) = 0;
    /// Takes the next iron or passes it over, and starts on the one after it.
    virtual void SetNextIron(bool isChooseProgressedIron) = 0;
    virtual void ClearIronProgress() = 0;

    /// The record of the iron that the player owns, whichever one a UA override shows.
    [[nodiscard]] const IronInfo& CurrentIronInfo() const;
};

class PlayerDataServiceImpl final : public IPlayerDataService {
public:
    explicit PlayerDataServiceImpl(std::shared_ptr<IPrefsService> prefsService)
        : prefsService(std::move(prefsService)) {}

    [[nodiscard]] int ModuleIndex() const override;
    void SetModuleIndex(int value) override;
    [[nodiscard]] IronType CurrentIronType() const override;
    void SetCurrentIronType(IronType value) override;
    [[nodiscard]] IronType NextIronType() override;
    [[nodiscard]] float NextIronProgress() const override;
    void IncreaseNextIronProgress(float multiplier) override;
    void SetNextIron(bool isChooseProgressedIron) override;
    void ClearIronProgress() override { SetNextIronProgress(0); }

private:
    [[nodiscard]] static IronType SelectNextIron(IronType currentIron);
    void SetNextIronProgress(float value);

    std::shared_ptr<IPrefsService> prefsService;
};

} // namespace brisklane::game
