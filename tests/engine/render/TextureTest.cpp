/*
 * Checks how pictures become textures and travel to the device, into render targets and back.
 * Content is written as files or built as Picture values, used through a blit or a sprite, then
 * read back and compared; row 0 is the bottom row. Several tests depend on state that textures
 * share, namely the pool of temporary targets, the prefetched pictures and the writes that wait to
 * be sent, so the order of calls in them matters.
 */
#include "engine/render/Material.h"
#include "engine/scene/FrameLoop.h"
#include "tests/engine/render/RenderTest.h"

namespace brisklane::tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using TextureTest = RenderTest;

// Rows start at the bottom, so the first half of the texels is the lower half. The side must be
// even for the border to fall between two rows: 32 gives 512 red texels, rows 0 to 15.
Picture RedBelowBlue(int side) {
    Picture picture(side, side, Texel::From(Blue));
    std::fill_n(picture.texels.begin(), side * side / 2, Texel::From(Red));
    return picture;
}

TEST_F(TextureTest, APictureKeepsItsBottomRowFromTheFileToTheScreenAndBack) {
    WriteContent("Lossless.png", RedBelowBlue(32).EncodePng());
    WriteContent("Lossy.jpg", RedBelowBlue(32).EncodeJpeg(100));
    for (const std::string path : {"Lossless", "Lossy"}) {
        SceneObject& sprite =
            Add(R"({"components": [{"type": "SpriteRenderer", "size": 4, "texture": ")" + path + "\"}]}");
        EXPECT_THAT(SeenAt(0, -1), IsNear(Red));
        EXPECT_THAT(SeenAt(0, 1), IsNear(Blue));
        sprite.DestroyNow();

        const auto texture = Resources::Require<Texture>(path);
        RenderTexture copy(32, 32);
        Blit(*texture, copy);
        EXPECT_THAT(texture->ToPicture().At(5, 2), IsNear(Red));
        // Compared with the loaded texture and not with the source, because JPEG does not keep
        // texels exactly.
        EXPECT_EQ(copy.ToPicture().texels, texture->ToPicture().texels);
    }
}

TEST_F(TextureTest, PicturesDecodedAheadAreSentOneAFrameUnlessForgotten) {
    for (const std::string name : {"First", "Second", "Third"})
        WriteContent(name + ".png", RedBelowBlue(8).EncodePng());
    const auto first = Resources::Require<Texture>("First");
    const auto second = Resources::Require<Texture>("Second");
    const std::array<const Texture*, 2> ahead{first.get(), second.get()};
    Texture::Prefetch(ahead);
    // Without this wait, what the frames below can send would depend on how fast the decoding
    // goes.
    BackgroundWork::WaitForAll();

    // As the display does in each frame that it draws.
    const auto frame = [] {
        FrameLoop::Run(0);
        Texture::SendOnePrefetched();
    };
    frame();
    EXPECT_TRUE(first->IsSent());
    Texture::SendOnePrefetched();
    EXPECT_FALSE(second->IsSent());
    // Nor in a frame that has taken its step ahead otherwise.
    FrameLoop::Run(0);
    // Uses up the one step that the new frame allows, so the prefetched picture has to wait for
    // the next.
    FrameLoop::TakeStepAhead();
    Texture::SendOnePrefetched();
    EXPECT_FALSE(second->IsSent());
    frame();
    EXPECT_TRUE(second->IsSent());

    const auto third = Resources::Require<Texture>("Third");
    const std::array<const Texture*, 1> forgotten{third.get()};
    Texture::Prefetch(forgotten);
    BackgroundWork::WaitForAll();
    Texture::ForgetPrefetched();
    EXPECT_FALSE(third->IsPrefetched());
    frame();
    EXPECT_FALSE(third->IsSent());
}

TEST_F(TextureTest, AFileBesideAPictureSetsItsSampling) {
    WriteContent("Art/Tile.png", RedBelowBlue(2).EncodePng());
    WriteContent("Art/Tile.texture.json", R"({"wrap": "Repeat", "filter": "Nearest"})");
    // A clone, because the required material is shared and would carry the tiling to its other
    // users.
    const auto material = Resources::Require<Material>("Materials/Unlit")->Clone();
    material->SetVector("_Tiling", {1, 2, 0, 0});
    RenderTexture target(1, 8);
    Blit(*Resources::Require<Texture>("Art/Tile"), target, *material);
    // Row 5 of 8 has its centre at v = 0.6875, which the tiling doubles to 1.375. Repeat brings
    // that to 0.375, in the lower, red half, where clamping would read blue. Nearest matters too,
    // as a linear filter would mix in a quarter of blue there.
    EXPECT_THAT(target.ToPicture().At(0, 5), IsNear(Red));
}

