/*
 * Drives four windows of the offline arena: the top three, the fight history, the reward tiers and
 * the fight result. The first two send a request when shown and fill themselves from
 * OfflineArenaManager once its event arrives. The reward window reads its tiers from the manager
 * at once, while the result window takes its data from its opening argument. Widgets are looked up
 * in Awake or OnStart, which have to run before any filling. History rows share one running static
 * offset, so they are placed strictly in sequence, and the result window owns a countdown that
 * ends by leaving the dungeon unless it is cancelled.
 */
#include "features/pvp/UIofflinearena_windows.h"

#include "core/ConfigTextFormat.h"
#include "core/TimeManager.h"
#include "features/activities/ActivityMsgHandler.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pvp/OfflineArenaManager.h"
#include "features/pvp/UIofflinearena_main_panel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/StringFormat.h"
#include "platform/timer/vp_Timer.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIScrollView.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

ZT_SCRIPT(UIChallengeRankItem, engine::MonoBehaviour) {}
ZT_SCRIPT(UIofflinearena_top_panel, UIPanelBase) {}
ZT_SCRIPT(UIChallengeRecordItem, engine::MonoBehaviour) {}
ZT_SCRIPT(UIofflinearena_history_panel, UIPanelBase) {}
ZT_SCRIPT(UIOfflineRewardItem, UIListItem) {}
ZT_SCRIPT(UIofflinearena_award_panel, UIPanelBase) {}
ZT_SCRIPT(UIofflinearena_final_panel, UIPanelBase) {}

namespace {

OfflineArenaManager* Arena() { return Singleton<OfflineArenaManager>::GetInstance(); }
ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }

// A label that was not found is skipped, so callers need no test of their own.
void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (UILabel* shown = label.get()) shown->set_text(text);
}

std::string Text(int group, const char* key) { return StaticStringMgr::GetInstance()->GetStaticString(group, key); }

// The action is kept inside the delegate, and the callers' lambdas hold a bare this, so the button
// must not fire once the script that wired it is gone.
void OnClick(engine::GameObject* button, std::function<void()> action) {
    if (!button) return;
    ZtUIEventListener::Get(button)->onClick = ZtUIEventListener::VoidDelegate([action](engine::GameObject*) { action(); });
}

void Close(const char* panel) { UI()->ShowPanel(panel, false); }

// A lookup that finds nothing still takes its entry, so the result has three entries and a
// position always tells the slot number. Numbering starts at 0: the format Slot{0} gives Slot0,
// Slot1 and Slot2.
std::vector<engine::Ref<UIItemNormalScr>> FindSlots(engine::GameObject* root, const char* format) {
    std::vector<engine::Ref<UIItemNormalScr>> slots;
    for (int i = 0; i < 3; ++i) slots.emplace_back(ObjectCommon::GetChildComponent<UIItemNormalScr>(root, runtime::Format(format, i)));
    return slots;
}

}  // namespace

// --- the top window ----------------------------------------------------------------------------

void UIChallengeRankItem::Awake() {
    avatar = ObjectCommon::GetChildComponent<ZtUIAvatar>(gameObject(), AvatarPath);
    nameLabel = ObjectCommon::GetChildUILabel(gameObject(), NamePath);
    powerLabel = ObjectCommon::GetChildUILabel(gameObject(), PowerPath);
    // The item's own object takes the click, not a separate button below it.
    OnClick(gameObject(), [this] { OnRoleBtnClick(); });
}

// Accepts a node only if it carries data; otherwise the item keeps both its picture and the node
// that belongs to it. The node is stored because a click needs it long after the event that
// delivered it.
void UIChallengeRankItem::SetCharacterInfo(std::shared_ptr<const pb::PBMsgLXJJRankNode> node) {
    if (!node || !node->has_data()) return;
    arenaNode = std::move(node);
    ShowArenaModel(avatar.get(), *arenaNode);
    SetText(nameLabel, OfflineArenaManager::GetChallengeRoleName(arenaNode.get()));
    SetText(powerLabel, std::to_string(arenaNode->data().power()));
}

// Passes null as long as SetCharacterInfo has not accepted a node.
void UIChallengeRankItem::OnRoleBtnClick() { OpenArenaRoleMenu(arenaNode.get()); }

void UIofflinearena_top_panel::InitComponents() {
    OnClick(ObjectCommon::GetChild(gameObject(), ExitPath), [this] { OnExitBtnClick(); });
    for (int i = 0; i < 3; ++i) rankItems[i] = ObjectCommon::GetChildComponent<UIChallengeRankItem>(gameObject(), ItemPaths[i]);
}

