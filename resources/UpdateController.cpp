/*
 * Runs a resource update that ends within a single Update call. BeginUpdate shows the loading
 * label and raises a flag; the next Update lowers the flag, tells the game that the update is over
 * and hides the label. instance() creates the component on first use, on an object that survives
 * scene loads.
 */
#include "resources/UpdateController.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/runtime/DateTime.h"
#include "shell/ZtGame.h"
#include "world/scene/LoadingController.h"

namespace zt {

UpdateController* UpdateController::instance() {
    static engine::Ref<UpdateController> current;
    if (!current) {
        auto* go = engine::GameObject::Create("UpdateController");
        engine::Object::DontDestroyOnLoad(go);
        current = go->AddComponent<UpdateController>();
    }
    return current.get();
}

void UpdateController::BeginUpdate() {
    if (LoadingController* loading = LoadingController::instance()) loading->ShowViceLabel(true);
    updating_ = true;
}

void UpdateController::Update() {
    if (!updating_) return;
    // Lowered first, so the end is reported once per BeginUpdate.
    updating_ = false;
    UpdateLog("UpdateController: resources are up to date");
    if (ZtGame* game = ZtGame::Instance()) game->OnUpdateEnd();
    if (LoadingController* loading = LoadingController::instance()) loading->ShowViceLabel(false);
}

void UpdateController::UpdateLog(std::string_view text) {
    engine::Debug::Log(std::string(text) + " (frame " + std::to_string(engine::Time::frameCount()) + ", " +
                       runtime::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss") + ")");
}

}  // namespace zt
