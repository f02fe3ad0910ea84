#pragma once

namespace zt {

// The first scene of the client: the loading screen, the game camera rig and
// the main game object.
class LaunchScene {
public:
    static constexpr const char* Name = "Launch";
    static constexpr const char* CameraRigName = "GameCamera";
    static constexpr const char* CameraShakeName = "CameraShake";
    static constexpr const char* CameraName = "MainCamera";
    static void Register();
    // Builds the scene's objects into the active scene.
    static void Build();
};

}  // namespace zt
