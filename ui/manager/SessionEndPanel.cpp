#include "ui/manager/SessionEndPanel.h"

#include <exception>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

void SessionEndPanel::EndShownPanels() {
    if (!SingleBase<ZtUIManager>::HasInstance()) return;
    auto& records = SingleBase<ZtUIManager>::GetInstance()->panelInfos;
    // By index: a hook that asks for a panel adds a record.
    for (std::size_t i = 0; i < records.size(); ++i) {
        engine::GameObject* object = records[i].panelObj.get();
        if (!object || !object->activeInHierarchy()) continue;
        UIPanelBase* panel = object->GetComponent<UIPanelBase>();
        // One not started yet has shown nothing.
        auto* ending = dynamic_cast<SessionEndPanel*>(panel);
        if (!ending || !panel->isStarted()) continue;
        const std::string name = records[i].name;
        // One panel's failure must not keep the way back from the rest of it.
        try {
            ending->OnSessionEnd();
        } catch (const std::exception& error) {
            engine::Debug::LogError("SessionEndPanel: " + name + ": " + error.what());
        }
    }
}

}  // namespace zt
