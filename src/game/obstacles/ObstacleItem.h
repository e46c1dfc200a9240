#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"

namespace brisklane::game {

class ObstacleItem;

/// What an obstacle tells of its hits; the level's director implements it.
class IObstacleContactDelegate {
public:
    /// Raised by the delegate for a hit that the iron survives.
    static Event<>& OnContactIron();

    virtual void OnContact(ObstacleItem& sender) = 0;

protected:
    ~IObstacleContactDelegate() = default;
};

class ObstacleInfo : public Asset {};

/// How an obstacle stains a garment.
class DirtObstacleInfo final : public ObstacleInfo {
public:
    static void Describe(TypeBuilder<DirtObstacleInfo>& type);

    [[nodiscard]] const std::shared_ptr<Shader>& BlotShader() const { return blotShader; }
    [[nodiscard]] const std::shared_ptr<Texture>& BlotMask() const { return blotMask; }
    /// How near the cloth must be, as a share of the blot's size.
    [[nodiscard]] float TextureRadius() const { return textureRadius; }
    /// In the units of the garment's box.
    [[nodiscard]] float BlotSize() const { return blotSize; }

private:
    std::shared_ptr<Shader> blotShader;
    std::shared_ptr<Texture> blotMask;
    float textureRadius = 0.05f;
    float blotSize = 1.6f;
};

/// Marks the colliders at and below its object as the iron's.
class IronContact final : public Component {};

/// Reports the iron entering its trigger.
class ObstacleContact final : public Component, public ITriggerListener {
public:
    Event<> OnContact;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// The root of every obstacle.
class ObstacleItem final : public Component {
public:
    static void Describe(TypeBuilder<ObstacleItem>& type);

    [[nodiscard]] const game::ObstacleInfo* ObstacleInfo() const { return info.get(); }
    [[nodiscard]] IObstacleContactDelegate* Delegate() const { return delegate; }
    void SetDelegate(Handle<IObstacleContactDelegate> value) { delegate = std::move(value); }

private:
    void OnCreate() override;

    /// An obstacle without one costs no health.
    Handle<ObstacleContact> contact;
    std::shared_ptr<game::ObstacleInfo> info;
    Handle<IObstacleContactDelegate> delegate;
};

} // namespace brisklane::game
