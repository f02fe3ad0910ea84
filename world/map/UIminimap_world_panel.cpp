/*
 * Shows the visible scenes of the portal configuration as rows on the world map and handles the
 * panel's buttons. On show, each such scene takes a row from rowPool, or a new copy of the
 * template, and the row joins shownRows. On close, the shown rows are switched off and go back to
 * the pool for the next show. DestoryCache destroys pooled rows only and does not touch rows still
 * in shownRows.
 */
#include "world/map/UIminimap_world_panel.h"

#include <functional>

#include "config/ConfScene.h"
#include "features/guild/GuildController.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/map/UIMapItem.h"
#include "world/pathfinding/PortalManager.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

ZT_SCRIPT(UIminimap_world_panel, UIPanelBase) {}

namespace {

void OnClick(engine::GameObject* go, std::function<void()> action) {
    if (go)
        ZtUIEventListener::Get(go)->onClick =
            ZtUIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

}  // namespace

void UIminimap_world_panel::OnStart() {
    // Clearing drops the references without destroying a row object; that is left to DestoryCache.
    rowPool.clear();
    shownRows.clear();
    InitComponents();
}

void UIminimap_world_panel::InitComponents() {
    engine::GameObject* root = gameObject();
    exitButton = ObjectCommon::GetChildComponent<UIButton>(root, ExitButtonPath);
    shimenButton = ObjectCommon::GetChildComponent<UIButton>(root, ShimenButtonPath);
    xianmengButton = ObjectCommon::GetChildComponent<UIButton>(root, XianmengButtonPath);
    OnClick(ObjectCommon::GetChild(root, ExitButtonPath), [this] { OnExitBtnClick(); });
    OnClick(ObjectCommon::GetChild(root, ShimenButtonPath), [this] { OnShimenBtnClick(); });
    OnClick(ObjectCommon::GetChild(root, XianmengButtonPath), [this] { OnXianmengBtnClick(); });
    rowTemplate = ObjectCommon::GetChildComponent<UIMapItem>(root, RowTemplatePath);
}

void UIminimap_world_panel::OnShow() {
    if (const std::vector<ConfScenePortalInfo>* list = SingleBase<PortalManager>::GetInstance()->scenePortalInfo())
        ShowWorldMap(*list);
}

void UIminimap_world_panel::ShowWorldMap(const std::vector<ConfScenePortalInfo>& list) {
    if (!rowTemplate) return;
    // Rows become siblings of the template, so the configured points are relative to its parent.
    engine::Transform* parent = rowTemplate->transform()->parent();
    for (const ConfScenePortalInfo& entry : list) {
        if (!entry.visible()) continue;
        UIMapItem* row = CreateCalendarItem(parent);
        if (!row) continue;
        row->SetMapInfo(&entry);
        // Set after CreateCalendarItem, which puts the row at the origin.
        row->transform()->SetLocalPosition({entry.ui_pos().x, entry.ui_pos().y, 0.0f});
        shownRows.emplace_back(row);
    }
}

// Takes rows from the front of the pool and discards empty references until one is usable. With
// one empty and one live reference, the first pass erases the empty one and the second returns the
// live one. Only when the pool runs out is the template copied.
UIMapItem* UIminimap_world_panel::CreateCalendarItem(engine::Transform* parent) {
    UIMapItem* row = nullptr;
    while (!row && !rowPool.empty()) {
        row = rowPool.front().get();
        rowPool.erase(rowPool.begin());
    }
    if (!row) row = engine::Instantiate(rowTemplate.get());
    if (!row) return nullptr;
    engine::Transform* at = row->transform();
    at->SetParent(parent, false);
    // SetParent with false keeps the local values, so a reused row would otherwise carry over its
    // last position and scale.
    at->SetLocalPosition(engine::Vector3::zero());
    at->SetLocalScale(engine::Vector3::one());
    row->gameObject()->SetActive(true);
    return row;
}

bool UIminimap_world_panel::CacheCalendarItem(UIMapItem* row) {
    if (!row) return false;
    row->gameObject()->SetActive(false);
    rowPool.emplace_back(row);
    return true;
}

void UIminimap_world_panel::ResetCalendarItem() {
    for (const engine::Ref<UIMapItem>& row : shownRows) CacheCalendarItem(row.get());
    // Cleared only after the loop has handed over each row, so that no row stands in both lists.
    shownRows.clear();
}

void UIminimap_world_panel::DestoryCache() {
    for (const engine::Ref<UIMapItem>& row : rowPool)
        if (UIMapItem* kept = row.get()) engine::Object::Destroy(kept->gameObject());
    rowPool.clear();
}

void UIminimap_world_panel::OnExitBtnClick() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

void UIminimap_world_panel::OnShimenBtnClick() {
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(ShimenMsgCode, runtime::BoxArray());
}

void UIminimap_world_panel::OnXianmengBtnClick() {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user) return;
    GuildController* guilds = Singleton<GuildController>::GetInstance();
    const int guildId = user->get_GuildID();
    // The scene type alone would also fit another guild's manor, so the guild id of the current
    // place must match too.
    if (Singleton<ZtSceneManager>::GetInstance()->get_scene_type() == GuildManorSceneType &&
        guilds->get_CurLocationGuildID() == guildId) {
        // Already in the own guild's manor.
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false);
        return;
    }
    guilds->SendEnterGuildManorRequest(guildId);
}

}  // namespace zt
