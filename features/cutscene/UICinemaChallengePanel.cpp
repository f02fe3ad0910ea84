/*
 * Fills a dungeon window from config rows and activity counters and keeps it current through
 * events. OnStart finds the widgets, then OnShow draws the counters and the list. Selecting a row
 * does not draw the details directly: the row pushes SelectEvent, and OnSelectDungeonEvent stores
 * the scene id and calls ShowDungeonInfo. The team button later uses that stored id. The counters
 * are drawn again on ActivityDataEvent, and the panel closes itself when SceneLoadedEvent arrives.
 */
#include "features/cutscene/UICinemaChallengePanel.h"

#include <exception>
#include <string>

#include "config/ConfCutscene.h"
#include "config/ConfScene.h"
#include "core/ClientEventManager.h"
#include "core/ConfigTextFormat.h"
#include "features/activities/ActivityInfo.h"
#include "features/activities/ActivityManager.h"
#include "features/cutscene/CinemaChallengeManager.h"
#include "features/cutscene/UICinemaDungeonItem.h"
#include "features/items/CCurrencyTopPanel.h"
#include "features/items/ConsumeManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/team/TeamManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/WidgetOps.h"
#include "world/entities/EntityManager.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

ZT_SCRIPT(UICinemaChallengePanel, UIPanelBase) {}

namespace {

using widgets::OnClick;
using widgets::SetText;

CinemaChallengeManager* Challenge() { return SingleBase<CinemaChallengeManager>::GetInstance(); }

std::string Text14(const char* key) { return StaticStringMgr::GetInstance()->GetStaticString(14, key); }

}  // namespace

void UICinemaChallengePanel::OnStart() { InitComponents(); }

void UICinemaChallengePanel::InitComponents() {
    engine::GameObject* root = gameObject();
    currencyBar = ObjectCommon::AddChildComponent<CCurrencyTopPanel>(root, CurrencyPath);
    joinTimesLabel = ObjectCommon::AddChildComponent<UILabel>(root, JoinTimesPath);
    buyTimesLabel = ObjectCommon::AddChildComponent<UILabel>(root, BuyTimesPath);
    dungeonList = ObjectCommon::AddChildComponent<UIListView>(root, ListPath);
    nameLabel = ObjectCommon::AddChildComponent<UILabel>(root, NamePath);
    descLabel = ObjectCommon::AddChildComponent<UILabel>(root, DescPath);
    levelLabel = ObjectCommon::AddChildComponent<UILabel>(root, LevelPath);
    teamLabel = ObjectCommon::AddChildComponent<UILabel>(root, TeamPath);
    // Emptied first so that a second call still leaves one entry per slot. Slots is 4, so the
    // paths run from Info/Drop/Slot0 to Info/Drop/Slot3.
    dropSlots.clear();
    for (int i = 0; i < Slots; ++i)
        dropSlots.emplace_back(ObjectCommon::AddChildComponent<UIItemNormalScr>(root, runtime::Format(SlotPathFormat, i)));
    OnClick(root, ExitBtnPath, this, &UICinemaChallengePanel::OnExitBtnClick);
    OnClick(root, RuleBtnPath, this, &UICinemaChallengePanel::OnRuleBtnClick);
    OnClick(root, BuyBtnPath, this, &UICinemaChallengePanel::OnBuyBtnClick);
    OnClick(root, GotoBtnPath, this, &UICinemaChallengePanel::OnGotoBtnClick);
}

void UICinemaChallengePanel::OnRegisterEvent() {
    RegisterEvent(2, SceneLoadedEvent, EventDelegate(this, &UICinemaChallengePanel::OnSceneLoadFinish));
    RegisterEvent(2, ActivityDataEvent, EventDelegate(this, &UICinemaChallengePanel::OnFlushActTimes));
    // Must be registered before ShowCinemaDungeons selects a row, or the first details would not
    // be drawn.
    RegisterEvent(2, UICinemaDungeonItem::SelectEvent, EventDelegate(this, &UICinemaChallengePanel::OnSelectDungeonEvent));
}

void UICinemaChallengePanel::OnShow() {
    std::int32_t preselect = 0;
    if (args.size() > 1) {
        // The argument is text, so "1203" preselects scene 1203; a missing argument, another type
        // or text that is no number falls back to 0.
        if (const auto* text = args[1].Get<std::string>(); !text || !runtime::Int32::TryParse(*text, preselect)) preselect = 0;
    }
    ShowCinemaChallengeInfo(preselect);
}

void UICinemaChallengePanel::OnRemove() { dropSlots.clear(); }

void UICinemaChallengePanel::ShowCinemaChallengeInfo(std::int32_t sceneId) {
    ShowTimes();
    ShowBuyTimes();
    ShowCinemaDungeons(sceneId);
}

void UICinemaChallengePanel::ShowTimes() {
    if (!joinTimesLabel.get()) return;
    const ActivityInfo* activity = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(Challenge()->get_activityId());
    // Without an activity record the label keeps its last text, while ShowBuyTimes shows 0 in that
    // case.
    if (!activity) return;
    SetText(joinTimesLabel, FormatConfigText(Text14(JoinTimesKey), activity->get_canJoinNum(), activity->get_maxJoinNum()));
}

void UICinemaChallengePanel::ShowBuyTimes() {
    if (!buyTimesLabel.get()) return;
    const ActivityInfo* activity = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(CinemaChallengeManager::BuyActivityId);
    // A limit of 5 with 2 already bought shows 3.
    const int remaining = activity ? activity->get_maxBuyNum() - activity->get_buyNum() : 0;
    SetText(buyTimesLabel, FormatConfigText(Text14(BuyTimesKey), remaining));
}

