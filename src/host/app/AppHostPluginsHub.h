#pragma once

#include "host/app/AppHost.h"

namespace brisklane::host {

/// A host's plug-ins: one of each class, in one chunk for each layer. Classes are matched exactly.
class AppHostPluginsHub {
public:
    using Plugin = std::shared_ptr<IAppHostPlugin>;

    /// The plug-ins of one layer, in the order added.
    class Chunk {
    public:
        explicit Chunk(AppHostLayer layer) : layer(layer) {}

        [[nodiscard]] AppHostLayer Layer() const { return layer; }
        [[nodiscard]] int Count() const { return static_cast<int>(plugins.size()); }
        /// Null when it has none of that class.
        [[nodiscard]] Plugin Get(const Type& pluginType) const;
        template <class T>
        [[nodiscard]] std::shared_ptr<T> Get() const {
            return std::static_pointer_cast<T>(Get(TypeOf<T>()));
        }
        [[nodiscard]] auto begin() const { return plugins.begin(); }
        [[nodiscard]] auto end() const { return plugins.end(); }

    private:
        friend class AppHostPluginsHub;

        AppHostLayer layer;
        std::vector<Plugin> plugins;
    };

    /// Ignores null; a second plug-in of a class raises `InvalidOperationError`.
    void AddPlugin(const Plugin& plugin);
    void Clear();

    /// Where these need the plug-in of a class and there is none, they raise `KeyNotFoundError`.
    [[nodiscard]] Plugin GetPlugin(const Type& pluginType) const;
    [[nodiscard]] bool ContainsPlugin(const Plugin& plugin) const;
    bool RemovePlugin(const Type& pluginType) { return RemovePlugin(GetPlugin(pluginType)); }

    [[nodiscard]] bool ContainsPlugin(const Type& pluginType) const { return FindPlugin(pluginType) != nullptr; }
    /// False, and nothing changes, unless the hub holds this very object.
    bool RemovePlugin(const Plugin& plugin);

    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetPlugin() const {
        return std::static_pointer_cast<T>(GetPlugin(TypeOf<T>()));
    }
    template <class T>
    [[nodiscard]] bool ContainsPlugin() const {
        return ContainsPlugin(TypeOf<T>());
    }
    template <class T>
    bool RemovePlugin() {
        return RemovePlugin(TypeOf<T>());
    }

    /// Null for a layer without plug-ins; valid until the hub changes.
    [[nodiscard]] const Chunk* GetChunk(AppHostLayer layer) const;
    [[nodiscard]] bool ContainsChunk(AppHostLayer layer) const { return GetChunk(layer) != nullptr; }
    /// The chunks, highest layer first.
    [[nodiscard]] auto begin() const { return chunks.begin(); }
    [[nodiscard]] auto end() const { return chunks.end(); }
    /// Grows with every change, so that a walk can notice one.
    [[nodiscard]] int Version() const { return version; }

private:
    [[nodiscard]] Plugin FindPlugin(const Type& pluginType) const;

    std::vector<Chunk> chunks;
    int version = 0;
};

} // namespace brisklane::host
