/*
 * Shows the health and identity of the current target and, on request, a list of enemies near it.
 * InitView reads the target id from TargetManager, picks one of three views by the kind of entity
 * and hides the other two. From then on Update polls the health of the visible view, while events
 * redraw the portrait, the list or the whole panel. Methods share the id, not an entity pointer,
 * and resolve it anew through Target. The flag showTargetList decides whether the list is open,
 * and UpdateListView turns that flag into what is seen.
 */
#include "world/hud/UITargetHPPanel.h"

#include "combat/skills/TargetManager.h"
#include "features/social/CommonInteractManager.h"
#include "features/social/UIHeadIcon.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "ui/widgets/UIButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIProgressBarEx.h"
#include "world/ai/AutoBattleDataManager.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/hud/SelectPlayersTagItem.h"
#include "world/hud/ShortcutOptionManager.h"

namespace zt {

ZT_SCRIPT(UITargetHPPanel, UIPanelBase) {}

namespace {
EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
ShortcutOptionManager* Options() { return Singleton<ShortcutOptionManager>::GetInstance(); }
// Gives the player data inside the entity's own record, or null for a null entity, a missing
// record or an entity that is no player. The pointer belongs to that record and should not be kept
// beyond the current call.
const pb::PBPlayerMainData* MainData(const CharacterEntity* entity) {
    const pb::PBEntity* record = entity ? entity->get_pbEntity() : nullptr;
    return record && record->has_player_main_data() ? &record->player_main_data() : nullptr;
}
// Reads the first event argument as an int. An event without arguments, or whose first one yields
// no int, gives 0, which HandleEvent ignores.
int FirstInt(const ClientEvent& event) {
    const int* value = event.arms().empty() ? nullptr : event.arms()[0].Get<int>();
    return value ? *value : 0;
}
}  // namespace

UIListView* UITargetHPPanel::get_targetListView() const { return targetListView.get(); }
engine::GameObject* UITargetHPPanel::get_emptyListHint() const { return emptyListHint.get(); }
engine::GameObject* UITargetHPPanel::get_bossView() const { return bossView.get(); }
engine::GameObject* UITargetHPPanel::get_buildingView() const { return buildingView.get(); }
engine::GameObject* UITargetHPPanel::get_playerView() const { return playerView.get(); }
engine::GameObject* UITargetHPPanel::get_targetListRoot() const { return targetListRoot.get(); }
UISprite* UITargetHPPanel::get_bossRankSprite() const { return bossRankSprite.get(); }
UILabel* UITargetHPPanel::get_bossNameLabel() const { return bossNameLabel.get(); }
UIProgressBarEx* UITargetHPPanel::get_bossHpBar() const { return bossHpBar.get(); }
UIProgressBar* UITargetHPPanel::get_playerHpBar() const { return playerHpBar.get(); }
UISprite* UITargetHPPanel::get_playerHpSprite() const { return playerHpSprite.get(); }

void UITargetHPPanel::OnStart() { Initialization(); }

void UITargetHPPanel::OnShow() { InitView(); }

void UITargetHPPanel::Initialization() {
    showTargetList = false;
    // Fetched once and kept; when it is null, UpdateListView falls back to the default range and
    // row limit.
    warningConf = Singleton<AutoBattleDataManager>::GetInstance()->GetWarningConf();
    InitPlayer();
    InitBoss();
    InitBuilding();
    InitTargetListView();
    // One toggle stands at the panel's root and one inside each view. They share a single handler,
    // so whichever is visible opens or closes the same list.
    for (const char* path : {ListTogglePath, BossListTogglePath, BuildingListTogglePath, PlayerListTogglePath})
        BindToggle(path);
    // InitPlayer must have run by now, since it fills playerHeadIcon. The id passed by the icon is
    // ignored: the click acts on whoever is the target at that moment.
    if (UIHeadIcon* icon = playerHeadIcon.get()) icon->onClick = [this](std::int32_t) { OnPlayerIconBtnClicked(); };
}

void UITargetHPPanel::InitPlayer() {
    engine::GameObject* root = gameObject();
    playerView = ObjectCommon::GetChild(root, PlayerPath);
    playerHeadIcon = ObjectCommon::GetChildComponent<UIHeadIcon>(root, PlayerHeadPath);
    playerHpBar = ObjectCommon::GetChildComponent<UIProgressBar>(root, PlayerHpPath);
    playerHpSprite = ObjectCommon::GetChildComponent<UISprite>(root, PlayerHpSpritePath);
    playerListAnchor = ObjectCommon::GetChild(root, PlayerListAnchorPath);
}

void UITargetHPPanel::InitBoss() {
    engine::GameObject* root = gameObject();
    bossView = ObjectCommon::GetChild(root, BossPath);
    bossRankSprite = ObjectCommon::GetChildComponent<UISprite>(root, BossRankPath);
    bossNameLabel = ObjectCommon::GetChildComponent<UILabel>(root, BossNamePath);
    bossHpBar = ObjectCommon::GetChildComponent<UIProgressBarEx>(root, BossHpPath);
    bossListAnchor = ObjectCommon::GetChild(root, BossListAnchorPath);
}

void UITargetHPPanel::InitBuilding() {
    engine::GameObject* root = gameObject();
    buildingView = ObjectCommon::GetChild(root, BuildingPath);
    buildingNameLabel = ObjectCommon::GetChildComponent<UILabel>(root, BuildingNamePath);
    buildingHpBar = ObjectCommon::GetChildComponent<UIProgressBarEx>(root, BuildingHpPath);
    buildingListAnchor = ObjectCommon::GetChild(root, BuildingListAnchorPath);
}

void UITargetHPPanel::InitTargetListView() {
    engine::GameObject* root = gameObject();
    targetListRoot = ObjectCommon::GetChild(root, TargetListPath);
    targetListView = ObjectCommon::GetChildComponent<UIListView>(root, TargetListViewPath);
    emptyListHint = ObjectCommon::GetChild(root, EmptyHintPath);
}

// A path the prefab lacks is skipped, so a layout may leave out some of the toggles.
void UITargetHPPanel::BindToggle(const char* path) {
    engine::GameObject* button = ObjectCommon::GetChild(gameObject(), path);
    if (!button) return;
    ZtUIEventListener::Get(button)->onClick =
        ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnShowSelectPlayerBtnClicked(); });
}

