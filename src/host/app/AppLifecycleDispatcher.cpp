/*
 * Keeps the lifecycle handlers sorted and walks them in either direction. While any walk runs, Add
 * and Remove only queue their descriptor, so the list keeps its size and order under the loop. The
 * end of the outermost walk applies the queues.
 */
#include "host/app/AppLifecycleDispatcher.h"

#include <algorithm>
#include <utility>

namespace brisklane::host {

IAppLifecycleDispatcher::Descriptor IAppLifecycleDispatcher::Add(std::shared_ptr<IAppLifecycleHandler> handler,
                                                                 AppHostLayer layer, int order) {
    Descriptor descriptor = std::make_shared<AppLifecycleHandlerDescriptor>(std::move(handler), layer, order);
    Add(descriptor);
    return descriptor;
}

void AppLifecycleDispatcher::Add(Descriptor descriptor) {
    if (!descriptor || !descriptor->handler)
        throw ArgumentNullError(descriptor ? "handler" : "descriptor");
    // Layer 100 with order 5 precedes layer 0 with order 1; inside one layer, order 1 precedes 2.
    const auto comesFirst = [](const Descriptor& x, const Descriptor& y) {
        return x->layer != y->layer ? x->layer > y->layer : x->order < y->order;
    };
    // A queued descriptor is checked for a duplicate handler only when it is applied.
    if (walkDepth > 0)
        descriptorsToAdd.push_back(std::move(descriptor));
    else if (!Contains(*descriptor->handler))
        descriptors.insert(std::ranges::upper_bound(descriptors, descriptor, comesFirst), descriptor);
}

void AppLifecycleDispatcher::Remove(const Descriptor& descriptor) {
    if (walkDepth > 0)
        descriptorsToRemove.push_back(descriptor);
    else
        std::erase(descriptors, descriptor);
}

bool AppLifecycleDispatcher::Contains(const Descriptor& descriptor) const {
    return std::ranges::find(descriptors, descriptor) != descriptors.end();
}

IAppLifecycleDispatcher::Descriptor
AppLifecycleDispatcher::TryGetDescriptor(const IAppLifecycleHandler& handler) const {
    const auto found =
        std::ranges::find(descriptors, &handler, [](const Descriptor& entry) { return entry->handler.get(); });
    return found == descriptors.end() ? nullptr : *found;
}

void AppLifecycleDispatcher::EnumerateBackwardSafely(const Visit& action, std::vector<std::exception_ptr>& errors) {
    if (!action)
        return;
    // Errors are caught inside the visit, so the walk goes on to the remaining handlers.
    EnumerateBackward([&](IAppLifecycleHandler& handler) {
        try {
            action(handler);
        } catch (...) {
            errors.push_back(std::current_exception());
        }
    });
}

void AppLifecycleDispatcher::Walk(const Visit& action, bool backward) {
    if (!action)
        return;
    std::exception_ptr failure;
    ++walkDepth;
    try {
        for (size_t i = 0; i < descriptors.size(); ++i)
            action(*descriptors[backward ? descriptors.size() - 1 - i : i]->handler);
    } catch (...) {
        // Held back so that the depth is lowered and queued changes are applied before the caller
        // sees the error.
        failure = std::current_exception();
    }
    if (--walkDepth == 0)
        ApplyDefferedChanges();
    if (failure)
        std::rethrow_exception(failure);
}

void AppLifecycleDispatcher::ApplyDefferedChanges() {
    // Removals go first so that a handler removed and added anew in one walk stays registered;
    // otherwise the addition would be dropped as a duplicate and the removal would then take the
    // old entry.
    for (const Descriptor& descriptor : std::exchange(descriptorsToRemove, {}))
        Remove(descriptor);
    for (const Descriptor& descriptor : std::exchange(descriptorsToAdd, {}))
        Add(descriptor);
}

} // namespace brisklane::host
