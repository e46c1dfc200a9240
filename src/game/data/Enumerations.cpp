/*
 * Derives the garment list from the enumeration itself on the first call, then returns that same
 * vector.
 */
#include "game/data/Enumerations.h"

#include "base/Type.h"

namespace brisklane::game {

const std::vector<WearType>& WearTypeExtension::All() {
    static const auto all = [] {
        auto types = EnumValues<WearType>();
        std::erase(types, WearType::None);
        return types;
    }();
    return all;
}

} // namespace brisklane::game