TEST_F(TextureTest, AFileBesideAPictureCanKeepOnlyItsFirstChannelsOnTheDevice) {
    WriteContent("Art/Drape.png", Picture(2, 2, Texel{200, 100, 50, 25}).EncodePng());
    WriteContent("Art/Drape.texture.json", R"({"format": "Rg"})");
    const auto drape = Resources::Require<Texture>("Art/Drape");
    EXPECT_EQ(drape->Format(), TextureFormat::Rg);
    for (const bool isPrefetched : {false, true}) {
        if (isPrefetched) {
            // Unloading makes the next Require load the file again, so this pass goes through the
            // prefetch. Nothing waits for the decoding, and the blit has to give the same result
            // whether or not it is done.
            Resources::UnloadAll();
            Texture::Prefetch(std::array{Resources::Require<Texture>("Art/Drape").get()});
        }
        RenderTexture target(2, 2);
        Blit(*Resources::Require<Texture>("Art/Drape"), target);
        // Blue and alpha are not stored; GL reads such channels as 0 and 1, hence 0 and 255.
        EXPECT_EQ(target.ToPicture().At(1, 1), (Texel{200, 100, 0, 255})) << isPrefetched;
    }
}

TEST_F(TextureTest, ABlitTouchesOnlyItsAreaAndKeepsTheMapping) {
    WriteContent("Raise.shader", R"(
        uniform sampler2D _MainTex;
        uniform sampler2D _Unset = black;
        uniform vec2 _Step = vec2(0, 0.2);
        #pragma fragment
        void main() { fragColor = texture(_MainTex, vUv) + texture(_Unset, vUv) + vec4(_Step, 0, 0); })");
    const Material raise(Resources::Require<Shader>("Raise"));
    RenderTexture mask(8, 8);
    EXPECT_EQ(mask.ToPicture().texels, Picture(8, 8).texels);
    Blit(Texture(RedBelowBlue(8)), mask);

    // The area reaches past the right edge, so of its ten columns 6 and 7 are drawn. Rows 3 and 4
    // lie on either side of the border between red and blue, so squeezing the whole picture into
    // the area would show.
    const PixelRect area{6, 3, 10, 2};
    for (int stamp = 0; stamp < 2; ++stamp) {
        // A texture cannot be blitted to itself, so the area is copied out and drawn back from the
        // copy. Two stamps add 0.2 green each: 0.4 x 255 = 102.
        const auto previous = RenderTexture::Temporary(8, 8);
        Blit(mask, *previous, area);
        Blit(*previous, mask, raise, area);
    }

    Picture expected = RedBelowBlue(8);
    for (const int x : {6, 7})
        expected.At(x, 3).g = expected.At(x, 4).g = 102;
    EXPECT_EQ(mask.ToPicture().texels, expected.texels);
    std::array<Texel, 2> column;
    mask.Read({6, 2, 1, 2}, column);
    EXPECT_THAT(column, ElementsAre(expected.At(6, 2), expected.At(6, 3)));
    EXPECT_THROW(mask.Read({0, 0, 2, 2}, column), ArgumentError);
    EXPECT_THROW(Blit(mask, mask), ArgumentError);
}

TEST_F(TextureTest, ATemporaryIsLentToOneUserAtATime) {
    auto first = RenderTexture::Temporary(8, 8);
    // The handle dies at the end of the statement and gives the texture back; the bare pointer
    // merely serves to recognise it.
    const RenderTexture* returned = RenderTexture::Temporary(8, 8).get();
    EXPECT_NE(returned, first.get());
    EXPECT_EQ(RenderTexture::Temporary(8, 8).get(), returned);
    EXPECT_EQ(RenderTexture::Temporary(4, 8)->Width(), 4);
}

