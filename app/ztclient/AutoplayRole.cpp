// The role-window step of the demo: the window opened by name shows the
// player's card, whose rows the log lists.
#include "app/ztclient/Autoplay.h"

#include <string>

#include "features/growth/attributes/UIrole_panel.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/StringFormat.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt::app {

namespace {

ZtUIManager* Ui() { return SingleBase<ZtUIManager>::GetInstance(); }

std::string RoleText(const std::string& path) {
    UIPanelBase* window = Ui()->GetPanel(UIrole_panel::PanelName);
    const UILabel* label = window ? ObjectCommon::GetChildUILabel(window->gameObject(), path) : nullptr;
    return label ? label->text() : std::string();
}

}  // namespace

void Autoplay::AddRoleSteps(std::vector<Step>& steps) {
    steps.push_back({"the role window opens",
                     [] { return Singleton<EntityManager>::GetInstance()->get_userEntity() != nullptr; },
                     [] {
                         engine::Debug::Log("autoplay: opening the role window");
                         Ui()->ShowPanel(UIrole_panel::PanelName, true);
                     },
                     10.0f});
    steps.push_back({"the role window shows the player's card",
                     [] {
                         UIPanelBase* window = Ui()->GetPanel(UIrole_panel::PanelName);
                         // Row 6, the kill points, is a number once the window has shown the player.
                         return Ui()->IsPanelVisible(UIrole_panel::PanelName) && window && window->isStarted() &&
                                !RoleText(runtime::Format(UIRolePanelInfo::ValuePathFormat, 6)).empty();
                     },
                     [] {
                         std::string rows;
                         for (int i = 0; i < RolePanelLabelCount; ++i)
                             rows += (i ? "; " : "") + RoleText(runtime::Format(UIRolePanelInfo::NamePathFormat, i)) +
                                     " = " + RoleText(runtime::Format(UIRolePanelInfo::ValuePathFormat, i));
                         engine::Debug::Log("autoplay: the role window shows " + RoleText(UIrole_panel::NamePath) + " (" +
                                            RoleText(UIrole_panel::RoleIdPath) + "), star sign '" +
                                            RoleText(UIrole_panel::StarSignPath) + "', go home '" +
                                            RoleText(UIrole_panel::GoHomeLabelPath) + "'; rows: " + rows);
                         Ui()->ShowPanel(UIrole_panel::PanelName, false);
                     },
                     10.0f});
}

}  // namespace zt::app
