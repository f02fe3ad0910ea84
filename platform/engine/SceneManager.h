#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Coroutine.h"

namespace engine {

struct Scene {
    int handle = 0;
    std::string name;
    bool IsValid() const { return handle != 0; }
};

// Scenes have no files here: a scene is a builder function registered under
// its name that creates the scene's objects. Loading a scene destroys every
// object not kept by DontDestroyOnLoad and then runs the builder; as in the
// engine, the load takes effect at the start of the next frame.
class SceneManager {
public:
    using Builder = std::function<void()>;
    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);

    // A scene is looked for in the loaded scene bundles first, then among
    // the registered builders; neither gives an error and a done operation.
    static void LoadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // A load takes this many frames (default 1: it happens at the start of
    // the next frame); its progress rises to 0.9 on the way and is 1 when done.
    static void SetLoadFrames(int frames);

    // How scene bundles offer their scenes: an empty builder for a name they lack.
    using Finder = Builder (*)(std::string_view name);
    static void SetBundleSceneFinder(Finder finder);
    static Scene GetActiveScene();

    // Handle of the scene of the objects that survive scene loads.
    static int dontDestroyOnLoadHandle();
};

}  // namespace engine
