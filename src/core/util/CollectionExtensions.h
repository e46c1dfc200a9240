#pragma once

#include "base/Delegate.h"
#include "core/util/CustomDebug.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <map>
#include <vector>

namespace brisklane::core {
namespace filling {

/// `source` is a value, a producer, or a producer that takes the position.
template <class T, class Source, class... Indices>
T Produce(Source& source, Indices... indices) {
    if constexpr (std::is_invocable_v<Source&, Indices...>)
        return source(indices...);
    else if constexpr (std::is_invocable_v<Source&>)
        return source();
    else
        return source;
}

} // namespace filling

/// Whatever picks an element gives a default value for an empty list.
namespace ArrayExtension {

template <class List, class T>
[[nodiscard]] bool Contains(const List& list, const T& element) {
    return std::find(list.begin(), list.end(), element) != list.end();
}

template <class T>
[[nodiscard]] T RandomObject(const std::vector<T>& list) {
    return list.empty() ? T() : list[Random::Range(0, static_cast<int>(list.size()))];
}
template <class T>
[[nodiscard]] T FirstObject(const std::vector<T>& list) {
    return list.empty() ? T() : list.front();
}
template <class T>
[[nodiscard]] T LastObject(const std::vector<T>& list) {
    return list.empty() ? T() : list.back();
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n)
        std::swap(list[Random::Range(0, n)], list[n - 1]);
}

/// At least one element, if there is one, and each at most once.
template <class T>
[[nodiscard]] std::vector<T> RandomObjects(std::vector<T> list, int count) {
    Shuffle(list);
    list.erase(list.begin() + std::min<std::ptrdiff_t>(std::max(count, 1), std::ssize(list)), list.end());
    return list;
}

/// What only `a` holds, then what only `b` holds.
template <class T>
[[nodiscard]] std::vector<T> Diff(const std::vector<T>& a, const std::vector<T>& b) {
    std::vector<T> difference;
    std::ranges::copy_if(a, std::back_inserter(difference), [&](const T& element) { return !Contains(b, element); });
    std::ranges::copy_if(b, std::back_inserter(difference), [&](const T& element) { return !Contains(a, element); });
    return difference;
}

/// A position that is null in `a` is not compared.
template <class T>
[[nodiscard]] bool ArrayEqual(const std::vector<Handle<T>>& a, const std::vector<Handle<T>>& b) {
    return std::ranges::equal(a, b, [](const T* left, const T* right) { return !left || left == right; });
}
template <class T>
[[nodiscard]] bool ArrayContains(const std::vector<Handle<T>>& array, const std::type_identity_t<T>* value) {
    return value && Contains(array, value);
}

/// An array of the wrong length is replaced by one of default values.
template <class T>
std::vector<T>& EnsureLength(std::vector<T>& array, size_t desiredLength, bool ensureAtLeast = false) {
    if (ensureAtLeast ? array.size() < desiredLength : array.size() != desiredLength)
        array = std::vector<T>(desiredLength);
    return array;
}

/// False, and no change, for an index outside the array.
template <class T>
bool RemoveAt(std::vector<T>& array, int index) {
    const bool isInside = index >= 0 && index < std::ssize(array);
    if (isInside)
        array.erase(array.begin() + index);
    return isInside;
}

/// These take a value, a producer, or a producer that is given the index.
template <class T, class Source>
std::vector<T>& FillWith(std::vector<T>& array, Source source) {
    for (int i = 0; i < std::ssize(array); ++i)
        array[i] = filling::Produce<T>(source, i);
    return array;
}
template <class List, class Source>
List& InitWith(List& list, Source source, int count) {
    list.clear();
    for (int i = 0; i < count; ++i)
        list.insert(list.end(), filling::Produce<typename List::value_type>(source, i));
    return list;
}
/// Fills `grid[x][y]` row by row.
template <class T, class Source>
std::vector<std::vector<T>>& FillGridWith(std::vector<std::vector<T>>& grid, Source source) {
    for (int y = 0; !grid.empty() && y < std::ssize(grid.front()); ++y)
        for (int x = 0; x < std::ssize(grid); ++x)
            grid[x].at(y) = filling::Produce<T>(source, x, y);
    return grid;
}

/// False when the list holds the element already. The index is clamped to the list.
template <class T>
bool InsertExclusive(std::vector<T>& list, int index, const std::type_identity_t<T>& element) {
    if (Contains(list, element))
        return false;
    list.insert(list.begin() + Clamp(index, 0, static_cast<int>(list.size())), element);
    return true;
}
template <class T>
bool AddExclusive(std::vector<T>& list, const std::type_identity_t<T>& element) {
    return InsertExclusive(list, static_cast<int>(list.size()), element);
}
template <class T>
void AddRangeExclusive(std::vector<T>& list, const std::vector<T>& elements) {
    for (const T& element : elements)
        AddExclusive(list, element);
}

/// Goes on until `breakFunc` gives true.
template <class List, class BreakFunc>
void ForEach(List&& list, BreakFunc breakFunc) {
    static_cast<void>(std::ranges::any_of(list, breakFunc));
}

} // namespace ArrayExtension

