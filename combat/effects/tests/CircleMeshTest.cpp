/*
 * Checks the flat circle that DynamicMesh draws from a pooled description. Creating a circle takes
 * a CCircleMeshParam from the factory, or a new one if the pool is empty, and fills its material.
 * When the circle expires or is cleared, its object goes and the description returns to the pool,
 * material included. The tests hold circles by engine::Ref, which turns false once the object is
 * destroyed, and read the shared pool directly, so frames must be stepped before either shows a
 * change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "combat/effects/CCircleMeshParam.h"
#include "combat/effects/CustomMeshParamFactory.h"
#include "combat/effects/DynamicMesh.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "shell/ZtGame.h"
#include "testing/FrameStepper.h"

namespace zt {
namespace {

using engine::Vector3;

class CircleMeshTest : public ::testing::Test {
protected:
    engine::Ref<DynamicMesh> Circle(float radius, float shape, float lifeTime, engine::Color c = {1, 0, 0, 0.5f}) {
        auto* mesh = engine::GameObject::Create("Warning")->AddComponent<DynamicMesh>();
        mesh->CreateCircleMeshByParam(c.r, c.g, c.b, c.a, radius, shape, lifeTime);
        return mesh;
    }
    // Null if the mesh holds a description of another class.
    static CCircleMeshParam* ParamOf(const engine::Ref<DynamicMesh>& mesh) {
        return dynamic_cast<CCircleMeshParam*>(mesh->meshParam.get());
    }
    static const std::vector<std::unique_ptr<CCustomMeshParam>>& Pool() {
        return CustomMeshParamFactory::instance()->get_pool();
    }
    testing::FrameStepper frames;
};

TEST_F(CircleMeshTest, ACircleIsAnUpFacingSquareOfFourVerticesWithItsShaderValues) {
    struct Case {
        // A shape of 0 or below is replaced by 0.3 on its way to the shader, while 0.6 passes
        // unchanged.
        float radius, shape, sentShape;
    } cases[] = {{2.0f, 0.6f, 0.6f}, {1.5f, 0.0f, 0.3f}, {4.0f, -1.0f, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        engine::Ref<DynamicMesh> circle = Circle(c.radius, c.shape, 5.0f, engine::Color(0, 1, 0, 0.7f));
        ASSERT_TRUE(circle->mesh);
        const float r = c.radius;
        // The radius is half the side, so radius 2 gives a square 4 wide. The vertices hold no
        // circle; radius and shape go to the shader.
        EXPECT_EQ(circle->mesh->vertices(), (std::vector<Vector3>{{-r, 0, r}, {r, 0, r}, {r, 0, -r}, {-r, 0, -r}}));
        const std::vector<int>& indices = circle->mesh->triangles();
        ASSERT_EQ(indices.size(), 6u);
        for (size_t t = 0; t < 6; t += 3) {
            const auto& v = circle->mesh->vertices();
            // The cross product of two edges shows the winding: a positive y means the front side
            // is seen from above.
            const Vector3 normal = Vector3::Cross(v[indices[t + 1]] - v[indices[t]], v[indices[t + 2]] - v[indices[t]]);
            EXPECT_GT(normal.y, 0.0f) << "triangle " << t / 3 << " faces up";
        }
        EXPECT_TRUE(circle->mesh->uv.empty());
        EXPECT_TRUE(circle->mesh->normals.empty());
        EXPECT_EQ(circle->GetComponent<engine::MeshFilter>()->sharedMesh(), circle->mesh);
        engine::MeshRenderer* renderer = circle->meshRenderer.get();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->shadowCastingMode, engine::ShadowCastingMode::Off);
        EXPECT_FALSE(renderer->receiveShadows);
        const engine::MaterialPtr material = renderer->sharedMaterial();
        // Renderer and description share one material, so a value set through the description is
        // what gets drawn.
        ASSERT_EQ(material, ParamOf(circle)->material);
        EXPECT_EQ(material->shader()->name(), CCircleMeshParam::ShaderName);
        EXPECT_EQ(material->GetColor(CCircleMeshParam::ColorProperty), engine::Color(0, 1, 0, 0.7f));
        EXPECT_FLOAT_EQ(material->GetFloat(CCircleMeshParam::RadiusProperty), r);
        EXPECT_FLOAT_EQ(material->GetFloat(CCircleMeshParam::AlphaProperty), 0.7f);
        EXPECT_FLOAT_EQ(material->GetFloat(CCircleMeshParam::ShapeProperty), c.sentShape);
        float halfWidth = 0, halfHeight = 0;
        ParamOf(circle)->GetHalfSize(halfWidth, halfHeight);
        EXPECT_EQ(std::make_pair(halfWidth, halfHeight), std::make_pair(r, r));
        // A colour change has to reach both the material and the stored colour, or the two would
        // disagree.
        circle->ChangeColor(engine::Color(0, 0, 1, 1));
        EXPECT_EQ(material->GetColor(CCircleMeshParam::ColorProperty), engine::Color(0, 0, 1, 1));
        EXPECT_EQ(ParamOf(circle)->color, engine::Color(0, 0, 1, 1));
    }
}

TEST_F(CircleMeshTest, ACircleGoesWhenItsLifetimeIsOverOrItIsClearedAndItsDescriptionReturnsToThePool) {
    // Moves the clock off its start, so that an expiry of now plus 3 s can be told from a bare 3
    // s.
    frames.Step(0.25f);
    engine::Ref<DynamicMesh> circle = Circle(2.0f, 0.5f, 3.0f);
    // A raw pointer, kept to recognise the description later, when the pool owns it.
    CCustomMeshParam* param = circle->meshParam.get();
    EXPECT_FLOAT_EQ(circle->expireTime, engine::Time::time() + 3.0f);
    frames.Run(2.75f, 0.25f);
    ASSERT_TRUE(circle) << "2.75 s in";
    EXPECT_TRUE(Pool().empty());
    // The clock reaches the full 3 s with this step, and the next one leaves a frame for the
    // object to go.
    frames.Step(0.25f);
    frames.Step(0.25f);
    EXPECT_FALSE(circle) << "3 s in";
    ASSERT_EQ(Pool().size(), 1u);
    EXPECT_EQ(Pool().front().get(), param);

    engine::Ref<DynamicMesh> cleared = Circle(1.0f, 0.5f, 60.0f);
    EXPECT_EQ(cleared->meshParam.get(), param) << "taken from the pool";
    EXPECT_TRUE(Pool().empty());
    // With a lifetime of 60 s, nothing but this call can end the circle within the next two
    // frames.
    cleared->Clear();
    frames.Step();
    frames.Step();
    EXPECT_FALSE(cleared) << "cleared: gone at its next update";
    EXPECT_EQ(Pool().size(), 1u);

    // While the game shuts down nothing goes back.
    ZtGame::set_running(false);
    // Takes the last description out of the pool and, with lifetime 0, ends at once. The pool
    // staying empty shows that it was not given back.
    engine::Ref<DynamicMesh> late = Circle(1.0f, 0.5f, 0.0f);
    frames.Step();
    frames.Step();
    // The flag is static, so it is set back here before it can affect other tests.
    ZtGame::set_running(true);
    EXPECT_FALSE(late);
    EXPECT_TRUE(Pool().empty());
}

TEST_F(CircleMeshTest, CirclesAliveTogetherTakeTheirOwnDescriptionsAndLaterOnesReuseThemWithTheirMaterials) {
    engine::Ref<DynamicMesh> first = Circle(1.0f, 0.5f, 1.0f);
    engine::Ref<DynamicMesh> second = Circle(2.0f, 0.5f, 1.0f);
    ASSERT_NE(first->meshParam.get(), second->meshParam.get());
    ASSERT_NE(ParamOf(first)->material, ParamOf(second)->material);
    // The pooled descriptions keep these materials alive, so the addresses can still be compared
    // after both circles have gone.
    const std::vector<engine::Material*> materials{ParamOf(first)->material.get(), ParamOf(second)->material.get()};
    frames.Run(1.5f, 0.25f);
    ASSERT_FALSE(first);
    ASSERT_FALSE(second);
    ASSERT_EQ(Pool().size(), 2u);

    engine::Ref<DynamicMesh> third = Circle(3.0f, 0.5f, 1.0f);
    engine::Ref<DynamicMesh> fourth = Circle(4.0f, 0.5f, 1.0f);
    // The pool may hand the two out in either order, so both orders are accepted.
    std::vector<engine::Material*> reused{ParamOf(third)->material.get(), ParamOf(fourth)->material.get()};
    EXPECT_TRUE((reused == materials || reused == std::vector<engine::Material*>{materials[1], materials[0]}))
        << "no new material";
    EXPECT_EQ(third->meshRenderer->sharedMaterial().get(), reused[0]);
    // The material carried radius 1 or 2 before, so 3 proves it was filled again on reuse.
    EXPECT_FLOAT_EQ(reused[0]->GetFloat(CCircleMeshParam::RadiusProperty), 3.0f) << "the values are the new circle's";

    EXPECT_EQ(CustomMeshParamFactory::instance()->Get(2), nullptr) << "circles are the only kind";
    // The third and fourth circles hold both descriptions, so an empty pool afterwards shows that
    // null was not stored.
    CustomMeshParamFactory::instance()->Release(nullptr);
    EXPECT_TRUE(Pool().empty());
}

}  // namespace
}  // namespace zt
