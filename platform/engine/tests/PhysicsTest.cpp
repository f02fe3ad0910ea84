/*
 * Checks collision queries and movement against small scenes whose answers can be worked out by
 * hand, then against large random ones. Trigger tests step frames and compare a shared journal of
 * callbacks; controller tests make one move per scene and compare position and flags. The ray cast
 * tests at the end compare indexed answers with a plain loop over the colliders, and pin down when
 * a change becomes visible: at once, or only at the next frame's first cast. Scenes are built from
 * axis-aligned blocks given by centre and full size, so a face lies half a size from the centre.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/CharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Plane.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Random.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Terrain.h"
#include "testing/FrameStepper.h"
#include "testing/ProcessReset.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Shared by all probes, so it records the order of callbacks across objects as well as their
// content. It has to be cleared before each scene.
std::vector<std::string> journal;

class TriggerProbe : public engine::MonoBehaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override { Note("Enter", other); }
    void OnTriggerStay(engine::Collider* other) override { Note("Stay", other); }
    void OnTriggerExit(engine::Collider* other) override { Note("Exit", other); }

private:
    void Note(const char* what, engine::Collider* other) {
        // An entry reads receiver, event, other: "zone:Enter:mover" means the zone was told that
        // the mover came in.
        journal.push_back(gameObject()->name() + ":" + what + ":" + other->gameObject()->name());
    }
};

// Members are initialised in declaration order, so each object must stay declared ahead of the
// collider added to it.
struct Scene {
    GameObject* zone = GameObject::Create("zone");
    engine::BoxCollider* zoneBox = zone->AddComponent<engine::BoxCollider>();
    GameObject* mover = GameObject::Create("mover");
    engine::SphereCollider* moverSphere = mover->AddComponent<engine::SphereCollider>();
    zt::testing::FrameStepper frames;

    Scene() {
        zoneBox->isTrigger = true;
        // The box reaches 1 from the origin and the sphere has radius 0.5, so along x they touch
        // at a distance of 1.5.
        zoneBox->size = Vector3(2, 2, 2);
        moverSphere->radius = 0.5f;
        zone->AddComponent<TriggerProbe>();
        mover->AddComponent<TriggerProbe>();
        // Starts well clear of the zone, so that the first contact comes from a call to At.
        mover->transform()->SetPosition(Vector3(5, 0, 0));
    }
    // Moves first and steps after, so the callbacks of that one frame land in the journal ahead of
    // its "|" mark.
    void At(float x, float z = 0.0f) {
        mover->transform()->SetPosition(Vector3(x, 0, z));
        frames.Step();
        journal.push_back("|");
    }
};

struct TriggerCase {
    const char* what;
    std::function<void(Scene&)> run;
    std::vector<std::string> expected;
};

TEST(PhysicsTest, TriggerEnterStayExit) {
    // Four frames: apart, entering, staying, leaving. In each pair the zone is told before the
    // mover, and the comparison depends on that order.
    const std::vector<std::string> passThrough = {"|",
                                                  "zone:Enter:mover", "mover:Enter:zone", "|",
                                                  "zone:Stay:mover",  "mover:Stay:zone",  "|",
                                                  "zone:Exit:mover",  "mover:Exit:zone",  "|"};
    // Cases that reuse the pass-through journal differ only in how contact is made. Positions 1.5
    // and 1.6 lie on either side of the touching distance: at 1.5 contact begins and holds, at 1.6
    // it is over.
    const std::vector<TriggerCase> cases = {
        {"a trigger box passed through", [](Scene& s) { s.At(5), s.At(0), s.At(1.2f), s.At(5); }, passThrough},
        {"touching the face counts", [](Scene& s) { s.At(5), s.At(1.5f), s.At(1.5f), s.At(1.6f); }, passThrough},
        {"two triggers meet",
         [](Scene& s) {
             // One trigger of the pair is enough for callbacks; with both set, each side still
             // gets a single callback per frame.
             s.moverSphere->isTrigger = true;
             s.At(5), s.At(0), s.At(0), s.At(5);
         },
         passThrough},
        {"two solid colliders send nothing",
         [](Scene& s) {
             s.zoneBox->isTrigger = false;
             s.At(0), s.At(0);
         },
         {"|", "|"}},
        {"the box turns with its object",
         [](Scene& s) {
             // Half the depth is 0.25, so at z = 1.2 the gap to the box is 0.95, far more than the
             // radius of 0.1.
             s.zoneBox->size = Vector3(4, 1, 0.5f);
             s.moverSphere->radius = 0.1f;
             s.At(1.2f, 1.2f);  // beside the box while it lies along x
             // The turn swings the long side onto the diagonal through (1.2, 1.2). That point lies
             // about 1.7 from the centre, inside the half length of 2, so the same position now
             // gives an enter.
             s.zone->transform()->SetRotation(engine::Quaternion::Euler(0, -45, 0));
             s.At(1.2f, 1.2f);
         },
         {"|", "zone:Enter:mover", "mover:Enter:zone", "|"}},
        {"a disabled collider leaves without an exit",
         [](Scene& s) {
             s.At(0);
             // The pair is simply forgotten: neither this frame nor the later one, in which the
             // mover is away, reports an exit.
             s.zoneBox->SetEnabled(false);
             s.At(0), s.At(5);
         },
         {"zone:Enter:mover", "mover:Enter:zone", "|", "|", "|"}},
        {"a destroyed object leaves without an exit",
         [](Scene& s) {
             s.At(0);
             engine::Object::Destroy(s.zone);
             s.At(0);
         },
         {"zone:Enter:mover", "mover:Enter:zone", "|", "|"}},
        {"an inactive object is not there",
         [](Scene& s) {
             s.zone->SetActive(false);
             s.At(0);
             s.zone->SetActive(true);
             s.At(0);
         },
         {"|", "zone:Enter:mover", "mover:Enter:zone", "|"}},
    };
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to run before the scene is built, since the scene's constructor already creates
        // objects and components.
        zt::testing::ResetProcessState();
        journal.clear();
        Scene scene;
        c.run(scene);
        EXPECT_EQ(journal, c.expected);
    }
}

struct GroundCase {
    const char* what;
    std::function<void()> build;  // around a floor of top 0
    // The object's position equals the feet position only because the test sets the controller's
    // centre to one unit above it.
    Vector3 start;                // feet position
    Vector3 motion;
    Vector3 end;
    bool grounded;
    // Expected both as the result of Move and from collisionFlags afterwards.
    int flags;
};

// The position is the centre, not the base: a block of height 1 centred at y = -0.5 has its top at
// 0.
GameObject* Block(const char* name, const Vector3& center, const Vector3& size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(center);
    go->AddComponent<engine::BoxCollider>()->size = size;
    return go;
}

TEST(PhysicsTest, GroundedCharacterController) {
    using F = engine::CollisionFlags;
    // Landing clamps the fall: from y = 1, a motion of -5 ends at 0, and the crate with its top at
    // 1 stops it there. The wall begins at x = 1 and cancels the sideways part of the move
    // entirely, leaving x at 0 while z still advances. The roof's underside is at 3, so a
    // controller 2 high can rise only to y = 1.
    const std::vector<GroundCase> cases = {
        {"falls onto the floor", [] {}, Vector3(0, 1, 0), Vector3(0, -5, 0), Vector3(0, 0, 0), true, F::Below},
        {"stands on the floor", [] {}, Vector3(0, 0, 0), Vector3(0, -0.1f, 0), Vector3(0, 0, 0), true, F::Below},
        {"in the air above it", [] {}, Vector3(0, 3, 0), Vector3(0, -1, 0), Vector3(0, 2, 0), false, F::None},
        {"walks on it", [] {}, Vector3(0, 0, 0), Vector3(1, -0.1f, 2), Vector3(1, 0, 2), true, F::Below},
        {"settles on the highest ground below",
         [] { Block("crate", Vector3(0, 0.5f, 0), Vector3(2, 1, 2)); }, Vector3(0, 2, 0), Vector3(0, -5, 0),
         Vector3(0, 1, 0), true, F::Below},
        {"climbs a step", [] { Block("step", Vector3(2, 0.1f, 0), Vector3(2, 0.2f, 2)); }, Vector3(0, 0, 0),
         Vector3(1.5f, -0.1f, 0), Vector3(1.5f, 0.2f, 0), true, F::Below},
        {"slides along a wall",
         [] { Block("wall", Vector3(2, 1, 0), Vector3(2, 2, 10)); }, Vector3(0, 0, 0), Vector3(1, -0.1f, 1),
         Vector3(0, 0, 1), true, F::Below | F::Sides},
        {"stops under a ceiling", [] { Block("roof", Vector3(0, 3.5f, 0), Vector3(4, 1, 4)); }, Vector3(0, 0, 0),
         Vector3(0, 2, 0), Vector3(0, 1, 0), false, F::Above},
        {"ignores triggers",
         [] { Block("zone", Vector3(0, 0.5f, 0), Vector3(2, 1, 2))->GetComponent<engine::BoxCollider>()->isTrigger = true; },
         Vector3(0, 2, 0), Vector3(0, -5, 0), Vector3(0, 0, 0), true, F::Below},
        {"stands on the terrain",
         [] {
             auto* go = GameObject::Create("terrain");
             // Centres the 100 by 100 field on the origin, under the controller, which lands at
             // -10 + 0.75 * 20 = 5. The ordinary floor is still there at 0, so the higher terrain
             // has to win.
             go->transform()->SetPosition(Vector3(-50, -10, -50));
             auto* terrain = go->AddComponent<engine::Terrain>();
             terrain->terrainData = std::make_shared<engine::TerrainData>();
             terrain->terrainData->size = Vector3(100, 20, 100);
             terrain->terrainData->SetHeights(2, {0.75f, 0.75f, 0.75f, 0.75f});  // top at +5
         },
         Vector3(0, 8, 0), Vector3(0, -5, 0), Vector3(0, 5, 0), true, F::Below},
    };
    for (const GroundCase& c : cases) {
        SCOPED_TRACE(c.what);
        zt::testing::ResetProcessState();
        Block("floor", Vector3(0, -0.5f, 0), Vector3(100, 1, 100));
        // Runs before the controller exists, so each obstacle is in place for its single move.
        c.build();
        auto* hero = GameObject::Create("hero");
        auto* controller = hero->AddComponent<engine::CharacterController>();
        controller->center = Vector3(0, 1, 0);  // feet at the object's position
        hero->transform()->SetPosition(c.start);
        EXPECT_EQ(controller->Move(c.motion), c.flags);
        EXPECT_TRUE(hero->transform()->position() == c.end) << hero->transform()->position().ToString();
        EXPECT_EQ(controller->isGrounded(), c.grounded);
        EXPECT_EQ(controller->collisionFlags(), c.flags);
    }
}

TEST(PhysicsTest, RaycastsAndOverlaps) {
    Block("near", Vector3(0, 0, 5), Vector3(2, 2, 2));
    auto* far = Block("far", Vector3(0, 0, 10), Vector3(2, 2, 2));
    // Off the default layer, so that a mask can pick this box out from behind the nearer one.
    far->SetLayer(8);
    auto* ball = GameObject::Create("ball");
    ball->transform()->SetPosition(Vector3(0, 0, -5));
    ball->AddComponent<engine::SphereCollider>()->radius = 1.0f;
    auto* pole = GameObject::Create("pole");
    pole->transform()->SetPosition(Vector3(5, 0, 0));
    pole->AddComponent<engine::CapsuleCollider>();  // radius 0.5, height 2, upright

    engine::RaycastHit hit;
    // The near box spans z from 4 to 6, so its front face is hit at 4 and the normal points back
    // at the origin.
    ASSERT_TRUE(engine::Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "near");
    EXPECT_FLOAT_EQ(hit.distance, 4.0f);
    EXPECT_TRUE(hit.normal == Vector3(0, 0, -1));
    // The mask holds bits, not a layer number: 1 << 8 selects layer 8 alone, and the ray passes
    // through the near box.
    ASSERT_TRUE(engine::Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit, 100.0f, 1 << 8));
    EXPECT_EQ(hit.transform(), far->transform());
    // The face lies at 4, so a limit of 3.9 falls just short of it.
    EXPECT_FALSE(engine::Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), 3.9f));
    EXPECT_EQ(engine::Physics::RaycastAll(engine::Ray(Vector3(0, 0, 0), Vector3(0, 0, 1)), 100.0f,
                                          engine::Physics::AllLayers).size(), 2u);
    // From inside a collider it is not hit.
    EXPECT_FALSE(engine::Physics::Raycast(Vector3(0, 0, 5), Vector3(0, 0, -1), 3.0f));
    ASSERT_TRUE(engine::Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, -1), hit));
    EXPECT_FLOAT_EQ(hit.distance, 4.0f);  // the sphere
    // The upper cap is centred at y = 0.5. At y = 0.9 the ray passes 0.4 above that, where the
    // half width is sqrt(0.25 - 0.16) = 0.3, so it hits at 5 - 0.3 = 4.7; a box would be hit at
    // 4.5.
    ASSERT_TRUE(engine::Physics::Raycast(Vector3(0, 0.9f, 0), Vector3(1, 0, 0), hit));
    EXPECT_NEAR(hit.distance, 4.7f, 1e-4f);  // the round top, not a box around it
    ASSERT_TRUE(engine::Physics::Raycast(Vector3(5, 5, 0), Vector3(0, -1, 0), hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);

    auto names = [](const std::vector<engine::Collider*>& colliders) {
        std::vector<std::string> out;
        for (auto* c : colliders) out.push_back(c->gameObject()->name());
        return out;
    };
    // The near box's face is 1.5 from this centre, just inside the radius of 1.6, and the ball is
    // far out of reach. The next check mirrors it for the ball.
    EXPECT_EQ(names(engine::Physics::OverlapSphere(Vector3(0, 0, 2.5f), 1.6f)), std::vector<std::string>{"near"});
    EXPECT_EQ(names(engine::Physics::OverlapSphere(Vector3(0, 0, -2.5f), 1.6f)), std::vector<std::string>{"ball"});
    EXPECT_EQ(names(engine::Physics::OverlapSphere(Vector3(0, 0, 10), 1.0f, 1 << 8)), std::vector<std::string>{"far"});
    EXPECT_TRUE(engine::Physics::OverlapSphere(Vector3(0, 0, 0), 0.5f).empty());

    // Triggers answer queries unless told otherwise.
    ball->GetComponent<engine::SphereCollider>()->isTrigger = true;
    EXPECT_TRUE(engine::Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, -1), 10.0f));
    // The argument overrides the global setting for this one query.
    EXPECT_FALSE(engine::Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, -1), hit, 10.0f,
                                          engine::Physics::DefaultRaycastLayers, engine::QueryTriggerInteraction::Ignore));
    // Changes the default for queries that pass no trigger argument, so the same cast that hit
    // above now misses.
    engine::Physics::SetQueriesHitTriggers(false);
    EXPECT_FALSE(engine::Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, -1), 10.0f));
}

TEST(PhysicsTest, ColliderBoundsFollowTheTransform) {
    auto* go = Block("box", Vector3(1, 2, 3), Vector3(2, 4, 6));
    // Scale multiplies the collider's own size: 2 * 2 gives a width of 4 along x.
    go->transform()->SetLocalScale(Vector3(2, 1, 1));
    EXPECT_TRUE(go->GetComponent<engine::BoxCollider>()->bounds() == engine::Bounds(Vector3(1, 2, 3), Vector3(4, 4, 6)));
    // A quarter turn swaps the x and z extents, so (4, 4, 6) becomes (6, 4, 4). Bounds stay
    // aligned to the world axes.
    go->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(go->GetComponent<engine::BoxCollider>()->bounds() == engine::Bounds(Vector3(1, 2, 3), Vector3(6, 4, 4)));
    auto mesh = std::make_shared<engine::Mesh>();
    // The two points are opposite corners, so the local bounds have centre (0.5, 1, 1.5) and size
    // (1, 2, 3); the object's position then adds 10 to x.
    mesh->SetVertices({Vector3(0, 0, 0), Vector3(1, 2, 3)});
    auto* meshed = GameObject::Create("meshed");
    meshed->transform()->SetPosition(Vector3(10, 0, 0));
    meshed->AddComponent<engine::MeshCollider>()->sharedMesh = mesh;
    EXPECT_TRUE(meshed->GetComponent<engine::MeshCollider>()->bounds() ==
                engine::Bounds(Vector3(10.5f, 1, 1.5f), Vector3(1, 2, 3)));
    meshed->AddComponent<engine::Rigidbody>()->MovePosition(Vector3(0, 0, 0));
    EXPECT_EQ(meshed->GetComponent<engine::MeshCollider>()->attachedRigidbody(),
              meshed->GetComponent<engine::Rigidbody>());
}

TEST(PhysicsTest, PlaneRaycastAndTerrainHeight) {
    // Faces up and passes through y = 2, so a ray starting at y = 5 is 3 above it.
    const engine::Plane ground(Vector3(0, 1, 0), Vector3(0, 2, 0));
    float enter = 0.0f;
    EXPECT_TRUE(ground.Raycast(engine::Ray(Vector3(0, 5, 0), Vector3(0, -1, 0)), enter));
    EXPECT_FLOAT_EQ(enter, 3.0f);
    // A miss still writes the distance: negative when the plane lies behind the ray, 0 when the
    // ray runs parallel to it.
    EXPECT_FALSE(ground.Raycast(engine::Ray(Vector3(0, 5, 0), Vector3(0, 1, 0)), enter));
    EXPECT_FLOAT_EQ(enter, -3.0f);
    EXPECT_FALSE(ground.Raycast(engine::Ray(Vector3(0, 5, 0), Vector3(1, 0, 0)), enter));
    EXPECT_FLOAT_EQ(enter, 0.0f);

    EXPECT_EQ(engine::Terrain::activeTerrain(), nullptr);
    auto* go = GameObject::Create("terrain");
    go->transform()->SetPosition(Vector3(100, 7, 100));
    auto* terrain = go->AddComponent<engine::Terrain>();
    terrain->terrainData = std::make_shared<engine::TerrainData>();
    terrain->terrainData->size = Vector3(10, 10, 10);
    // A resolution of 3 needs 3 * 3 = 9 samples, so a single one is refused.
    EXPECT_FALSE(terrain->terrainData->SetHeights(3, {0.0f}));
    // Rows run along z: height 0 at the near edge, 1 (10 units) at the far one.
    ASSERT_TRUE(terrain->terrainData->SetHeights(2, {0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(engine::Terrain::activeTerrain(), terrain);
    // A quarter of the way up the ramp gives 0.25 * 10 = 2.5. The result is relative to the
    // terrain, without its base height of 7.
    EXPECT_FLOAT_EQ(terrain->SampleHeight(Vector3(105, 0, 102.5f)), 2.5f);
    EXPECT_FLOAT_EQ(terrain->SampleHeight(Vector3(0, 0, 500)), 10.0f);  // beside it: the nearest edge
    // Disabling the component is enough to give up the active place; the object itself stays.
    terrain->SetEnabled(false);
    EXPECT_EQ(engine::Terrain::activeTerrain(), nullptr);
}

TEST(PhysicsTest, RaysMeetAHeightFieldFromAboveOnly) {
    // A ramp: height 0 at z = 100 up to 10 at z = 110, on a base 7 high.
    auto* go = GameObject::Create("field");
    go->transform()->SetPosition(Vector3(100, 7, 100));
    auto* field = go->AddComponent<engine::TerrainCollider>();
    field->terrainData = std::make_shared<engine::TerrainData>();
    field->terrainData->size = Vector3(10, 10, 10);
    ASSERT_TRUE(field->terrainData->SetHeights(2, {0.0f, 0.0f, 1.0f, 1.0f}));
    // The surface rises one unit in y for each unit in z, so its unit normal leans back towards
    // the near edge.
    const Vector3 slope = Vector3(0, 1, -1).normalized();
    // The surface is at y = 7 + (z - 100). Straight down at z = 102.5 it is at 9.5, so 50 - 9.5 =
    // 40.5. The slanting ray is at y = 20 - t and z = 90 + t, meets the surface at t = 11.5, and
    // each t covers sqrt(2) units of distance.
    struct Case {
        const char* what;
        Vector3 origin, direction;
        bool hit;
        float distance;
    } cases[] = {
        {"straight down", Vector3(105, 50, 102.5f), Vector3(0, -1, 0), true, 40.5f},
        {"slanting in over the near edge", Vector3(105, 20, 90), Vector3(0, -1, 1), true, 11.5f * std::sqrt(2.0f)},
        {"beside the field", Vector3(120, 50, 105), Vector3(0, -1, 0), false, 0},
        {"up from below", Vector3(105, 0, 105), Vector3(0, 1, 0), false, 0},
        {"down from under the surface", Vector3(105, 10, 108), Vector3(0, -1, 0), false, 0},
    };
    for (const Case& c : cases) {
        engine::RaycastHit hit;
        ASSERT_EQ(engine::Physics::Raycast(c.origin, c.direction, hit), c.hit) << c.what;
        // Without a hit there is no collider, distance or normal to compare.
        if (!c.hit) continue;
        EXPECT_EQ(hit.collider, field) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.what;
        EXPECT_NEAR(Vector3::Dot(hit.normal, slope), 1.0f, 1e-4f) << c.what;
    }
    // A surface, not a volume: nothing inside its box overlaps it or blocks a walker.
    EXPECT_TRUE(engine::Physics::OverlapSphere(Vector3(105, 8, 105), 1.0f).empty());
    auto* walker = GameObject::Create("walker");
    // Also inside the box, yet above the ramp, which rises only from 8 to 10 along this walk.
    walker->transform()->SetPosition(Vector3(105, 15, 101));
    auto* controller = walker->AddComponent<engine::CharacterController>();
    controller->Move(Vector3(0, 0, 2));
    EXPECT_NEAR(walker->transform()->position().z, 103.0f, 1e-4f);
}

// Every live collider's own shape, the way ray casts were answered before
// they had an index: the reference the indexed answers must match.
std::vector<std::string> BruteForceHits(const engine::Ray& ray, float maxDistance) {
    std::vector<std::string> names;
    // The shapes are asked directly, so the direction is brought to unit length here; otherwise
    // the result could not be compared with maxDistance in world units.
    const Vector3 direction = ray.direction.normalized();
    for (engine::Collider* collider : engine::Collider::Instances()) {
        // Layer 2 is left out because casts with the default mask do not meet it.
        if (!collider->IsLive() || collider->gameObject()->layer() == 2) continue;
        float distance = 0.0f;
        Vector3 normal;
        if (collider->IntersectRay(ray.origin, direction, distance, normal) && distance <= maxDistance)
            names.push_back(collider->gameObject()->name());
    }
    // Names come in the order of Instances(), not by distance. Callers compare whole lists, so
    // RaycastAll has to report in that same order.
    return names;
}

std::vector<std::string> Names(const std::vector<engine::RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const auto& hit : hits) names.push_back(hit.collider->gameObject()->name());
    return names;
}

TEST(PhysicsTest, IndexedRayCastsAnswerAsTestingEveryCollider) {
    zt::testing::FrameStepper frames;
    // A fixed seed makes a failing ray repeatable. Adding or dropping a draw shifts every later
    // value, and with it the level and the rays.
    engine::Random::InitState(7);
    // A scattered level of boxes (some turned and scaled, some under a
    // parent), a few spheres and capsules, a wide ground and an endless wall.
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetPosition(Vector3(30, 0, 30));
    parent->transform()->SetRotation(engine::Quaternion::Euler(0, 30, 0));
    for (int i = 0; i < 300; ++i) {
        const Vector3 at(engine::Random::Range(-60.0f, 60.0f), engine::Random::Range(-2.0f, 4.0f),
                         engine::Random::Range(-60.0f, 60.0f));
        GameObject* go = Block(("box" + std::to_string(i)).c_str(), at,
                               Vector3(engine::Random::Range(0.5f, 4.0f), engine::Random::Range(0.5f, 4.0f),
                                       engine::Random::Range(0.5f, 4.0f)));
        // The two steps overlap: boxes 0, 35, 70 and so on are both turned and put under the
        // turned parent, which gives them a combined rotation.
        if (i % 5 == 0) go->transform()->SetRotation(engine::Quaternion::Euler(0, engine::Random::Range(0.0f, 90.0f), 0));
        if (i % 7 == 0) go->transform()->SetParent(parent->transform());
    }
    for (int i = 0; i < 20; ++i) {
        auto* go = GameObject::Create(("round" + std::to_string(i)).c_str());
        go->transform()->SetPosition(Vector3(engine::Random::Range(-60.0f, 60.0f), 1, engine::Random::Range(-60.0f, 60.0f)));
        if (i % 2) go->AddComponent<engine::SphereCollider>()->radius = 1.5f;
        else go->AddComponent<engine::CapsuleCollider>();
    }
    Block("ground", Vector3(0, -5, 0), Vector3(400, 1, 400));
    // Has no finite extent along x, so the index must cope with a collider whose bounds cannot be
    // enclosed.
    Block("endless", Vector3(0, 0, 90), Vector3(std::numeric_limits<float>::infinity(), 10, 1));
    frames.Step();  // the level is placed in the index from its second frame

    // Hand-picked rays along the axes, diagonally and from outside the level, with and without a
    // limit, ahead of the 200 random ones.
    std::vector<std::pair<engine::Ray, float>> rays{
        {engine::Ray(Vector3(0, 50, 0), Vector3(0, -1, 0)), engine::Physics::Infinity},
        {engine::Ray(Vector3(-100, 1, 3), Vector3(1, 0, 0)), engine::Physics::Infinity},
        {engine::Ray(Vector3(200, 1, 200), Vector3(-1, 0, -1)), engine::Physics::Infinity},
        {engine::Ray(Vector3(10, 1, -80), Vector3(0, 0, 1)), 150.0f},
        {engine::Ray(Vector3(5, 1, 5), Vector3(0.3f, 0.1f, -0.7f)), 12.0f},
    };
    for (int i = 0; i < 200; ++i)
        rays.emplace_back(engine::Ray(Vector3(engine::Random::Range(-80.0f, 80.0f), engine::Random::Range(-3.0f, 6.0f),
                                              engine::Random::Range(-80.0f, 80.0f)),
                                      Vector3(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-0.3f, 0.3f),
                                              engine::Random::Range(-1.0f, 1.0f))),
                          engine::Random::Range(1.0f, 80.0f));
    // Counts rays that meet something. Two empty lists agree trivially, so the comparison would
    // prove little if most rays missed.
    int hitRays = 0;
    for (const auto& [ray, distance] : rays) {
        const std::vector<std::string> expected = BruteForceHits(ray, distance);
        hitRays += !expected.empty();
        EXPECT_EQ(Names(engine::Physics::RaycastAll(ray, distance)), expected)
            << ray.origin.x << "," << ray.origin.y << "," << ray.origin.z << " towards " << ray.direction.x << ","
            << ray.direction.y << "," << ray.direction.z;
    }
    EXPECT_GT(hitRays, 50) << "the rays meet the level";
}

TEST(PhysicsTest, IndexedRayCastsFollowChangesFromFrameToFrame) {
    zt::testing::FrameStepper frames;
    auto* wall = Block("wall", Vector3(0, 0, 5), Vector3(4, 4, 1));
    // Gives the index other colliders to hold. Their nearest faces are at z = 19.5, beyond the
    // 10-unit casts used here.
    for (int i = 0; i < 50; ++i) Block("filler", Vector3(float(i % 10) * 6 - 30, 0, float(i / 10) * 6 + 20), Vector3(1, 1, 1));
    const engine::Ray ahead(Vector3(0, 0, 0), Vector3(0, 0, 1));
    const engine::Ray aside(Vector3(10, 0, 0), Vector3(0, 0, 1));
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(ahead, hit, 10.0f)) << "seen in the frame it was made";
    wall->transform()->SetPosition(Vector3(10, 0, 5));
    EXPECT_TRUE(engine::Physics::Raycast(aside, 10.0f)) << "and moved at will in that frame";

    frames.Step();
    // The first cast of this frame fixes the wall at x = 10 for the rest of the frame.
    EXPECT_TRUE(engine::Physics::Raycast(aside, 10.0f));
    wall->transform()->SetPosition(Vector3(0, 0, 5));
    EXPECT_TRUE(engine::Physics::Raycast(aside, 10.0f)) << "a later frame sees it where its first ray cast did";
    // Brings the index up to date within the frame, so the move just made becomes visible without
    // a step.
    engine::Physics::SyncTransforms();
    EXPECT_FALSE(engine::Physics::Raycast(aside, 10.0f));
    EXPECT_TRUE(engine::Physics::Raycast(ahead, 10.0f));

    frames.Step();
    // Changed before the frame's first cast, so it is picked up by it: the front face moves to 5 -
    // 4.5 = 0.5.
    wall->GetComponent<engine::BoxCollider>()->size = Vector3(4, 4, 9);
    ASSERT_TRUE(engine::Physics::Raycast(ahead, hit, 10.0f)) << "a changed size counts at the next frame";
    EXPECT_FLOAT_EQ(hit.distance, 0.5f);

    // Switching a collider off, leaving a layer or destroying it counts at once.
    frames.Step();
    wall->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(engine::Physics::Raycast(ahead, 10.0f));
    wall->GetComponent<engine::BoxCollider>()->SetEnabled(true);
    wall->SetLayer(2);
    EXPECT_FALSE(engine::Physics::Raycast(ahead, 10.0f));
    // Back on a layer that casts meet, so that only the destruction can explain the next miss.
    wall->SetLayer(0);
    engine::Object::DestroyImmediate(wall);
    EXPECT_FALSE(engine::Physics::Raycast(ahead, 10.0f));
    frames.Step();
    EXPECT_FALSE(engine::Physics::Raycast(ahead, 10.0f));
    // A newcomer, even in a frame whose colliders are already indexed.
    Block("late", Vector3(0, 0, 7), Vector3(2, 2, 2));
    ASSERT_TRUE(engine::Physics::Raycast(ahead, hit, 10.0f));
    EXPECT_EQ(hit.collider->gameObject()->name(), "late");

    // Made in an earlier frame than the first ray cast that meets it: found
    // where it stood at that frame's first ray cast, like every older one.
    auto* crate = Block("crate", Vector3(20, 0, 5), Vector3(2, 2, 2));
    frames.Step();
    const engine::Ray atCrate(Vector3(20, 0, 0), Vector3(0, 0, 1));
    EXPECT_TRUE(engine::Physics::Raycast(atCrate, 10.0f));
    crate->transform()->SetPosition(Vector3(30, 0, 5));
    EXPECT_TRUE(engine::Physics::Raycast(atCrate, 10.0f)) << "moved after the frame's first ray cast";
    frames.Step();
    EXPECT_FALSE(engine::Physics::Raycast(atCrate, 10.0f));
}

// A cast for layers no collider is on meets nothing and leaves the index as
// it is; a collider reaching those layers in any way is met at once.
TEST(PhysicsTest, CastsForEmptyLayersSeeColliderArriveOnThem) {
    zt::testing::FrameStepper frames;
    // A mask with the bit for layer 9, whereas SetLayer takes the plain number 9.
    constexpr int Ground = 1 << 9;
    auto* wall = Block("wall", Vector3(0, 0, 5), Vector3(4, 4, 1));
    const engine::Ray ahead(Vector3(0, 0, 0), Vector3(0, 0, 1));
    const engine::Ray down(Vector3(20, 10, 0), Vector3(0, -1, 0));
    frames.Step();
    // Nothing is on the layer yet, so this must not count as the frame's first cast. If it did,
    // the wall would be fixed at z = 5 and the next cast would give 4.5 instead of 5.5.
    EXPECT_FALSE(engine::Physics::Raycast(ahead, 10.0f, Ground));
    wall->transform()->SetPosition(Vector3(0, 0, 6));
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(ahead, hit, 10.0f)) << "the frame's first cast that can meet something";
    EXPECT_FLOAT_EQ(hit.distance, 5.5f);

    wall->SetLayer(9);
    ASSERT_TRUE(engine::Physics::Raycast(ahead, hit, 10.0f, Ground)) << "moved onto the layer";
    EXPECT_EQ(hit.collider->gameObject(), wall);
    wall->SetLayer(0);
    EXPECT_FALSE(engine::Physics::Raycast(ahead, 10.0f, Ground));

    frames.Step();
    GameObject* floor = Block("floor", Vector3(20, 0, 0), Vector3(4, 1, 4));
    // Block creates the object on its initial layer, so it arrives on layer 9 only through this
    // call.
    floor->SetLayer(9);
    ASSERT_TRUE(engine::Physics::Raycast(down, hit, 20.0f, Ground)) << "made on it";
    EXPECT_FLOAT_EQ(hit.distance, 9.5f);
    frames.Step();
    EXPECT_TRUE(engine::Physics::Raycast(down, 20.0f, Ground));
    engine::Object::DestroyImmediate(floor);
    EXPECT_FALSE(engine::Physics::Raycast(down, 20.0f, Ground));

    // A copy keeps its original's layer.
    GameObject* original = Block("slab", Vector3(40, 0, 0), Vector3(4, 1, 4));
    original->SetLayer(9);
    frames.Step();
    // This cast does have a collider on its layer, so the frame's places are settled before the
    // copy is made.
    EXPECT_FALSE(engine::Physics::Raycast(down, 20.0f, Ground));
    GameObject* copy = engine::Instantiate(original);
    copy->transform()->SetPosition(Vector3(20, 0, 0));
    EXPECT_EQ(copy->layer(), 9);
    ASSERT_TRUE(engine::Physics::Raycast(down, hit, 20.0f, Ground));
    EXPECT_EQ(hit.collider->gameObject(), copy);
}

// Colliders that move every frame, a tenth at a time, some far beyond the
// level and back, some growing, some destroyed and new ones made: after each
// frame's first ray cast every ray answers as testing every collider, and
// the nearest hit is the first of RaycastAll's nearest.
TEST(PhysicsTest, IndexedRayCastsFindMoversWhereTheyStand) {
    zt::testing::FrameStepper frames;
    engine::Random::InitState(11);
    std::vector<GameObject*> boxes;
    // A grid of 20 by 20 boxes, 5 apart and 3 wide, so there are gaps for rays to pass through.
    for (int i = 0; i < 400; ++i)
        boxes.push_back(Block(("box" + std::to_string(i)).c_str(),
                              Vector3(float(i % 20) * 5.0f, engine::Random::Range(-1.0f, 1.0f), float(i / 20) * 5.0f),
                              Vector3(3, 2, 3)));
    // A floor far wider than the rest, tested on every ray.
    Block("floor", Vector3(50, -3, 50), Vector3(400, 1, 400));
    // Two of the same place: the nearest hit is the one made first.
    Block("tie", Vector3(50, 0, 110), Vector3(3, 2, 3));
    Block("tie too", Vector3(50, 0, 110), Vector3(3, 2, 3));
    frames.Step();
    int made = 0;
    for (int frame = 1; frame <= 24; ++frame) {
        // Moves the boxes whose index ends in the same digit as the frame number, about 40 of the
        // 400.
        for (size_t i = static_cast<size_t>(frame % 10); i < boxes.size(); i += 10) {
            if (!boxes[i]) continue;
            engine::Transform* t = boxes[i]->transform();
            // These indices end in 3, so their turn comes at frames 3, 13 and 23: 60 out, 60 back,
            // and 60 out again.
            if (i % 70 == 3) {
                t->SetPosition(t->position() + Vector3(frame % 20 < 10 ? 60.0f : -60.0f, 0, 0));
            } else if (i % 70 == 13) {
                // Reached at frames 3, 13 and 23, where frame % 5 is 3, so the side becomes 61,
                // over twenty times the original 3.
                const float side = float(frame % 5) * 20.0f + 1.0f;
                boxes[i]->GetComponent<engine::BoxCollider>()->size = Vector3(side, 2, side);
            } else {
                t->SetPosition(t->position() + Vector3(engine::Random::Range(-4.0f, 4.0f), 0, engine::Random::Range(-4.0f, 4.0f)));
            }
        }
        if (frame % 6 == 0) {
            engine::Object::DestroyImmediate(boxes[static_cast<size_t>(frame) * 7]);
            // Cleared so that the loop above skips it in later frames. The slots used are 42, 84,
            // 126 and 168.
            boxes[static_cast<size_t>(frame) * 7] = nullptr;
            Block(("new" + std::to_string(made++)).c_str(), Vector3(float(frame) * 3.0f, 0, 40), Vector3(2, 2, 2));
        }
        // Steps after the changes, so the first cast below takes up the places that the plain loop
        // reads directly.
        frames.Step();
        for (int k = 0; k < 60; ++k) {
            const bool down = k % 2 == 0;
            // The first ray goes straight down onto the two coinciding boxes, 19 below it, which
            // makes sure the tie is tried each frame.
            const engine::Ray ray = k == 0 ? engine::Ray(Vector3(50, 20, 110), Vector3(0, -1, 0))
                                    : engine::Ray(Vector3(engine::Random::Range(-20.0f, 120.0f), down ? 20.0f : 0.0f,
                                                          engine::Random::Range(-20.0f, 120.0f)),
                                                  down ? Vector3(0, -1, 0)
                                                       : Vector3(engine::Random::Range(-1.0f, 1.0f), 0,
                                                                 engine::Random::Range(-1.0f, 1.0f)));
            // The floor's top is 22.5 below the downward rays, so 40 reaches it.
            const float distance = down ? 40.0f : engine::Random::Range(5.0f, 150.0f);
            const std::vector<std::string> expected = BruteForceHits(ray, distance);
            const std::vector<engine::RaycastHit> all = engine::Physics::RaycastAll(ray, distance);
            ASSERT_EQ(Names(all), expected) << "frame " << frame << " ray " << k;
            engine::RaycastHit hit;
            ASSERT_EQ(engine::Physics::Raycast(ray, hit, distance), !all.empty());
            if (all.empty()) continue;
            // Returns the first of equal minima, which is what makes the earlier of two tied
            // colliders the expected one.
            const auto nearest = std::min_element(all.begin(), all.end(), [](const auto& a, const auto& b) {
                return a.distance < b.distance;
            });
            EXPECT_EQ(hit.collider, nearest->collider) << "frame " << frame << " ray " << k;
            // Compared exactly, without a tolerance: both queries must arrive at the same float
            // for the same collider.
            EXPECT_EQ(hit.distance, nearest->distance);
            EXPECT_TRUE(hit.point == nearest->point && hit.normal == nearest->normal);
        }
    }
}

}  // namespace
