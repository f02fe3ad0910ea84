/*
 * Tests how textures are coded to and from PNG bytes, and how materials, shaders and property
 * blocks answer for their values. A picture goes from pixels to bytes and back, and libpng then
 * reads the same bytes on its own, so a mirrored pair of row flips can't hide. Broken input must
 * be refused without touching the texture. The material tests register a shader under a name, find
 * it again and build materials on it; that registry is shared by the process, so the shader has to
 * be registered before it is looked up.
 */
#include <gtest/gtest.h>

#include <png.h>
#include <zlib.h>

#include <cstring>

#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"

using engine::Color32;
using engine::Texture2D;

namespace {
// A PNG header for a picture of the given size with no rows behind it.
std::vector<std::uint8_t> PngOfSize(int width, int height) {
    // Encoding a real 1x1 picture supplies the signature and the chunk layout, so only the size
    // and its checksum have to be patched.
    Texture2D small(1, 1);
    auto png = small.EncodeToPNG();
    // IHDR's width and height follow the signature and the chunk's length and name.
    auto put = [&](size_t at, std::uint32_t v) {
        // PNG integers are stored high byte first: the shifts are 24, 16, 8 and 0, so 100000 is
        // written as 00 01 86 A0.
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    };
    // The signature takes 8 bytes, the length 4 and the name 4, which puts the width at 16 and the
    // height at 20. The checksum must be written last because it covers both; it runs over 17
    // bytes from 12 and so lies at 29. With a stale checksum the file would be refused for damage,
    // not for its size.
    put(16, static_cast<std::uint32_t>(width));
    put(20, static_cast<std::uint32_t>(height));
    // The header's CRC covers its name and data.
    put(29, static_cast<std::uint32_t>(crc32(0, png.data() + 12, 17)));
    return png;
}
}  // namespace

TEST(Texture2DTest, PngRoundTripKeepsSizeAndPixelsWithRowZeroAtTheBottom) {
    Texture2D original(3, 2);
    original.SetPixel32(0, 0, Color32(255, 0, 0, 255));
    original.SetPixel32(2, 1, Color32(0, 0, 255, 128));
    original.SetPixel32(1, 1, Color32(10, 20, 30, 40));
    const auto png = original.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    // The hex escape stops at P, which is no hex digit, so the four bytes compared are 89 50 4E
    // 47.
    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG", 4), 0);

    // Starts at another size, so the load has to resize the texture as well as fill it.
    Texture2D loaded(1, 1);
    ASSERT_TRUE(loaded.LoadImage(png));
    EXPECT_EQ(loaded.width(), 3);
    EXPECT_EQ(loaded.height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const Color32 a = original.GetPixel32(x, y), b = loaded.GetPixel32(x, y);
            EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << x << "," << y;
        }

    // The PNG's first row is the picture's top: the pixel set at row 1.
    png_image image{};
    // libpng checks the version before it reads, so it is set on the zeroed struct first.
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
    // Set between the two read calls: the first fills in the file's own format, and this asks the
    // second to deliver four bytes per pixel.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rows(3 * 2 * 4);
    // A row stride of 0 means tightly packed rows, here 3 * 4 = 12 bytes each.
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rows.data(), 0, nullptr));
    // Byte 4 is the red of the second pixel in the first row, and byte 12 the red of the first
    // pixel in the second row.
    EXPECT_EQ(rows[4], 10);  // (1, top)
    EXPECT_EQ(rows[12], 255);  // (0, bottom)
}

