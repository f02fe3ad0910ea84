/*
 * Fills the building page of the guild window and sends its clicks on. Initialization looks up the
 * labels and hooks up the buttons, and has to run before Init, which writes the guild's id, name
 * and building levels into those labels. The page keeps no guild data of its own: id and name come
 * from the user entity, levels from the guild controller. Clicks go to the controller or open a
 * window by name; the manor click also sends a request.
 */
#include "features/guild/panels/GuildBuildingPanel.h"

#include <string>

#include "core/ConfigTextFormat.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/guild/panels/GuildPanelCommon.h"
#include "platform/engine/ScriptRegistry.h"
#include "protocol/records/entity.pb.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

ZT_SCRIPT(GuildBuildingPanel, engine::MonoBehaviour) {}

using namespace guildpanel;

namespace {
UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
}  // namespace

void GuildBuildingPanel::Initialization() {
    engine::GameObject* root = gameObject();
    // Building types count from 1, the array from 0: type 1 is read from "Level1" into slot 0,
    // type 4 from "Level4" into slot 3.
    for (int type = 1; type <= BuildingCount; ++type)
        levels_[type - 1] = ObjectCommon::GetChildUILabel(root, LevelPathPrefix + std::to_string(type));
    guildId_ = ObjectCommon::GetChildUILabel(root, GuildIdPath);
    guildName_ = ObjectCommon::GetChildUILabel(root, GuildNamePath);
    OnClick(ObjectCommon::GetChild(root, QiBaoYuanPath), [this] { ClickQiBaoYuan(); });
    OnClick(ObjectCommon::GetChild(root, JunTianDianPath), [this] { ClickJunTianDian(); });
    OnClick(ObjectCommon::GetChild(root, JiJianTaiPath), [this] { ClickJiJianTai(); });
    OnClick(ObjectCommon::GetChild(root, XuanLingGuanPath), [this] { ClickXuanLingGuan(); });
    OnClick(ObjectCommon::GetChild(root, ManorPath), [this] { ClickEnterGuildManor(); });
    OnClick(ObjectCommon::GetChild(root, TreePath), [this] { OnClickJuBaoShuCallBack(); });
}

// Gives null for a type outside 1 to 4 instead of reading past the array.
UILabel* GuildBuildingPanel::levelLabel(int type) const {
    return type >= 1 && type <= BuildingCount ? levels_[type - 1] : nullptr;
}

void GuildBuildingPanel::Init() {
    SetGuildSimpleInfo();
    SetBuildingLv();
}

// Writes in two steps: the id needs just the user entity, the name also its player record. Without
// that record the id is still shown and the name label keeps its text.
void GuildBuildingPanel::SetGuildSimpleInfo() {
    const UserEntity* user = User();
    if (!user) return;
    SetText(guildId_, Text(0, IdPrefixKey) + std::to_string(user->get_GuildID()));
    const pb::PBEntity* record = user->get_pbEntity();
    if (!record || !record->has_player_main_data()) return;
    SetText(guildName_, record->player_main_data().guild_name());
}

void GuildBuildingPanel::SetBuildingLv() {
    const std::string format = Text(0, LevelKey);
    for (int type = 1; type <= BuildingCount; ++type)
        SetText(levels_[type - 1], FormatConfigText(format, Guilds()->GetBuildingLv(type)));
}

void GuildBuildingPanel::ClickQiBaoYuan() { Guilds()->ShowQBY(); }

void GuildBuildingPanel::ClickJunTianDian() { Guilds()->SendShowJTDRequest(FromGuildWindow); }

void GuildBuildingPanel::ClickJiJianTai() { Guilds()->OnGuildShowJiJianTai(FromGuildWindow); }

void GuildBuildingPanel::ClickXuanLingGuan() { guildpanel::ShowPanel(GuildController::GuardianPanelName, true); }

void GuildBuildingPanel::OnClickJuBaoShuCallBack() {
    guildpanel::ShowPanel(GuildController::JuBaoTreePanelName, true, GuildController::GuildPanelName);
}

void GuildBuildingPanel::ClickEnterGuildManor() {
    UserEntity* user = User();
    // Inside the manor there is nowhere to go, and without a user there is no guild id to send;
    // both end here, with the guild window left open.
    if (Singleton<ZtSceneManager>::GetInstance()->get_scene_type() == GuildController::SceneManor || !user) return;
    if (const auto& ai = user->get_AIController()) ai->OnStartSceneChange();
    GuildMsgHandler::SendEnterGuildManorRequest(user->get_GuildID());
    guildpanel::ShowPanel(GuildController::GuildPanelName, false);
}

}  // namespace zt
