/*
 * Builds URL parts from plain text: single path segments and query strings.
 */
#include "platform/http/Url.h"

#include "base/Text.h"
#include "engine/net/WebRequest.h"

namespace brisklane::platform {

std::string PathSegment(std::string_view text) {
    // These two would step through the path as they stand, so ".." becomes "/%2E%2E".
    const bool climbs = text == "." || text == "..";
    return "/" + (climbs ? ReplaceAll(text, ".", "%2E") : EscapeUrlComponent(text));
}

std::string AppendQuery(std::string_view url, const OrderedMap<std::string, std::string>& parameters) {
    // The query must stand before the fragment: "/a?x=1#f" with y=2 becomes "/a?x=1&y=2#f".
    // Without a '#', the fragment is empty.
    const size_t fragment = std::min(url.find('#'), url.size());
    std::string built(url.substr(0, fragment));
    for (const auto& [key, value] : parameters) {
        if (built.find('?') == std::string::npos)
            built += '?';
        else if (!built.ends_with('?') && !built.ends_with('&'))
            built += '&';
        built += EscapeUrlComponent(key) + '=' + EscapeUrlComponent(value);
    }
    return built.append(url.substr(fragment));
}

} // namespace brisklane::platform