void UIofflinearena_top_panel::OnRegisterEvent() {
    RegisterEvent(2, OfflineArenaManager::RankListEvent, ZT_DELEGATE(this, &UIofflinearena_top_panel::OnFlushRankList));
}

// Draws nothing itself: the places are filled when the list event leads to ShowTopRank.
void UIofflinearena_top_panel::OnShow() { ActivityMsgHandler::SendGetLXJJRankListRequest(); }

// Fills the three places together or not at all; with only two entries in the list the items stay
// as they are.
void UIofflinearena_top_panel::ShowTopRank() {
    std::shared_ptr<const OfflineArenaManager::NodeList> list = Arena()->challengeRankListShared();
    if (!list || list->size() < 3) return;
    // This form of shared_ptr points at entry i but shares ownership of the whole list. An item's
    // node therefore stays valid after the manager has let go of that list, without copying the
    // node.
    for (int i = 0; i < 3; ++i)
        if (UIChallengeRankItem* item = rankItems[i].get())
            item->SetCharacterInfo(std::shared_ptr<const pb::PBMsgLXJJRankNode>(list, &list->Get(i)));
}

void UIofflinearena_top_panel::OnFlushRankList(const ClientEvent&) { ShowTopRank(); }
void UIofflinearena_top_panel::OnExitBtnClick() { Close(OfflineArenaManager::TopPanelName); }

// --- the history window ------------------------------------------------------------------------

void UIChallengeRecordItem::Awake() { label = ObjectCommon::GetChildUILabel(gameObject(), LabelPath); }

// The active flag chooses between two sentences that take the same four arguments in the same
// order, so a change to the arguments has to suit both texts. A record without the other side
// hands null to the name lookup.
void UIChallengeRecordItem::SetRecordItem(const pb::PBMsgLXJJHistory& history) {
    const pb::PBMsgLXJJRankNode* against = history.has_against() ? &history.against() : nullptr;
    SetText(label, FormatConfigText(Text(OfflineArenaManager::TextGroup, history.active() ? ActiveKey : PassiveKey),
                                    TimeManager::GetTimeDiff(static_cast<std::int64_t>(history.time())),
                                    OfflineArenaManager::GetChallengeRoleName(against),
                                    OfflineArenaManager::GetResultStaticString(history.win()),
                                    OfflineArenaManager::GetRankStaticString(history.before_rank(), history.after_rank())));
    // Has to follow SetText, because the row's height is measured from the printed text.
    SetHeight();
}

// Places the row at the running offset, then moves the offset past it; y is negative because rows
// run downwards. With texts 40 and 22 high, the first row sits at 0 and leaves the offset at 60,
// the second sits at -60 and leaves it at 102.
void UIChallengeRecordItem::SetHeight() {
    transform()->SetLocalPosition(engine::Vector3(0.0f, -nextOffsetY, 0.0f));
    nextOffsetY += GetItemHeight();
}

// The 20 units are the gap after the text. A row without its label still counts for that much, so
// the next row does not land on the same spot.
float UIChallengeRecordItem::GetItemHeight() {
    UILabel* shown = label.get();
    return shown ? shown->printedSize().y + 20.0f : 20.0f;
}

void UIofflinearena_history_panel::InitComponents() {
    OnClick(ObjectCommon::GetChild(gameObject(), ExitPath), [this] { OnExitBtnClick(); });
    scrollView = ObjectCommon::GetChildUIScrollView(gameObject(), ScrollPath);
    recordTemplate = ObjectCommon::GetChildComponent<UIChallengeRecordItem>(gameObject(), TemplatePath);
}

void UIofflinearena_history_panel::OnRegisterEvent() {
    RegisterEvent(2, OfflineArenaManager::HistoryEvent, ZT_DELEGATE(this, &UIofflinearena_history_panel::OnFlushHistoryList));
}

void UIofflinearena_history_panel::OnShow() { ActivityMsgHandler::SendGetLXJJHistoryRequest(); }

// Destroys the rows immediately, so none of them is still under the scroll view when the window
// opens again. The template is not in recordItems and survives for the next fill. Rows whose
// object is already gone are skipped.
void UIofflinearena_history_panel::OnClose() {
    for (const auto& line : recordItems)
        if (UIChallengeRecordItem* item = line.get()) engine::Object::DestroyImmediate(item->gameObject());
    recordItems.clear();
}

// The offset is static and still holds the end of the last fill, so it goes back to 0 before the
// first row is placed. The scroll position is reset last, when all the rows are in place.
void UIofflinearena_history_panel::ShowRecordInfo() {
    const OfflineArenaManager::HistoryList* history = Arena()->challengeHistoryList();
    if (!history) return;
    UIChallengeRecordItem::nextOffsetY = 0.0f;
    for (const pb::PBMsgLXJJHistory& entry : *history) AddRecord(entry);
    if (UIScrollView* scroll = scrollView.get()) scroll->ResetPosition();
}

