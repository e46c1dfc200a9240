#pragma once

#include "tools/content/garment/Garment.h"

namespace brisklane::tools {

/// The JSON of a garment's template: what sets it apart from Prefabs/Wear/Wear_Base, namely its model and maps, which
/// lie beside `resourcePath`, its folding animations and the triggers that catch stains.
[[nodiscard]] std::string EncodeGarmentTemplate(const Garment& garment, const std::string& resourcePath);

} // namespace brisklane::tools
