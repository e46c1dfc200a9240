#pragma once

#include "base/OrderedMap.h"
#include "base/Type.h"

namespace brisklane::core {

/// A map that content writes as a list of keys and a list of values. Changes at run time never reach those lists.
template <class K, class V>
class SerializableDictionary {
public:
    static void Describe(TypeBuilder<SerializableDictionary>& type) {
        type.Field("keysList", &SerializableDictionary::keysList)
            .Field("valuesList", &SerializableDictionary::valuesList);
    }

    [[nodiscard]] int Count() const { return static_cast<int>(Map().size()); }
    [[nodiscard]] std::vector<K> Keys() const { return Column(&std::pair<K, V>::first); }
    [[nodiscard]] std::vector<V> Values() const { return Column(&std::pair<K, V>::second); }
    [[nodiscard]] bool ContainsKey(const K& key) const { return Map().Contains(key); }
    [[nodiscard]] bool ContainsValue(const V& value) const {
        return std::ranges::find(Map(), value, &std::pair<K, V>::second) != end();
    }

    /// Null for a missing key.
    [[nodiscard]] const V* TryGetValue(const K& key) const { return Map().Find(key); }
    /// Raises `KeyNotFoundError` for a missing key.
    [[nodiscard]] const V& Get(const K& key) const { return Map().At(key); }
    [[nodiscard]] V Get(const K& key, V defaultValue) const { return ContainsKey(key) ? Get(key) : defaultValue; }

    void Set(const K& key, V value) { Map()[key] = std::move(value); }
    /// Raises `ArgumentError` for a key that is there.
    void Add(const K& key, V value) {
        if (ContainsKey(key))
            throw ArgumentError("An item with the same key has already been added.", "key");
        Set(key, std::move(value));
    }
    bool Remove(const K& key) { return Map().Remove(key); }
    void Clear() { Map().clear(); }

    [[nodiscard]] auto begin() const { return Map().begin(); }
    [[nodiscard]] auto end() const { return Map().end(); }

private:
    /// Built at first use, which comes after loading and after copying alike.
    OrderedMap<K, V>& Map() const {
        if (!dictionary) {
            dictionary.emplace();
            for (size_t i = 0; i < std::min(keysList.size(), valuesList.size()); ++i)
                (*dictionary)[keysList[i]] = valuesList[i];
        }
        return *dictionary;
    }

    template <class T>
    std::vector<T> Column(T std::pair<K, V>::*member) const {
        std::vector<T> column;
        for (const auto& entry : Map())
            column.push_back(entry.*member);
        return column;
    }

    std::vector<K> keysList;
    std::vector<V> valuesList;
    mutable std::optional<OrderedMap<K, V>> dictionary;
};

} // namespace brisklane::core
