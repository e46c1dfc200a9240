#pragma once

#include "base/Namespace.h"

namespace brisklane::platform {

/// The attribute through which the privacy manager reaches a bridge that its settings name. The class is registered
/// with its module's types:
///
///     static void Describe(TypeBuilder<QvBridge>& type) { type.Attribute(ConsentSetter{&SetUserConsent}); }
struct ConsentSetter {
    void (*setUserConsent)(bool isConsentAvailable);
};

} // namespace brisklane::platform
