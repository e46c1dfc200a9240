/*
 * Registers the library's types with the runtime, then only subscribes the parsing of the GUID map
 * to the application's event before the first scene, so registration itself reads no file.
 */
#include "core/CoreTypes.h"

#include "core/assets/GUIDMapper.h"
#include "core/graphics/CustomGUI.h"
#include "core/pools/PoolManager.h"
#include "core/pools/PoolableObject.h"
#include "core/scheduling/Scheduler.h"
#include "core/services/InitializationQueueConfiguration.h"
#include "core/storage/StatisticsManager.h"

namespace brisklane::core {

void RegisterCoreTypes() {
    RegisterTypes<ObjectPool, PoolManager, PoolableObject, PoolableObjectInfo>();
    RegisterTypes<CustomGUI, InitializationQueueConfiguration, Scheduler, StatisticsManager>();
    GUIDMapper::RuntimeInitialize();
}

} // namespace brisklane::core
