/*
 * Start-up runs in two stages: Start hands the resource explorer a callback, and that callback
 * runs Init. The ready flag is set last, after the managers' Init calls have returned.
 */
#include "features/cutscene/CinemaTools.h"

#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "features/cutscene/CinemaManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "resources/loading/ResourceExplorer.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

ZT_SCRIPT(CinemaTools, engine::MonoBehaviour) {}

void CinemaTools::Start() {
    // The callback holds a Ref instead of a bare pointer, so Init is skipped if this component is
    // gone by then.
    engine::Ref<CinemaTools> self(this);
    ResourceExplorer::GetInstance()->Init(ResourceExplorer::Action([self] {
        if (CinemaTools* tools = self.get()) tools->Init();
    }));
}

void CinemaTools::Init() {
    SingleBase<ZtUIManager>::GetInstance()->Init();
    XmlConfigManager::GetInstance()->Init();
    XmlSheetConfigManager::GetInstance()->Init();
    SingleBase<CinemaManager>::GetInstance()->Init();
    ready_ = true;
}

void CinemaTools::OnApplicationQuit() {
    XmlConfigManager::GetInstance()->Clear();
    XmlSheetConfigManager::GetInstance()->Clear();
}

}  // namespace zt
