// The shadow step of the demo: from the scene's arrival on, a watcher logs the
// merged blob-shadow mesh of the characters in view whenever its size
// changes, as characters come into view and leave.
#include "app/ztclient/Autoplay.h"

#include <string>

#include "combat/effects/ShadowManager.h"
#include "combat/effects/ShadowMesh.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace zt::app {

namespace {

int ShadowVertices() {
    ShadowMesh* mesh = ShadowManager::Manager()->get_shadowMesh();
    return mesh && mesh->get_mesh() ? mesh->get_mesh()->vertexCount() : 0;
}

// Logs the merged blob shadows each frame their size differs from the last one logged.
class BlobShadowLog : public engine::MonoBehaviour {
public:
    void Update() override {
        const int vertices = ShadowVertices();
        if (vertices == logged) return;
        logged = vertices;
        engine::Debug::Log(std::string("autoplay: blob shadows: ") + std::to_string(vertices / 4) + " entities, " +
                           std::to_string(vertices) + " vertices");
    }
    int logged = -1;
};

}  // namespace

void Autoplay::AddShadowSteps(std::vector<Step>& steps) {
    steps.push_back({"the blob shadows of the characters in view are watched",
                     [] { return true; },
                     [] {
                         auto* watcher = engine::GameObject::Create("AutoplayBlobShadows");
                         engine::Object::DontDestroyOnLoad(watcher);
                         watcher->AddComponent<BlobShadowLog>()->Update();
                     },
                     15.0f});
}

}  // namespace zt::app
