#include "engine/ui/PaintedGeometry.h"

#include "engine/resources/Resources.h"

namespace brisklane::engine {
namespace {

constexpr std::uint32_t QuadIndices[] = {0, 2, 1, 1, 2, 3};

} // namespace

PaintedGeometry::PaintedGeometry()
    : geometry(sizeof(Painter::Vertex), {{VertexInput::Position, 3, offsetof(Painter::Vertex, position)},
                                         {VertexInput::Uv, 2, offsetof(Painter::Vertex, uv)},
                                         {VertexInput::Color, 4, offsetof(Painter::Vertex, color)},
                                         {VertexInput::Data0, 4, offsetof(Painter::Vertex, parameters)}}) {}

void PaintedGeometry::Submit(const Painter& painter, RenderPass& pass, DrawCall base) {
    const auto indexCountOf = [](size_t vertexCount) { return vertexCount / 4 * std::size(QuadIndices); };
    vertices.clear();
    for (const Painter::Batch& batch : painter.Batches())
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    if (vertices.empty())
        return;
    for (size_t i = indices.size(); i < indexCountOf(vertices.size()); ++i)
        indices.push_back(static_cast<std::uint32_t>(i / std::size(QuadIndices) * 4) +
                          QuadIndices[i % std::size(QuadIndices)]);
    geometry.Upload(vertices, std::span(indices).first(indexCountOf(vertices.size())));

    const Material* givenMaterial = base.material;
    base.geometry = &geometry;
    for (const Painter::Batch& batch : painter.Batches()) {
        base.material = givenMaterial ? givenMaterial : &MaterialOf(batch.brush);
        base.mainTexture = batch.texture;
        base.indexCount = static_cast<int>(indexCountOf(batch.vertices.size()));
        pass.Add(base);
        base.firstIndex += base.indexCount;
    }
}

const Material& PaintedGeometry::MaterialOf(Painter::Brush brush) {
    auto& material = brushMaterials.at(static_cast<size_t>(brush));
    if (!material)
        material = std::make_shared<Material>(Resources::Require<Shader>("Shaders/Ui/" + EnumName(brush)));
    return *material;
}

} // namespace brisklane::engine
