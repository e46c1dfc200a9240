/*
 * Checks the helpers for drawing a hierarchy at another place, stretching a rectangle over its
 * parent and finding the slot for baked light. The drawing test renders one frame and reads
 * colours back at chosen points, so its numbers follow from the geometry.
 */
#include "core/graphics/GraphicsExtensions.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/RenderTest.h"

namespace brisklane::core {
namespace {

struct Ghost final : Drawable {
    void Submit(RenderPass& pass) override {
        SceneObjectExtension::Render(pass, *model, {2, 2, 0}, {}, Vector3(3), paint.get());
    }

    Handle<SceneObject> model;
    std::shared_ptr<Material> paint;
};

using GraphicsExtensionsTest = tests::RenderTest;

TEST_F(GraphicsExtensionsTest, RenderDrawsAHierarchyElsewhereAndScalesEachPartInPlace) {
    SceneObject& model = SceneObject::Create("Model");
    // Inactive, so the model does not draw itself at its own place; the red seen below comes from
    // Ghost alone.
    model.SetActive(false);
    model.GetTransform().SetPosition({-3, -3, 0});
    SceneObject& part = SceneObject::Create("Part", &model.GetTransform());
    part.GetTransform().SetLocalPosition({1, 0, 0});
    part.AddComponent<MeshRenderer>().mesh = std::make_shared<Mesh>(Mesh::Quad().Data());

    auto& ghost = SceneObject::Create("Ghost").AddComponent<Ghost>();
    ghost.model = model;
    ghost.paint = std::make_shared<Material>(Resources::Load<Shader>("Shaders/Unlit"));
    ghost.paint->SetMainColor(tests::Red);
    Step();

    // The part keeps its offset of 1 and grows about its own centre: 2 + 1 = 3, so a unit quad
    // scaled by 3 covers x 1.5 to 4.5 and y 0.5 to 3.5. Scaling the offset too would start it at
    // 3.5 and miss 1.8; ignoring it would redden 1.2.
    EXPECT_EQ(SeenAt(1.8f, 0.8f).r, 255);
    EXPECT_EQ(SeenAt(4.2f, 3.2f).r, 255);
    EXPECT_EQ(SeenAt(1.2f, 2).r, 0);
    EXPECT_EQ(SeenAt(-2, -3).r, 0);
}

TEST_F(GraphicsExtensionsTest, FillParentStretchesOnlyRectangles) {
    SceneObject& panel = SceneObject::Create("Panel");
    panel.AddComponent<RectTransform>().SetSize({80, 30});
    SceneObject& child = SceneObject::Create("Child", &panel.GetTransform());
    child.GetTransform().SetLocalScale(Vector3(2));
    EngineClassesExtension::FillParent(child.GetTransform());
    EXPECT_EQ(child.GetTransform().LocalScale(), Vector3(2));

    auto& rect = child.AddComponent<RectTransform>();
    rect.SetSize({5, 5});
    EngineClassesExtension::FillParent(child.GetTransform());
    EXPECT_EQ(rect.Size(), Vector2(80, 30));
    // The scale of 2 has to go as well, or a rectangle of 80 by 30 would cover 160 by 60.
    EXPECT_EQ(child.GetTransform().LocalScale(), Vector3(1));
}

TEST_F(GraphicsExtensionsTest, BakedLightIsTheLightmapOrElseTheOcclusion) {
    using namespace MaterialExtension;
    const auto baked = std::make_shared<Texture>(1, 1, TextureFormat::Rgba, TextureSampling());
    // The uniforms passed in decide which slot the setter finds; the shader stages are empty.
    const auto lit = [&](const std::string& uniforms) {
        auto material = std::make_shared<Material>(
            std::make_shared<Shader>(uniforms + "#pragma vertex\nvoid main() {}\n#pragma fragment\nvoid main() {}\n"));
        SetLightmapTexture(*material, baked);
        return material;
    };

    const auto both = lit("uniform sampler2D _AO;\nuniform sampler2D _Lightmap;\n");
    EXPECT_EQ(both->GetTexture("_Lightmap"), baked);
    EXPECT_NE(both->GetTexture("_AO"), baked);
    const auto occluded = lit("uniform sampler2D _AO;\n");
    EXPECT_TRUE(IsAOMaterial(*occluded));
    EXPECT_EQ(GetLightmapTexture(*occluded), baked);
    // With neither slot, setting passes without an error and reading gives null.
    EXPECT_FALSE(IsAOMaterial(*lit("")) || GetLightmapTexture(*lit("")));
}

} // namespace
} // namespace brisklane::core