TEST(Texture2DTest, BrokenAndOversizedPicturesLeaveTheTextureAsItWas) {
    Texture2D texture(2, 2);
    texture.SetPixel32(1, 1, Color32(1, 2, 3, 4));
    auto truncated = Texture2D(4, 4).EncodeToPNG();
    // Half a file still has its signature, so the refusal has to come from the later decoding.
    truncated.resize(truncated.size() / 2);
    const std::vector<std::vector<std::uint8_t>> refused = {
        {},
        {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'},
        truncated,
        PngOfSize(Texture2D::kMaxSize + 1, 16),
        PngOfSize(16, 100000),
    };
    for (size_t i = 0; i < refused.size(); ++i) {
        // One texture serves all the cases, so damage done by one refused picture would also show
        // in those after it.
        EXPECT_FALSE(texture.LoadImage(refused[i])) << i;
        EXPECT_EQ(texture.width(), 2);
        EXPECT_EQ(texture.GetPixel32(1, 1).a, 4);
    }
    // The limit itself is allowed: kMaxSize loads, while kMaxSize + 1 was refused above.
    EXPECT_TRUE(texture.LoadImage(Texture2D(Texture2D::kMaxSize, 1).EncodeToPNG()));
}

TEST(MaterialTest, PropertiesAnswerFromTheShaderAndCopiesAreIndependent) {
    // The 2 is the number of passes and the 3000 the render queue, as the checks on SetPass and
    // renderQueue show.
    auto shader = engine::Shader::Register({"Zt/Unlit", true, {"_MainTex", "_Color", "_Cutoff"}, 2, 3000});
    engine::Material material(engine::Shader::Find("Zt/Unlit"));
    EXPECT_EQ(material.shader(), shader);
    EXPECT_TRUE(material.HasProperty("_Color"));
    EXPECT_TRUE(material.HasProperty(engine::Shader::PropertyToID("_Cutoff")));
    EXPECT_FALSE(material.HasProperty("_BumpMap"));
    EXPECT_EQ(engine::Shader::PropertyToID("_Color"), engine::Shader::PropertyToID("_Color"));

    material.SetFloat("_Cutoff", 0.5f);
    material.set_color(engine::Color(1, 0, 0, 1));
    auto texture = std::make_shared<Texture2D>(4, 4);
    material.set_mainTexture(texture);
    material.set_mainTextureOffset({0.25f, 0.5f});
    material.EnableKeyword("FOG_ON");
    // Until a queue is set on the material, the shader's own is the answer; the 2450 set next
    // overrides it.
    EXPECT_EQ(material.renderQueue(), 3000);
    material.set_renderQueue(2450);
    material.SetOverrideTag("RenderType", "Transparent");

    // Copied after everything is set, so values, texture, keyword, queue and tag must all come
    // along. Changes to the copy must then leave the first material alone.
    engine::Material copy(material);
    copy.SetFloat("_Cutoff", 0.9f);
    copy.DisableKeyword("FOG_ON");
    EXPECT_FLOAT_EQ(material.GetFloat("_Cutoff"), 0.5f);
    EXPECT_FLOAT_EQ(copy.GetFloat("_Cutoff"), 0.9f);
    EXPECT_TRUE(material.IsKeywordEnabled("FOG_ON"));
    EXPECT_FALSE(copy.IsKeywordEnabled("FOG_ON"));
    EXPECT_EQ(copy.mainTexture(), texture);
    EXPECT_EQ(copy.mainTextureOffset(), (engine::Vector2{0.25f, 0.5f}));
    EXPECT_EQ(copy.mainTextureScale(), (engine::Vector2{1, 1}));
    EXPECT_EQ(copy.renderQueue(), 2450);
    EXPECT_EQ(copy.GetTag("RenderType", false), "Transparent");
    // The last argument is the answer for a tag that isn't set.
    EXPECT_EQ(copy.GetTag("Queue", false, "Geometry"), "Geometry");
    EXPECT_NE(copy.GetInstanceID(), material.GetInstanceID());
    EXPECT_EQ(material.GetVector("_Color").x, 1.0f);  // a colour reads as a vector

    EXPECT_TRUE(material.SetPass(1));
    // Passes count from 0, so with two of them 1 is the last valid index. A refused pass leaves
    // lastPass as it was.
    EXPECT_FALSE(material.SetPass(2));
    EXPECT_EQ(material.lastPass(), 1);

    engine::MaterialPropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    block.SetFloat("_Cutoff", 0.1f);
    EXPECT_FLOAT_EQ(block.GetFloat("_Cutoff"), 0.1f);
    // A block holds values of its own and doesn't write through to a material.
    EXPECT_FLOAT_EQ(material.GetFloat("_Cutoff"), 0.5f);
}

TEST(MaterialTest, PrunedRegistryMakesAMissingShaderACaseNotACrash) {
    engine::Shader::Register({"Zt/Water", false, {"_WaveScale"}, 1});
    EXPECT_FALSE(engine::Shader::Find("Zt/Water")->isSupported());
    engine::Shader::Remove("Zt/Water");
    auto missing = engine::Shader::Find("Zt/Water");
    EXPECT_EQ(missing, nullptr);
    // A material may be built on a null shader: it then declares no property and has no pass, so
    // even pass 0 is refused.
    engine::Material material(missing);
    EXPECT_FALSE(material.HasProperty("_WaveScale"));
    EXPECT_EQ(material.passCount(), 0);
    EXPECT_FALSE(material.SetPass(0));
    material.SetFloat("_WaveScale", 2.0f);  // kept, as the engine kept values of undeclared properties
    EXPECT_FLOAT_EQ(material.GetFloat("_WaveScale"), 2.0f);

    engine::Shader::EnableKeyword("ZT_SHADOWS");
    engine::Shader::SetGlobalFloat("_ShadowStrength", 0.7f);
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled("ZT_SHADOWS"));
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_ShadowStrength"), 0.7f);
    engine::Shader::DisableKeyword("ZT_SHADOWS");
    EXPECT_FALSE(engine::Shader::IsKeywordEnabled("ZT_SHADOWS"));
}