namespace ListExtensions {

template <class T>
[[nodiscard]] T First(const std::vector<T>& list) {
    return ArrayExtension::FirstObject(list);
}
template <class T>
[[nodiscard]] T Last(const std::vector<T>& list) {
    return ArrayExtension::LastObject(list);
}

template <class T>
void Enqueue(std::vector<T>& list, std::type_identity_t<T> item) {
    list.push_back(std::move(item));
}
/// These two raise `OutOfRangeError` for an empty list.
template <class T>
[[nodiscard]] const T& Peek(const std::vector<T>& list) {
    if (list.empty())
        throw OutOfRangeError("The list is empty.", "index");
    return list.front();
}
template <class T>
T Dequeue(std::vector<T>& list) {
    T head = Peek(list);
    list.erase(list.begin());
    return head;
}

/// For any collection or text.
template <class Collection>
[[nodiscard]] bool IsNullOrEmpty(const std::optional<Collection>& collection) {
    return !collection || collection->empty();
}

/// For any collection: a list gets the elements at its end, a set those that it lacks.
template <class Collection, class Range>
void AddRange(Collection& collection, const Range& elements) {
    std::ranges::copy(elements, std::inserter(collection, collection.end()));
}

template <class Collection>
[[nodiscard]] const typename Collection::value_type* ItemAtIndexLinear(const Collection& collection, int index) {
    return index >= 0 && index < std::ssize(collection) ? &*std::next(collection.begin(), index) : nullptr;
}

} // namespace ListExtensions

namespace ArrayHelper {

template <class T>
T& AddArrayElement(std::vector<T>& array, std::type_identity_t<T> element = T()) {
    return array.emplace_back(std::move(element));
}

template <class T>
void DeleteArrayElement(std::vector<T>& array, int index) {
    if (!ArrayExtension::RemoveAt(array, index))
        CustomDebug::LogWarningFormat("invalid index in DeleteArrayElement: {0}", index);
}

} // namespace ArrayHelper

/// One-shot callbacks by key, for those who wait for the same answer.
template <class T>
class CallbackCache {
public:
    void AddCallback(const std::string& key, const Action<T>& callback) {
        ArrayExtension::AddExclusive(callbacks[key], callback);
    }

    /// Calls the key's callbacks and drops the key; false when it has none. A callback's error leaves the key.
    bool Call(const std::string& key, T argument) {
        if (!DoesCallersExist(key))
            return false;
        // A callback may add to the key, or drop it.
        for (size_t i = 0; DoesCallersExist(key) && i < callbacks[key].size(); ++i)
            callbacks[key][i](argument);
        RemoveAll(key);
        return true;
    }

    [[nodiscard]] bool DoesCallersExist(const std::string& key) const { return callbacks.contains(key); }
    void RemoveAll(const std::string& key) { callbacks.erase(key); }

private:
    std::map<std::string, std::vector<Action<T>>> callbacks;
};

} // namespace brisklane::core
