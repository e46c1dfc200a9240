/*
 * Stores plug-ins in chunks sorted by falling layer and looks them up by their exact class.
 * AddPlugin creates a chunk when a layer gets its first plug-in, and RemovePlugin drops a chunk
 * with its last, so no chunk stays empty. Changes to the contents raise the version.
 */
#include "host/app/AppHostPluginsHub.h"

#include <fmt/format.h>

namespace brisklane::host {
namespace {

// `typeid` on a polymorphic reference yields the object's real class, not the interface.
const Type& ClassOf(const IAppHostPlugin& plugin) {
    return Type::Of(typeid(plugin));
}

} // namespace

AppHostPluginsHub::Plugin AppHostPluginsHub::Chunk::Get(const Type& pluginType) const {
    const auto found =
        std::ranges::find_if(plugins, [&](const Plugin& plugin) { return ClassOf(*plugin) == pluginType; });
    return found == plugins.end() ? nullptr : *found;
}

void AppHostPluginsHub::AddPlugin(const Plugin& plugin) {
    if (!plugin)
        return;
    if (ContainsPlugin(ClassOf(*plugin)))
        throw InvalidOperationError(
            fmt::format("Failed to add plugin of type '{}' because it already exists.", ClassOf(*plugin).FullName()));
    const AppHostLayer layer = plugin->Layer();
    // Finds the first chunk whose layer is not higher. With layers 100 and 10 present, 90 lands on
    // the chunk of 10 and is inserted before it, giving 100, 90, 10.
    auto chunk = std::ranges::lower_bound(chunks, layer, std::greater(), &Chunk::layer);
    if (chunk == chunks.end() || chunk->layer != layer)
        chunk = chunks.emplace(chunk, layer);
    chunk->plugins.push_back(plugin);
    ++version;
}

void AppHostPluginsHub::Clear() {
    chunks.clear();
    ++version;
}

AppHostPluginsHub::Plugin AppHostPluginsHub::GetPlugin(const Type& pluginType) const {
    if (Plugin plugin = FindPlugin(pluginType))
        return plugin;
    throw KeyNotFoundError("There is no plugin of type '" + pluginType.FullName() + "'.");
}

bool AppHostPluginsHub::ContainsPlugin(const Plugin& plugin) const {
    return plugin && GetPlugin(ClassOf(*plugin)) == plugin;
}

bool AppHostPluginsHub::RemovePlugin(const Plugin& plugin) {
    // Captured by copy because the argument may refer to an element of the very vector being
    // erased from. The search stops at the first chunk that held it.
    if (std::ranges::none_of(chunks, [plugin](Chunk& chunk) { return std::erase(chunk.plugins, plugin) > 0; }))
        return false;
    std::erase_if(chunks, [](const Chunk& chunk) { return chunk.plugins.empty(); });
    ++version;
    return true;
}

const AppHostPluginsHub::Chunk* AppHostPluginsHub::GetChunk(AppHostLayer layer) const {
    const auto found = std::ranges::find(chunks, layer, &Chunk::layer);
    return found == chunks.end() ? nullptr : &*found;
}

AppHostPluginsHub::Plugin AppHostPluginsHub::FindPlugin(const Type& pluginType) const {
    for (const Chunk& chunk : chunks)
        if (Plugin plugin = chunk.Get(pluginType))
            return plugin;
    return nullptr;
}

} // namespace brisklane::host