void UITargetHPPanel::OnRegisterEvent() {
    RegisterEvent(2, ShortcutOptionEvent, ZT_DELEGATE(this, &UITargetHPPanel::HandleEvent));
    RegisterEvent(2, 1, ZT_DELEGATE(this, &UITargetHPPanel::OnUserInfoChange));
    RegisterEvent(2, 115, ZT_DELEGATE(this, &UITargetHPPanel::OnUserInfoChange));
    RegisterEvent(2, 15, ZT_DELEGATE(this, &UITargetHPPanel::OnCampChange));
    RegisterEvent(2, 7002, ZT_DELEGATE(this, &UITargetHPPanel::OnBattleModeChange));
}

void UITargetHPPanel::Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (engine::GameObject* shown = object.get()) shown->SetActive(show);
}

// Reads only the object's own active flag, so a view still counts as visible while a parent is
// switched off. A missing view counts as hidden.
bool UITargetHPPanel::Visible(const engine::Ref<engine::GameObject>& view) { return view && view->activeSelf(); }

// Looks the id up on each call, so callers must expect null when there is no target (id 0) or its
// entity can no longer be found.
CharacterEntity* UITargetHPPanel::Target() const {
    return targetId ? Entities()->GetEntity<CharacterEntity>(targetId) : nullptr;
}

