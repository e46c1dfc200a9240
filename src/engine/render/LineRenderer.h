#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/QuadStream.h"
#include "engine/render/Renderer.h"

namespace brisklane::engine {

/// A band through points that faces the camera. Its width, in world units, and its colour change along its length.
class RibbonRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<RibbonRenderer>& type);

    /// The gradient's first and last keys.
    [[nodiscard]] Color StartColor() const { return colorGradient.Evaluate(0); }
    [[nodiscard]] Color EndColor() const { return colorGradient.Evaluate(1); }
    void SetStartColor(Color color);
    void SetEndColor(Color color);

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Gradient colorGradient;

protected:
    RibbonRenderer() : Renderer("Materials/Transparent") {}

    /// Appends the points in the world, from the start.
    virtual void CollectPoints(std::vector<Vector3>& points) const = 0;

private:
    void Submit(RenderPass& pass) final;

    std::vector<Vector3> path;
    QuadStream quads;
};

class LineRenderer final : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    std::vector<Vector3> positions;
    bool useWorldSpace = false;

private:
    void CollectPoints(std::vector<Vector3>& points) const override;
};

/// Starts at its object and follows the way that it has come.
class TrailRenderer final : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    /// How many seconds a point stays.
    float time = 1;
    float minVertexDistance = 0.1f;

private:
    struct Mark {
        Vector3 position;
        double time;
    };

    void OnLateUpdate() override;
    void OnDisable() override;
    void CollectPoints(std::vector<Vector3>& points) const override;

    /// Oldest first.
    std::vector<Mark> marks;
};

} // namespace brisklane::engine