void UICinemaChallengePanel::ShowCinemaDungeons(std::int32_t preselect) {
    UIListView* list = dungeonList.get();
    if (!list) return;
    // Cleared before the config check, so a missing dungeon list leaves no rows rather than old
    // ones.
    list->Clear();
    const int playerLevel = Singleton<EntityManager>::GetInstance()->get_userLv();
    const std::vector<ConfCinemaChallengeItem>* dungeons = Challenge()->get_cinemaDungeonList();
    if (!dungeons) return;
    // SelectedRow gives a position in the list, not a scene id, from the wanted scene and the
    // player's level.
    const std::int32_t selected = Challenge()->SelectedRow(preselect, playerLevel);
    for (const ConfCinemaChallengeItem& item : *dungeons) list->AddDataItem<UICinemaDungeonItem>(runtime::Box(item));
    list->MoveTo(selected, true);
    // The rows must exist before this. Selecting one reaches its SetSelect, which pushes the event
    // that fills the details.
    list->SetSelectByIndex(selected);
}

void UICinemaChallengePanel::OnSelectDungeonEvent(const ClientEvent& event) {
    const runtime::BoxArray& arms = event.arms();
    // An event whose first argument is not an int is ignored, so the earlier selection stays.
    const auto* sceneId = arms.empty() ? nullptr : arms[0].Get<int>();
    if (!sceneId) return;
    selectedSceneId = *sceneId;
    ShowDungeonInfo(selectedSceneId);
}

void UICinemaChallengePanel::OnFlushActTimes(const ClientEvent&) {
    ShowTimes();
    ShowBuyTimes();
}

void UICinemaChallengePanel::OnSceneLoadFinish(const ClientEvent&) {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false);
}

void UICinemaChallengePanel::ShowDungeonInfo(std::int32_t sceneId) {
    const ConfCinemaChallengeItem* item = Challenge()->GetCineamDungeonById(sceneId);
    const ConfScene* scene = ZtSceneManager::GetConfSceneById(sceneId);
    // Both config rows are needed; if either is missing, the details of the last dungeon stay. A
    // missing client part only blanks the name and description.
    if (!item || !scene) return;
    const ConfSceneClient* client = scene->client();
    SetText(nameLabel, client ? client->name() : std::string());
    SetText(descLabel, client ? client->desc() : std::string());
    SetText(levelLabel, FormatConfigText(Text14(LevelKey), scene->min_enter_level()));
    SetText(teamLabel, FormatConfigText(Text14(TeamKey), item->min_challege_team_size()));
    // A drop list that gives no result is treated as empty, which hides the slots.
    ShowDropAward(ConsumeManager::GetConsumeInfoList(item->drop_list()).value_or(std::vector<ConsumeInfo>{}));
}

void UICinemaChallengePanel::ShowDropAward(const std::vector<ConsumeInfo>& entries) {
    // This moves on only for live slots, so a destroyed slot does not swallow an entry. With four
    // live slots, two entries fill the first two and hide the rest; of six entries the last two
    // are not shown.
    std::size_t next = 0;
    for (const engine::Ref<UIItemNormalScr>& ref : dropSlots) {
        UIItemNormalScr* slot = ref.get();
        if (!slot) continue;
        if (next >= entries.size()) {
            slot->SetActive(false);
            continue;
        }
        const ConsumeInfo& entry = entries[next++];
        // Caught per slot, so one drop that throws is logged and the slots after it are still
        // drawn. Its entry is already used up and is not tried again in the next slot.
        try {
            slot->SetActive(true);
            PackItemHelpFunction::FreshUIPackNormalItem(slot, entry.itemId, entry.count, entry.itemId);
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("UICinemaChallengePanel: drop ") + std::to_string(entry.itemId) + ": " + error.what());
        }
    }
}

void UICinemaChallengePanel::OnExitBtnClick() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false, {}, {}); }

void UICinemaChallengePanel::OnRuleBtnClick() {
    Singleton<CommonRuleManager>::GetInstance()->ShowCommonRule(CinemaChallengeManager::BuyActivityId);
}

// selectedSceneId holds the last selected row's scene, or 0 if no select event has come yet.
void UICinemaChallengePanel::OnGotoBtnClick() {
    Singleton<TeamManager>::GetInstance()->OpenTeamPanelToDungeonId(Challenge()->get_activityId(), selectedSceneId,
                                                                    runtime::MakeBoxArray(std::string()));
}

// The purchase is sent from the dialog's delegate, not from the click itself. The delegate
// captures nothing, so it does not depend on the panel still being there.
void UICinemaChallengePanel::OnBuyBtnClick() {
    int price = 0;
    if (const ActivityInfo* activity = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(CinemaChallengeManager::BuyActivityId)) {
        const std::optional<std::vector<ConsumeInfo>> costs = activity->get_buyComsumes();
        // The price is taken only when there is exactly one cost; with none, or with two or more,
        // the text shows 0.
        if (costs && costs->size() == 1) price = (*costs)[0].count;
    }
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        0, FormatConfigText(Text14(BuyConfirmKey), price), std::string(), {},
        DialogBoxManager::ParamDelegate([](const runtime::Box&) { SendBuyTimes(); }));
}

void UICinemaChallengePanel::SendBuyTimes() { CinemaChallengeManager::SendBuyTimes(); }

}  // namespace zt
