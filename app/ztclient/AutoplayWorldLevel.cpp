// The world-level step of the demo: the tips panel opened, which asks for the
// world-level data; the answer fills the panel and the rate notify that
// follows gives the player the world-level bonus buff.
#include "app/ztclient/Autoplay.h"

#include <string>

#include "combat/fight/BuffExt.h"
#include "config/ConfFlyAnimationFxSet.h"
#include "features/growth/worldlevel/UIWorldLevelTipsPanel.h"
#include "features/growth/worldlevel/WorldLevelManager.h"
#include "platform/engine/Debug.h"
#include "shell/GameInitController.h"
#include "testing/WorldLevelServerScript.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt::app {

namespace {

using Script = testing::WorldLevelServerScript;
using Tips = UIWorldLevelTipsPanel;

WorldLevelManager* WorldLevel() { return Singleton<WorldLevelManager>::GetInstance(); }
ZtUIManager* Ui() { return SingleBase<ZtUIManager>::GetInstance(); }
UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }

// Reads a label by its path below the tips panel. A missing panel and a missing label both give an
// empty text, so a caller can compare the result with the expected level while the panel is still
// loading.
std::string TipsText(const char* path) {
    UIPanelBase* tips = Ui()->GetPanel(WorldLevelManager::TipsPanelName);
    const UILabel* label = tips ? ObjectCommon::GetChildUILabel(tips->gameObject(), path) : nullptr;
    return label ? label->text() : std::string();
}

// The world-level buff the player carries, by its row; 0 without one.
int WorldLevelBuffRow() {
    UserEntity* user = User();
    if (!user) return 0;
    // An entry counts only if it is non-null, has the world-level identity, is a client buff and
    // has its configuration row, because the row's id is what gets returned. The first match wins.
    for (const auto& buff : user->get_BufferState()->get_buffList())
        if (buff && BuffExt::IsWorldLevelBuff(buff->identifyId) && buff->isClientBuff && buff->conf) return buff->conf->id();
    return 0;
}

}  // namespace

// Adds two steps that belong together in this order: the first opens the panel, and the second
// waits for what the opening sets off.
void Autoplay::AddWorldLevelSteps(std::vector<Step>& steps) {
    // Waits for the player because the second step looks for the buff on that entity.
    steps.push_back({"the world-level tips panel opens", [] { return User() != nullptr; },
                     [] {
                         engine::Debug::Log(
                             "autoplay: opening the world-level tips panel, which asks for the world-level data (12033)");
                         WorldLevelManager::OpenWorldLevelTipsPanel(GameInitController::FirstPanel);
                     },
                     10.0f});
    steps.push_back({"the world-level data arrives and its rate's buff is applied",
                     [] {
                         // The answer, the buff and the panel's text can come at different
                         // moments, so all three are awaited. The text must equal the bare number:
                         // for level 3 the label has to read 3 exactly, and a label with a prefix
                         // would not match.
                         const auto* data = WorldLevel()->worldLevelResponse();
                         return data && WorldLevelBuffRow() != 0 &&
                                TipsText(Tips::CurLevelPath) == std::to_string(Script::DemoWorldLevel);
                     },
                     [] {
                         // Refers into the manager's stored response, which the condition has
                         // found to be present; nothing is copied here.
                         const pb::PBWorldLevelData& data = WorldLevel()->worldLevelResponse()->world_level_data();
                         engine::Debug::Log("autoplay: world level " + std::to_string(data.cur_world_level()) + ", " +
                                            std::to_string(data.break_role_count()) +
                                            " roles broken through, experience rate " +
                                            std::to_string(data.exp_rate()) + " (the tips panel shows level " +
                                            TipsText(Tips::CurLevelPath) + "); buff " +
                                            std::to_string(BuffExt::WorldLevelBuffIdentify) + " applied with row " +
                                            std::to_string(WorldLevelBuffRow()) + " at " +
                                            std::to_string(User()->get_BufferState()->GetWorldExpRate()) + "%");
                         // Hidden only after the log line is put together, since that line still
                         // reads the level from the panel. Closing it keeps it from staying up
                         // during later steps.
                         Ui()->ShowPanel(WorldLevelManager::TipsPanelName, false);
                     },
                     10.0f});
}

}  // namespace zt::app
