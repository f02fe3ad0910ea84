/*
 * Builds the list of guild activities and the rows in it. CreateList asks FuncIsOpen about each
 * configured entry, turns position and openness into one sort key, and clones a hidden template
 * row per entry in that order. A row keeps its configuration entry and the matching ActivityInfo,
 * and branches on the entry's type both for its state text and for what its enter button does. A
 * new activity type therefore needs a case in FuncIsOpen, SetState and ClickEnter; without them it
 * sorts as closed, sets no state text and ignores the enter button.
 */
#include "features/guild/panels/GuildActivityPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/ConfCommonTips.h"
#include "config/ConfGuildActivity.h"
#include "core/ConfigTextFormat.h"
#include "core/MonoBehaviourSingle.h"
#include "features/activities/ActivityInfo.h"
#include "features/activities/ActivityManager.h"
#include "features/activities/CountController.h"
#include "features/guild/GuildBattleManager.h"
#include "features/guild/GuildChallengeManager.h"
#include "features/guild/GuildHotpotController.h"
#include "features/guild/panels/GuildPanelCommon.h"
#include "features/guild/panels/UIGuildPanel.h"
#include "features/pets/UserPetMgr.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(GuildActivityPanel, engine::MonoBehaviour) {}
ZT_SCRIPT(GuildActivityItem, engine::MonoBehaviour) {}

using namespace guildpanel;

namespace {
GuildChallengeManager* Challenges() { return SingleBase<GuildChallengeManager>::GetInstance(); }
GuildHotpotController* Hotpot() { return Singleton<GuildHotpotController>::GetInstance(); }
}  // namespace

// --- the page -----------------------------------------------------------------------------------

void GuildActivityPanel::Initialization() {
    grid_ = ObjectCommon::GetChildComponent<UIGrid>(gameObject(), GridPath);
    template_ = ObjectCommon::GetChild(gameObject(), RowPath);
    // The template stays hidden in the page and serves as the source for the clones in CreateList.
    SetActive(template_.get(), false);
}

// Used for sorting alone: a row counted as closed is still created and can still be clicked. Two
// types are fixed as open and enGuildTask is fixed as closed, while the others ask the controller
// that owns their state. A null entry or an unknown type is closed.
bool GuildActivityPanel::FuncIsOpen(const ConfGuildActivityDetail* detail) {
    if (!detail) return false;
    switch (detail->type_enum()) {
        case GuildActivityType::enGuildBoss: return Guilds()->GetGuildBossIsAppear();
        case GuildActivityType::enGuildXiaoShiMei: return Challenges()->challengeState() != 0;
        case GuildActivityType::enGuildHuoGuo: return Hotpot()->IsActivityOpen();
        case GuildActivityType::enGuildXianMengZhan: return true;
        case GuildActivityType::enGuildTask: return false;
        case GuildActivityType::enGuildRuqin: return true;
        case GuildActivityType::enGuildChuanGong: return Guilds()->GetGuildChuanGongState();
        default: return false;
    }
}

int GuildActivityPanel::CompareFunc(const GuildActivityItemSort& a, const GuildActivityItemSort& b) {
    return a.order < b.order ? -1 : a.order > b.order ? 1 : 0;
}

void GuildActivityPanel::CreateList() {
    const ConfGuildActivity* config = Guilds()->get_confGuildActivity();
    if (!config || !grid_) return;
    // Old rows go before new ones are made, or each rebuild would add a second set. This comes
    // after the check above, so a missing configuration leaves the present rows standing.
    UserPetMgr::DestroyChild(grid_);
    std::vector<GuildActivityItemSort> sorted;
    const auto& details = config->guildactivitydetail();
    for (std::size_t i = 0; i < details.size(); ++i) {
        const int at = static_cast<int>(i);
        // The key is the position, plus ClosedOffset if closed. With three entries and the second
        // one closed the keys are 0, 11 and 2, so the order becomes first, third, second. Up to
        // ten entries the largest open key is 9 and the smallest closed key 10, which keeps the
        // two groups apart. The row later keeps the pointer stored here, so the configuration must
        // outlive it.
        sorted.push_back({&details[i], FuncIsOpen(&details[i]) ? at : at + ClosedOffset});
    }
    // Equal keys (more than ten entries) keep their configured order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const GuildActivityItemSort& a, const GuildActivityItemSort& b) { return CompareFunc(a, b) < 0; });
    if (!template_) return;
    for (const GuildActivityItemSort& entry : sorted) {
        engine::GameObject* row = ObjectCommon::Instantiate(template_.get(), grid_->gameObject());
        if (!row) continue;
        // The template is inactive, so its clone is switched on here. It happens before the
        // component is added because Init writes to labels that Initialization looks up from
        // Awake.
        row->SetActive(true);
        row->AddComponent<GuildActivityItem>()->Init(entry.detail);
        grid_->AddChild(row->transform());
    }
    // Tells the grid to lay out its children again now that the rows have changed.
    grid_->repositionNow = true;
}

// --- a row --------------------------------------------------------------------------------------

