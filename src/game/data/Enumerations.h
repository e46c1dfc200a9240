#pragma once

#include "base/Namespace.h"

#include <vector>

// The numbers are stored in the preferences, and the names are used by content and by the A/B texts.

namespace brisklane::game {

enum class IronType { None, Default, Train, Middle, Hard, Mouse, Dog, Turka, Pan, Cup };

enum class WearType {
    None,
    Pants,
    Shorts,
    TShirt,
    Jacket,
    Hoodie,
    Shirt,
    Tie,
    Skirt,
    Top,
    Dress,
    Underwear,
    DressElf,
    Hat,
    Leggings
};

enum class ThemeType {
    None,
    First,
    Second,
    Third,
    Fourth,
    Fifth,
    Sixth,
    Seventh,
    Eighth,
    Ninth,
    Tenth,
    Eleventh,
    Twelfth,
    NewYear = 50
};

enum class ObstacleType {
    None,
    // Moving layouts, which cost the iron health.
    OneRectangle,
    OneUpDown,
    OneZigZag,
    ThreeBackForth,
    ThreeUpDown,
    ThreeWrapAround,
    TwoBackForth,
    TwoCircle,
    // Objects, which the iron pushes.
    Tomato = 20,
    CoffeeCup,
    Plant,
    Bottle_Spray,
    Bottle,
    Measuring_Pot,
    Cup_heart,
    Foodbox,
    Hanger,
    Pot_empty,
    Present,
};

enum class ScaleType { None, ButtonPointerUp, ButtonPointerDown };

enum class SoundCategoryType { None, Sound, Music };

enum class GuiElementType {
    None,
    Menu,
    Game,
    GameOver,
    WinResult,
    FoldThings,
    SettingsPopup,
    RateUsPopup,
    DataDeletedPopup,
    NoInternetPopup,
    Message
};

enum class VfxType { None, ConfettiUi };

namespace WearTypeExtension {
/// Every garment type but `None`.
[[nodiscard]] const std::vector<WearType>& All();
} // namespace WearTypeExtension

} // namespace brisklane::game
