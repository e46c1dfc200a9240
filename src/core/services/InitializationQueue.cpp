/*
 * Turns the added entries into live services, sorts them and starts them as a chain. `StartNext`
 * hands a service two callbacks, and the one it calls leads back to `StartNext` for the next
 * service. Services that report inside `Register` therefore nest one call deeper each. Set both
 * callbacks before `Apply`, because the whole chain, completion included, can run before it
 * returns.
 */
#include "core/services/InitializationQueue.h"

#include "core/services/Services.h"
#include "core/util/CustomDebug.h"
#include "engine/scene/Component.h"

namespace brisklane::core {

InitializationQueue::InitializationQueue() : defaultContainer(Services::Container()) {}

InitializationQueue& InitializationQueue::SetOnComplete(Action<> callback) {
    onComplete = std::move(callback);
    return *this;
}

InitializationQueue& InitializationQueue::SetOnError(IRegisterable::ErrorCallback callback) {
    onError = std::move(callback);
    return *this;
}

void InitializationQueue::Apply(const InitializationQueueConfiguration& configuration) {
    for (const auto& [serviceClass, servicePrefab] : configuration.ServiceBindings()) {
        // Only the text before the first comma is looked up: "Game.Audio, Brisklane" finds
        // "Game.Audio". Without a comma `find` gives `npos`, and `substr` then takes the whole
        // name.
        const Type* type = Type::Find(serviceClass.substr(0, serviceClass.find(',')));
        if (!type)
            throw ArgumentNullError("Supplied Type is null for " + serviceClass);
        services.push_back({type, servicePrefab});
    }
    Apply();
}

void InitializationQueue::Apply() {
    // `services` and `created` are kept, so a second call makes new objects for the earlier
    // entries too, while the old objects stay alive.
    queue.clear();
    // The queue holds plain pointers, and `created` owns the objects. Growing that vector moves
    // the shared pointers but not what they point to, so the queue stays valid.
    for (const InitializableService& entry : services)
        if (auto service = Create(entry))
            queue.push_back(created.emplace_back(std::move(service)).get());
    // Stable, so services of equal `Order` start as they were added: orders 5, 1, 5 start as
    // second, first, third.
    std::ranges::stable_sort(queue, {}, &IRegisterable::Order);
    StartNext();
}

std::shared_ptr<IRegisterable> InitializationQueue::Create(const InitializableService& service) {
    if (!service.servicePrefab) {
        const ObjectRef object = service.serviceType->Create();
        auto registerable = object.As<IRegisterable>();
        // A bare component would belong to no scene object, so nothing would ever update it.
        if (registerable && object.As<Component>())
            throw ArgumentError(service.serviceType->FullName() +
                                    " is a component: it starts only from a servicePrefab that carries it.",
                                "servicePrefab");
        // Only of a `Trackable` can the run tell that it is no service, rather than one that has not said so.
        if (!registerable && !object.As<Trackable>())
            CustomDebug::LogWarning(service.serviceType->Name() +
                                    " is not started: its Describe does not declare the base IRegisterable.");
        return registerable;
    }
    SceneObject& instance = Instantiate(*service.servicePrefab);
    instance.KeepAcrossScenes();
    // Only the first matching component is started. With none the result is null, and `Apply`
    // leaves the entry out.
    for (const auto& component : instance.Components())
        if (auto registerable = std::dynamic_pointer_cast<IRegisterable>(component))
            return registerable;
    return nullptr;
}

void InitializationQueue::StartNext() {
    if (queue.empty()) {
        onComplete();
        return;
    }
    IRegisterable& service = *queue.front();
    // Removed before `Register`, which may report at once and re-enter `StartNext`; a service
    // still at the front would be started again.
    queue.pop_front();
    // Compared in the handler below. If the last service reports inside `Register` and
    // `onComplete` then throws, the count has grown by one and the error is passed on instead of
    // being counted as a failed start.
    const std::size_t reportsBefore = reports;
    try {
        service.Register(defaultContainer, {this, &InitializationQueue::HandleCompletion},
                         {this, &InitializationQueue::HandleError});
    } catch (const std::exception& error) {
        // After a report the queue has moved on, and the error is no longer the start's.
        if (reports != reportsBefore)
            throw;
        Log::Error(fmt::format("{} failed to start: {}", Type::Of(typeid(service)).FullName(), error.what()));
        HandleError(service, InitializationStatus::Failed);
    }
}

void InitializationQueue::HandleCompletion() {
    ++reports;
    StartNext();
}

void InitializationQueue::HandleError(IRegisterable& service, InitializationStatus status) {
    // Counted before the callback runs, so that an error thrown by `onError` itself is seen as
    // coming after the report.
    ++reports;
    onError(service, status);
    // With any other status the remaining services stay in the queue unstarted, and `onComplete`
    // is not called.
    if (status == InitializationStatus::Warning)
        StartNext();
}

} // namespace brisklane::core