// Keeps the row in recordItems, as OnClose destroys only what it finds there.
void UIofflinearena_history_panel::AddRecord(const pb::PBMsgLXJJHistory& history) {
    UIChallengeRecordItem* line = CreateRecordItem();
    if (!line) return;
    line->SetRecordItem(history);
    recordItems.emplace_back(line);
}

// Copies the template into the scroll view and returns null if either is missing or the copy
// fails; AddRecord then drops that entry and the loop goes on.
UIChallengeRecordItem* UIofflinearena_history_panel::CreateRecordItem() {
    UIChallengeRecordItem* original = recordTemplate.get();
    UIScrollView* scroll = scrollView.get();
    if (!original || !scroll) return nullptr;
    engine::GameObject* copy = ObjectCommon::Instantiate(original->gameObject(), scroll->gameObject());
    if (!copy) return nullptr;
    // A copy of an inactive template is inactive too, and its Awake would not run. Without Awake
    // the row has no label for SetRecordItem to fill and measure.
    copy->SetActive(true);
    // With false the copy keeps its local placement under the new parent instead of its place in
    // the world.
    copy->transform()->SetParent(scroll->transform(), false);
    copy->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    return copy->GetComponent<UIChallengeRecordItem>();
}

void UIofflinearena_history_panel::OnFlushHistoryList(const ClientEvent&) { ShowRecordInfo(); }
void UIofflinearena_history_panel::OnExitBtnClick() { Close(OfflineArenaManager::HistoryPanelName); }

// --- the reward window -------------------------------------------------------------------------

void UIOfflineRewardItem::Awake() {
    descLabel = ObjectCommon::GetChildUILabel(gameObject(), DescLabelPath);
    descSprite = ObjectCommon::GetChildUISprite(gameObject(), DescSpritePath);
    slots = FindSlots(gameObject(), SlotPathFormat);
}

// The data is a boxed pointer, so Get yields a pointer to that pointer and both levels are tested.
// The type asked for must match what ShowAwardList boxes, const included.
void UIOfflineRewardItem::OnInitItem() {
    const auto* tier = get_data().Get<const ConfRankAwardItem*>();
    if (!tier || !*tier) return;
    SetSortIcon((*tier)->desc(), (*tier)->use_art());
    ShowAwards(ConsumeManager::GetConsumeInfoList((*tier)->reward()));
}

void UIOfflineRewardItem::ShowAwards(const std::optional<std::vector<ConsumeInfo>>& list) { ShowArenaAwards(slots, list); }

// The same string is a heading text or a sprite name, depending on useArt. Both widgets are
// switched on every call, so a row that showed the other kind before does not end up with two
// headings.
void UIOfflineRewardItem::SetSortIcon(const std::string& desc, bool useArt) {
    if (UILabel* label = descLabel.get()) {
        label->gameObject()->SetActive(!useArt);
        if (!useArt) label->set_text(desc);
    }
    if (UISprite* sprite = descSprite.get()) {
        sprite->gameObject()->SetActive(useArt);
        if (useArt) sprite->set_spriteName(desc);
    }
}

void UIofflinearena_award_panel::InitComponents() {
    OnClick(ObjectCommon::GetChild(gameObject(), ExitPath), [this] { OnExitBtnClick(); });
    awardList = ObjectCommon::GetChildUIListView(gameObject(), ListPath);
}

// The list is emptied before the tiers are fetched, so without configuration the window shows no
// rows instead of old ones.
void UIofflinearena_award_panel::ShowAwardList() {
    UIListView* list = awardList.get();
    if (!list) return;
    list->Clear();
    const std::vector<ConfRankAwardItem>* tiers = Arena()->offlineReward();
    if (!tiers) return;
    // Each row gets the address of an entry in the manager's vector, not a tier of its own. The
    // vector must neither move nor shrink while rows can still read from it.
    for (const ConfRankAwardItem& tier : *tiers) list->AddDataItem<UIOfflineRewardItem>(runtime::Box(&tier));
}

void UIofflinearena_award_panel::OnExitBtnClick() { Close(OfflineArenaManager::AwardPanelName); }

// --- the result window -------------------------------------------------------------------------

void UIofflinearena_final_panel::OnStart() {
    engine::GameObject* root = gameObject();
    rewardSlot = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, RewardPath);
    resultSprite = ObjectCommon::GetChildUISprite(root, ResultSpritePath);
    resultLabel = ObjectCommon::GetChildUILabel(root, ResultLabelPath);
    leaveLabel = ObjectCommon::GetChildUILabel(root, LeaveLabelPath);
    OnClick(ObjectCommon::GetChild(root, LeavePath), [this] { OnLeaveBtnClick(); });
}

