/*
 * Shows the world level window: tabs for the configured levels on one side, and the ranking, the
 * player's own award and the claim button for the chosen tab on the other. OnStart looks up the
 * widgets once, and OnShow requests the data and builds the tabs. After that the panel is driven
 * by manager events, whose handlers call the refresh methods. The chosen level is kept in the
 * manager as CurrentTagLevel, not in the panel, and is separate from the server's current world
 * level. A refresh that lacks its widget or its data returns early and leaves what is on screen.
 */
#include "features/growth/worldlevel/UIWorldLevelPanel.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "config/ConfWorldLevel.h"
#include "features/growth/worldlevel/WorldLevelHandler.h"
#include "features/growth/worldlevel/WorldLevelSubItem.h"
#include "features/growth/worldlevel/WorldLevelTabItem.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIGrid.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIWorldLevelPanel, UIPanelBase) {}

namespace {

WorldLevelManager* Manager() { return Singleton<WorldLevelManager>::GetInstance(); }

std::string Text(const char* key) { return StaticStringMgr::GetInstance()->GetStaticString(EStaticStringType::Growth, key); }

// A missing button is skipped silently. The action is appended to onClick, not put in place of
// what is there, so binding the same button twice would run its action twice.
void BindClick(engine::GameObject* root, const char* path, std::function<void()> action) {
    if (UIButton* button = ObjectCommon::GetChildComponent<UIButton>(root, path))
        button->onClick.emplace_back(kit::EventDelegate::Callback(std::move(action)));
}

}  // namespace

// The rate is in ten-thousandths: 1500 gives 15 percent. The sign goes into the choice of text, so
// -500 shows 5 with the ExpDownKey text, and 0 uses the ExpUpKey text. Converting to double before
// abs also keeps the smallest 32-bit value from overflowing.
std::string UIWorldLevelPanel::ExpRateText(std::int32_t expRate) {
    // In double first: 1500 shows 15, not the single-precision 15.000001.
    const float percent = static_cast<float>(std::abs(static_cast<double>(expRate)) / 10000.0 * 100.0);
    return runtime::Format(Text(expRate < 0 ? ExpDownKey : ExpUpKey), percent);
}

// Combines two sources: the number reached so far comes from the server's data, the number needed
// from the config row. The caller must pass the row that belongs to the data's current level.
std::string UIWorldLevelPanel::ProgressText(const pb::PBWorldLevelData& data, const ConfWorldLevelRankItem& row) {
    return runtime::Format(Text(ProgressKey), data.break_role_count(), row.break_role_count());
}

void UIWorldLevelPanel::OnStart() { InitComponents(); }

// A look-up may find nothing, so the refresh methods test each widget before they use it. This
// runs once, from OnStart; a second run would bind the buttons again.
void UIWorldLevelPanel::InitComponents() {
    engine::GameObject* root = gameObject();
    curLevelLabel_ = ObjectCommon::GetChildComponent<UILabel>(root, CurLevelPath);
    progressLabel_ = ObjectCommon::GetChildComponent<UILabel>(root, ProgressPath);
    expRateLabel_ = ObjectCommon::GetChildComponent<UILabel>(root, ExpRatePath);
    myRankLabel_ = ObjectCommon::GetChildComponent<UILabel>(root, MyRankPath);
    claimLabel_ = ObjectCommon::GetChildComponent<UILabel>(root, ClaimLabelPath);
    tabList_ = ObjectCommon::GetChildUIListView(root, TabListPath);
    rankList_ = ObjectCommon::GetChildUIListView(root, RankListPath);
    awardGrid_ = ObjectCommon::GetChildComponent<UIGrid>(root, AwardGridPath);
    awardTemplate_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, AwardItemPath);
    // The slot in the layout is a pattern that FillAwards receives to fill the grid, so it is
    // hidden itself.
    if (UIItemNormalScr* slot = awardTemplate_.get()) slot->gameObject()->SetActive(false);
    claimBtn_ = ObjectCommon::GetChildComponent<UIButton>(root, ClaimBtnPath);
    BindClick(root, BackBtnPath, [this] { OnBtnBackClick(); });
    BindClick(root, ClaimBtnPath, [this] { OnBtngetAwardClick(); });
    BindClick(root, IntroduceBtnPath, [this] { OnBtnIntroduceClick(); });
}

// A new ranking rebuilds the right side, while a claimed award touches just the button and leaves
// the ranking rows and award items standing.
void UIWorldLevelPanel::OnRegisterEvent() {
    RegisterEvent(2, WorldLevelManager::RankChangedEvent, EventDelegate([this](const ClientEvent&) { InitRightItems(); }));
    RegisterEvent(2, WorldLevelManager::AwardClaimedEvent, EventDelegate([this](const ClientEvent&) { RefreshAwardBtn(); }));
    RegisterEvent(2, WorldLevelManager::DataPanelEvent,
                  EventDelegate([this](const ClientEvent&) { RefreshCurrentWorldLevel(); }));
    RegisterEvent(2, WorldLevelManager::TagChangedEvent,
                  EventDelegate([this](const ClientEvent&) { RefreshSelectTagWorldLevel(); }));
}

// The tabs come from the config and can be built at once. The labels need the server's data and
// are filled when DataPanelEvent or RankChangedEvent arrives.
void UIWorldLevelPanel::OnShow() {
    WorldLevelHandler::WorldLevelDataRequest();
    InitLeftTab();
}