TEST_F(TextureTest, AClearedTextureIsZerosAgainWhenItIsLentOnceMore) {
    auto lent = RenderTexture::Cleared(4, 2);
    Blit(Texture(Picture(4, 2, Texel::From(Red))), *lent);
    // Moving the handle out of the variable ends the loan here, with red still in the texture.
    const RenderTexture* returned = std::exchange(lent, {}).get();

    const auto again = RenderTexture::Cleared(4, 2);
    EXPECT_EQ(again.get(), returned);
    EXPECT_EQ(again->ToPicture().texels, Picture(4, 2).texels);
    EXPECT_NE(RenderTexture::Cleared(4, 2).get(), returned);

    // Free ones come and go one a call until there are as many as asked for.
    for (const auto& [count, doesWork] :
         {std::pair{1, true}, {1, false}, {3, true}, {3, true}, {3, false}, {1, true}, {1, true}, {1, false}})
        EXPECT_EQ(RenderTexture::Reserve(8, 8, count), doesWork) << count;
}

TEST_F(TextureTest, ATextureOfZerosIsClearedOnFirstUseWithoutDisturbingTheDrawingThatUsesIt) {
    RenderTexture target(4, 2);
    Blit(Texture(Picture(4, 2, Texel::From(Red))), target);
    // The first use comes while the target is bound and only a part of it may be drawn.
    Blit(Texture(4, 2, TextureFormat::Red), target, *Resources::Require<Material>("Materials/Unlit"),
         PixelRect{1, 0, 2, 1});

    Picture expected(4, 2, Texel::From(Red));
    // A zero in a one-channel texture is drawn as black with alpha 1, so the two texels in the
    // area turn opaque black.
    expected.At(1, 0) = expected.At(2, 0) = Texel{0, 0, 0, 255};
    EXPECT_EQ(target.ToPicture().texels, expected.texels);
}

TEST_F(TextureTest, WritesBeforeAndAfterTheFirstUseBothShow) {
    // A patched texture keeps no copy of its texels, so the later patches, which span the first one, must not
    // overwrite it.
    using Writer = void (*)(Texture&, const PixelRect&, std::vector<std::uint8_t>);
    const std::pair<const char*, Writer> writers[] = {
        {"Write",
         [](Texture& texture, const PixelRect& area, std::vector<std::uint8_t> rows) { texture.Write(area, rows); }},
        {"Patch", [](Texture& texture, const PixelRect& area,
                     std::vector<std::uint8_t> rows) { texture.Patch(area, std::move(rows)); }},
    };
    for (const auto& [name, write] : writers) {
        SCOPED_TRACE(name);
        Texture atlas(5, 3, TextureFormat::Red);
        RenderTexture target(5, 3);
        write(atlas, {1, 1, 3, 1}, {10, 20, 30});
        Blit(atlas, target);
        // These go to opposite corners after the first blit, so one area enclosing both takes in
        // the texels written earlier, which must keep 10, 20 and 30.
        write(atlas, {0, 0, 1, 1}, {40});
        write(atlas, {4, 2, 1, 1}, {50});
        Blit(atlas, target);

        std::vector<int> reds;
        for (const Texel texel : target.ToPicture().texels)
            reds.push_back(texel.r);
        EXPECT_THAT(reds, ElementsAre(40, 0, 0, 0, 0, 0, 10, 20, 30, 0, 0, 0, 0, 0, 50));
        // Column 5 is the first outside a width of 5, and the area after it needs two bytes but
        // gets one.
        EXPECT_THROW(write(atlas, {5, 0, 1, 1}, {0}), ArgumentError);
        EXPECT_THROW(write(atlas, {0, 0, 2, 1}, {0}), ArgumentError);
    }
}

TEST_F(TextureTest, APatchedTextureGivesItsPatchesAsAPictureBeforeAndAfterItIsSent) {
    const Texel green{0, 255, 0, 255};
    const Texel white{255, 255, 255, 255};
    const auto rowsOf = [](std::initializer_list<Texel> texels) {
        std::vector<std::uint8_t> rows;
        for (const Texel texel : texels)
            rows.insert(rows.end(), {texel.r, texel.g, texel.b, texel.a});
        return rows;
    };
    Texture patched(3, 2);
    patched.Patch({1, 0, 2, 1}, rowsOf({green, white}));
    Picture expected(3, 2);
    expected.At(1, 0) = green;
    expected.At(2, 0) = white;
    EXPECT_EQ(patched.ToPicture().texels, expected.texels);

    patched.Patch({0, 1, 1, 1}, rowsOf({white}));
    expected.At(0, 1) = white;
    EXPECT_EQ(patched.ToPicture().texels, expected.texels);
    // Nothing here calls Send, so the texture reached the device on the way to its picture.
    EXPECT_TRUE(patched.IsSent());
    EXPECT_EQ(patched.ToPicture().texels, expected.texels);
}

