/*
 * Drives the guild boss window from a server answer and the guild configuration. Showing the
 * window only sends a request; the answer event stores the data, rebuilds the list from the
 * configuration and selects row 0. A selected row pushes an event with its configuration entry,
 * and the panel then clears and redraws the details from that entry and the stored answer. Calling
 * a boss passes a chain of local checks, a confirmation and a timed progress bar before the
 * request is sent. Closing drops the answer, so the details need a new one before they can be
 * drawn again.
 */
#include "features/guild/panels/UIGuildBossPanel.h"

#include <limits>
#include <string>

#include "config/ConfCharacterSheet.h"
#include "config/ConfGuild.h"
#include "config/XmlSheetConfigManager.h"
#include "core/BitHelper.h"
#include "core/ClientEventManager.h"
#include "core/ConfigTextFormat.h"
#include "core/TypeChangeHelper.h"
#include "features/activities/ActivityManager.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/guild/panels/GuildPanelCommon.h"
#include "features/items/CCurrencyTopPanel.h"
#include "features/items/ConsumeManager.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/Number.h"
#include "richtext/NewUIRichLabel.h"
#include "ui/controls/UIListView.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

ZT_SCRIPT(UIGuildBossPanel, UIPanelBase) {}
ZT_SCRIPT(UIGuildBossItem, UIListItem) {}

namespace {

using guildpanel::Guilds;
using guildpanel::SetActive;
using guildpanel::ShowCode;

// Returns null when the guild configuration or its boss part is absent, so callers test the result
// before reading it.
const ConfGuildBossInfo* BossConfig() {
    const ConfGuild* config = Guilds()->get_confGuild();
    return config ? config->guild_boss() : nullptr;
}

std::string BossText(const char* key) { return guildpanel::Text(UIGuildBossPanel::TextGroup, key); }

// Gives an empty string when the boss has no character sheet row or the row has no client info, so
// the guild level message can still be built.
std::string BossName(int bossId) {
    const ConfCharacterSheet* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(
        bossId, "ConfCharacterSheet", true);
    return row && row->clientinfo() ? row->clientinfo()->showName() : std::string();
}

// A message with no field to serialise has a byte size of 0, so an entry that exists but was left
// unfilled counts as no price.
bool IsEmpty(const pb::PBPropsInfo& entry) { return entry.ByteSizeLong() == 0; }

using Param = DialogBoxManager::ParamDelegate;
using Progress = CommonDelegate::ParamDelegate;

}  // namespace

// --- window -----------------------------------------------------------------------------------------

void UIGuildBossPanel::OnStart() { InitComponents(); }

void UIGuildBossPanel::InitComponents() {
    // Children are looked up once here and kept. Later methods test each widget before using it,
    // so a layout without one of them loses that part and the rest still works.
    engine::GameObject* root = gameObject();
    avatar_ = ObjectCommon::GetChildComponent<ZtUIAvatar>(root, AvatarPath);
    namePicture_ = ObjectCommon::GetChildComponent<UITextureController>(root, NamePicturePath);
    description_ = ObjectCommon::GetChildUILabel(root, DescriptionPath);
    callNum_ = ObjectCommon::GetChildUILabel(root, CallNumPath);
    awardDescription_ = ObjectCommon::GetChildUILabel(root, AwardDescriptionPath);
    costGroup_ = ObjectCommon::GetChild(root, CostGroupPath);
    cost_ = ObjectCommon::GetNewUIRichLabel(root, CostLabelPath);
    for (int i = 0; i < AwardSlots; ++i)
        awards_[i] = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, FormatConfigText(AwardSlotFormat, i));
    list_ = ObjectCommon::GetChildUIListView(root, ListPath);
    callButton_ = ObjectCommon::GetChild(root, CallButtonPath);
    goButton_ = ObjectCommon::GetChild(root, GoButtonPath);
    for (std::size_t i = 0; i < extras_.size(); ++i) extras_[i] = ObjectCommon::GetChild(root, ExtraPaths[i]);
    if (engine::GameObject* bar = ObjectCommon::GetChild(root, CurrencyPath))
        ObjectCommon::GetComponentAddIfNotExist<CCurrencyTopPanel>(bar);
    guildpanel::OnClick(callButton_.get(), [this] { OnCreateBtnClick(); });
    guildpanel::OnClick(ObjectCommon::GetChild(root, ExitButtonPath), [this] { OnExitBtnClick(); });
    guildpanel::OnClick(goButton_.get(), [this] { OnGotoBtnClick(); });
    guildpanel::OnClick(ObjectCommon::GetChild(root, RulesButtonPath), [this] { OnIntroductionBtnClick(); });
}

