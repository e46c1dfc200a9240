#pragma once

#include "base/Namespace.h"

#include <string>

/// Turns asset GUIDs into project paths by the streaming file "guids", which is read once. Main thread only.
namespace brisklane::core::GUIDMapper {

/// Has the file read before the first scene, rather than at the first lookup.
void RuntimeInitialize();
/// A missing or faulty file leaves the map empty.
void Parse();
/// The empty text for an unknown GUID.
[[nodiscard]] std::string GUIDToAssetPath(const std::string& guid);

} // namespace brisklane::core::GUIDMapper
