/*
 * Runs the wild boss window: a list of bosses, the detail of the selected one and a sliding list
 * of its lines. OnShow only asks for the data; ShowBossInfo later fills the boss list from
 * WildBossManager and selects a row. A row that becomes selected pushes SelectEvent with its
 * record, and OnSelectIndexChange answers by remembering the boss and drawing its detail, awards
 * and lines. A tap on a line row closes the window and has the player's AI controller change to
 * that line.
 */
#include "features/pvp/UIWildBossPanel.h"

#include <exception>
#include <functional>
#include <string>

#include "config/ConfCharacterSheet.h"
#include "core/ClientEventManager.h"
#include "features/activities/ActivityMsgHandler.h"
#include "features/items/CCurrencyTopPanel.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pvp/WildBossManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UIListView.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/hud/ZtUIAvatar.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

ZT_SCRIPT(UIWildBossPanel, UIPanelBase) {}
ZT_SCRIPT(UIWildBossItem, UIListItem) {}
ZT_SCRIPT(UIWildBossLineItem, UIListItem) {}

namespace {

WildBossManager* Bosses() { return SingleBase<WildBossManager>::GetInstance(); }

// Skips a label that was not found, so callers can set text without checking their references.
void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (UILabel* shown = label.get()) shown->set_text(text);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.get()) target->SetActive(shown);
}

// The delegate owns the handler by move, so it outlives this call. The assignment replaces an
// earlier onClick handler instead of adding to it.
void OnClick(engine::GameObject* button, std::function<void()> handler) {
    if (!button) return;
    ZtUIEventListener::Get(button)->onClick =
        ZtUIEventListener::VoidDelegate([handler = std::move(handler)](engine::GameObject*) { handler(); });
}

// "<level><word>" of a boss's sheet row; level 0 without the row.
std::string LevelText(const ConfCharacterSheet* row) {
    return runtime::Format(UIWildBossPanel::NumberWordFormat, row ? row->level() : 0,
                           StaticStringMgr::GetInstance()->GetStaticString(UIWildBossPanel::LevelWordGroup,
                                                                           UIWildBossPanel::LevelWordKey));
}

// Gives an empty name when the row or its client info is missing, so a label is cleared and does
// not keep the previous boss's name.
std::string ShowName(const ConfCharacterSheet* row) {
    return row && row->clientinfo() ? row->clientinfo()->showName() : std::string();
}

}  // namespace

// --- the window --------------------------------------------------------------------

void UIWildBossPanel::OnStart() {
    engine::GameObject* root = gameObject();
    if (engine::GameObject* bar = ObjectCommon::GetChild(root, CurrencyPath))
        currencyTop = ObjectCommon::GetComponentAddIfNotExist<CCurrencyTopPanel>(bar);
    bossListView = ObjectCommon::GetChildUIListView(root, BossListPath);
    lineListView = ObjectCommon::GetChildUIListView(root, LineListPath);
    lineTween = ObjectCommon::GetChildComponent<TweenPosition>(root, LineTweenPath);
    // One callback serves both directions of the slide; OnTweenFinished tells them apart by
    // flipping linesHidden.
    if (TweenPosition* tween = lineTween.get())
        tween->SetOnFinished(kit::EventDelegate::Callback(ZT_DELEGATE(this, &UIWildBossPanel::OnTweenFinished)));
    bossAvatar = ObjectCommon::GetChildComponent<ZtUIAvatar>(root, AvatarPath);
    bossNameLabel = ObjectCommon::GetChildUILabel(root, NamePath);
    bossLevelLabel = ObjectCommon::GetChildUILabel(root, LevelPath);
    sceneNameLabel = ObjectCommon::GetChildUILabel(root, ScenePath);
    lineCountLabel = ObjectCommon::GetChildUILabel(root, LineCountPath);
    flushTimeLabel = ObjectCommon::GetChildUILabel(root, FlushTimePath);
    // Award paths are numbered from 0. A slot that is not found stays null and ShowBossAward
    // passes over it.
    for (int i = 0; i < AwardSlots; ++i)
        awardItems[i] = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, runtime::Format(AwardPathFormat, i));
    tipsBtn = ObjectCommon::GetChild(root, TipsPath);
    hideBtn = ObjectCommon::GetChild(root, HidePath);
    exitBtn = ObjectCommon::GetChild(root, ExitPath);
    gotoBtn = ObjectCommon::GetChild(root, GotoPath);
    OnClick(tipsBtn.get(), [this] { OnTipsBtnClick(); });
    OnClick(hideBtn.get(), [this] { OnHideBtnClick(); });
    OnClick(exitBtn.get(), [this] { OnExitBtnClick(); });
    OnClick(gotoBtn.get(), [this] { OnGotoBtnClick(); });
    // The hide button starts out of sight because the line list starts hidden; OnTweenFinished
    // brings it up once the lines have slid in.
    SetShown(hideBtn, false);
}