// Takes over the current target. The kinds are tested in the order boss, player, building, and the
// first match wins. Losing the target also closes the list, whereas a change from one target to
// another leaves it open and refreshes it at the end.
void UITargetHPPanel::InitView() {
    targetId = Singleton<TargetManager>::GetInstance()->GetTargetID();
    CharacterEntity* target = Target();
    if (!target) {
        HideAllView();
        return;
    }
    if (Options()->IsShowBossUI(target)) {
        ShowBossHP();
        HideBuildingVIew();
        HidePlayerView();
    } else if (Options()->IsShowPlayerUI(target)) {
        ShowPlayerView();
        HideBossView();
        HideBuildingVIew();
    } else if (Options()->IsShowBuildingUI(target)) {
        ShowBuildingView();
        HidePlayerView();
        HideBossView();
    }
    UpdateListView();
}

// Copies position rather than local position, because the anchors sit inside the views while the
// list root is a separate branch of the panel.
void UITargetHPPanel::MoveListTo(const engine::Ref<engine::GameObject>& anchor) {
    if (targetListRoot && anchor) targetListRoot->transform()->SetPosition(anchor->transform()->position());
}

void UITargetHPPanel::ShowBossHP() {
    CharacterEntity* target = Target();
    if (!target) return;
    Show(bossView, true);
    if (UISprite* rank = bossRankSprite.get()) {
        const int logic = target->get_EntityLogicType();
        // Logic types 52 and 54 share the first rank sprite and 53 takes the second; for other
        // types the sprite stays as it was.
        if (logic == 52 || logic == 54) rank->set_spriteName(BossRankSprites[0]);
        else if (logic == 53) rank->set_spriteName(BossRankSprites[1]);
    }
    if (UILabel* name = bossNameLabel.get()) name->set_text(target->entityName);
    AttributeAbility* attributes = target->get_Attributes();
    // The bar is written here without comparing. A new boss at the same fraction, say 0.5, may
    // need another bar count, which UpdateBossHP would skip as unchanged.
    bossHpShown = attributes->get_hpPercent();
    if (UIProgressBarEx* bar = bossHpBar.get()) {
        bar->set_count(attributes->get_hpUiNum());
        bar->set_value(bossHpShown);
    }
    MoveListTo(bossListAnchor);
}

void UITargetHPPanel::ShowBuildingView() {
    CharacterEntity* target = Target();
    if (!target) return;
    Show(buildingView, true);
    if (UILabel* name = buildingNameLabel.get()) name->set_text(target->entityName);
    AttributeAbility* attributes = target->get_Attributes();
    // As for a boss, storing the fraction along with an unconditional write keeps UpdateBuildingHP
    // idle until the health moves.
    buildingHpShown = attributes->get_hpPercent();
    if (UIProgressBarEx* bar = buildingHpBar.get()) {
        bar->set_count(attributes->get_hpUiNum());
        bar->set_value(buildingHpShown);
    }
    MoveListTo(buildingListAnchor);
}

void UITargetHPPanel::ShowPlayerView() {
    if (!MainData(Target())) return;
    // The view has to be active first: UpdatePlayerView returns at once while it is switched off.
    Show(playerView, true);
    UpdatePlayerView();
}

void UITargetHPPanel::UpdatePlayerView() {
    if (playerView && !playerView->activeSelf()) return;
    CharacterEntity* target = Target();
    if (!target) return;
    if (const pb::PBPlayerMainData* data = MainData(target))
        if (UIHeadIcon* icon = playerHeadIcon.get()) icon->SetHeadIcon(*data);
    UpdatePlayerHP();
    MoveListTo(playerListAnchor);
    UIHeadIcon* icon = playerHeadIcon.get();
    // This call also receives the portrait's name label to colour, so it runs even when there is
    // no bar sprite to change. Without a portrait the label is passed as null.
    const std::string sprite =
        Options()->GetShowPlayerHPSpriteNameAndSetNameColor(target, icon ? icon->GetNameLabel() : nullptr);
    if (UISprite* fg = playerHpSprite.get()) fg->set_spriteName(sprite);
}