// Nothing is drawn at this point: the list and details follow when EventBossData brings the
// answer.
void UIGuildBossPanel::OnShow() { GuildMsgHandler::SendGuildBossRequest(); }

void UIGuildBossPanel::OnRegisterEvent() {
    RegisterEvent(2, GuildController::EventBossData, ZT_DELEGATE(this, &UIGuildBossPanel::OnBossDataChange));
    RegisterEvent(2, EventBossSelected, ZT_DELEGATE(this, &UIGuildBossPanel::OnSelectIndexChange));
}

void UIGuildBossPanel::OnClose() {
    // The widgets are blanked as well as the data, so the next opening doesn't show the last
    // boss's texts and buttons while its request is under way.
    ClearUIData();
    ClearData();
}

void UIGuildBossPanel::ClearData() {
    bossData_.reset();
    bossToCall_ = 0;
}

// Makes the same reset as closing but keeps the window open and asks for new data, so the details
// stay blank until the answer rebuilds them.
void UIGuildBossPanel::TimeEnd() {
    ClearUIData();
    ClearData();
    GuildMsgHandler::SendGuildBossRequest();
}

// --- list and details -------------------------------------------------------------------------------

void UIGuildBossPanel::OnBossDataChange(const ClientEvent& e) {
    std::shared_ptr<const pb::PBGuildBossData> data;
    e.GetParameter(0, data);
    // The answer has to be stored before the list is rebuilt: selecting the first row leads to
    // ShowBossDetail, which returns at once when bossData_ is null.
    bossData_ = std::move(data);
    ShowBossInfo();
}

void UIGuildBossPanel::ShowBossInfo() {
    const ConfGuildBossInfo* config = BossConfig();
    if (!config) {
        engine::Debug::LogError("UIGuildBossPanel: the guild configuration has no boss list");
        return;
    }
    if (!list_) return;
    // Each answer fills the list anew; without this the configured bosses would be appended again
    // after the old rows.
    list_->Clear();
    for (const ConfGuildBossData& boss : config->boss_data())
        list_->AddDataItem<UIGuildBossItem>(runtime::Box(&boss));
    // Selecting a row is what starts the detail drawing, by way of EventBossSelected.
    list_->SetSelectByIndex(0);
}

void UIGuildBossPanel::OnSelectIndexChange(const ClientEvent& e) {
    // Clearing comes first because the drawing steps mostly switch things on. Without it, moving
    // from a boss with a cost to the current boss would leave the cost group visible.
    ClearUIData();
    const ConfGuildBossData* row = nullptr;
    e.GetParameter(0, row);
    selected_ = row;
    ShowBossDetail();
}

