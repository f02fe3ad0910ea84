/*
 * Supplies the HUD's buttons with their behaviour as a table of named operations: checks that
 * light an indicator, visibility tests and click actions. All entries share one signature
 * returning bool, so the code that walks the table can call them alike and tell them apart by
 * kind. The lambdas capture nothing and fetch their managers when called, which lets the table be
 * a compile-time constant that holds no game state. The countdown text for the seven-day award
 * stands beside the table and is computed afresh on each call.
 */
#include "shell/HudOperations.h"

#include <array>
#include <cstdint>
#include <string>

#include "combat/skills/SkillDataManager.h"
#include "core/TimeManager.h"
#include "features/activities/ActivityManager.h"
#include "features/activities/AwardMgr.h"
#include "features/activities/NewServerMgr.h"
#include "features/equip/EquipPromoteController.h"
#include "features/fashion/FashionManager.h"
#include "features/growth/starsign/ConstellationManager.h"
#include "features/guild/GuildChallengeManager.h"
#include "features/guild/GuildController.h"
#include "features/items/PackDataManager.h"
#include "features/pets/MountManager.h"
#include "features/shop/RechargeManager.h"
#include "features/shop/ShopDataManager.h"
#include "features/social/FriendMgr.h"
#include "features/social/MarryManager.h"
#include "net/MsgCodeManager.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/hud/UIHudPanel.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

namespace {

// The false result only satisfies the shared bool signature; it does not mean that the panel
// failed to open.
bool Open(const char* panel) {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(panel, true);
    return false;
}
// Serves the deal and strength buttons, which present message code 50507 instead of opening a
// panel.
bool ShowCode(int code) {
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code);
    return false;
}

// Shortens the table entries for managers kept in Singleton. Those built on SingleBase must be
// reached through SingleBase, as the entries for EquipPromoteController and GuildChallengeManager
// do.
template <class T>
T* S() {
    return Singleton<T>::GetInstance();
}


