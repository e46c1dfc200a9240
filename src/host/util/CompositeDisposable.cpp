/*
 * Keeps shared items in an optional list, whose absence means disposed. All access but that of
 * Dispose goes through Items, which raises the error in that state.
 */
#include "host/util/CompositeDisposable.h"

namespace brisklane::host {

bool CompositeDisposable::Contains(const Item& item) const {
    return std::ranges::find(Items(), item) != end() && item;
}

void CompositeDisposable::CopyTo(std::span<Item> array, int arrayIndex) const {
    if (arrayIndex < 0 || Count() > std::ssize(array) - arrayIndex)
        throw OutOfRangeError("The items do not fit into the array.", "arrayIndex");
    std::ranges::copy(Items(), array.begin() + arrayIndex);
}

void CompositeDisposable::Add(Item item) {
    // Fetched before the null test, so that adding null to a disposed composite raises too.
    auto& items = Items();
    if (item)
        items.push_back(std::move(item));
}

bool CompositeDisposable::Remove(const Item& item) {
    if (!Contains(item))
        return false;
    Items().erase(std::ranges::find(Items(), item));
    return true;
}

void CompositeDisposable::Dispose() {
    // The loop runs over a copy, so an item may change the composite meanwhile. A second call
    // finds no list and does nothing.
    for (const Item& item : disposables.value_or(std::vector<Item>()))
        if (item)
            item->Dispose();
    disposables.reset();
}

const std::vector<CompositeDisposable::Item>& CompositeDisposable::Items() const {
    if (!disposables)
        throw DisposedError("CompositeDisposable");
    return *disposables;
}

} // namespace brisklane::host
