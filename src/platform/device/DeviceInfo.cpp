/*
 * Reads device facts from the engine and from Android's Java classes, and rates the device against
 * fixed minimums.
 */
#include "platform/device/DeviceInfo.h"

#include "engine/app/Application.h"
#include "engine/java/JavaClass.h"

namespace brisklane::platform {
namespace {

constexpr int LIMIT_PROCESSOR_MHZ = 1400;
constexpr int LIMIT_RAM_MB = 1000;
constexpr int LIMIT_PROCESSOR_CORES = 4;

} // namespace

std::string DeviceInfo::UUID() {
    return Application::SystemInfo().uniqueIdentifier;
}

std::string DeviceInfo::OperationSystemVersion() {
    return JavaClass("android.os.Build$VERSION").GetStatic<std::string>("RELEASE");
}

DeviceInfo::PerformanceClass DeviceInfo::CurrentClass() {
    const auto system = Application::SystemInfo();
    // The limits are inclusive and must hold together: 1400 MHz, 1000 MB and 4 cores give `High`,
    // but 2400 MHz, 4000 MB and 2 cores give `TooLow`.
    const bool isFastEnough = system.processorMegahertz >= LIMIT_PROCESSOR_MHZ &&
                              system.memoryMegabytes >= LIMIT_RAM_MB && system.processorCount >= LIMIT_PROCESSOR_CORES;
    return isFastEnough ? PerformanceClass::High : PerformanceClass::TooLow;
}

} // namespace brisklane::platform
