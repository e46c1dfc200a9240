#pragma once

#include "engine/json/JsonValue.h"
#include "engine/resources/Asset.h"
#include "engine/scene/SceneObject.h"

namespace brisklane::engine {

/// Content by resource path: the file's path below a content root, without its extension. What is loaded is cached and
/// shared. A missing resource gives null; a faulty one raises `ContentError`. Main thread only.
namespace Resources {

/// The folders to search, in order.
void SetRoots(std::vector<std::filesystem::path> roots);
[[nodiscard]] const std::vector<std::filesystem::path>& Roots();
/// Looks for a file, named with its extension. A path that leads out of the roots finds nothing.
[[nodiscard]] std::optional<std::filesystem::path> FindFile(std::string_view relativePath);

/// Also null when the resource says that it is of an unrelated type.
[[nodiscard]] std::shared_ptr<Asset> Load(std::string_view path, const Type& type);
/// As `Load`, but a missing resource raises `ContentError`.
[[nodiscard]] std::shared_ptr<Asset> Require(std::string_view path, const Type& type);

template <std::derived_from<Asset> T>
[[nodiscard]] std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(Load(path, TypeOf<T>()));
}
template <std::derived_from<Asset> T>
[[nodiscard]] std::shared_ptr<T> Require(std::string_view path) {
    return std::dynamic_pointer_cast<T>(Require(path, TypeOf<T>()));
}

/// The root of a template, to be given to `Instantiate` or `InstantiateInactive`.
[[nodiscard]] SceneObject* LoadTemplate(std::string_view path);
[[nodiscard]] SceneObject& RequireTemplate(std::string_view path);
/// Whether the template is loaded already, so that instantiating it reads no file.
[[nodiscard]] bool IsTemplateLoaded(std::string_view path);

/// Reads a scene file's objects into an inactive holder outside the scene, so that work on them can start early. The
/// next `LoadScene` of the same path puts them in without reading the file again.
SceneObject& PrepareScene(std::string_view path);
/// Destroys the current scene's objects and puts in those of the scene file.
void LoadScene(std::string_view path);

/// Forgets what was cached for the path. A template is destroyed, so handles to it turn null; its instances stay.
void Unload(std::string_view path);
/// Forgets the assets that nothing else holds, and two frames later those that only objects destroyed by then held,
/// after which it calls `afterwards`.
void UnloadUnusedAssets(Action<> afterwards = {});
void UnloadAll();

} // namespace Resources

/// Reads a value as content is read (docs/content-format.md): strictly, and with assets by path. References to objects
/// are looked up from `context`. For a `JsonValue` field whose type is known only later. Raises `JsonError`.
void ReadContent(const JsonValue& json, const Type& type, void* target, SceneObject* context = nullptr);

template <class T>
[[nodiscard]] T ReadContent(const JsonValue& json, SceneObject* context = nullptr) {
    T value{};
    ReadContent(json, TypeOf<T>(), &value, context);
    return value;
}

} // namespace brisklane::engine
