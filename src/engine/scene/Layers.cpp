/*
 * Keeps the layer names in one global table, where a name's position is its layer number.
 */
#include "engine/scene/Layers.h"

#include "base/Errors.h"
#include "base/Global.h"

#include <algorithm>

namespace brisklane::engine {
namespace {

struct LayerTable {
    std::vector<std::string> names{"Default"};
};

} // namespace

// With the names Default, Water and UI, asking for Water and UI gives 2 | 4 = 6.
LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names)
        if (const auto layer = Layers::IndexOf(name))
            mask = mask | OfLayer(*layer);
    return mask;
}

// Replaces the whole table, "Default" included. Masks made earlier keep their bits, whatever the
// names now are.
void Layers::SetNames(std::vector<std::string> names) {
    if (names.size() > MaxCount)
        throw OutOfRangeError("There can be at most 32 layers.", "names");
    Global<LayerTable>().names = std::move(names);
}

// Of duplicate names, the first counts.
std::optional<int> Layers::IndexOf(std::string_view name) {
    const auto& names = Global<LayerTable>().names;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<int>(found - names.begin()));
}

} // namespace brisklane::engine
