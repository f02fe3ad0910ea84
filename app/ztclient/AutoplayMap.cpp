// The minimap step of the demo: once the HUD's minimap has started, a
// watcher logs its dot count whenever it changes for the rest of the run, as
// characters come into view, move, leave and join the team.
#include "app/ztclient/Autoplay.h"

#include <cstddef>
#include <limits>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "shell/GameInitController.h"
#include "ui/manager/ZtUIManager.h"
#include "world/map/UIMainMapPanel.h"

namespace zt::app {

namespace {

UIMainMapPanel* MiniMap() {
    UIPanelBase* hud = SingleBase<ZtUIManager>::GetInstance()->GetPanel(GameInitController::FirstPanel);
    UIMainMapPanel* map = hud ? hud->gameObject()->GetComponentInChildren<UIMainMapPanel>() : nullptr;
    return map && map->isStarted() ? map : nullptr;
}

// Logs the minimap's dots each frame their count differs from the last one logged.
class MiniMapDotLog : public engine::MonoBehaviour {
public:
    void Update() override {
        UIMainMapPanel* map = MiniMap();
        if (!map || map->DotCount() == logged) return;
        logged = map->DotCount();
        engine::Debug::Log("autoplay: the minimap shows " + std::to_string(logged) + " dots (" +
                           std::to_string(map->entityDots.size()) + " entities, " +
                           std::to_string(map->teamDots.size()) + " team members)");
    }
    std::size_t logged = std::numeric_limits<std::size_t>::max();
};

}  // namespace

void Autoplay::AddMapSteps(std::vector<Step>& steps) {
    steps.push_back({"the HUD's minimap starts and its dots are watched", [] { return MiniMap() != nullptr; },
                     [] {
                         auto* watcher = engine::GameObject::Create("AutoplayMiniMapDots");
                         engine::Object::DontDestroyOnLoad(watcher);
                         watcher->AddComponent<MiniMapDotLog>()->Update();
                     },
                     15.0f});
}

}  // namespace zt::app
