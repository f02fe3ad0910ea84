/*
 * Declares a panel in which one target id drives three alternative views and one list they share.
 * Child objects are found by the path constants below and held as references that may be empty, so
 * each use checks them first. The Show methods fill a view for a new target, the Update methods
 * keep it current, and the Hide methods only switch objects off. The stored health fractions link
 * the first two groups: they record what was last sent to each bar.
 */
#pragma once

#include <vector>

#include "core/ClientEventManager.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class CharacterEntity;
class UIHeadIcon;
class UILabel;
class UIListView;
class UIProgressBar;
class UIProgressBarEx;
class UISprite;

namespace ConfRuntime {
class PBWarning;
}

// The panel of the player's current target: a boss view (rank sprite, name,
// stacked health bar), a building view (name, stacked bar) or a player view
// (portrait, health bar coloured by relation), and an optional list of the
// enemies around the target, bosses first, then buildings, then players,
// from which the player picks a new target. Health bars are written only
// when the fraction changed; the open list rebuilds itself every 5 s and on
// the player and camp events.
class UITargetHPPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UITargetHPPanel";
    static constexpr int ShortcutOptionEvent = 10251;
    // Compared with a strict greater-than, so the rebuild comes on the first frame past this time.
    static constexpr float ListRefreshSeconds = 5.0f;
    // Without the warning settings.
    static constexpr float DefaultFindRange = 5.0f;
    // Upper bound on the rows of the list, applied after sorting by kind.
    static constexpr int DefaultMaxFindNum = 20;
    // Index 0 serves logic types 52 and 54, index 1 serves 53.
    static constexpr const char* BossRankSprites[2] = {"target_boss_rank1", "target_boss_rank2"};

    static constexpr const char* ListTogglePath = "ListToggle";
    static constexpr const char* BossPath = "Boss";
    static constexpr const char* BossRankPath = "Boss/Rank";
    static constexpr const char* BossNamePath = "Boss/Name";
    static constexpr const char* BossHpPath = "Boss/Hp";
    // Each view has an anchor of its own; the shared list is moved to the anchor of the view being
    // shown.
    static constexpr const char* BossListAnchorPath = "Boss/ListAnchor";
    static constexpr const char* BossListTogglePath = "Boss/ListToggle";
    static constexpr const char* BuildingPath = "Building";
    static constexpr const char* BuildingNamePath = "Building/Name";
    static constexpr const char* BuildingHpPath = "Building/Hp";
    static constexpr const char* BuildingListAnchorPath = "Building/ListAnchor";
    static constexpr const char* BuildingListTogglePath = "Building/ListToggle";
    static constexpr const char* PlayerPath = "Player";
    static constexpr const char* PlayerHeadPath = "Player/Head";
    static constexpr const char* PlayerHpPath = "Player/Hp";
    static constexpr const char* PlayerHpSpritePath = "Player/Hp/Fg";
    static constexpr const char* PlayerListAnchorPath = "Player/ListAnchor";
    static constexpr const char* PlayerListTogglePath = "Player/ListToggle";
    static constexpr const char* TargetListPath = "TargetList";
    static constexpr const char* TargetListViewPath = "TargetList/List";
    static constexpr const char* EmptyHintPath = "TargetList/Empty";

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    // Polls health each frame, so the bars need no event of their own to follow it.
    void Update() override;

    void Initialization();
    void InitView();
    void ShowBossHP();
    void ShowPlayerView();
    void ShowBuildingView();
    void HidePlayerView();
    void HideBossView();
    void HideBuildingVIew();
    void OnHideTargetListVIew();
    void HideAllView();
    void UpdateHPForDelta();
    void UpdatePlayerHP();
    void UpdateBossHP();
    void UpdateBuildingHP();
    void UpdatePlayerView();
    void UpdateListVIewForDelta();
    void UpdateListView();
    // The returned reference points to sortedTargets and holds its contents only until the next
    // call.
    const std::vector<CharacterEntity*>& SoftListData(const std::vector<CharacterEntity*>& list);
    void UpdateListViewItemInfo();
    void UpdateListVIewSelectState();
    void HandleEvent(const ClientEvent& event);
    void OnUserInfoChange(const ClientEvent& event);
    void OnCampChange(const ClientEvent& event);
    void OnBattleModeChange(const ClientEvent& event);
    void UpdateView(const ClientEvent& event);
    void OnPlayerIconBtnClicked();
    void OnShowSelectPlayerBtnClicked();

    // 0 stands for no target. The id can outlive its entity, so a nonzero value does not prove
    // that the target can still be found.
    int get_targetId() const { return targetId; }
    bool get_showTargetList() const { return showTargetList; }
    UIListView* get_targetListView() const;
    engine::GameObject* get_emptyListHint() const;
    engine::GameObject* get_bossView() const;
    engine::GameObject* get_buildingView() const;
    engine::GameObject* get_playerView() const;
    engine::GameObject* get_targetListRoot() const;
    UISprite* get_bossRankSprite() const;
    UILabel* get_bossNameLabel() const;
    UIProgressBarEx* get_bossHpBar() const;
    UIProgressBar* get_playerHpBar() const;
    UISprite* get_playerHpSprite() const;