// The size has to follow the entries: 19 checks, 2 visibility tests and 19 clicks make 40. One
// entry too many fails to compile, but one too few compiles and leaves a value-initialized
// operation at the end. Checks that return a plain false keep their name in the table while their
// indicator stays dark.
constexpr std::array<HudOperation, 40> kOperations{{
    {"CheckFirstChargeIndicator", HudOpKind::Check, [] { return S<RechargeManager>()->CheckRedPoint(); }},
    {"CheckStrengthIndicator", HudOpKind::Check, [] { return false; }},
    {"CheckDealIndicator", HudOpKind::Check, [] { return false; }},
    {"CheckWelfareIndicator", HudOpKind::Check, [] { return S<AwardMgr>()->CheckRedPoint(); }},
    {"CheckActivityIndicator", HudOpKind::Check, [] { return S<ActivityManager>()->get_showActivityIndicator(); }},
    {"CheckPackageIndicator", HudOpKind::Check, [] { return S<PackDataManager>()->IsShowRedpoint(); }},
    {"CheckStoreIndicator", HudOpKind::Check, [] { return false; }},
    {"CheckCreationIndicator", HudOpKind::Check,
     [] { return SingleBase<EquipPromoteController>::GetInstance()->CheckShowPoint(); }},
    {"CheckNewServerIndicator", HudOpKind::Check,
     [] { return S<AwardMgr>()->IsShowSevenDayReminder() || S<NewServerMgr>()->IsShowRedReminder(); }},
    {"CheckSkillIndicator", HudOpKind::Check, [] { return S<SkillDataManager>()->ShowSkillIndicator; }},
    {"CheckPetIndicator", HudOpKind::Check, [] { return false; }},
    {"CheckTianMingIndicator", HudOpKind::Check, [] { return false; }},
    {"CheckFlySwordIndicator", HudOpKind::Check, [] { return S<FashionManager>()->ShowFashionPosRedPoint(); }},
    // Kept in this precedence: the apply reminder only masks the member reminder.
    {"CheckFactionIndicator", HudOpKind::Check,
     [] {
         GuildController* guild = S<GuildController>();
         // If the apply and member reminders are both set and nothing else is, the result is
         // false. A new challenge or the donate reminder gives true regardless of those two.
         return (!guild->IsDealApplyRedReminder && guild->IsShowMemberRedReminder()) ||
                SingleBase<GuildChallengeManager>::GetInstance()->hasNewChallenge || guild->IsDonateRedMinder;
     }},
    {"CheckFriendIndicator", HudOpKind::Check, [] { return S<FriendMgr>()->ShowFriendIndicator(); }},
    {"CheckRankIndicator", HudOpKind::Check, [] { return false; }},
    {"CheckMountIndicator", HudOpKind::Check, [] { return S<MountManager>()->showMountIndicator; }},
    {"CheckConstellationIndicator", HudOpKind::Check,
     [] { return S<ConstellationManager>()->showConstellationIndicator; }},
    {"CheckMarryBtnIndicator", HudOpKind::Check,
     [] {
         MarryManager* marry = MarryManager::GetInstance();
         // The red point is asked for only when the function is open, so a closed function shows
         // no indicator whatever its data says.
         return marry->IsFunctionOpen(false) && marry->HasRedPoint();
     }},
    {"GetSevenDayOpenFunc", HudOpKind::Visibility,
     [] { return S<AwardMgr>()->IsAllReadyGetAward(1) && !S<AwardMgr>()->IsAllReadyGetAward(2); }},
    {"GetNewServerOpenFunc", HudOpKind::Visibility,
     [] {
         // One open source is enough, and the later ones are not asked once an earlier one says
         // yes.
         return S<AwardMgr>()->CheckIsShowSevenDay() || S<NewServerMgr>()->CheckSevendayTaskIsOpen() ||
                S<NewServerMgr>()->CheckNewServerRankIsOpen();
     }},
    {"OnClickPackageBtn", HudOpKind::Click, [] { return Open("UIBagPanel"); }},
    {"OnClickActivityBtn", HudOpKind::Click, [] { return Open("UIActivityPanel"); }},
    {"OnClickWelfareBtn", HudOpKind::Click, [] { return Open("UIWelfarePanel"); }},
    {"OnClickDealBtn", HudOpKind::Click, [] { return ShowCode(50507); }},
    {"OnClickStrengthBtn", HudOpKind::Click, [] { return ShowCode(50507); }},
    {"OnClickFirstChargeBtn", HudOpKind::Click, [] { return Open("UIFirstChargePanel"); }},
    {"OnClickStoreBtn", HudOpKind::Click,
     [] {
         S<ShopDataManager>()->OpenShopByConfShopType(1, 0, 0, "");
         return false;
     }},
    {"OnClickSevenDayBtn", HudOpKind::Click, [] { return Open("UISevenDayPanel"); }},
    {"OnClickNewServerBtn", HudOpKind::Click, [] { return Open("UINewServerPanel"); }},
    {"OnClickCreationBtn", HudOpKind::Click,
     [] {
         SingleBase<EquipPromoteController>::GetInstance()->OpenStrengthenPanel(1, 0, "");
         return false;
     }},
    {"OnClickSkillBtn", HudOpKind::Click, [] { return Open("UISkillPanel"); }},
    {"OnClickTianMingBtn", HudOpKind::Click, [] { return Open("UITianMingPanel"); }},
    {"OnClickFlySwordBtn", HudOpKind::Click,
     [] {
         S<FashionManager>()->ShowFashionPanel(3);
         return false;
     }},
    {"OnClickRankBtn", HudOpKind::Click, [] { return Open("UIRankPanel"); }},
    {"OnClickFriendBtn", HudOpKind::Click,
     [] {
         // The panel gets two boxed arguments, an int and then a bool; their order and types must
         // match what it unpacks, so the 0 must stay an int.
         SingleBase<ZtUIManager>::GetInstance()->ShowPanel("UIFriendPanel", true, {},
                                                           runtime::BoxArray{runtime::Box(0), runtime::Box(false)});
         return false;
     }},
    {"OnClickFactionBtn", HudOpKind::Click,
     [] {
         S<GuildController>()->ShowGuildUI();
         return false;
     }},
    {"OnClickMountBtn", HudOpKind::Click, [] { return Open("UIMountPanel"); }},
    {"OnClickConstellationBtn", HudOpKind::Click, [] { return Open("UIConstellationPanel"); }},
    {"OnClickMarryBtn", HudOpKind::Click,
     [] {
         // Passes true to the open check where the indicator passes false. The panel opens only if
         // the check succeeds, and the result is false either way.
         if (MarryManager::GetInstance()->IsFunctionOpen(true)) Open("UIMarryPanel");
         return false;
     }},
}};

}  // namespace

// Has three outcomes: the end text when there is no award list or no time left in it, a formatted
// countdown while the second-day time lies ahead, and an empty string once that time has come.
std::string SevenDayFreshTime(std::string_view) {
    AwardMgr* award = S<AwardMgr>();
    const pb::SevenDayAwardList* list = award->get_SevenDayAwardList();
    if (!list || list->left_time() <= 0) return StaticStringMgr::GetInstance()->GetStaticString(0, UIHudPanel::SevenDayEndKey);
    const runtime::TimeSpan left = award->get_SecondDayTime() - TimeManager::get_CurrenTime();
    // TotalSeconds covers the whole span, so a day and an hour count as 90000 rather than only the
    // hour. The cast drops the fraction: 3661.9 becomes 3661, and 0.8 becomes 0 and so yields the
    // empty string.
    const int64_t seconds = static_cast<int64_t>(left.TotalSeconds());
    return seconds > 0 ? TimeManager::FormatTimeTo_HH_MM_SS(seconds) : std::string();
}


// The span views the static table, so it stays valid for the whole run and the caller owns
// nothing.
std::span<const HudOperation> HudOperations() { return kOperations; }

}  // namespace zt
