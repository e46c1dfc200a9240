/*
 * Masks a method of the class that is current at the call, so call it before the next
 * `BeginClass`.
 */
#include "desktop/phone/JavaStandIn.h"

#include "desktop/phone/JavaTrace.h"

namespace brisklane::desktop {

void JavaStandIn::MaskInTrace(std::string_view method, std::vector<size_t> arguments) const {
    JavaTrace::Mask(className, method, std::move(arguments));
}

} // namespace brisklane::desktop
