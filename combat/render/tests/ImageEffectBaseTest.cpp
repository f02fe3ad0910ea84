/*
 * Runs one set of tests against two separate image-effect base classes, so a change of behaviour
 * in just one of them fails here. The typed fixture puts the effect on a new object, and the tests
 * call its checks directly while switching device capabilities through static SystemInfo fields. A
 * refusal can show in the returned value, in enabled() and in effectSupported, and the tests tell
 * apart which of these change. The drawing tests read vertices, passes and the active target from
 * the render log and the global render state.
 */
#include <gtest/gtest.h>

#include "combat/render/PostEffectsBase.h"
#include "combat/render/PostEffects_Base.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderLog.h"
#include "platform/engine/RenderSettings.h"
#include "testing/LogRecorder.h"

namespace zt {
namespace {

using engine::GameObject;
using engine::RenderTextureFormat;
using engine::SystemInfo;

// Registers a shader whose support and pass count the test picks; an unsupported one plays a
// shader that the device cannot run.
engine::ShaderPtr Shader(const char* name, bool supported = true, int passes = 1) {
    engine::ShaderDescription description;
    description.name = name;
    description.supported = supported;
    description.passCount = passes;
    description.properties = {"_MainTex"};
    return engine::Shader::Register(description);
}

template <class Effect>
class ImageEffectBaseTest : public ::testing::Test {
protected:
    Effect* effect = GameObject::Create("effect camera")->AddComponent<Effect>();
};

// Both bases must behave the same; neither derives from the other.
using Bases = ::testing::Types<PostEffectsBase, PostEffects_Base>;
// Builds the tests below once for each base. Inside them fixture members need this->, because the
// fixture is a base class that depends on the type parameter.
TYPED_TEST_SUITE(ImageEffectBaseTest, Bases);

TYPED_TEST(ImageEffectBaseTest, AMaterialAlreadyOnTheShaderComesBackAndOthersAreMadeOrRefused) {
    auto shader = Shader("test/effect");
    auto first = this->effect->CheckShaderAndCreateMaterial(shader, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->hideFlags, engine::HideFlags::DontSave);
    EXPECT_EQ(this->effect->CheckShaderAndCreateMaterial(shader, first), first) << "reused, nothing made";

    // A material on another shader is not switched over: a different one comes back on the wanted
    // shader, and the effect stays on.
    auto onOther = std::make_shared<engine::Material>(Shader("test/other"));
    auto remade = this->effect->CheckShaderAndCreateMaterial(shader, onOther);
    EXPECT_NE(remade, onOther);
    EXPECT_EQ(remade->shader(), shader);
    EXPECT_TRUE(this->effect->enabled());

    // Recording starts just before the refusal, so the count covers the error logged by this call.
    testing::LogRecorder log;
    EXPECT_EQ(this->effect->CheckShaderAndCreateMaterial(Shader("test/unsupported", false), first), nullptr);
    EXPECT_FALSE(this->effect->enabled());
    EXPECT_FALSE(this->effect->effectSupported);
    EXPECT_EQ(log.Count(engine::LogType::Error, "test/unsupported"), 1);
}

TYPED_TEST(ImageEffectBaseTest, AMissingShaderSwitchesTheEffectOffSilently) {
    testing::LogRecorder log;
    // Unlike an unsupported shader, which logs an error and clears both flags, a null shader logs
    // nothing and leaves effectSupported alone.
    EXPECT_EQ(this->effect->CheckShaderAndCreateMaterial(nullptr, nullptr), nullptr);
    EXPECT_FALSE(this->effect->enabled());
    EXPECT_TRUE(this->effect->effectSupported) << "only switched off";
    EXPECT_TRUE(log.lines.empty());
}

TYPED_TEST(ImageEffectBaseTest, SupportChecksFollowTheDevice) {
    // The template keyword is required because the effect's type depends on the type parameter.
    // The camera goes on the effect's own object, where the depth request is expected to reach it.
    auto* camera = this->effect->gameObject()->template AddComponent<engine::Camera>();
    EXPECT_TRUE(this->effect->CheckSupport(true));
    EXPECT_EQ(camera->depthTextureMode & 1, 1) << "depth asked of the camera";

    // Without half-float textures a check that does not ask for HDR still passes and just clears
    // hdrTexturesSupported. Asking for HDR through the second argument turns the same lack into a
    // refusal.
    SystemInfo::unsupportedRenderTextureFormats = {RenderTextureFormat::ARGBHalf};
    EXPECT_TRUE(this->effect->CheckSupport(true, false));
    EXPECT_FALSE(this->effect->hdrTexturesSupported);
    EXPECT_FALSE(this->effect->CheckSupport(true, true)) << "no half-float textures";
    EXPECT_FALSE(this->effect->enabled());
    EXPECT_FALSE(this->effect->effectSupported);

    // The refusal switched the effect off, so it is turned on again for the next case. A missing
    // depth format matters only when the first argument asks for depth, and a check can pass again
    // after an earlier one failed.
    this->effect->SetEnabled(true);
    SystemInfo::unsupportedRenderTextureFormats = {RenderTextureFormat::Depth};
    EXPECT_TRUE(this->effect->CheckSupport(false));
    EXPECT_FALSE(this->effect->CheckSupport(true));

    // Turned on again so that the last enabled() result comes from this check and not from the
    // previous refusal.
    this->effect->SetEnabled(true);
    SystemInfo::unsupportedRenderTextureFormats.clear();
    SystemInfo::supportsImageEffects = false;
    EXPECT_FALSE(this->effect->CheckSupport());
    EXPECT_FALSE(this->effect->enabled());
}

TYPED_TEST(ImageEffectBaseTest, ComputeShadersCountFromShaderLevelFifty) {
    SystemInfo::supportsComputeShaders = true;
    SystemInfo::graphicsShaderLevel = 45;
    // The check is repeated after each change of level. Compute shaders are available both times,
    // so the level decides: 45 is too low and 50 is enough.
    this->effect->CheckSupport();
    EXPECT_FALSE(this->effect->Dx11Support());
    SystemInfo::graphicsShaderLevel = 50;
    this->effect->CheckSupport();
    EXPECT_TRUE(this->effect->Dx11Support());
}

TYPED_TEST(ImageEffectBaseTest, CheckShaderAnswersFalseEvenForASupportedShader) {
    // The answer is the same for both shaders, so enabled() is what tells them apart.
    EXPECT_FALSE(this->effect->CheckShader(Shader("test/fine")));
    EXPECT_TRUE(this->effect->enabled());
    EXPECT_FALSE(this->effect->CheckShader(Shader("test/broken", false)));
    EXPECT_FALSE(this->effect->enabled());
}

TYPED_TEST(ImageEffectBaseTest, DrawBorderDrawsFourOneTexelStripsPerPass) {
    engine::RenderTexture dest(200, 100, 0);
    engine::Material material(Shader("test/two-pass", true, 2));
    // Cleared because the entries are read by index below and must begin with this call's draws.
    engine::RenderLog::Clear();
    this->effect->DrawBorder(&dest, &material);

    std::vector<int> quads;
    for (const auto& entry : engine::RenderLog::entries()) {
        ASSERT_EQ(entry.kind, engine::RenderLogEntry::Kind::Draw);
        EXPECT_EQ(entry.mode, engine::GL::QUADS);
        // Four vertices make one quad, so 16 vertices in a draw count as 4.
        quads.push_back(static_cast<int>(entry.vertices.size()) / 4);
    }
    EXPECT_EQ(quads, (std::vector<int>{4, 4})) << "eight quads over two passes";
    EXPECT_EQ(engine::RenderLog::entries()[0].pass, 0);
    EXPECT_EQ(engine::RenderLog::entries()[1].pass, 1);
    const auto& v = engine::RenderLog::entries()[0].vertices;
    // Left strip one texel wide, right strip ending at 1, top strip one texel high.
    EXPECT_FLOAT_EQ(v[1].position.x, 1.0f / 200.0f);
    // Quad n starts at vertex 4n. The right strip opens at 1 - 1/200 = 0.995, and vertex 12 begins
    // the fourth quad at 1 - 1/100 = 0.99.
    EXPECT_FLOAT_EQ(v[4].position.x, 1.0f - 1.0f / 200.0f);
    EXPECT_FLOAT_EQ(v[12].position.y, 1.0f - 1.0f / 100.0f);
    EXPECT_FLOAT_EQ(v[0].position.z, 0.1f);
    // Vertices 0 and 2 are opposite corners, so U runs from 0 to 1 while V runs from 1 down to 0.
    EXPECT_EQ(v[0].uv, engine::Vector2(0.0f, 1.0f));
    EXPECT_EQ(v[2].uv, engine::Vector2(1.0f, 0.0f));
    EXPECT_EQ(engine::RenderTexture::active(), &dest);
    // A depth of 0 shows that the matrices pushed for drawing were popped again.
    EXPECT_EQ(engine::GL::matrixDepth(), 0);
}

TYPED_TEST(ImageEffectBaseTest, BlitRectAndUVDrawsIntoTheActiveTargetNotItsDestination) {
    engine::RenderTexture source(64, 64, 0), active(32, 32, 0), dest(16, 16, 0);
    engine::Material material(Shader("test/quad"));
    // A third texture is made active so that it can be told from both the source and the
    // destination.
    engine::RenderTexture::SetActive(&active);
    this->effect->BlitRectAndUV(&source, &dest, &material, 0, engine::Rect(0.25f, 0.25f, 0.5f, 0.5f),
                                engine::Rect(0.0f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(engine::RenderTexture::active(), &active);
    const auto& v = engine::RenderLog::entries().back().vertices;
    ASSERT_EQ(v.size(), 4u);
    // Vertex 2 is the far corner: 0.25 + 0.5 = 0.75 in position, and 0 + 0.5 = 0.5 by 0.5 + 0.5 =
    // 1 in UV.
    EXPECT_EQ(v[2].position, engine::Vector3(0.75f, 0.75f, 0.1f));
    EXPECT_EQ(v[2].uv, engine::Vector2(0.5f, 1.0f));

    // BlitRect, in contrast, makes its destination the active target and maps the whole texture,
    // so the second vertex gets U = 1 and V = 0.
    this->effect->BlitRect(&source, &dest, &material, 0, engine::Rect(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(engine::RenderTexture::active(), &dest);
    EXPECT_EQ(material.mainTexture().get(), &source);
    EXPECT_EQ(engine::RenderLog::entries().back().vertices[1].uv, engine::Vector2(1.0f, 0.0f));
}

}  // namespace
}  // namespace zt