// The chosen level would otherwise survive the panel, as the manager holds it. HasInstance guards
// against creating the manager anew when it is already gone, for example while the game shuts
// down.
void UIWorldLevelPanel::OnRemove() {
    if (Singleton<WorldLevelManager>::HasInstance()) Manager()->set_CurrentTagLevel(0);
}

// Clearing first keeps a second OnShow from doubling the tabs. Without a config list the old rows
// stay.
void UIWorldLevelPanel::InitLeftTab() {
    UIListView* list = tabList_.get();
    const auto* rows = Manager()->GetConfWorldRankList();
    if (!list || !rows) return;
    list->Clear();
    list->AddItem<WorldLevelTabItem>(static_cast<int>(rows->size()), false);
}

// Select is called on every tab row and not just the chosen one, so that the row chosen before
// gets the chance to drop its highlight.
void UIWorldLevelPanel::RefreshSelectTagWorldLevel() {
    UIListView* list = tabList_.get();
    if (!list) return;
    for (const engine::Ref<UIListItem>& row : list->GetChildrenList())
        if (auto* tab = dynamic_cast<WorldLevelTabItem*>(row.get())) tab->Select();
}

// The list is cleared only once a ranking for the chosen level is at hand, so the old rows stay
// until then. It gets at least the configured number of rows: with 10 configured, 3 ranked players
// give 10 rows and 12 give 12. The labels are refreshed as well, because the rank label depends on
// the chosen tab.
void UIWorldLevelPanel::InitRightItems() {
    UIListView* list = rankList_.get();
    const pb::PBMsgS2CWorldLevelRankResponse* ranks = Manager()->GetRankListByLevel(Manager()->get_CurrentTagLevel());
    if (!list || !ranks) return;
    list->Clear();
    const int count = ranks->rank_item_size();
    list->AddItem<WorldLevelSubItem>(std::max(count, Manager()->GetConfRankListAmount()), false);
    RefreshCurrentWorldLevel();
    RefreshMyAward();
}

// Works with two levels: the level, progress and rate labels describe the server's current world
// level, while the rank label is for the chosen tab. Without data, or without a config row for the
// current level, all four labels keep their text.
void UIWorldLevelPanel::RefreshCurrentWorldLevel() {
    const pb::PBMsgS2CWorldLevelDataResponse* response = Manager()->worldLevelResponse();
    if (!response || !response->has_world_level_data()) return;
    const pb::PBWorldLevelData& data = response->world_level_data();
    const ConfWorldLevelRankItem* row = Manager()->GetConfWorldRankListByLevel(data.cur_world_level());
    if (!row) return;
    if (UILabel* label = curLevelLabel_.get()) label->set_text(std::to_string(data.cur_world_level()));
    if (UILabel* label = progressLabel_.get()) label->set_text(ProgressText(data, *row));
    if (UILabel* label = expRateLabel_.get()) label->set_text(ExpRateText(data.exp_rate()));
    if (UILabel* label = myRankLabel_.get()) {
        // Rank 0 means the player is not ranked at this level, and the label is emptied so that
        // the previous tab's rank does not remain.
        const std::int32_t rank = Manager()->GetMyRank(Manager()->get_CurrentTagLevel());
        label->set_text(rank != 0 ? runtime::Format(Text(MyRankKey), rank) : std::string());
    }
}

// The old items are removed before the rank is looked at, so an unranked level ends with an empty
// grid and a hidden claim button. For a ranked one the button is shown again, as an earlier tab
// may have hidden it.
void UIWorldLevelPanel::RefreshMyAward() {
    UIGrid* grid = awardGrid_.get();
    if (!grid) return;
    ObjectCommon::DestoryChildren(grid->gameObject());
    const std::int32_t level = Manager()->get_CurrentTagLevel();
    const std::int32_t rank = Manager()->GetMyRank(level);
    UIButton* claim = claimBtn_.get();
    if (rank == 0) {
        if (claim) claim->gameObject()->SetActive(false);
        return;
    }
    if (claim) claim->gameObject()->SetActive(true);
    WorldLevelSubItem::FillAwards(grid, awardTemplate_.get(), level, rank);
    // Asks the grid to lay out its children, since the items have just been added.
    grid->repositionNow = true;
    RefreshAwardBtn();
}

// Sets whether the button can be pressed and what it says, but not whether it is visible; that is
// up to RefreshMyAward. The claimed flag belongs to the chosen level's ranking, so the method runs
// after a tab change as well as after a claim.
void UIWorldLevelPanel::RefreshAwardBtn() {
    UIButton* claim = claimBtn_.get();
    const pb::PBMsgS2CWorldLevelRankResponse* ranks = Manager()->GetRankListByLevel(Manager()->get_CurrentTagLevel());
    if (!claim || !ranks) return;
    const bool claimed = ranks->is_get_award();
    claim->set_isEnabled(!claimed);
    if (UILabel* label = claimLabel_.get()) label->set_text(Text(claimed ? ClaimedKey : ClaimKey));
}

void UIWorldLevelPanel::OnBtnBackClick() {
    SingleBase<ZtUIManager>::GetInstance()->CloseWindowToRollback(WorldLevelManager::WorldLevelPanelName);
}

// Claims for the chosen tab, not for the server's current world level. The button is left as it is
// here and changes when AwardClaimedEvent arrives.
void UIWorldLevelPanel::OnBtngetAwardClick() { WorldLevelHandler::GetAwardRequest(Manager()->get_CurrentTagLevel()); }

void UIWorldLevelPanel::OnBtnIntroduceClick() { WorldLevelManager::ShowWorldLevelIntroduce(); }

}  // namespace zt