// Brings the detail area back to a blank state: texts emptied, both buttons, the award slots, the
// cost group and the extras hidden. The avatar is left as it is, and the next ShowAvatar call
// replaces it.
void UIGuildBossPanel::ClearUIData() {
    if (namePicture_) namePicture_->ClearTexture();
    for (UILabel* label : {description_, callNum_, awardDescription_})
        if (label) label->set_text("");
    SetActive(goButton_.get(), false);
    if (engine::GameObject* call = callButton_.get()) {
        // The call button is enabled again while it is being hidden, so a disabled state doesn't
        // carry over to the next boss.
        if (auto* button = call->GetComponent<UIButton>()) button->set_isEnabled(true);
        call->SetActive(false);
    }
    for (UIItemNormalScr* slot : awards_)
        if (slot) slot->gameObject()->SetActive(false);
    SetActive(costGroup_.get(), false);
    for (const auto& extra : extras_) SetActive(extra.get(), false);
}

void UIGuildBossPanel::ShowBossDetail() {
    // Both sources are needed: the entry gives the fixed texts and awards, the answer gives
    // status, calls, price and assets.
    if (!selected_ || !bossData_) return;
    const ConfGuildBossData& row = *selected_;
    // True when the selected entry is the boss named in the server's answer; it decides both the
    // button and whether a cost is shown.
    const bool current = row.boss_id() == bossData_->boss_id();
    ShowBtn(bossData_->boss_status(), current);
    ShowAvatar(row.boss_id());
    ShowBossInfo(row.boss_des(), row.boss_name_texture());
    ShowBossAward(row.drop_awrad());
    ShowBossAwardDes(row.drop_awrad_des());
    ShowCallNum(bossData_->called_times());
    ShowGuildMoney(bossData_->has_call_consume() ? &bossData_->call_consume() : nullptr, current,
                   bossData_->guild_assets());
    // Remembers the boss whose details are on display, since CalledBoss sends this id and not the
    // selected entry.
    bossToCall_ = row.boss_id();
}

void UIGuildBossPanel::ShowBtn(int status, bool current) {
    const ConfGuildBossInfo* config = BossConfig();
    // A missing configuration or call count is only logged; one of the buttons is still shown.
    if (!config || config->open_times() <= 0)
        engine::Debug::LogError("UIGuildBossPanel: the guild boss has no calls configured");
    // If boss 7 has appeared, row 7 gets the go button and row 8 gets the call button. A click on
    // the latter is caught in OnCreateBtnClick, which offers to go to the appeared boss.
    if (status == GuildController::BossAppear && current) SetActive(goButton_.get(), true);
    else SetActive(callButton_.get(), true);
}

void UIGuildBossPanel::ShowAvatar(int bossId) {
    if (avatar_) avatar_->ShowAvatarByNpcId(bossId);
}

void UIGuildBossPanel::ShowBossInfo(const std::string& description, const std::string& picture) {
    if (namePicture_) namePicture_->SetTextureRes(PictureFolder, picture);
    if (description_) description_->set_text(description);
}

void UIGuildBossPanel::ShowBossAward(const std::string& awards) {
    const auto entries = ConsumeManager::GetConsumeInfoList(awards);
    // With two awards, slots 0 and 1 are filled and slots 2 and 3 are hidden. Awards beyond the
    // number of slots are not shown, and a list that gives no result hides all slots.
    const std::size_t count = entries ? entries->size() : 0;
    for (std::size_t i = 0; i < awards_.size(); ++i) {
        UIItemNormalScr* slot = awards_[i];
        if (!slot) continue;
        if (i >= count) {
            slot->gameObject()->SetActive(false);
            continue;
        }
        // The exception is caught for each slot on its own, so one award that can't be drawn is
        // logged and the following slots are still filled.
        try {
            slot->gameObject()->SetActive(true);
            PackItemHelpFunction::FreshUIPackNormalItem(slot, (*entries)[i].itemId, (*entries)[i].count);
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("UIGuildBossPanel: an award slot failed: ") + error.what());
        }
    }
}

void UIGuildBossPanel::ShowBossAwardDes(const std::string& text) {
    if (awardDescription_) awardDescription_->set_text(text);
}

