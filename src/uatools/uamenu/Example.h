#pragma once

#include "uatools/uamenu/WidgetGroup.h"

namespace brisklane::uatools::uamenu {

/// The content of "Scenes/UaMenuExample": a menu of the ready-made widgets, which logs every change.
class TestDevContent final : public Component {
public:
    static void Describe(TypeBuilder<TestDevContent>& type);

private:
    void OnStart() override;
    void AddGroups();
    void LogNullableColor() const;

    Handle<Transform> objectToTransform;
    std::optional<NullableWidget<ColorModel>> nullableColor;
};

/// Turns its object about the object's own axes.
class Rotator final : public Component {
public:
    static void Describe(TypeBuilder<Rotator>& type);

private:
    void OnUpdate() override;

    /// Degrees a second.
    Vector3 speed;
};

/// Keeps putting its object at a random point of a disc around the origin, in the xy plane.
class TrailMover final : public Component {
public:
    static void Describe(TypeBuilder<TrailMover>& type);

private:
    void OnStart() override { StartRoutine(Move()); }
    Task<> Move();

    float delay = 0;
    float radius = 0;
};

} // namespace brisklane::uatools::uamenu
