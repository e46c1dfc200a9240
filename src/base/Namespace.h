#pragma once

/// The names of `base` and `engine` are the vocabulary of every layer, so all of `brisklane` sees them unqualified.
namespace brisklane {
namespace base {}
namespace engine {}
using namespace base;
using namespace engine;

#ifdef DEBUG
inline constexpr bool IsDebugBuild = true;
#else
inline constexpr bool IsDebugBuild = false;
#endif
} // namespace brisklane