void UIGuildBossPanel::ShowCallNum(int calledTimes) {
    if (!callNum_) return;
    const ConfGuildBossInfo* config = BossConfig();
    const int open = config ? config->open_times() : 0;
    // With 3 calls configured and 1 made, 2 are left and the text gets 2 and 3. With 3 made, or
    // more than are configured, the other text is used and gets only the 3.
    const int left = open - calledTimes;
    callNum_->set_text(left > 0 ? FormatConfigText(BossText(CallLeftKey), left, open)
                                : FormatConfigText(BossText(CallNoneKey), open));
}

void UIGuildBossPanel::ShowGuildMoney(const pb::PBPropsList* cost, bool current, int assets) {
    // No cost is shown for the current boss; its group stays hidden as ClearUIData left it.
    if (current) return;
    SetActive(costGroup_.get(), true);
    if (!cost_) return;
    cost_->gameObject()->SetActive(true);
    if (!cost || cost->props_list().empty() || IsEmpty(cost->props_list(0))) return;
    cost_->set_text(CurrencyDataMgr::GetCurrencyRichLabel(&cost->props_list(0), assets));
}

// --- buttons ----------------------------------------------------------------------------------------

void UIGuildBossPanel::OnCreateBtnClick() {
    // The checks below run in a fixed order and the first that fails ends the click, so it also
    // decides which message the player sees. Missing data, configuration, activity or price ends
    // it without a message.
    if (!bossData_) return;
    const pb::PBGuildBossData& data = *bossData_;
    const ConfGuildBossInfo* config = BossConfig();
    if (!config) return;
    // The mask's decimal digits spell the titles' bits: 110 lets titles 1 and 2 call.
    std::string rights;
    // Reads the digits as base 2 and writes them in base 10, so 110 becomes "6", whose bits 1 and
    // 2 are set. Testing the raw number 110 would check quite different bits.
    if (TypeChangeHelper::ConvertBase(std::to_string(config->open_right_mask()), 2, 10, rights) !=
        TypeChangeHelper::Success)
        return;
    std::int32_t mask = 0;
    // A result that doesn't fit an int32 leaves a mask with no bits set, which gives no title the
    // right to call.
    if (!runtime::Int32::TryParse(rights, mask)) mask = 0;
    if (!BitHelper::BitCheck(mask, data.title())) {
        ShowCode(CodeNoRight);
        return;
    }
    // This comes before the count of calls, so a guild that has used up its calls can still go to
    // the boss it has summoned.
    if (data.boss_status() == GuildController::BossAppear) {
        Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
            1, BossText(GoQuestionKey), BossText(CallTitleKey), Param(),
            Param([](const runtime::Box&) { Guilds()->OnGotoGuildBoss(); }));
        return;
    }
    if (data.called_times() >= config->open_times()) {
        ShowCode(CodeNoCallsLeft);
        return;
    }
    const ActivityInfo* activity = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(config->activity_id());
    if (!activity) return;
    if (activity->get_state() == ActivityInfo::StateNotOpen) {
        ShowCode(CodeActivityClosed);
        return;
    }
    // The level needed belongs to the selected boss, not to the window as a whole. A guild exactly
    // at that level passes.
    if (selected_ && data.guild_level() < selected_->guild_level()) {
        ShowCode(CodeGuildLevel, BossName(selected_->boss_id()), selected_->guild_level());
        return;
    }
    if (!data.has_call_consume() || data.call_consume().props_list().empty() ||
        IsEmpty(data.call_consume().props_list(0)))
        return;
    const pb::PBPropsInfo& price = data.call_consume().props_list(0);
    // The guild's assets pay for the call, not the player's own money. A price of 500 passes with
    // assets of 500 and is refused with 499.
    if (price.item_num() > data.guild_assets()) {
        ShowCode(CodeNoAssets);
        return;
    }
    const std::string costText = CurrencyDataMgr::GetCurrencyRichLabel(
        price.tpl_id(), price.item_num(), std::numeric_limits<std::int32_t>::max(), CostTextSize);
    // The player may answer the dialog after the panel is gone, so the callback holds a checked
    // reference in place of a bare this.
    const engine::Ref<UIGuildBossPanel> self(this);
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        1, FormatConfigText(BossText(CallQuestionKey), costText), BossText(CallTitleKey), Param(),
        Param([self](const runtime::Box&) {
            if (self) self->OnCalledBossOK();
        }));
}

