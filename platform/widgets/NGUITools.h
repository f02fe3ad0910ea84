#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"

namespace zt {

// The widget kit's helpers; one-shot sounds are recorded, not heard.
class NGUITools {
public:
    struct PlayedSound {
        std::string clip;
        float volume = 1.0f;
        float pitch = 1.0f;
    };
    // Plays a clip once; nothing without a clip.
    static void PlaySound(const engine::AudioClipPtr& clip, float volume = 1.0f, float pitch = 1.0f);
    static const std::vector<PlayedSound>& playedSounds();

    // A new child object on the parent's layer, at the parent's origin.
    static engine::GameObject* AddChild(engine::GameObject* parent, std::string name = "GameObject");
    // A copy of the prefab under the parent.
    static engine::GameObject* AddChild(engine::GameObject* parent, const engine::GameObject* prefab);
    static void SetActive(engine::GameObject* go, bool state);
    static bool GetActive(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static void SetLayer(engine::GameObject* go, int layer);
    template <class T>
    static T* FindInParents(const engine::GameObject* go) {
        return go ? go->GetComponentInParent<T>() : nullptr;
    }
    static void DestroyChildren(engine::Transform* t);
    // The object's box collider, added when missing and fitted to its widget when it has one.
    static engine::BoxCollider* AddWidgetCollider(engine::GameObject* go);

    // The camera drawing a layer: an event camera first, then the main
    // camera, then any enabled one; null when none draws it.
    static engine::Camera* FindCameraForLayer(int layer);
    // The view's corners (bottom-left, top-left, top-right, bottom-right)
    // and side midpoints (left, top, right, bottom) at a distance in front of
    // the camera, in world space or relativeTo's. Without a distance, halfway
    // between the clip planes.
    static std::array<engine::Vector3, 4> GetWorldCorners(const engine::Camera* cam, float depth,
                                                          engine::Transform* relativeTo = nullptr);
    static std::array<engine::Vector3, 4> GetSides(const engine::Camera* cam, float depth,
                                                   engine::Transform* relativeTo = nullptr);
    static std::array<engine::Vector3, 4> GetSides(const engine::Camera* cam, engine::Transform* relativeTo = nullptr);
};

// The widget kit's real-time clock: seconds since start-up, not scaled.
class RealTime {
public:
    static float time();
};

}  // namespace zt
