#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace brisklane::ads {

/// Gives its object's `Image` the picture of this platform's store, at that picture's size.
class PlatformButton final : public Component {
public:
    static void Describe(TypeBuilder<PlatformButton>& type) {
        type.Field("iosSprite", &PlatformButton::iosSprite)
            .Field("androidSprite", &PlatformButton::androidSprite, Required());
    }

private:
    void OnCreate() override {
        auto& image = Owner().RequireComponent<Image>();
        image.SetTexture(androidSprite);
        image.SetNativeSize();
    }

    std::shared_ptr<Texture> iosSprite;
    std::shared_ptr<Texture> androidSprite;
};

} // namespace brisklane::ads
