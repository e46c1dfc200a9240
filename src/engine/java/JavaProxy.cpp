/*
 * Words the refusal of a call as Java would, naming the interface and the method.
 */
#include "engine/java/JavaProxy.h"

#include <fmt/format.h>

namespace brisklane::engine {

JavaValue JavaProxy::Invoke(std::string_view method, const JavaArguments& /*arguments*/) {
    throw JavaError(fmt::format("java.lang.NoSuchMethodError: {}.{}", interfaceName, method));
}

} // namespace brisklane::engine
