/*
 * Maps irons, garments, screens and effects to the paths of their prefabs. Each function keeps its
 * own constant table, built at the first call and then only read. The tables are filled by hand
 * and the compiler doesn't compare them with the enumerations, so a new enumerator needs its entry
 * here before its path can be asked for.
 */
#include "game/data/Paths.h"

#include "base/OrderedMap.h"
#include "engine/resources/Resources.h"

namespace brisklane::game::Paths {

// The values are views of string literals, so a returned path outlives any caller and needs no
// copy.
template <class Key>
using Table = OrderedMap<Key, std::string_view>;

// The file numbers follow the order of `IronType`, from 01 for `Default` to 09 for `Cup`. `None`
// has no entry, so callers must pass a real iron.
std::string_view Iron::GetIronPath(IronType type) {
    using enum IronType;
    static const Table<IronType> paths{
        {Default, "Prefabs/Characters/Characters_Iron_01"}, {Train, "Prefabs/Characters/Characters_Iron_02"},
        {Middle, "Prefabs/Characters/Characters_Iron_03"},  {Hard, "Prefabs/Characters/Characters_Iron_04"},
        {Mouse, "Prefabs/Characters/Characters_Iron_05"},   {Dog, "Prefabs/Characters/Characters_Iron_06"},
        {Turka, "Prefabs/Characters/Characters_Iron_07"},   {Pan, "Prefabs/Characters/Characters_Iron_08"},
        {Cup, "Prefabs/Characters/Characters_Iron_09"},
    };
    return paths.At(type);
}

// The paths are spelled out because they can't be built from the enumerator names: `DressElf` is
// stored as "Wear_Dress_Elf_00".
std::string_view Wear::Get(WearType type) {
    using enum WearType;
    static const Table<WearType> paths{
        {Pants, "Prefabs/Wear/Wear_Pants_00"},
        {Shorts, "Prefabs/Wear/Wear_Shorts_00"},
        {TShirt, "Prefabs/Wear/Wear_TShirt_00"},
        {Jacket, "Prefabs/Wear/Wear_Jacket_00"},
        {Hoodie, "Prefabs/Wear/Wear_Hoodie_00"},
        {Shirt, "Prefabs/Wear/Wear_Shirt_00"},
        {Tie, "Prefabs/Wear/Wear_Tie_00"},
        {Skirt, "Prefabs/Wear/Wear_Skirt_00"},
        {Top, "Prefabs/Wear/Wear_Top_00"},
        {Dress, "Prefabs/Wear/Wear_Dress_00"},
        {Underwear, "Prefabs/Wear/Wear_Underwear_00"},
        {DressElf, "Prefabs/Wear/Wear_Dress_Elf_00"},
        {Hat, "Prefabs/Wear/Wear_Hat_00"},
        {Leggings, "Prefabs/Wear/Wear_Leggings_00"},
    };
    return paths.At(type);
}

// Screens and popups share one enumeration but lie in two folders, so the folder is part of each
// entry.
std::string_view Screens::GetScreenPath(GuiElementType type) {
    using enum GuiElementType;
    static const Table<GuiElementType> paths{
        {Menu, "Prefabs/Gui/Screens/Gui_Screens_menu"},
        {Game, "Prefabs/Gui/Screens/Gui_Screens_game"},
        {GameOver, "Prefabs/Gui/Screens/Gui_Screens_game_over"},
        {WinResult, "Prefabs/Gui/Screens/Gui_Screens_win_result"},
        {FoldThings, "Prefabs/Gui/Screens/Gui_Screens_fold_things"},
        {SettingsPopup, "Prefabs/Gui/Popups/Gui_Popups_settings"},
        {RateUsPopup, "Prefabs/Gui/Popups/Gui_Popups_rate_us_feedback"},
        {DataDeletedPopup, "Prefabs/Gui/Popups/Gui_Popups_data_deleted"},
        {NoInternetPopup, "Prefabs/Gui/Popups/Gui_Popups_no_internet"},
        {Message, "Prefabs/Gui/Popups/Gui_Popups_message"},
    };
    return paths.At(type);
}

// `ConfettiUi` is the only effect with a path; `None` has no entry here either.
std::string_view Vfx::GetVfxPath(VfxType type) {
    static const Table<VfxType> paths{{VfxType::ConfettiUi, "Prefabs/VFX/VFX_Confetti_ui"}};
    return paths.At(type);
}

} // namespace brisklane::game::Paths
