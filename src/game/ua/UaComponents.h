#pragma once

#include "engine/scene/SceneObject.h"

namespace brisklane::game {

class IUaService;

/// Gives its object an override's colour while that is on, and its own colour back afterwards.
///
/// These components build the service hub, so none belongs on an object that is active during start-up.
class UaColorComponent : public Component {
protected:
    void OnCreate() override { Attach(); }
    void OnDestroy() override;
    void Attach();

private:
    [[nodiscard]] virtual std::optional<Color> Override(const IUaService& uaService) const = 0;
    [[nodiscard]] virtual Color CurrentColor() const = 0;
    virtual void Apply(Color color) = 0;

    void UaService_OnSettingsUpdated(const IUaService& sender);

    std::optional<Color> colorBackup;
};

/// For an image or a text.
class UaGraphicColor : public UaColorComponent {
    [[nodiscard]] std::optional<Color> Override(const IUaService& uaService) const override;
    [[nodiscard]] Color CurrentColor() const override;
    void Apply(Color color) override;
};

/// For the picture of an iron's shape.
class UaShapeColor final : public UaGraphicColor {
    [[nodiscard]] std::optional<Color> Override(const IUaService& uaService) const override;
};

class UaObstacleColor final : public UaColorComponent {
    [[nodiscard]] std::optional<Color> Override(const IUaService& uaService) const override;
    [[nodiscard]] Color CurrentColor() const override;
    void Apply(Color color) override;
};

/// For a garment or a wall.
class UaMeshColor final : public UaColorComponent {
public:
    enum class MeshType { Wear, Wall };

    static void Describe(TypeBuilder<UaMeshColor>& type);

private:
    // A garment gets its theme's colour after it is created, and that is the one to go back to.
    void OnCreate() override {}
    void OnStart() override { Attach(); }

    [[nodiscard]] std::optional<Color> Override(const IUaService& uaService) const override;
    [[nodiscard]] Color CurrentColor() const override;
    void Apply(Color color) override;

    MeshType meshType = MeshType::Wear;
};

/// Turns a garment as the override says.
class UaClothRotation final : public Component {
public:
    static constexpr float DefaultRotation = 180;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void UaService_OnSettingsUpdated(const IUaService& sender);
};

/// Shows a marker under the pointer while it is held.
class UaTapPositionsPresenter final : public Component {
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { RemoveCross(); }
    void RemoveCross();

    Handle<SceneObject> crossTemplate;
    Handle<SceneObject> activeCross;
};

} // namespace brisklane::game