void GuildActivityItem::Initialization() {
    engine::GameObject* root = gameObject();
    icon_ = ObjectCommon::GetChildUISprite(root, IconPath);
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    desc_ = ObjectCommon::GetChildUILabel(root, DescPath);
    time_ = ObjectCommon::GetChildUILabel(root, TimePath);
    reward_ = ObjectCommon::GetChildUILabel(root, RewardPath);
    state_ = ObjectCommon::GetChildUILabel(root, StatePath);
    challengeRed_ = ObjectCommon::GetChild(root, ChallengeRedPath);
    // The enter button and the row itself have separate handlers: one goes into the activity, the
    // other opens its details.
    OnClick(ObjectCommon::GetChild(root, EnterPath), [this] { ClickEnter(); });
    OnClick(root, [this] { ClickMe(); });
    SetActive(challengeRed_.get(), false);
}

// Finds a label by the text of its path, not by the pointer, so an equal string from elsewhere
// matches too. An unknown path gives null, as does a label that was not found in the row.
UILabel* GuildActivityItem::label(const char* path) const {
    const std::string_view which(path);
    for (auto [at, found] : {std::pair{NamePath, name_}, {DescPath, desc_}, {TimePath, time_}, {RewardPath, reward_},
                             {StatePath, state_}})
        if (which == at) return found;
    return nullptr;
}

void GuildActivityItem::Init(const ConfGuildActivityDetail* detail) {
    // Stored before the activity is looked up, so a row without ActivityInfo keeps its template
    // texts but can still react to clicks.
    detail_ = detail;
    if (!detail_) return;
    activity_ = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(detail_->id());
    if (!activity_) return;
    if (icon_) icon_->set_spriteName(activity_->get_iconSpr());
    SetText(name_, activity_->get_name());
    SetText(desc_, activity_->get_description());
    SetText(time_, activity_->get_timeDetail());
    SetText(reward_, activity_->get_product());
    SetState();
}

// Writes the state text for the row's type. Init calls it last, since the invasion text reads its
// numbers from activity_.
void GuildActivityItem::SetState() {
    if (!state_ || !detail_) return;
    switch (detail_->type_enum()) {
        case GuildActivityType::enGuildBoss: state_->set_text(Guilds()->GetGuildBossCalledMsg()); break;
        case GuildActivityType::enGuildXiaoShiMei:
            state_->set_text(Challenges()->challengeStateDesc());
            // The red marker belongs to this type alone; for the others it stays hidden as
            // Initialization left it.
            SetXiaoShiMeiRedReminder();
            break;
        case GuildActivityType::enGuildHuoGuo: state_->set_text(Hotpot()->HotpotTodayOpenTimes()); break;
        case GuildActivityType::enGuildXianMengZhan:
        case GuildActivityType::enGuildTask: state_->set_text(""); break;
        case GuildActivityType::enGuildRuqin:
            if (activity_)
                state_->set_text(
                    FormatConfigText(Text(18, RuqinCountKey), activity_->get_canJoinNum(), activity_->get_maxJoinNum()));
            break;
        case GuildActivityType::enGuildChuanGong:
            // Shows what is left and the maximum: a max_time of 10 with times at 3 fills in 7 and
            // 10. Without a counter record the text is blanked.
            if (const pb::PBCount* count = Singleton<CountController>::GetInstance()->GetPBCountByCounterType(ChuanGongCounter))
                // Counted wide: the server's counts may be any ints.
                state_->set_text(FormatConfigText(Text(18, ChuanGongCountKey),
                                                  std::int64_t{count->max_time()} - count->times(), count->max_time()));
            else
                state_->set_text("");
            break;
        default: break;
    }
}

void GuildActivityItem::SetXiaoShiMeiRedReminder() { SetActive(challengeRed_.get(), Challenges()->hasNewChallenge); }

// Each type has its own way in: a panel of its own, the activity's own action, or a tab of the
// guild window.
void GuildActivityItem::ClickEnter() {
    if (!detail_) return;
    switch (detail_->type_enum()) {
        case GuildActivityType::enGuildBoss: guildpanel::ShowPanel(GuildController::BossPanelName, true); break;
        case GuildActivityType::enGuildXiaoShiMei:
            guildpanel::ShowPanel(GuildChallengeManager::MainPanelName, true, GuildController::GuildPanelName);
            break;
        case GuildActivityType::enGuildHuoGuo:
            // The guild window is closed before the move to the hotpot.
            guildpanel::ShowPanel(GuildController::GuildPanelName, false);
            Hotpot()->GoToHotpot();
            break;
        case GuildActivityType::enGuildXianMengZhan:
            guildpanel::ShowPanel(GuildBattleManager::MainPanelName, true, GuildController::GuildPanelName);
            break;
        case GuildActivityType::enGuildTask:
        case GuildActivityType::enGuildRuqin:
            if (activity_) activity_->ExcuteActivity();
            break;
        case GuildActivityType::enGuildChuanGong:
            // This activity has no panel of its own here; the event asks the guild window to
            // switch to its member tab.
            MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(UIGuildPanel::EventSwitchTab, true, 0.0f,
                                                                             FunctionBtnType::panel_guild_member);
            break;
        default: break;
    }
}

void GuildActivityItem::ClickMe() {
    if (!detail_) return;
    // The details panel gets the id as text, so id 12 travels as "12".
    guildpanel::ShowPanel(ActivityDetailPanelName, true, GuildController::GuildPanelName,
                          runtime::BoxArray{runtime::Box(std::to_string(detail_->id()))});
}

}  // namespace zt
