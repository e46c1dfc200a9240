#include "desktop/Browser.h"

#include "base/Log.h"
#include "base/Text.h"

#include <SDL_error.h>
#include <SDL_misc.h>

namespace brisklane::desktop {

void OpenInBrowser(const std::string& url) {
    constexpr std::array<std::string_view, 4> Schemes{"http:", "https:", "mailto:", "market:"};
    // The address itself stays out of the log, since it may carry a token.
    if (std::ranges::none_of(Schemes, [&](std::string_view scheme) { return ToLower(url).starts_with(scheme); }))
        Log::Warning("An address was not opened, as it is not a web, mail or store address.");
    else if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning(fmt::format("An address could not be opened: {}", SDL_GetError()));
}

} // namespace brisklane::desktop
