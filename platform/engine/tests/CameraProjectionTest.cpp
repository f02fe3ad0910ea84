/*
 * Checks the camera's conversions between world, viewport and screen space against values worked
 * out by hand, then checks the rays cast from screen points. Screen points are in pixels with the
 * origin at the bottom left, and their z is the depth in front of the camera, which the way back
 * to world space needs. Each test builds its own cameras and compares component by component
 * within a tolerance.
 */
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"

using engine::Camera;
using engine::Vector3;

namespace {
Camera* MakeCamera(const Vector3& position, const engine::Quaternion& rotation = engine::Quaternion::identity()) {
    auto* go = engine::GameObject::Create("Camera");
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(rotation);
    return go->AddComponent<Camera>();
}

// The default tolerance leaves room for table values rounded to two decimals, such as 504.90 for
// 375 + 2 / 5.7735 x 375 = 504.904.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-2f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
}  // namespace

TEST(CameraProjectionTest, WorldAndScreenPointsRoundTripWithRealNumbers) {
    // The pixel values in the table hold only for this screen size, so a different one stops the
    // test at once.
    ASSERT_EQ(engine::Screen::width(), 1334);
    ASSERT_EQ(engine::Screen::height(), 750);
    struct Case {
        const char* name;
        bool orthographic;
        engine::Rect rect;
        Vector3 cameraAt;
        Vector3 world;
        Vector3 screen;
    };
    // Perspective: 60 degrees vertical, aspect 1334/750; half height at 10 m is 10 tan 30 = 5.7735.
    const Case cases[] = {
        {"centre", false, {0, 0, 1, 1}, {0, 0, 0}, {0, 0, 10}, {667, 375, 10}},
        {"off centre", false, {0, 0, 1, 1}, {0, 0, 0}, {1, 2, 10}, {731.95f, 504.90f, 10}},
        {"top edge", false, {0, 0, 1, 1}, {0, 0, 0}, {0, 5.7735f, 10}, {667, 750, 10}},
        {"right half viewport", false, {0.5f, 0, 0.5f, 1}, {0, 0, 0}, {1, 2, 10}, {1000.5f + 1 / (5.7735f * (667.0f / 750.0f) * 2) * 667, 504.90f, 10}},
        // Orthographic: half height 5, half width 5 * 1334/750 = 8.8933.
        {"orthographic", true, {0, 0, 1, 1}, {0, 0, -10}, {2, 3, 0}, {667 + 2 / 8.8933f * 667, 600, 10}},
        {"orthographic bottom quarter", true, {0, 0, 1, 0.25f}, {0, 0, -10}, {0, -5, 0}, {667, 0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera* camera = MakeCamera(c.cameraAt);
        camera->orthographic = c.orthographic;
        camera->rect = c.rect;
        // In the right half viewport the centre is at 667 + 333.5 = 1000.5. The point 1 m to the
        // side lands 64.95 pixels from it, as on the full screen, because the height sets the
        // scale.
        const Vector3 screen = camera->WorldToScreenPoint(c.world);
        ExpectNear(screen, c.screen);
        // Feeds back the computed point rather than the rounded table value, so the round trip
        // adds no rounding of its own.
        ExpectNear(camera->ScreenToWorldPoint(screen), c.world);
        const Vector3 viewport = camera->WorldToViewportPoint(c.world);
        ExpectNear(camera->ViewportToScreenPoint(viewport), screen);
        ExpectNear(camera->ViewportToWorldPoint(viewport), c.world);
    }
}

TEST(CameraProjectionTest, TurnedCameraLooksAlongItsForwardAxis) {
    // A yaw of 90 degrees turns forward from +Z to +X, so x = 15 lies 10 m ahead of the camera at
    // x = 5, and the origin lies 5 m behind it.
    Camera* camera = MakeCamera({5, 0, 0}, engine::Quaternion::Euler(0, 90, 0));
    ExpectNear(camera->WorldToScreenPoint({15, 0, 0}), {667, 375, 10});
    // Behind the camera the depth is negative.
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, 0}).z, 0.0f);
}

TEST(CameraProjectionTest, ScreenPointRayGoesThroughThePointShownThere) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera* camera = MakeCamera({1, 2, -3}, engine::Quaternion::Euler(10, 20, 0));
        camera->orthographic = orthographic;
        const Vector3 target(4, 3, 12);
        const Vector3 screen = camera->WorldToScreenPoint(target);
        const engine::Ray ray = camera->ScreenPointToRay(screen);
        // The ray starts on the near plane and hits the target at its depth.
        EXPECT_NEAR(camera->WorldToScreenPoint(ray.origin).z, camera->nearClipPlane, 1e-3f);
        // With a direction of unit length, the dot product is the distance along the ray to the
        // point nearest the target; that point equals the target only if the ray passes through
        // it.
        const float along = Vector3::Dot(target - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), target, 2e-2f);
        // Orthographic rays are parallel to the view axis, while perspective rays fan out and have
        // no such fixed direction.
        if (orthographic) ExpectNear(ray.direction, camera->transform()->forward(), 1e-4f);
    }
}
