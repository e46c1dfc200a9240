/*
 * Builds a band of quads from a list of points and adds it to the render pass as one draw call.
 * `Submit` has the derived class fill `path` through `CollectPoints`, cleans and divides it, and
 * turns every point into two vertices, one to each side. A line takes its points from a field, a
 * trail from marks that it leaves in `OnLateUpdate`.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace brisklane::engine {
namespace {

// Goes from the back, so that an insertion moves no point still to be visited. A segment of length
// 1 with `longest` 0.25 makes 4 pieces and gains points at 3/4, 2/4 and 1/4, inserted in that
// order at one index. The path must not be empty.
void SplitSegments(std::vector<Vector3>& path, float longest) {
    for (size_t point = path.size() - 1; point > 0; --point) {
        const Vector3 from = path[point - 1];
        const Vector3 to = path[point];
        const float pieces = std::ceil(glm::distance(from, to) / longest);
        for (float piece = pieces - 1; piece > 0; --piece)
            path.insert(path.begin() + static_cast<std::ptrdiff_t>(point), Lerp(from, to, piece / pieces));
    }
}

} // namespace

void RibbonRenderer::Describe(TypeBuilder<RibbonRenderer>& type) {
    type.Base<Renderer>()
        .Field("startWidth", &RibbonRenderer::startWidth)
        .Field("endWidth", &RibbonRenderer::endWidth)
        .Field("colorGradient", &RibbonRenderer::colorGradient);
}

// A gradient of fewer than two keys first gets one at each end, with the present end colour, so
// that the far end keeps its look.
void RibbonRenderer::SetStartColor(Color color) {
    if (colorGradient.keys.size() < 2)
        colorGradient.keys = {{0}, {1, EndColor()}};
    colorGradient.keys.front().color = color;
}

void RibbonRenderer::SetEndColor(Color color) {
    if (colorGradient.keys.size() < 2)
        colorGradient.keys = {{0, StartColor()}, {1}};
    colorGradient.keys.back().color = color;
}

void RibbonRenderer::Submit(RenderPass& pass) {
    path.clear();
    CollectPoints(path);
    // Equal neighbours have no direction between them. A trail gives such a pair when its object
    // stands on the newest mark.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    float length = 0;
    for (size_t point = 1; point < path.size(); ++point)
        length += glm::distance(path[point - 1], path[point]);
    if (length == 0)
        return;
    // So that the gradient's inner keys show on a line of few points too.
    SplitSegments(path, length / 16);

    const Vector3 forward = pass.GetCamera()->GetTransform().Forward();
    const auto edgeAt = [&](size_t point, float along) {
        // At either end of the path one difference is zero, and the single neighbour sets the
        // direction.
        const Vector3 tangent = Normalized(path[std::min(point + 1, path.size() - 1)] - path[point]) +
                                Normalized(path[point] - path[point == 0 ? 0 : point - 1]);
        const Vector3 side = Normalized(glm::cross(forward, tangent)) * Lerp(startWidth, endWidth, along) / 2.0f;
        const Texel color = Texel::From(colorGradient.Evaluate(along));
        return std::pair(QuadStream::Vertex{path[point] - side, {along, 0}, color},
                         QuadStream::Vertex{path[point] + side, {along, 1}, color});
    };

    quads.Clear();
    auto previous = edgeAt(0, 0);
    float covered = 0;
    for (size_t point = 1; point < path.size(); ++point) {
        covered += glm::distance(path[point - 1], path[point]);
        const auto next = edgeAt(point, covered / length);
        quads.Add({previous.first, previous.second, next.second, next.first});
        previous = next;
    }

    DrawCall call = MakeCall(quads.Upload());
    call.indexCount = quads.IndexCount();
    // The points are in the world already, so the object's transform must not move them again.
    call.model = {};
    pass.Add(call);
}

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Base<RibbonRenderer>()
        .Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

void LineRenderer::CollectPoints(std::vector<Vector3>& points) const {
    for (const Vector3& position : positions)
        points.push_back(useWorldSpace ? position : GetTransform().TransformPoint(position));
}

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Base<RibbonRenderer>()
        .Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance);
}

void TrailRenderer::OnLateUpdate() {
    std::erase_if(marks, [this](const Mark& mark) { return mark.time + time < Time::SinceStart(); });
    const Vector3 position = GetTransform().Position();
    // Near the newest mark only its time is renewed, so it starts to age once the object moves
    // away.
    if (marks.empty() || glm::distance(marks.back().position, position) >= minVertexDistance)
        marks.push_back({position, Time::SinceStart()});
    else
        marks.back().time = Time::SinceStart();
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    // Otherwise a trail that is enabled again elsewhere would be joined to its old way.
    marks.clear();
}

void TrailRenderer::CollectPoints(std::vector<Vector3>& points) const {
    points.push_back(GetTransform().Position());
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark)
        points.push_back(mark->position);
}

} // namespace brisklane::engine