void UIWildBossPanel::OnRegisterEvent() {
    RegisterEvent(2, WildBossManager::BossDataEvent, ZT_DELEGATE(this, &UIWildBossPanel::OnBossDataChange));
    RegisterEvent(2, SelectEvent, ZT_DELEGATE(this, &UIWildBossPanel::OnSelectIndexChange));
}

void UIWildBossPanel::OnShow() {
    // A single argument is the boss to open on, passed as text: "12" selects boss 12, and text
    // that is no number, or an argument that is no string, gives 0. With no argument the id is
    // left as it was, which is 0 after OnClose.
    if (args.size() == 1) {
        std::int32_t id = 0;
        const std::string* text = args[0].Get<std::string>();
        selectedBossId = text && runtime::Int32::TryParse(*text, id) ? id : 0;
    }
    linesHidden = true;
    // The lists are drawn when the answer comes (6550).
    ActivityMsgHandler::SendWildBossDataRequest();
}

// Forgets the boss, so that the next opening without an argument does not return to the one viewed
// last.
void UIWildBossPanel::OnClose() {
    selectedBossId = 0;
    linesHidden = true;
}

// Rebuilds the boss list and restores the selection by id, because the position of a boss may
// differ between two answers.
void UIWildBossPanel::ShowBossInfo() {
    UIListView* list = bossListView.get();
    if (!list) return;
    list->Clear();
    const std::vector<int> ids = Bosses()->GetWildBossIds();
    // Index 0 is the fallback when the remembered boss is not among the ids. With ids 11, 12, 13
    // and boss 12 remembered, the index is 1; with 0 remembered it stays 0.
    int selected = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] == selectedBossId) selected = static_cast<int>(i);
        // A boss may be on several lines, but it gets one row here, drawn from a single record;
        // ShowBossLines lists the lines separately.
        if (const pb::PBWildBossData* first = Bosses()->GetWildBossById(ids[i]))
            list->AddDataItem<UIWildBossItem>(runtime::Box(*first));
    }
    // Selection comes after the loop, since the rows must exist before one can be selected. An
    // empty list selects nothing, and the detail is left untouched.
    if (!ids.empty()) list->SetSelectByIndex(selected);
}

// Receives the record pushed by UIWildBossItem::SetSelect. Keeping its id lets the next
// ShowBossInfo select the same boss again; an event without a record changes nothing.
void UIWildBossPanel::OnSelectIndexChange(const ClientEvent& e) {
    pb::PBWildBossData data;
    if (!e.GetParameter(0, data)) return;
    selectedBossId = data.boss_id();
    ShowBossDetail(data);
}

// Mixes two sources: the scene and rewards come from the record passed in, while the line counts,
// flush time and line list are asked of the manager by boss id, as they concern the boss across
// its lines.
void UIWildBossPanel::ShowBossDetail(const pb::PBWildBossData& data) {
    const int bossId = data.boss_id();
    if (ZtUIAvatar* avatar = bossAvatar.get()) avatar->ShowAvatarByNpcId(bossId);
    const ConfCharacterSheet* row = WildBossManager::GetBossInfo(bossId);
    SetText(bossNameLabel, ShowName(row));
    SetText(bossLevelLabel, LevelText(row));
    const ConfScene* scene = ZtSceneManager::GetConfSceneById(data.scene_id());
    SetText(sceneNameLabel, scene && scene->client() ? scene->client()->name() : std::string());
    // Both counts are filled in by GetBossLineData and start at 0, so the label has defined
    // numbers even if the call sets neither.
    std::int32_t alive = 0, total = 0;
    Bosses()->GetBossLineData(bossId, alive, total);
    SetText(lineCountLabel, runtime::Format(LineCountFormat, alive, total));
    SetText(flushTimeLabel, Bosses()->GetBossFlushTime(bossId));
    if (data.has_rewards()) ShowBossAward(data.rewards().props_list());
    ShowBossLines(bossId);
}