// Expects a single argument that holds a shared pointer to exactly this message type. With
// anything else no result is filled in and no countdown starts.
void UIofflinearena_final_panel::OnShow() {
    if (args.size() != 1) return;
    const auto* notify = args[0].Get<std::shared_ptr<pb::PBMsgS2CLXJJSummaryNotify>>();
    if (notify && *notify) ShowArenaResult(**notify);
}

// For the window's lifetime, as the countdown runs on after a close: at the
// way back to login it would leave a dungeon of the next session.
void UIofflinearena_final_panel::OnRegisterEvent() {
    RegisterEvent(1, EntityManager::EventAllRemoved, ZT_DELEGATE(this, &UIofflinearena_final_panel::OnAllEntityRemoved));
}

// The countdown names this window; a window removed while it runs must not be reached.
void UIofflinearena_final_panel::OnRemove() { CancelCountdown(); }

// The cancel stands outside the test because the count can be running while the window is already
// closed.
void UIofflinearena_final_panel::OnAllEntityRemoved(const ClientEvent&) {
    CancelCountdown();
    if (UI()->IsPanelShown(OfflineArenaManager::FinalPanelName)) Close(OfflineArenaManager::FinalPanelName);
}

// Fills in the result and starts the countdown as its last step.
void UIofflinearena_final_panel::ShowArenaResult(const pb::PBMsgS2CLXJJSummaryNotify& notify) {
    const pb::PBMsgLXJJHistory& result = notify.result();
    ShowFinalResult(result.win());
    const pb::PBMsgLXJJRankNode* against = result.has_against() ? &result.against() : nullptr;
    SetText(resultLabel, FormatConfigText(Text(OfflineArenaManager::TextGroup, ResultKey),
                                          OfflineArenaManager::GetChallengeRoleName(against),
                                          OfflineArenaManager::GetResultStaticString(result.win()),
                                          OfflineArenaManager::GetRankStaticString(result.before_rank(), result.after_rank())));
    // A props list can be present and still empty, so its size is tested before entry 0 is read.
    if (notify.has_props_list() && notify.props_list().props_list_size() > 0)
        if (UIItemNormalScr* slot = rewardSlot.get()) {
            const pb::PBPropsInfo& first = notify.props_list().props_list(0);
            PackItemHelpFunction::FreshUIPackNormalItem(slot, first.tpl_id(), first.item_num());
        }
    SetCountdownText();
}

void UIofflinearena_final_panel::ShowFinalResult(bool win) {
    if (UISprite* sprite = resultSprite.get()) sprite->set_spriteName(win ? WinSprite : LoseSprite);
}

namespace {
using CountdownTick = void (UIofflinearena_final_panel::*)(float);
// SetCountdownText is overloaded; the declared type picks the version that takes a float. Starting
// and cancelling both use this one constant, so they name the same tick.
constexpr CountdownTick kCountdownTick = &UIofflinearena_final_panel::SetCountdownText;
}  // namespace

// An earlier count is cancelled first; otherwise a second summary would leave two counts running,
// each ending in OnLeaveDungeon.
void UIofflinearena_final_panel::SetCountdownText() {
    CancelCountdown();
    vp_Timer::In(0.0f, vp_Timer::TickCallback(this, kCountdownTick), 1.0f, CountdownSeconds,
                 vp_Timer::Callback(this, &UIofflinearena_final_panel::OnLeaveDungeon));
}

// Rounding hides ticks that come slightly late: 4.02 seconds elapsed leaves 10.98, shown as 11.
void UIofflinearena_final_panel::SetCountdownText(float elapsed) {
    SetText(leaveLabel, FormatConfigText(Text(CountdownGroup, CountdownKey), engine::Mathf::RoundToInt(CountdownSeconds - elapsed)));
}

// No timer handle is kept, so the count is found by its tick callback, which must be built from
// the same object and method as when it was started.
void UIofflinearena_final_panel::CancelCountdown() {
    vp_Timer::CancelAll(vp_Timer::TickCallback(this, kCountdownTick));
}

// Shared ending of the countdown and the leave button: closes the window, then asks to leave the
// dungeon.
void UIofflinearena_final_panel::OnLeaveDungeon() {
    Close(OfflineArenaManager::FinalPanelName);
    EntityMsgHandler::SendLevelDungeonRequest();
}

// Stops the count first, or its end would send a second leave request after the one from the
// click.
void UIofflinearena_final_panel::OnLeaveBtnClick() {
    CancelCountdown();
    OnLeaveDungeon();
}

}  // namespace zt
