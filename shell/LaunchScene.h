#pragma once

namespace zt {

// The first scene of the client: the loading screen and the main game object.
class LaunchScene {
public:
    static constexpr const char* Name = "Launch";
    static void Register();
    // Builds the scene's objects into the active scene.
    static void Build();
};

}  // namespace zt