void UITargetHPPanel::HidePlayerView() { Show(playerView, false); }
void UITargetHPPanel::HideBossView() { Show(bossView, false); }
void UITargetHPPanel::HideBuildingVIew() { Show(buildingView, false); }

void UITargetHPPanel::OnHideTargetListVIew() {
    // Clearing the flag matters as much as hiding the root: with it still set, the next timed
    // refresh would show the list again.
    showTargetList = false;
    Show(targetListRoot, false);
}

void UITargetHPPanel::HideAllView() {
    HidePlayerView();
    HideBossView();
    HideBuildingVIew();
    OnHideTargetListVIew();
}

void UITargetHPPanel::Update() {
    UpdatePlayerHP();
    UpdateBossHP();
    UpdateBuildingHP();
    UpdateListVIewForDelta();
}

// Refreshes the bars without advancing the list timer. Each of the three calls leaves early when
// its view is hidden, so at most the visible ones do work.
void UITargetHPPanel::UpdateHPForDelta() {
    UpdatePlayerHP();
    UpdateBossHP();
    UpdateBuildingHP();
}

void UITargetHPPanel::UpdatePlayerHP() {
    if (!Visible(playerView)) return;
    CharacterEntity* target = Target();
    if (!MainData(target)) return;
    const float hp = target->get_Attributes()->get_hpPercent();
    // Exact comparison is enough, since the stored value is an unchanged copy of an earlier
    // reading. With 0.8 stored, another 0.8 ends here, while 0.75 is stored and written to the
    // bar.
    if (hp == playerHpShown) return;
    playerHpShown = hp;
    if (UIProgressBar* bar = playerHpBar.get()) bar->set_value(hp);
}

void UITargetHPPanel::UpdateBossHP() {
    if (!Visible(bossView)) return;
    CharacterEntity* target = Target();
    if (!target) return;
    AttributeAbility* attributes = target->get_Attributes();
    const float hp = attributes->get_hpPercent();
    // The bar count is refreshed only along with the fraction, so a change of count alone does not
    // get past this test.
    if (hp == bossHpShown) return;
    bossHpShown = hp;
    if (UIProgressBarEx* bar = bossHpBar.get()) {
        bar->set_value(hp);
        bar->set_count(attributes->get_hpUiNum());
    }
}

void UITargetHPPanel::UpdateBuildingHP() {
    if (!Visible(buildingView)) return;
    CharacterEntity* target = Target();
    if (!target) return;
    AttributeAbility* attributes = target->get_Attributes();
    const float hp = attributes->get_hpPercent();
    if (hp == buildingHpShown) return;
    buildingHpShown = hp;
    if (UIProgressBarEx* bar = buildingHpBar.get()) {
        bar->set_value(hp);
        bar->set_count(attributes->get_hpUiNum());
    }
}

void UITargetHPPanel::UpdateListVIewForDelta() {
    if (!showTargetList) return;
    // Unscaled time keeps the refresh running when the game's time scale is slowed or zero. The
    // timer stands still while the list is closed and is not reset by opening it: closed at 3 s,
    // it refreshes a little over 2 s after reopening.
    listRefreshTimer += engine::Time::unscaledDeltaTime();
    if (listRefreshTimer <= ListRefreshSeconds) return;
    listRefreshTimer = 0.0f;
    UpdateListView();
}

void UITargetHPPanel::UpdateListView() {
    // Runs before the early return so that a closed list is hidden as well as left unfilled.
    Show(targetListRoot, showTargetList);
    UIListView* list = targetListView.get();
    if (!list || !showTargetList) return;
    list->Clear();
    const float range = warningConf ? warningConf->find_range() : DefaultFindRange;
    const int limit = warningConf ? warningConf->max_find_player_num() : DefaultMaxFindNum;
    const std::vector<CharacterEntity*>& sorted =
        SoftListData(Singleton<TargetManager>::GetInstance()->GetEnemysList(targetId, range));
    // The limit cuts the sorted list from its end, so players are dropped before buildings and
    // bosses. With 27 entries and a limit of 20, 20 rows remain; a negative limit gives none and
    // shows the empty hint.
    const int count = std::max(0, std::min(limit, static_cast<int>(sorted.size())));
    Show(emptyListHint, count == 0);
    for (int i = 0; i < count; ++i)
        list->AddDataItem<SelectPlayersTagItem>(runtime::Box(SelectPlayersTagData{sorted[static_cast<std::size_t>(i)]}));
    list->ChangeAllItem();
}

