#include "core/CoreTypes.h"

#include "core/scheduling/Scheduler.h"
#include "core/services/InitializationQueueConfiguration.h"
#include "core/storage/StatisticsManager.h"

namespace brisklane::core {

void RegisterCoreTypes() {
    RegisterTypes<InitializationQueueConfiguration, Scheduler, StatisticsManager>();
}

} // namespace brisklane::core
