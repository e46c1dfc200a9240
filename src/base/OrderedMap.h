#pragma once

#include "base/Errors.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace brisklane::base {

/// A small map that keeps insertion order. Lookups are linear, and adding a key may move the values.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) {
        for (const auto& [key, value] : initial)
            (*this)[key] = value;
    }
    /// Takes entries whose keys the caller knows to be distinct.
    explicit OrderedMap(std::vector<value_type> distinct) : entries(std::move(distinct)) {}

    V& operator[](const K& key) {
        V* found = Find(key);
        return found ? *found : entries.emplace_back(key, V()).second;
    }

    template <class Key = K>
    [[nodiscard]] V* Find(const Key& key) {
        return const_cast<V*>(std::as_const(*this).Find(key));
    }
    template <class Key = K>
    [[nodiscard]] const V* Find(const Key& key) const {
        for (const auto& entry : entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }

    /// Raises `KeyNotFoundError` for a missing key.
    template <class Key = K>
    [[nodiscard]] V& At(const Key& key) {
        return const_cast<V&>(std::as_const(*this).At(key));
    }
    template <class Key = K>
    [[nodiscard]] const V& At(const Key& key) const {
        if (const V* found = Find(key))
            return *found;
        throw KeyNotFoundError("The given key was not present in the dictionary.");
    }

    template <class Key = K>
    [[nodiscard]] bool Contains(const Key& key) const {
        return Find(key) != nullptr;
    }
    template <class Key = K>
    bool Remove(const Key& key) {
        const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry.first == key; });
        const bool exists = found != entries.end();
        if (exists)
            entries.erase(found);
        return exists;
    }

    void clear() { entries.clear(); }
    [[nodiscard]] size_t size() const { return entries.size(); }
    [[nodiscard]] bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    /// Not defaulted, which would need `V` complete: a JSON value holds a map of its own kind.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    std::vector<value_type> entries;
};

} // namespace brisklane::base
