#pragma once

#include "base/Global.h"
#include "engine/resources/Resources.h"

namespace brisklane::uatools::devmenu {

class DevMenu;
class DraggableButton;

/// The canvas on which the developer menu is drawn. It shows either the menu or the button that opens it; lifting four
/// fingers at once opens the menu too.
class DevCanvas final : public Component {
public:
    /// A template that is loaded at its first use.
    class ResourceAsset {
    public:
        explicit ResourceAsset(std::string path) : path(std::move(path)) {}

        SceneObject& Value() {
            if (!asset)
                asset = Resources::RequireTemplate(path);
            return *asset;
        }

    private:
        std::string path;
        Handle<SceneObject> asset;
    };

    /// The one copy of a template in the scene, made anew when it has been destroyed.
    template <class T>
    class ResourceInstance : public ResourceAsset {
    public:
        using ResourceAsset::ResourceAsset;

        void Instantiate() {
            if (!instance)
                instance = engine::Instantiate(Value());
        }
        T& Instance() {
            Instantiate();
            return instance->RequireComponent<T>();
        }

    private:
        Handle<SceneObject> instance;
    };

    static void Describe(TypeBuilder<DevCanvas>& type);
    static ResourceInstance<DevCanvas>& Resource();

    /// Raised with the menu's new visibility.
    static Event<bool>& OnDevContentEnable() {
        struct DevContentEnable : Event<bool> {};
        return Global<DevContentEnable>();
    }

    [[nodiscard]] devmenu::DevMenu& DevMenu() const { return *devMenu; }
    void ShowDevMenuIfHidden();
    void ChangeDevMenuVisibility(bool isDevMenuVisible);

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void ButtonDevMenu_OnClick() { ChangeDevMenuVisibility(true); }
    void DevMenu_OnClose() { ChangeDevMenuVisibility(false); }
    void BaseDevContent_OnChangeDebugButtonVisibility(bool isVisible);
    void BaseDevContent_OnChangeMenuOpacity(float value);

    Handle<DraggableButton> buttonDevMenu;
    Handle<devmenu::DevMenu> devMenu;
    Handle<SceneObject> eventSystemTemplate;
};

} // namespace brisklane::uatools::devmenu
