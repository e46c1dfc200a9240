/*
 * Answers the host framework's calls: `run` does nothing, and the storage paths are asked of
 * `Application` at each call and made absolute.
 */
#include "desktop/phone/FoundationStandIn.h"

#include "engine/app/Application.h"

namespace brisklane::desktop {

FoundationStandIn::FoundationStandIn(JavaThread& thread)
    : JavaStandIn(thread, "org.corvane.foundation.apphost.AppHost") {
    Define("run", [] {});

    // The definitions below belong to the storage class; `run` above keeps the class given to the
    // base.
    BeginClass("org.corvane.foundation.storage.StorageService");
    Define("getInternalStoragePath", [] { return absolute(Application::PersistentDataPath()).string(); });
    Define("getCacheStoragePath", [] { return absolute(Application::TemporaryCachePath()).string(); });
}

} // namespace brisklane::desktop
