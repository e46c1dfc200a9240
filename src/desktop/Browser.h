#pragma once

#include "base/Namespace.h"

#include <string>

namespace brisklane::desktop {

/// Hands a web, mail or store address to the desktop, never through a shell. Any other, or a failure, is logged.
void OpenInBrowser(const std::string& url);

} // namespace brisklane::desktop
