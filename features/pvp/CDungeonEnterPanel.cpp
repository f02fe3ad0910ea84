/*
 * Shows one dungeon's entry data and sends the request to enter it. OnStart looks up the labels
 * and hooks both buttons; OnShow then takes the scene id from the first panel argument and fills
 * the labels from that scene's client config. The id is kept in sceneId because the enter button
 * needs it later, when the arguments are no longer read.
 */
#include "features/pvp/CDungeonEnterPanel.h"

#include "config/ConfClientSetting.h"
#include "config/ConfScene.h"
#include "core/ConfigTextFormat.h"
#include "core/services/ClientSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/WidgetOps.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/UserEntity.h"
#include "world/scene/TeleportEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

ZT_SCRIPT(CDungeonEnterPanel, UIPanelBase) {}

using widgets::OnClick;
using widgets::SetText;

void CDungeonEnterPanel::OnStart() {
    engine::GameObject* root = gameObject();
    nameLabel = ObjectCommon::GetChildUILabel(root, NameLabelPath);
    descLabel = ObjectCommon::GetChildUILabel(root, DescLabelPath);
    battleLabel = ObjectCommon::GetChildUILabel(root, BattleLabelPath);
    OnClick(root, EnterBtnPath, this, &CDungeonEnterPanel::OnEnterDungeonClick);
    OnClick(root, ExitBtnPath, this, &CDungeonEnterPanel::OnExitPanelClick);
}

void CDungeonEnterPanel::OnShow() {
    // Opened without arguments, the panel keeps the scene and texts of its last showing.
    if (args.empty()) return;
    const auto* scene = args[0].Get<std::int32_t>();
    sceneId = scene ? *scene : 0;
    ShowDungeonInfo(sceneId);
}

void CDungeonEnterPanel::ShowDungeonInfo(std::int32_t id) {
    const ConfScene* scene = ZtSceneManager::GetConfSceneById(id);
    const ConfSceneClient* client = scene ? scene->client() : nullptr;
    // An unknown scene, or one without client data, leaves all three labels untouched.
    if (!client) return;
    SetText(nameLabel, client->name());
    SetText(descLabel, client->desc());
    // Without the player's entity there is no power to compare: the line stays as it was.
    if (Singleton<EntityManager>::GetInstance()->get_userEntity())
        SetText(battleLabel, GetBattleStyle(client->suggest_battle()));
}

std::string CDungeonEnterPanel::GetBattleStyle(std::int32_t suggested) {
    const ConfMapSetting* setting = services::ClientSettings().get_mapSetting();
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!setting || !user) return {};
    const int power = user->get_Attributes()->get_power();
    // With 1000 suggested, a power of 1200 takes the strong style, exactly 1000 the equal one and
    // 900 the weak one. The number filled in is the suggested power, not the player's.
    const std::string& style = suggested < power    ? setting->strong_power_style()
                               : suggested == power ? setting->equal_power_style()
                                                    : setting->weak_power_style();
    return FormatConfigText(style, suggested);
}

void CDungeonEnterPanel::OnEnterDungeonClick() {
    EntityMsgHandler::SendEnterDungeonRequest(sceneId);
    // The panel closes as soon as the request is sent, without waiting for an answer.
    OnExitPanelClick();
}

void CDungeonEnterPanel::OnExitPanelClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(TeleportEntity::DungeonEntryPanelName, false);
}

}  // namespace zt
