/*
 * Queues three sample services when the startup component is created, then looks each one up by
 * interface once the queue completes. ServiceA and ServiceB bind themselves in Register. All three
 * call the completion callback before Register returns, so none of them holds up the queue.
 */
#include "core/samples/SampleServices.h"

#include "core/services/InitializationQueue.h"
#include "core/services/Services.h"

namespace brisklane::core::samples {
namespace {

// Each lookup is tested before use because completion does not imply a binding: ServiceC completes
// without one, so its name is logged only if something else has bound IServiceC.
void OnInitComplete() {
    if (const auto serviceA = Services::GetService<IServiceA>())
        serviceA->Test();
    if (const auto serviceB = Services::GetService<IServiceB>())
        serviceB->Test();
    if (const auto serviceC = Services::GetService<IServiceC>())
        CustomDebug::Log(serviceC->ObjectName());
}

void OnInitError(IRegisterable& /*service*/, InitializationStatus /*status*/) {
    CustomDebug::LogError("Initialization queue failed!");
}

} // namespace

ServiceA::ServiceA() {
    CustomDebug::Log("ServiceA::ctor");
}

void ServiceA::Test() {
    CustomDebug::Log("ServiceA::Test");
}

void ServiceA::Register(IServiceContainer& container, Action<> onCompleteCallback, ErrorCallback) {
    CustomDebug::Log("ServiceA:: register");
    // The binding comes before the callback, which may be what ends the queue and leads to
    // OnInitComplete looking for IServiceA.
    container.CreateService<ServiceA>(*this).BindTo<IServiceA>().AsSingleton();
    onCompleteCallback();
}

void ServiceAMock::Test() {
    CustomDebug::Log("ServiceAMock::Test");
}

ServiceB::ServiceB() {
    CustomDebug::Log("ServiceB::ctor");
}

void ServiceB::Test() {
    CustomDebug::Log("ServiceB::Test");
}

void ServiceB::Register(IServiceContainer& container, Action<> onCompleteCallback, ErrorCallback) {
    CustomDebug::Log("ServiceB:: register");
    container.CreateService<ServiceB>(*this).BindTo<IServiceB>().AsSingleton();
    onCompleteCallback();
}

void ServiceC::Register(IServiceContainer&, Action<> onCompleteCallback, ErrorCallback) {
    CustomDebug::Log("ServiceC::registered");
    onCompleteCallback();
}

void SampleStartup::Describe(TypeBuilder<SampleStartup>& type) {
    type.Field("serviceCPrefab", &SampleStartup::serviceCPrefab, Required());
}

void SampleStartup::OnCreate() {
    // Both handlers are set before Apply, as services that complete inside Register could finish
    // the queue before Apply returns.
    InitializationQueue::Instance()
        .AddService<ServiceA>()
        .AddService<ServiceB>()
        .AddService<ServiceC>(serviceCPrefab)
        .SetOnComplete(&OnInitComplete)
        .SetOnError(&OnInitError)
        .Apply();
}

} // namespace brisklane::core::samples