// Walks the fixed slots, not the rewards: with two rewards, slots 0 and 1 are filled and the rest
// hidden, while rewards beyond AwardSlots are not shown.
void UIWildBossPanel::ShowBossAward(const google::protobuf::RepeatedPtrField<pb::PBPropsInfo>& list) {
    for (int i = 0; i < AwardSlots; ++i) {
        UIItemNormalScr* slot = awardItems[i].get();
        if (!slot) continue;
        if (i >= list.size()) {
            slot->gameObject()->SetActive(false);
            continue;
        }
        // The slot may have been hidden for a boss with fewer rewards, so it is switched on again
        // before it is filled.
        slot->gameObject()->SetActive(true);
        const pb::PBPropsInfo& reward = list[i];
        // A reward that cannot be drawn is logged and the loop goes on, so one bad entry does not
        // stop the remaining slots or the ShowBossLines call that follows in ShowBossDetail.
        try {
            PackItemHelpFunction::FreshUIPackNormalItem(slot, reward.tpl_id(), reward.item_num(), reward.tpl_id());
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("UIWildBossPanel: reward slot: ") + error.what());
        }
    }
}

void UIWildBossPanel::ShowBossLines(int bossId) {
    UIListView* list = lineListView.get();
    const auto lines = Bosses()->GetWildBossLines(bossId);
    if (!list || !lines) return;
    list->Clear();
    // Each line is boxed as PBWildBossData, the type UIWildBossLineItem::OnInitItem asks for.
    for (const pb::PBWildBossData& line : *lines) list->AddDataItem<UIWildBossLineItem>(runtime::Box(line));
}

// Flips the flag without looking at the direction of the slide. From hidden, a forward run ends
// with linesHidden false and the hide button shown; the reverse run after it ends with true and
// the button hidden.
void UIWildBossPanel::OnTweenFinished() {
    linesHidden = !linesHidden;
    SetShown(hideBtn, !linesHidden);
}

void UIWildBossPanel::OnExitBtnClick() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

void UIWildBossPanel::OnHideBtnClick() {
    // Only starts the slide. The flag and the button change when it ends, in OnTweenFinished.
    if (TweenPosition* tween = lineTween.get()) tween->PlayReverse();
}

void UIWildBossPanel::OnGotoBtnClick() {
    if (TweenPosition* tween = lineTween.get()) tween->PlayForward();
}

void UIWildBossPanel::OnTipsBtnClick() { Singleton<CommonRuleManager>::GetInstance()->ShowCommonRule(Bosses()->rule_id()); }

// --- a boss row --------------------------------------------------------------------

void UIWildBossItem::Awake() {
    engine::GameObject* root = gameObject();
    bossIcon = ObjectCommon::GetChildUISprite(root, IconPath);
    bossNameLabel = ObjectCommon::GetChildUILabel(root, NamePath);
    bossLevelLabel = ObjectCommon::GetChildUILabel(root, LevelPath);
    bossStateLabel = ObjectCommon::GetChildUILabel(root, StatePath);
    selectMark = ObjectCommon::GetChild(root, SelectPath);
    pushDot = ObjectCommon::GetChild(root, DotPath);
    OnClick(root, [this] { OnBossBtnClick(); });
}

// The row keeps its own copy of the record, because SetSelect needs it long after this call.
// Without a record the copy is dropped, and ShowBoss and the event in SetSelect are then skipped.
void UIWildBossItem::OnInitItem() {
    const pb::PBWildBossData* record = get_data().Get<pb::PBWildBossData>();
    if (!record) {
        data.reset();
        return;
    }
    data = *record;
    ShowBoss();
}

void UIWildBossItem::ShowBoss() {
    if (!data) return;
    const int bossId = data->boss_id();
    if (UISprite* icon = bossIcon.get()) icon->set_spriteName(Bosses()->GetBossIcon(bossId));
    const ConfCharacterSheet* row = WildBossManager::GetBossInfo(bossId);
    if (UILabel* name = bossNameLabel.get()) {
        name->set_text(ShowName(row));
        name->set_color(Bosses()->GetBossStyle(bossId));
    }
    SetText(bossLevelLabel, LevelText(row));
    SetText(bossStateLabel, Bosses()->GetBossState(*data));
    // The push state is read from the manager at every redraw, so a dot that was cleared must be
    // cleared there too; SetSelect does that.
    SetPushState(Bosses()->GetBossPushState(bossId));
}