TEST_F(TextureTest, WritesToTexturesOnTheDeviceAreSentTogetherAndADestroyedOneIsLeftOut) {
    Texture kept(2, 1, TextureFormat::Red);
    kept.Send();
    kept.Write({0, 0, 1, 1}, std::array<std::uint8_t, 1>{7});
    {
        Texture gone(2, 1, TextureFormat::Red);
        gone.Send();
        // This write is still waiting when the scope ends. Destroying the texture has to withdraw
        // it, or SendWritten would reach for an object that is gone.
        gone.Write({1, 0, 1, 1}, std::array<std::uint8_t, 1>{9});
    }
    // A write to a texture already on the device waits for SendWritten, and until then the texture
    // does not count as sent.
    EXPECT_FALSE(kept.IsSent());
    Texture::SendWritten();
    EXPECT_TRUE(kept.IsSent());
}

TEST_F(TextureTest, UndecodablePicturesAreNamed) {
    const std::string png = RedBelowBlue(64).EncodePng();
    for (const std::string& bytes :
         {std::string(), std::string("GIF89a"), png.substr(0, png.size() / 2), std::string("\xff\xd8 junk")}) {
        WriteContent("Bad.png", bytes);
        EXPECT_THAT([] { static_cast<void>(Resources::Load<Texture>("Bad")); },
                    ThrowsMessage<ContentError>(HasSubstr("Bad.png")));
        EXPECT_THAT([&] { Texture::FromFile(ContentFolder() / "Bad.png"); },
                    ThrowsMessage<ContentError>(HasSubstr("Bad.png")));
    }
}

// Decoding needs no display, hence no fixture. A PNG's closing chunk takes 12 bytes and a JPEG's
// end marker 2, so two of the cuts leave the image data whole and must fail all the same.
TEST(PictureTest, OnlyAPictureThatDecodesWholeIsRead) {
    const std::string png = RedBelowBlue(64).EncodePng();
    const std::string jpeg = RedBelowBlue(64).EncodeJpeg(90);
    // What follows a picture's end is not read.
    for (const std::string& whole : {png, png + "more", jpeg, jpeg + "more"})
        EXPECT_EQ(Picture::Decode(whole).texels.size(), 64u * 64u);
    // Cut off before its last rows, or only before its end marker.
    for (const std::string& cut :
         {png.substr(0, png.size() - 12), jpeg.substr(0, jpeg.size() / 2), jpeg.substr(0, jpeg.size() - 2)})
        EXPECT_THROW(static_cast<void>(Picture::Decode(cut)), FormatError) << cut.size() << " bytes";
}

TEST_F(TextureTest, FaultyShaderFilesAreNamedWithTheirLine) {
    for (const std::string line :
         {"#pragma blend Softly", "#pragma glow On", "#include \"Nowhere.glsl\"", "#include \"Bad.shader\"",
          "uniform mat4 _Matrix;", "uniform vec3 _Short = vec3(1, 2);"}) {
        WriteContent("Bad.shader", "// A comment.\n" + line + "\n#pragma fragment\n");
        EXPECT_THAT([] { static_cast<void>(Resources::Load<Shader>("Bad")); },
                    ThrowsMessage<ContentError>(HasSubstr("Bad.shader: line 2")))
            << line;
    }
}

TEST_F(TextureTest, EveryShippedShaderCompilesWithAndWithoutSkinAndTextures) {
    const auto root = Runtime::ShareFolder() / "authored";
    int compiled = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".shader")
            continue;
        const auto shader =
            Resources::Require<Shader>(entry.path().lexically_relative(root).replace_extension().string());
        for (const Shader::Variant variant : std::initializer_list<Shader::Variant>{
                 {false, false, 0}, {false, false, ~0u}, {true, false, 0}, {true, false, ~0u}, {true, true, ~0u}})
            compiled += shader->Program(variant) != nullptr;
    }
    // With five variants a shader, 20 programs take at least four shaders, so an empty folder
    // fails here instead of passing unnoticed.
    EXPECT_GE(compiled, 20);
}

} // namespace
} // namespace brisklane::tests