// Sorts by kind in one pass, keeping the incoming order within each kind and dropping entities
// that match none. The result is a member that the next call overwrites, and the input must not be
// one of these four vectors, as they are cleared first.
const std::vector<CharacterEntity*>& UITargetHPPanel::SoftListData(const std::vector<CharacterEntity*>& list) {
    sortedTargets.clear();
    bossTargets.clear();
    buildingTargets.clear();
    playerTargets.clear();
    for (CharacterEntity* entity : list) {
        if (Options()->IsShowBossUI(entity)) bossTargets.push_back(entity);
        else if (Options()->IsShowBuildingUI(entity)) buildingTargets.push_back(entity);
        else if (Options()->IsShowPlayerUI(entity)) playerTargets.push_back(entity);
    }
    // The order of the groups here is the order of the rows on screen.
    for (const auto* group : {&bossTargets, &buildingTargets, &playerTargets})
        sortedTargets.insert(sortedTargets.end(), group->begin(), group->end());
    return sortedTargets;
}

// Rebuilds an open list right away but leaves the timer alone: after an event at 4 s, the timed
// rebuild still follows about a second later.
void UITargetHPPanel::UpdateListViewItemInfo() {
    if (targetListRoot && targetListView && showTargetList) UpdateListView();
}

// Updates the existing rows in place; unlike UpdateListView, it does not search for enemies again
// or change which rows there are.
void UITargetHPPanel::UpdateListVIewSelectState() {
    if (!showTargetList || !targetListView) return;
    for (SelectPlayersTagItem* row : targetListView->GetInstanceList<SelectPlayersTagItem>())
        if (row) row->UpdateSelectState();
}

void UITargetHPPanel::HandleEvent(const ClientEvent& event) {
    // The first argument selects the action: 1 reads the target again, 2 refreshes the selection
    // marks, 3 hides everything.
    switch (FirstInt(event)) {
        case 1: InitView(); break;
        case 2: UpdateListVIewSelectState(); break;
        case 3: HideAllView(); break;
        default: break;
    }
}

void UITargetHPPanel::OnUserInfoChange(const ClientEvent&) {
    UpdatePlayerView();
    UpdateListViewItemInfo();
}

void UITargetHPPanel::OnCampChange(const ClientEvent& event) { UpdateView(event); }

void UITargetHPPanel::OnBattleModeChange(const ClientEvent& event) { UpdateView(event); }

void UITargetHPPanel::UpdateView(const ClientEvent& event) {
    const int id = FirstInt(event);
    // The user's own change counts too, because the bar sprite and name colour depend on how the
    // two sides relate. If both the event id and targetId are 0, the test passes but
    // UpdatePlayerView finds no target and changes nothing.
    if (id == targetId || id == Entities()->get_userEntityId()) UpdatePlayerView();
    UpdateListViewItemInfo();
}

void UITargetHPPanel::OnPlayerIconBtnClicked() {
    // Does nothing when the target has gone or carries no player data.
    if (const pb::PBPlayerMainData* data = MainData(Target()))
        Singleton<CommonInteractManager>::GetInstance()->ShowPanel(*data, 0);
}

void UITargetHPPanel::OnShowSelectPlayerBtnClicked() {
    // The flag must flip first, since UpdateListView shows or hides the list according to it.
    showTargetList = !showTargetList;
    UpdateListView();
}

}  // namespace zt
