/*
 * Checks that blend modes and fades change a model's look in a known way and can be undone. The
 * tests attach child renderers to a model, add the control, let one frame pass so that Start runs,
 * and compare snapshots of the material before, during and after. Blend modes write to the shared
 * material and are rolled back on disabling or by mode 0. Fading goes through property blocks on
 * the renderers, so other objects using the same material keep their look.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/render/RendererControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "testing/FrameStepper.h"

namespace zt {
namespace {

using engine::GameObject;
using engine::MaterialPtr;
using RC = RendererControl;

// Builds a material on a new shader. Without factors the shader declares none of the three blend
// properties, and the control is expected to leave them unwritten. A non-zero ownQueueOffset both
// declares and sets that property; 0 leaves it out.
MaterialPtr Blendable(bool withFactors, int ownQueueOffset = 0) {
    engine::ShaderDescription description;
    description.name = withFactors ? "test/blendable" : "test/plain";
    if (withFactors) description.properties = {RC::SrcBlendName, RC::DstBlendName, RC::ZWriteName};
    if (ownQueueOffset != 0) description.properties.push_back(RC::QueueOffsetName);
    auto material = std::make_shared<engine::Material>(std::make_shared<engine::Shader>(description));
    if (ownQueueOffset != 0) material->SetInt(RC::QueueOffsetName, ownQueueOffset);
    return material;
}

// What a blend mode touches, as one comparable snapshot.
struct Snapshot {
    std::string tag;
    int src, dst, zWrite;
    bool test, blend, premultiply;
    int queue;
    // Tells a factor that was never written from one written as 0, since GetInt gives 0 either
    // way.
    bool hasSrc;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// The values are matched to Snapshot's members by position, so the two orders must change
// together.
Snapshot Of(const engine::Material& m) {
    return {m.GetTag(RC::RenderTypeTag, false, ""),
            m.GetInt(RC::SrcBlendName),
            m.GetInt(RC::DstBlendName),
            m.GetInt(RC::ZWriteName),
            m.IsKeywordEnabled(RC::AlphaTestKeyword),
            m.IsKeywordEnabled(RC::AlphaBlendKeyword),
            m.IsKeywordEnabled(RC::AlphaPremultiplyKeyword),
            m.renderQueue(),
            m.properties().Has(engine::Shader::PropertyToID(RC::SrcBlendName))};
}

class RendererControlTest : public ::testing::Test {
protected:
    // Hangs the renderer on a child object, so the control has to look below its own object to
    // find it. Call this before Control(), which already runs the first frame.
    engine::Renderer* Part(GameObject* parent, const char* name, std::vector<MaterialPtr> materials) {
        auto* object = GameObject::Create(name);
        object->transform()->SetParent(parent->transform());
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterials(std::move(materials));
        return renderer;
    }
    RC* Control(GameObject* model, int mode, int offset = 0) {
        auto* control = model->AddComponent<RC>();
        // Mode and offset are set before the step, because that first frame applies them.
        control->blendMode = mode;
        control->queueOffset = offset;
        frames.Step();
        return control;
    }
    testing::FrameStepper frames;
};

// queueOffset is set on the control and ownOffset is stored in the material; the rows show which
// one counts.
struct ModeRow {
    int mode;
    int queueOffset;
    int ownOffset;
    Snapshot expected;
};

TEST_F(RendererControlTest, EachBlendModeSetsItsTableRowAndDisablingRestores) {
    // The queue is a base plus one offset. Mode 2 gives 2450 + 5 = 2455. Mode 3 with no offset on
    // the control takes the material's, 3000 + 25 = 3025; with 7 on the control that replaces it,
    // 3000 + 7 = 3007 and not 3032.
    const std::vector<ModeRow> rows = {
        {1, 0, 0, {"", 1, 0, 1, false, false, false, 2000, true}},
        {2, 5, 0, {RC::CutoutTag, 1, 0, 1, true, false, false, 2455, true}},
        {3, 0, 25, {RC::TransparentTag, 5, 10, 1, false, true, false, 3025, true}},
        {3, 7, 25, {RC::TransparentTag, 5, 10, 1, false, true, false, 3007, true}},
        {4, 0, 0, {RC::TransparentTag, 1, 10, 1, false, false, true, 3000, true}},
    };
    for (const ModeRow& row : rows) {
        auto* model = GameObject::Create("model");
        MaterialPtr material = Blendable(true, row.ownOffset);
        // The starting source factor 3 and queue 2100 occur in none of the rows, so the restore
        // has real work to do. The alpha-test keyword starts on, so modes 1, 3 and 4 pass only if
        // they switch it off.
        material->SetOverrideTag(RC::RenderTypeTag, "Opaque");
        material->SetInt(RC::SrcBlendName, 3);
        material->EnableKeyword(RC::AlphaTestKeyword);
        material->set_renderQueue(2100);
        const Snapshot before = Of(*material);
        Part(model, "body", {material});
        RC* control = Control(model, row.mode, row.queueOffset);
        EXPECT_EQ(Of(*material), row.expected) << "mode " << row.mode << " offset " << row.queueOffset;
        control->SetEnabled(false);
        EXPECT_EQ(Of(*material), before) << "restored from mode " << row.mode;
    }
}

TEST_F(RendererControlTest, AMaterialWithoutFactorsChangesOnlyItsTagKeywordsAndQueue) {
    auto* model = GameObject::Create("model");
    MaterialPtr material = Blendable(false);
    Part(model, "body", {material});
    RC* control = Control(model, 3);
    EXPECT_EQ(Of(*material), (Snapshot{RC::TransparentTag, 0, 0, 0, false, true, false, 3000, false}));
    // Mode 0 has no settings of its own. It rolls mode 3 back and empties savedModes, so no stale
    // state is left to restore later.
    control->changeBlendMode(0);
    EXPECT_EQ(Of(*material), (Snapshot{"", 0, 0, 0, false, false, false, 2000, false})) << "mode 0 only restores";
    EXPECT_EQ(control->blendMode, 0);
    EXPECT_TRUE(control->savedModes.empty());
}

TEST_F(RendererControlTest, AMaterialUsedTwiceComesBackToItsFirstState) {
    auto* model = GameObject::Create("model");
    MaterialPtr shared = Blendable(true);
    shared->SetInt(RC::SrcBlendName, 5);
    shared->SetInt(RC::DstBlendName, 10);
    shared->set_renderQueue(2200);
    // The same material is reached three times. Saving its state again on a later visit would
    // record mode 4's source factor 1 and queue 3000 in place of 5 and 2200, and the final restore
    // would bring back the wrong values.
    Part(model, "body", {shared, shared});
    Part(model, "cape", {shared});
    const Snapshot before = Of(*shared);
    RC* control = Control(model, 4);
    // Going straight from one mode to another must still keep the state from before mode 4 for the
    // restore on disabling.
    control->changeBlendMode(2);
    EXPECT_EQ(Of(*shared).tag, RC::CutoutTag);
    control->SetEnabled(false);
    EXPECT_EQ(Of(*shared), before);
}

TEST_F(RendererControlTest, FadingGoesThroughPropertyBlocksAndNeverTheSharedMaterial) {
    MaterialPtr shared = Blendable(true);
    auto* first = GameObject::Create("first");
    auto* second = GameObject::Create("second");
    engine::Renderer* a = Part(first, "body", {shared});
    engine::Renderer* b = Part(second, "body", {shared});
    RC* fading = Control(first, 0);
    Control(second, 0);

    fading->changeTransparent(0.3f);
    engine::MaterialPropertyBlock block;
    a->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat(RC::TransparencyName), 0.3f);
    // The block is reused, so reading from the second renderer has to replace its contents;
    // otherwise it would still hold 0.3.
    b->GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty()) << "the other object does not fade";
    // A value written here would fade both objects, since they share this material.
    EXPECT_FALSE(shared->properties().Has(engine::Shader::PropertyToID(RC::TransparencyName)));

    fading->SetEnabled(false);
    a->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat(RC::TransparencyName), 1.0f) << "disabling fades back in";
    EXPECT_FLOAT_EQ(fading->transparent, 1.0f);
}

TEST_F(RendererControlTest, NothingHappensBeforeStart) {
    auto* model = GameObject::Create("model");
    MaterialPtr material = Blendable(true);
    Part(model, "body", {material});
    const Snapshot before = Of(*material);
    // Added directly and not through Control(), which would run a frame and with it Start. Both
    // calls are dropped: blendMode stays 0, so the request for mode 3 is not kept there for later.
    auto* control = model->AddComponent<RC>();
    control->changeBlendMode(3);
    control->changeTransparent(0.5f);
    EXPECT_EQ(Of(*material), before);
    EXPECT_EQ(control->blendMode, 0);
}

}  // namespace
}  // namespace zt
