/*
 * Writes the module's log lines, each opening with the module's tag and, where given, the tag of
 * the part that speaks. The overloads all end in the tagged one, which alone checks the switches.
 */
#pragma once

#include "ads/crosspromo/CrossPromoSettings.h"

/// The module's log, which is on only while its settings say `isDebug`. Main thread only.
namespace brisklane::ads::CrossPromoDebug {

struct Tag {
    std::string_view text;
};

inline constexpr Tag ApiClient{"[ApiClient - V2]"};
inline constexpr Tag ContentProvider{"[ContentProvider]"};
inline constexpr Tag CrossPromo{"[CrossPromo]"};
inline constexpr Tag Interstitial{"[Interstitial]"};
inline constexpr Tag VideoPlayer{"[VideoPlayer]"};

template <class... Args>
void Log(Tag tag, std::string_view format, const Args&... args) {
    // The text is formatted only when both switches are on, though the caller's arguments are
    // evaluated either way. Log(VideoPlayer, "at {0}", 3) writes "[CrossPromo][VideoPlayer] :: at
    // 3".
    if (core::CustomDebug::Enable && CrossPromoSettings::Instance().isDebug)
        core::CustomDebug::LogFormat("{0}{1} :: {2}", CrossPromo.text, tag.text, Format(format, args...));
}

template <class... Args>
void Log(std::string_view format, const Args&... args) {
    Log(Tag(), format, args...);
}

// The message goes in as an argument, so braces inside it are not taken for placeholders.
inline void Log(const std::exception_ptr& error) {
    Log("{0}", MessageOf(error));
}

} // namespace brisklane::ads::CrossPromoDebug
