/*
 * Checks that combat render components can be built and filled from data: found by class name,
 * added to an object and given field values through the script registry. A table pairs a
 * serialized value with a predicate that reads the typed member back, so a setter that reports
 * success but writes elsewhere is still caught. The fixture registers the combat scripts before
 * each test, and the lookups by name depend on that. A second test copies a camera object and
 * reads the bloom settings from the copy.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "combat/CombatScripts.h"
#include "combat/render/BloomOptimized.h"
#include "combat/render/BloomSetting.h"
#include "combat/render/CameraComboEffect.h"
#include "combat/render/CameraRender.h"
#include "combat/render/CameraRenderProperty.h"
#include "combat/render/CharacterLight.h"
#include "combat/render/CharacterRendererInfo.h"
#include "combat/render/Clight.h"
#include "combat/render/ColorCorrectionLut.h"
#include "combat/render/Flashscale.h"
#include "combat/render/RendererControl.h"
#include "combat/render/ShaderTimer.h"
#include "combat/render/WaterRefl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {
namespace {

using engine::Component;
using engine::ScriptRegistry;
using engine::SerializedValue;

class RenderScriptsTest : public ::testing::Test {
protected:
    void SetUp() override { ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterCombatScripts); }
};

// Scene, camera and model data name these classes and set their fields.
TEST_F(RenderScriptsTest, DataMakesEachComponentAndSetsItsFields) {
    // These objects come before the table because its references and lambdas point at them. The
    // predicates compare pointers, so an equal but different object would not pass.
    auto* lamp = engine::GameObject::Create("lamp")->AddComponent<engine::Light>();
    auto* eye = engine::GameObject::Create("eye")->AddComponent<engine::Camera>();
    auto* skin = engine::GameObject::Create("skin")->AddComponent<engine::MeshRenderer>();
    auto shader = CameraComboEffect::ComboShader();
    // One component type, one field to set on it, the serialized value and the check that it
    // arrived. A null field means that creating the component is the whole test for that row; took
    // is then not called and may be empty.
    struct Row {
        const char* type;
        const char* field;
        SerializedValue value;
        // Takes the base class and casts down without a check, so a predicate must name the same
        // class as its row's type.
        std::function<bool(Component&)> took;
    };
    // Enum fields are set from a plain integer, so reordering the Resolution values would change
    // what 1 means. The float rows use 0.5 and 2.0, which a float holds exactly, so comparing with
    // == is sound.
    const std::vector<Row> rows = {
        {"BloomOptimized", "resolution", SerializedValue::Int(1),
         [](Component& c) { return static_cast<BloomOptimized&>(c).resolution == BloomOptimized::Resolution::Half; }},
        {"BloomSetting", "blendPreviousFrame", SerializedValue::Bool(false),
         [](Component& c) { return !static_cast<BloomSetting&>(c).blendPreviousFrame; }},
        {"ColorCorrectionLut", "contribution", SerializedValue::Float(0.5),
         [](Component& c) { return static_cast<ColorCorrectionLut&>(c).contribution == 0.5f; }},
        {"Flashscale", "flashCount", SerializedValue::Int(3),
         [](Component& c) { return static_cast<Flashscale&>(c).flashCount == 3; }},
        {"ShaderTimer", "Speed", SerializedValue::Float(2.0),
         [](Component& c) { return static_cast<ShaderTimer&>(c).Speed == 2.0f; }},
        {"CameraComboEffect", "effectShader", SerializedValue::AssetRef(shader),
         [&](Component& c) { return static_cast<CameraComboEffect&>(c).effectShader == shader; }},
        {"RendererControl", "queueOffset", SerializedValue::Int(7),
         [](Component& c) { return static_cast<RendererControl&>(c).queueOffset == 7; }},
        {"WaterRefl", "mirrorTextureSize", SerializedValue::Int(128),
         [](Component& c) { return static_cast<WaterRefl&>(c).mirrorTextureSize == 128; }},
        {"Clight", "sceneLight", SerializedValue::ObjectRef(lamp),
         [&](Component& c) { return static_cast<Clight&>(c).sceneLight.get() == lamp; }},
        {"ConeRain", nullptr, {}, nullptr},
        {"CameraRender", "renderCamera", SerializedValue::ObjectRef(eye),
         [&](Component& c) { return static_cast<CameraRender&>(c).renderCamera.get() == eye; }},
        {"CameraRenderProperty", "fullCameraRot", SerializedValue::Vector({0.0f, 0.6f, 0.0f, 0.8f}, 4),
         [](Component& c) {
             // Different values in y and w show that the components keep their order: with 0.6 and
             // 0.8 swapped the comparison would fail.
             return static_cast<CameraRenderProperty&>(c).fullCameraRot == engine::Quaternion(0.0f, 0.6f, 0.0f, 0.8f);
         }},
        {"CharacterLight", "ShowType", SerializedValue::Int(2),
         [](Component& c) { return static_cast<CharacterLight&>(c).ShowType() == 2; }},
        {"CharacterRendererInfo", "m_RendererArray", SerializedValue::List({SerializedValue::ObjectRef(skin)}),
         [&](Component& c) {
             const auto& renderers = static_cast<CharacterRendererInfo&>(c).m_RendererArray;
             // The size is tested first, so element 0 is not read from an empty list.
             return renderers.size() == 1 && renderers[0].get() == skin;
         }},
    };
    for (const Row& row : rows) {
        const engine::ScriptType* type = ScriptRegistry::FindType(row.type);
        // Asserted because the next line dereferences it. A failure here ends the test and leaves
        // later rows untried, whereas the EXPECT checks on the set value let the loop go on.
        ASSERT_NE(type, nullptr) << row.type;
        Component* component = ScriptRegistry::AddComponent(engine::GameObject::Create(row.type), *type);
        ASSERT_NE(component, nullptr) << row.type;
        // Has to come before the field lookup and the predicate: the ConeRain row has a null name
        // and an empty function, and calling an empty std::function throws.
        if (!row.field) continue;
        const engine::FieldInfo* field = ScriptRegistry::FindField(*type, row.field);
        ASSERT_NE(field, nullptr) << row.type << "." << row.field;
        EXPECT_TRUE(field->set(*component, row.value)) << row.type << "." << row.field;
        EXPECT_TRUE(row.took(*component)) << row.type << "." << row.field;
    }

    // The two image-effect bases stay unrelated.
    const auto* flash = engine::GameObject::Create("flash")->AddComponent<Flashscale>();
    // Both names have to be registered, as the results of FindType are dereferenced at once. The
    // second check would fail if PostEffects_Base were ever made to derive from PostEffectsBase.
    EXPECT_TRUE(ScriptRegistry::IsA(*flash, *ScriptRegistry::FindType("PostEffects_Base")));
    EXPECT_FALSE(ScriptRegistry::IsA(*flash, *ScriptRegistry::FindType("PostEffectsBase")));
}

// A cloned camera keeps what was set on its bloom, as the scene's copy would.
TEST_F(RenderScriptsTest, AClonedCameraKeepsItsBloomValues) {
    auto* camera = engine::GameObject::Create("scene camera");
    auto* bloom = camera->AddComponent<BloomOptimized>();
    bloom->threshold = 0.6f;
    bloom->resolution = BloomOptimized::Resolution::Full;
    // The copy is made after both fields are set, and from here on only the copy is read.
    // GetComponent gives null if the bloom was not copied along, hence the assertion before its
    // fields are used.
    const auto* copy = engine::Instantiate(camera)->GetComponent<BloomOptimized>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->threshold, 0.6f);
    EXPECT_EQ(copy->resolution, BloomOptimized::Resolution::Full);
}

}  // namespace
}  // namespace zt