void UIWildBossItem::SetPushState(bool on) {
    pushState = on;
    SetShown(pushDot, on);
}

// Updates the mark for both states, but goes on only for a selected row with data: it clears the
// dot and then announces the boss to the window.
void UIWildBossItem::SetSelect(bool selected) {
    UIListItem::SetSelect(selected);
    SetShown(selectMark, selected);
    if (!selected || !data) return;
    // Selecting the boss counts as having seen it. The manager is told as well as the row, and the
    // local flag is dropped so that selecting the row again does not repeat the call.
    if (pushState) {
        Bosses()->SetCancelBossPushState(data->boss_id(), true);
        pushState = false;
        SetShown(pushDot, false);
    }
    // The record travels as parameter 0, where OnSelectIndexChange reads it as PBWildBossData; the
    // two must change together.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(UIWildBossPanel::SelectEvent, true, 0.0f, *data);
}

// Goes through the list and does not call SetSelect directly, so taps and the selection made by
// ShowBossInfo take the same path.
void UIWildBossItem::OnBossBtnClick() {
    if (UIListView* list = listView.get()) list->SetSelectByIndex(index);
}

// --- a line row --------------------------------------------------------------------

void UIWildBossLineItem::Awake() {
    engine::GameObject* root = gameObject();
    lineLabel = ObjectCommon::GetChildUILabel(root, LinePath);
    deadLabel = ObjectCommon::GetChildUILabel(root, DeadPath);
    bossIcon = ObjectCommon::GetChildUISprite(root, IconPath);
    hpBar = ObjectCommon::GetChildComponent<UIProgressBar>(root, HpPath);
    OnClick(root, [this] { OnBossBtnClick(); });
}

// Copies the record for the later tap, which needs the scene, line and boss ids; without a record
// the copy is dropped and a tap does nothing.
void UIWildBossLineItem::OnInitItem() {
    const pb::PBWildBossData* record = get_data().Get<pb::PBWildBossData>();
    if (!record) {
        data.reset();
        return;
    }
    data = *record;
    ShowBossLine();
}

void UIWildBossLineItem::ShowBossLine() {
    if (!data) return;
    SetText(lineLabel, runtime::Format(UIWildBossPanel::NumberWordFormat, data->line_id(),
                                       StaticStringMgr::GetInstance()->GetStaticString(WildBossManager::TextGroup,
                                                                                       LineWordKey)));
    if (UISprite* icon = bossIcon.get()) icon->set_spriteName(Bosses()->GetBossIcon(data->boss_id()));
    // Any state other than AliveState counts as dead here. The dead label and the health bar are
    // switched in opposite ways, so a row never asks for both.
    const bool alive = data->state() == WildBossState::AliveState;
    if (UILabel* dead = deadLabel.get()) dead->gameObject()->SetActive(!alive);
    if (UIProgressBar* bar = hpBar.get()) {
        bar->gameObject()->SetActive(alive);
        // A maximum of 0 gives an empty bar and avoids the division. Both values become floats
        // before dividing, which keeps the fraction: 300 of 1200 gives 0.25.
        if (alive)
            bar->set_value(data->max_hp() == 0 ? 0.0f
                                               : static_cast<float>(data->cur_hp()) / static_cast<float>(data->max_hp()));
    }
}

void UIWildBossLineItem::OnBossBtnClick() {
    if (!data) return;
    // Copied first: closing the window may clear this row.
    const pb::PBWildBossData line = *data;
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UIWildBossPanel::PanelName, false);
    // The target position comes from the boss's config item, not from the line record; without an
    // item a default Vector3 is passed on.
    const ConfWildBossItem* item = Bosses()->GetWildBossByTplId(line.boss_id());
    const engine::Vector3 position = item ? item->position() : engine::Vector3();
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // The window is already closed at this point, so without a user entity or an AI controller the
    // tap does no more than close it.
    if (!user) return;
    if (const auto& ai = user->get_AIController())
        ai->DoChangeLine(line.scene_id(), 0, line.line_id(), false, position, StopDistance);
}

}  // namespace zt