void UIGuildBossPanel::OnCalledBossOK() {
    // The bar runs on after the panel may have gone.
    const engine::Ref<UIGuildBossPanel> self(this);
    Singleton<CommonProgressManager>::GetInstance()->InitProgress(0, 1, true, CallSeconds, "", Progress(),
                                                                  Progress([self](const runtime::BoxArray&) {
                                                                      if (self) self->OnCalledBoss();
                                                                  }),
                                                                  Progress());
}

void UIGuildBossPanel::OnCalledBoss() { CalledBoss(); }

void UIGuildBossPanel::CalledBoss() {
    // The flag is set before the request goes out, so it is already in place when a reply is
    // handled.
    Guilds()->set_IsCalledBossOfMine(true);
    GuildMsgHandler::SendCallGuildBossRequest(bossToCall_);
    guildpanel::ShowPanel(PanelName, false);
}

void UIGuildBossPanel::OnGotoBtnClick() {
    if (!bossData_) return;
    // The status is tested again on the click, and without an appeared boss the player gets a code
    // and the window stays open.
    if (bossData_->boss_status() == GuildController::BossAppear) {
        Guilds()->OnGotoGuildBoss();
        guildpanel::ShowPanel(PanelName, false);
    } else {
        ShowCode(CodeNoBoss);
    }
}

// Leaving closes through the window manager's rollback, while calling or going to a boss hides the
// panel with ShowPanel.
void UIGuildBossPanel::OnExitBtnClick() { SingleBase<ZtUIManager>::GetInstance()->CloseWindowToRollback(PanelName); }

void UIGuildBossPanel::OnIntroductionBtnClick() { Singleton<CommonRuleManager>::GetInstance()->ShowCommonRule(RuleId); }

// --- row --------------------------------------------------------------------------------------------

void UIGuildBossItem::Awake() {
    guildpanel::OnClick(gameObject(), [this] { OnBossBtnClick(); });
    name_ = ObjectCommon::GetChildUILabel(gameObject(), NamePath);
    highlight_ = ObjectCommon::GetChild(gameObject(), HighlightPath);
}

void UIGuildBossItem::OnInitItem() {
    const runtime::Box& data = get_data();
    // Get returns a pointer to the boxed value, which is itself a pointer, hence the two levels.
    // Box content of another type gives null, and the row then holds no boss.
    const ConfGuildBossData* const* row = data.Get<const ConfGuildBossData*>();
    boss_ = row ? *row : nullptr;
    if (boss_) ShowBoss();
}

void UIGuildBossItem::ShowBoss() {
    // Needs the label found in Awake; without a sheet row or client info for the boss the label
    // keeps its text.
    if (!boss_ || !name_) return;
    const ConfCharacterSheet* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(
        boss_->boss_id(), "ConfCharacterSheet", true);
    if (row && row->clientinfo()) name_->set_text(row->clientinfo()->showName());
}

void UIGuildBossItem::SetSelect(bool selected) {
    UIListItem::SetSelect(selected);
    SetActive(highlight_.get(), selected);
    // Only the row that becomes selected reports itself. An event from the row losing the
    // selection could put the old boss back into the panel.
    if (selected)
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(UIGuildBossPanel::EventBossSelected, true,
                                                                         0.0f, boss_);
}

void UIGuildBossItem::OnBossBtnClick() {
    // The click goes through the list and doesn't call SetSelect directly, so the list keeps track
    // of which row is selected.
    if (UIListView* view = listView.get()) view->SetSelectByIndex(index);
}

}  // namespace zt
