/*
 * Starts a group of sub-services one after another and gathers their status reports into a single
 * result. Start registers the whole group as waiting and subscribes to its reports, and
 * StartInOrder then launches each member on the current thread or a worker. HandleReport takes a
 * member off the waiting list, and when that list is empty it hands the result to the scheduler.
 * Reports may come from different threads, so one recursive lock guards the shared lists.
 */
#include "core/scheduling/ServicesInitializer.h"

#include "core/scheduling/Scheduler.h"
#include "core/services/Services.h"
#include "core/util/CustomDebug.h"

namespace brisklane::core {
namespace {

// Compares addresses, since reports carry a plain reference while the lists hold shared pointers.
template <class Group>
auto FindIn(Group& group, const IInitializable& service) {
    return std::ranges::find_if(group, [&](const auto& member) { return member.get() == &service; });
}

const Type& ClassOf(const IInitializable& service) {
    // The reference is to a polymorphic type, so typeid yields the concrete class and not
    // IInitializable.
    return Type::Of(typeid(service));
}

void StartService(IInitializable& service, bool grantsConsent) {
    // Consent is set before Initialize, so that the service already has it when it starts.
    if (grantsConsent)
        service.SetUserConsent(true);
    service.Initialize();
}

// PreInitialize runs on the calling thread, before any work moves to the worker. The closure holds
// its own shared pointer, which keeps the service alive until the worker is done.
Task<> StartServiceOnWorker(const std::shared_ptr<IInitializable>& service, bool grantsConsent) {
    service->PreInitialize();
    return RunOnWorker([service, grantsConsent] { StartService(*service, grantsConsent); });
}

} // namespace

void ServicesInitializer::Start(const ServiceGroup& services) {
    // The result is normally triggered by the last report; an empty group has none, so it is
    // raised here on the caller's thread.
    if (services.empty()) {
        BeforeInitializationCallback(InitializationStatus::None);
        OnInitialized.Raise(InitializationStatus::None);
        return;
    }
    // The last report may come on a thread that could not create the scheduler.
    static_cast<void>(Scheduler::Instance());

    // All members are listed as waiting before any is started. If A and B were listed one at a
    // time, A reporting from within Initialize would empty the list and raise the result before B
    // had begun.
    ServiceGroup starting;
    for (const auto& service : services) {
        const std::scoped_lock lock(serviceInitializationLock);
        // A service that is still waiting is skipped, so a duplicate in the list starts only once.
        if (FindIn(initializingServices, *service) != initializingServices.end())
            continue;
        initializingServices.push_back(service);
        starting.push_back(service);
        // Subscribing only on first sight keeps a service that is started again from having each
        // report handled twice.
        if (FindIn(knownServices, *service) == knownServices.end()) {
            knownServices.push_back(service);
            service->OnServiceInitialized.Subscribe(this, &ServicesInitializer::HandleReport);
        }
    }
    // Consent is granted here only when no privacy manager is bound.
    StartInOrder(std::move(starting), !Services::PrivacyManager());
}

// The group is taken by value because the coroutine may still be suspended after Start has
// returned. An error is caught per service, so the ones after it still start.
Task<> ServicesInitializer::StartInOrder(ServiceGroup services, bool grantsConsent) {
    for (size_t i = 0; i < services.size(); ++i) {
        try {
            if (services[i]->IsAsyncInitializationEnabled())
                co_await StartServiceOnWorker(services[i], grantsConsent);
            else
                StartService(*services[i], grantsConsent);
        } catch (...) {
            HandleFailedStart(*services[i], i + 1, std::current_exception());
        }
    }
}

void ServicesInitializer::HandleFailedStart(IInitializable& service, size_t number, const std::exception_ptr& error) {
    CustomDebug::LogFormat("Task {0} Exception Message {1}with StackTrace {2}", number, MessageOf(error),
                           ClassOf(service).FullName());
    // One that has reported already must not make the group report twice.
    const std::scoped_lock lock(serviceInitializationLock);
    // HandleReport takes the same lock again, which the recursive mutex allows. Holding it across
    // both steps keeps another thread's report from slipping in between the check and the call.
    if (FindIn(initializingServices, service) != initializingServices.end())
        HandleReport(service, InitializationStatus::Failed);
}

void ServicesInitializer::HandleReport(IInitializable& reporter, InitializationStatus status) {
    const std::scoped_lock lock(serviceInitializationLock);
    const auto known = FindIn(knownServices, reporter);
    if (known == knownServices.end())
        return;
    const std::shared_ptr<IInitializable> service = *known;

    if (status == InitializationStatus::Success) {
        availableServices.push_back(service);
        AvailableServices_OnCollectionChanged({service, true});
    } else {
        isAnyServiceInitializationFailed = true;
        CustomDebug::LogErrorFormat("Service {0} initialized with status {1}", ClassOf(reporter).Name(),
                                    EnumName(status));
        // A service may fail after an earlier success, in which case it stops being available.
        if (const auto available = FindIn(availableServices, reporter); available != availableServices.end()) {
            availableServices.erase(available);
            AvailableServices_OnCollectionChanged({service, false});
        }
    }

    std::erase(initializingServices, service);
    if (!initializingServices.empty())
        return;
    // The result is captured by value, so reports that arrive before the scheduler runs the
    // closure do not change it.
    const auto result = isAnyServiceInitializationFailed ? InitializationStatus::Failed : InitializationStatus::Success;
    const auto report = [this, result] {
        BeforeInitializationCallback(result);
        OnInitialized.Raise(result);
        AfterInitializationCallback(result);
    };
    // A delay of 0 moves the callbacks to a scheduler update, away from the reporting thread and
    // outside this lock.
    Scheduler::Instance().CallMethodWithDelay(this, {this, report}, 0);
}

std::vector<std::shared_ptr<IInitializable>> ServicesInitializer::AvailableServices() const {
    const std::scoped_lock lock(serviceInitializationLock);
    // Returns a copy, so the caller can walk it without the lock while reports go on changing the
    // original.
    return availableServices;
}

std::shared_ptr<IInitializable> ServicesInitializer::FindAvailableService(const Type& type) const {
    const std::scoped_lock lock(serviceInitializationLock);
    for (const auto& service : availableServices)
        if (ClassOf(*service) == type)
            return service;
    return nullptr;
}

} // namespace brisklane::core
