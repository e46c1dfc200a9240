#pragma once

#include "host/ioc/Ioc.h"

namespace brisklane::host {

/// Disposes several objects as one, in order. Null items are ignored, and once it is disposed any other use raises
/// `DisposedError`.
class CompositeDisposable final : public IDisposable {
public:
    using Item = std::shared_ptr<IDisposable>;

    CompositeDisposable() = default;
    explicit CompositeDisposable(int capacity) { disposables->reserve(capacity); }
    explicit CompositeDisposable(std::vector<Item> items) : disposables(std::move(items)) {}

    [[nodiscard]] int Count() const { return static_cast<int>(Items().size()); }
    [[nodiscard]] static bool IsReadOnly() { return false; }
    [[nodiscard]] bool Contains(const Item& item) const;
    void CopyTo(std::span<Item> array, int arrayIndex) const;
    [[nodiscard]] auto begin() const { return Items().begin(); }
    [[nodiscard]] auto end() const { return Items().end(); }

    void Add(Item item);
    bool Remove(const Item& item);
    /// Drops the items without disposing them.
    void Clear() { Items().clear(); }
    /// An item's error stops it and leaves the composite open, with all its items.
    void Dispose() override;

private:
    [[nodiscard]] const std::vector<Item>& Items() const;
    [[nodiscard]] std::vector<Item>& Items() { return const_cast<std::vector<Item>&>(std::as_const(*this).Items()); }

    std::optional<std::vector<Item>> disposables{std::in_place};
};

} // namespace brisklane::host
