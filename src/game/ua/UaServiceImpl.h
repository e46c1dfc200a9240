/*
 * Holds the current overrides in memory and offers them to the game through the IUaService
 * getters. A menu writes them through the setters, nearly all of which go through Change, so that
 * a value is stored before OnSettingsUpdated is raised and listeners can read it back at once. An
 * empty optional from a getter means that the game's own value applies. Theme, wear and iron are
 * chosen by index from fixed tables, while rotation and colours each pair a value with a switch.
 */
#pragma once

#include "base/OrderedMap.h"
#include "game/hub/IUaService.h"
#include "game/ua/UaComponents.h"
#include "uatools/devmenu/BaseDevContent.h"

namespace brisklane::game {

// Keys of the colour map. Each getter for a colour asks for one of these.
enum class UaColorTarget { Background, IronShape, Graphic, Wear, Obstacles, Wall };

/// Keeps the overrides, and learns from the developer menu whether its panel is open. The setters and actions are for a
/// menu to bind to its controls; the game itself binds none.
class UaServiceImpl final : public uatools::devmenu::BaseDevContent, public IUaService {
public:
    // The order of these three tables is the order of the labels, and a choice is an index into it
    // shifted by one for "Off". Reordering a table changes what a given choice means, but labels
    // and choices stay in step because both are derived from it.
    static constexpr std::array Themes{ThemeType::First, ThemeType::Second, ThemeType::Third,   ThemeType::Fourth,
                                       ThemeType::Fifth, ThemeType::Sixth,  ThemeType::Seventh, ThemeType::Eighth,
                                       ThemeType::Ninth, ThemeType::NewYear};
    static constexpr std::array Wears{WearType::Shorts, WearType::Skirt,   WearType::TShirt,    WearType::Pants,
                                      WearType::Dress,  WearType::Shirt,   WearType::Underwear, WearType::DressElf,
                                      WearType::Hat,    WearType::Leggings};
    static constexpr std::array Irons{IronType::Default, IronType::Train, IronType::Middle,
                                      IronType::Hard,    IronType::Mouse, IronType::Dog,
                                      IronType::Turka,   IronType::Pan,   IronType::Cup};

    /// "Off", then the names of the table's entries.
    [[nodiscard]] static std::vector<std::string> ThemeLabels();
    [[nodiscard]] static std::vector<std::string> WearLabels();
    [[nodiscard]] static std::vector<std::string> IronLabels();

    [[nodiscard]] bool IsUaPanelActive() const override { return isUaPanelActive; }
    [[nodiscard]] bool IsGuiEnabled() const override { return isGuiEnabled; }
    // An open panel counts as god mode without touching the stored flag, so closing it brings back
    // whatever was set.
    [[nodiscard]] bool IsGodMode() const override { return isGodMode || isUaPanelActive; }
    [[nodiscard]] std::optional<ThemeType> TryGetUaTheme() const override { return customTheme; }
    [[nodiscard]] std::optional<WearType> TryGetUaWear() const override { return customWear; }
    [[nodiscard]] std::optional<IronType> TryGetUaIron() const override { return customIron; }
    [[nodiscard]] std::optional<float> TryGetClothRotation() const override { return wearRotationY.Get(); }
    [[nodiscard]] std::optional<Color> TryGetUaIronShapeColor() const override {
        return ColorOf(UaColorTarget::IronShape);
    }
    [[nodiscard]] std::optional<Color> TryGetUaBackgroundColor() const override {
        return ColorOf(UaColorTarget::Background);
    }
    [[nodiscard]] std::optional<Color> TryGetUaGraphicColor() const override { return ColorOf(UaColorTarget::Graphic); }
    [[nodiscard]] std::optional<Color> TryGetUaCustomWearColor() const override { return ColorOf(UaColorTarget::Wear); }
    [[nodiscard]] std::optional<Color> TryGetUaCustomWallColor() const override { return ColorOf(UaColorTarget::Wall); }
    [[nodiscard]] std::optional<Color> TryGetUaObstaclesColor() const override {
        return ColorOf(UaColorTarget::Obstacles);
    }

    void SetGuiEnabled(bool value) { Change(isGuiEnabled, value); }
    void SetGodMode(bool value) { Change(isGodMode, value); }
    /// These take an index into the labels.
    void ChooseTheme(int choice);
    void ChooseWear(int choice);
    void ChooseIron(int choice);
    void SetClothRotationEnabled(bool value) { Change(wearRotationY.isEnabled, value); }
    // Stores the angle even while the override is off. The getter stays empty until it is enabled,
    // yet listeners are notified either way.
    void SetClothRotation(float degrees) { Change(wearRotationY.value, degrees); }
    void SetColorEnabled(UaColorTarget target, bool value) { Change(customColors[target].isEnabled, value); }
    // The alpha is forced to 1, so a colour picked with alpha 0.3 still comes out opaque.
    void SetColor(UaColorTarget target, Color value) { Change(customColors[target].value, value.WithAlpha(1)); }
    void ToggleTapMarkers();

    static void ClearSavedData();
    /// These do nothing without an active level.
    static void RestartLevel();
    static void FinishWear();
    static void WinLevel();

private:
    /// A value that is remembered while it is switched off.
    template <class T>
    struct Override {
        T value;
        bool isEnabled = false;

        [[nodiscard]] std::optional<T> Get() const { return isEnabled ? std::optional(value) : std::nullopt; }
    };
    // Has a default constructor so that the map's index operator can create an entry on first use.
    // Such an entry is off and holds the clear colour until SetColor gives it another.
    struct ColorOverride : Override<Color> {
        ColorOverride() : Override{Color::Clear()} {}
    };

    // Sets the flag without raising OnSettingsUpdated, so whoever depends on the panel or on god
    // mode has to ask for the current state.
    void DevCanvas_OnDevContentEnable(bool isShowing) override { isUaPanelActive = isShowing; }
    [[nodiscard]] std::optional<Color> ColorOf(UaColorTarget target) const;

    // Raises the event even when the new value equals the old one, so handlers must bear being
    // called without a real change.
    template <class T>
    void Change(T& setting, T value) {
        setting = value;
        OnSettingsUpdated.Raise(*this);
    }

    bool isUaPanelActive = false;
    bool isGuiEnabled = true;
    bool isGodMode = false;
    // Empty means "Off". Unlike the switched overrides below, these three forget the earlier
    // choice when they are turned off.
    std::optional<ThemeType> customTheme;
    std::optional<WearType> customWear;
    std::optional<IronType> customIron;
    // Starts switched off at 180 degrees, so enabling it before any angle is set gives that
    // default.
    Override<float> wearRotationY{UaClothRotation::DefaultRotation};
    OrderedMap<UaColorTarget, ColorOverride> customColors;
    Handle<UaTapPositionsPresenter> tapPositionsPresenter;
};

} // namespace brisklane::game
