#pragma once

#include "base/Namespace.h"

/// The words that cross-promotion shares with the promotions service, the tracker and the cache.
namespace brisklane::ads::Constants {

inline constexpr char VideoShown[] = "video_shown";
inline constexpr char CrossPromoWindowShow[] = "XPROMO_WINDOW_SHOW";
inline constexpr char CrossPromoInterShow[] = "XPROMO_INTER_SHOW";

inline constexpr char Image[] = "IMAGE";
inline constexpr char Video[] = "VIDEO";
inline constexpr char ImageFileDefaultExtension[] = "jpg";
inline constexpr char VideoFileDefaultExtension[] = "mp4";

} // namespace brisklane::ads::Constants