private:
    void InitPlayer();
    void InitBoss();
    void InitBuilding();
    void InitTargetListView();
    void BindToggle(const char* path);
    void MoveListTo(const engine::Ref<engine::GameObject>& anchor);
    static void Show(const engine::Ref<engine::GameObject>& object, bool show);
    static bool Visible(const engine::Ref<engine::GameObject>& view);
    // The target, while it is still in view.
    CharacterEntity* Target() const;

    // Written only by InitView, so a change of target reaches the panel when it is shown or when
    // event kind 1 arrives.
    int targetId = 0;
    // Whether the user has the list open; it outlasts a switch between targets, and HideAllView
    // clears it.
    bool showTargetList = false;
    // Seconds gathered while the list is open, set back to zero only by a timed rebuild.
    float listRefreshTimer = 0.0f;
    engine::Ref<engine::GameObject> emptyListHint;
    // Borrowed from AutoBattleDataManager and not freed here; null selects the two defaults above.
    const ConfRuntime::PBWarning* warningConf = nullptr;
    engine::Ref<engine::GameObject> bossView;
    engine::Ref<UISprite> bossRankSprite;
    engine::Ref<UILabel> bossNameLabel;
    engine::Ref<UIProgressBarEx> bossHpBar;
    engine::Ref<engine::GameObject> bossListAnchor;
    // Last fraction sent to the boss bar. ShowBossHP overwrites it without comparing, so a value
    // left by an earlier boss cannot hold back the new one's bar.
    float bossHpShown = 0.0f;
    engine::Ref<engine::GameObject> buildingView;
    engine::Ref<UILabel> buildingNameLabel;
    engine::Ref<UIProgressBarEx> buildingHpBar;
    engine::Ref<engine::GameObject> buildingListAnchor;
    float buildingHpShown = 0.0f;
    engine::Ref<engine::GameObject> playerView;
    engine::Ref<UIHeadIcon> playerHeadIcon;
    engine::Ref<UIProgressBar> playerHpBar;
    engine::Ref<UISprite> playerHpSprite;
    engine::Ref<engine::GameObject> playerListAnchor;
    // Carried over from one player to the next: a new target at the same fraction leaves the bar
    // untouched, which suffices because this bar has no count to update.
    float playerHpShown = 0.0f;
    engine::Ref<engine::GameObject> targetListRoot;
    engine::Ref<UIListView> targetListView;
    // Work lists refilled by each SoftListData call. They hold plain pointers without ownership,
    // so do not read them between rebuilds, when an entity may already be gone.
    std::vector<CharacterEntity*> sortedTargets, bossTargets, buildingTargets, playerTargets;
};

}  // namespace zt
