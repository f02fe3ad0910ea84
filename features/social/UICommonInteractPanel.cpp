/*
 * Shows a menu of actions on one player and carries out the one that is clicked. `RefreshUI` fills
 * in the player's details, builds buttons from the configured list for the show type, and then
 * sizes the background. That order matters: building the buttons sets `buttonCount`, which the
 * background's height is worked out from. `IsShowButton` filters the list by type number and
 * `CommonInteractButton::Act` acts on the same numbers, so a change to a type has to be made in
 * both. Guild kicks, blacklisting and friend deletion first ask for confirmation.
 */
#include "features/social/UICommonInteractPanel.h"

#include "config/ConfCommonInteractive.h"
#include "features/chat/NewChatManager.h"
#include "features/guild/Guild.h"
#include "features/guild/GuildController.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/pvp/PlayerPKMsgHandler.h"
#include "features/social/CommonInteractManager.h"
#include "features/social/FriendMgr.h"
#include "features/social/HugManager.h"
#include "features/social/PlayerInfoPanelManager.h"
#include "features/social/UIHeadIcon.h"
#include "features/tasks/HudTriggerManager.h"
#include "features/team/TeamManager.h"
#include "features/team/TeamMsgHandler.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIWidget.h"
#include "world/entities/EntityManager.h"

namespace zt {

ZT_SCRIPT(UICommonInteractPanel, UIPanelBase) {}
ZT_SCRIPT(CommonInteractButton, engine::MonoBehaviour) {}

namespace {

CommonInteractManager* Interact() { return Singleton<CommonInteractManager>::GetInstance(); }
FriendMgr* Friends() { return Singleton<FriendMgr>::GetInstance(); }
UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
std::string Text(int group, const char* key) { return StaticStringMgr::GetInstance()->GetStaticString(group, key); }
void ShowCode(int code) { SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, runtime::BoxArray{}); }

// The own player's guild title may remove members; false without guild data.
bool MayKickFromGuild() {
    const Guild* guild = Singleton<GuildController>::GetInstance()->GetGuild();
    return guild && GuildController::HasPrivilege(guild->get_selfTitle(), UICommonInteractPanel::GuildKickPrivilege);
}

}  // namespace

// ---- the button ----------------------------------------------------------------

void CommonInteractButton::Initialization(int buttonType, const pb::PBPlayerMainData& target) {
    type = buttonType;
    // The button keeps the target itself, so a click does not depend on the panel's arguments
    // still being there.
    player = target;
    label_ = ObjectCommon::GetChildUILabel(gameObject(), LabelPath);
    ZtUIEventListener::Get(gameObject())->onClick =
        ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnInteractButtonClicked(); });
    // Without a configured entry for the type, the label keeps the template's text.
    if (const ConfInteractButton* info = Interact()->GetButtonInfo(type); info && label_) label_->set_text(info->desc());
}

void CommonInteractButton::OnInteractButtonClicked() {
    if (!player) return;
    // The action runs before the menu closes, since it still reads this button's `type` and
    // `player`.
    if (Act()) Interact()->ClosePanle();
}

// Returns whether the menu should close. A type without a case does nothing and still closes it.
bool CommonInteractButton::Act() {
    const pb::PBPlayerMainData& target = *player;
    const int roleId = target.role_id();
    switch (type) {
        case 0:
            PlayerInfoPanelManager::SendGetPlayerInfoRequest(roleId);
            break;
        case 2: {
            const pb::PBFriend* buddy = Friends()->GetFriendInfoByRoleId(roleId);
            // Only a friend's record tells whether the player is online, so a player who is not a
            // friend goes straight to the gift panel.
            if (buddy && buddy->is_online() != 1) {
                ShowCode(OfflineGiftCode);
                break;
            }
            // The gift panel gets either a whole friend record or bare main data, and has to tell
            // the two apart by the box's type.
            const runtime::Box argument = buddy ? runtime::Box(*buddy) : runtime::Box(target);
            SingleBase<ZtUIManager>::GetInstance()->ShowPanel(GiftPanelName, true, {}, runtime::BoxArray{argument});
            break;
        }
        case 3:
            // Joining names the target's team, whereas the invitation below names the target's
            // role.
            TeamMsgHandler::JoinRequest({target.team_id()});
            break;
        case 4:
            TeamMsgHandler::InviteRequest({roleId});
            break;
        case 5: {
            const UserEntity* user = User();
            TeamManager* team = Singleton<TeamManager>::GetInstance();
            // The same test as for showing the button, made again because the team may have
            // changed while the menu was open. When it fails, nothing is sent and the menu closes.
            if (user && team->CheckInTeamByRoleID(roleId) && team->IsCaptain(user->get_role_id()))
                TeamMsgHandler::TickoutRequest(roleId);
            break;
        }
        case 6:
            GuildMsgHandler::SendGuildApplyRequest(target.guild_id());
            break;
        case 7:
            GuildMsgHandler::SendGuildInviteRequest(roleId);
            break;
        case 8:
            Guild_KickOut();
            break;
        case 9:
            Friends()->AddFriend(roleId);
            break;
        case 10:
            Friend_AddToBlackList();
            break;
        case 11:
            Friends()->DeleteFromBlackList(roleId);
            break;
        case 12:
            Friend_DeleteFriend(roleId);
            break;
        case 14:
            PlayerPKMsgHandler::SendPlayerPkStartRequest(roleId);
            break;
        case 15: {
            const UserEntity* user = User();
            // The one path that leaves the menu open: without an own player there is nobody to
            // compare the target with.
            if (!user) return false;
            if (user->get_role_id() == roleId)
                ShowCode(ChatWithSelfCode);
            else
                Singleton<NewChatManager>::GetInstance()->ChatWithPrivateTarget(&target);
            break;
        }
        case 16:
            Singleton<HugManager>::GetInstance()->OnSendHoldRequest(roleId);
            break;
        case 17: {
            // The target's name goes into the visible text, and the role id travels beside it as
            // the link's argument.
            const std::string card = runtime::Format(Text(FriendCardTextGroup, FriendCardKey), target.name());
            Singleton<NewChatManager>::GetInstance()->ChatToURL(FriendCardChannel, card, CommonInteractManager::FriendCardEvent,
                                                                runtime::BoxArray{runtime::Box(roleId)});
            break;
        }
        case 18:
            Singleton<GuildController>::GetInstance()->InviteChuanGong(roleId);
            break;
        default:
            break;
    }
    return true;
}

// The confirmations outlive the button (the next menu destroys it), so
// their handlers take everything from the dialog's parameter.
void CommonInteractButton::Confirm(const char* key, const std::string& name, int roleId,
                                   void (*onOk)(const runtime::Box&)) {
    // `onOk` is a plain function pointer, so it cannot capture the button; the boxed role id is
    // all that it receives.
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(0, runtime::Format(Text(0, key), name), {}, nullptr,
                                                                DialogBoxManager::ParamDelegate(onOk),
                                                                runtime::Box(roleId));
}

void CommonInteractButton::Guild_KickOut() {
    if (player) Confirm(KickConfirmKey, player->name(), player->role_id(), &Guild_OnClickConfirmKickOut);
}

void CommonInteractButton::Guild_OnClickConfirmKickOut(const runtime::Box& p) {
    // `Confirm` boxes the role id as an `int`, and this must ask for the same type; a box without
    // one sends nothing. The other two confirmation handlers follow the same rule.
    if (const int* roleId = p.Get<int>()) GuildMsgHandler::SendGuildKickOutRequest(*roleId);
}

void CommonInteractButton::Friend_AddToBlackList() {
    if (!player) return;
    // Blacklisting from this menu needs a friend record, in line with `IsShowButton`, which offers
    // it for friends only. For anyone else no dialog opens.
    if (const pb::PBFriend* buddy = Friends()->GetFriendInfoByRoleId(player->role_id()))
        Confirm(BlackListConfirmKey, buddy->role_info().name(), buddy->role_info().role_id(),
                &Friend_OnClickOkBtnForBlackList);
}

void CommonInteractButton::Friend_OnClickOkBtnForBlackList(const runtime::Box& p) {
    if (const int* roleId = p.Get<int>()) Friends()->AddToBlackList(*roleId);
}

void CommonInteractButton::Friend_DeleteFriend(int roleId) {
    // The friend is looked up again at the click; one who has left the list meanwhile gets no
    // dialog.
    if (const pb::PBFriend* buddy = Friends()->GetFriendInfoByRoleId(roleId))
        Confirm(DeleteFriendConfirmKey, buddy->role_info().name(), buddy->role_info().role_id(), &Friend_OnClickOkBtn);
}

void CommonInteractButton::Friend_OnClickOkBtn(const runtime::Box& p) {
    if (const int* roleId = p.Get<int>()) Friends()->DeleteFriend(*roleId);
}

// ---- the panel -------------------------------------------------------------------

void UICommonInteractPanel::OnStart() { Initialization(); }

void UICommonInteractPanel::Initialization() {
    // Lookups and click handlers are set up once. Until then the widget references are empty, and
    // the refresh methods skip whatever is missing.
    if (initialised_) return;
    initialised_ = true;
    engine::GameObject* root = gameObject();
    headIcon_ = ObjectCommon::GetChildComponent<UIHeadIcon>(root, HeadIconPath);
    buttonGrid_ = ObjectCommon::GetChildComponent<UIGrid>(root, ButtonGridPath);
    cellSprite_ = ObjectCommon::GetChildUISprite(root, CellPath);
    bgSprite_ = ObjectCommon::GetChildUISprite(root, BgPath);
    guildLabel_ = ObjectCommon::GetChildUILabel(root, GuildPath);
    cityLabel_ = ObjectCommon::GetChildUILabel(root, CityPath);
    // The close button and the mask do the same thing; a path that is not found is passed over.
    for (const char* path : {ClosePath, MaskPath})
        if (engine::GameObject* button = ObjectCommon::GetChild(root, path))
            ZtUIEventListener::Get(button)->onClick =
                ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnCloseButtonClicked(); });
    if (engine::GameObject* templ = ObjectCommon::GetChild(root, ButtonTemplatePath)) {
        buttonTemplate_ = ObjectCommon::GetComponentAddIfNotExist<CommonInteractButton>(templ);
        // The template serves only as the source of the copies and is not a button of the menu
        // itself.
        templ->SetActive(false);
    }
}

void UICommonInteractPanel::OnShow() {
    // Expects the target's main data and then the show type, in that order. With fewer arguments
    // or other types the panel keeps its present content.
    if (args.size() < 2) return;
    const auto* player = args[0].Get<pb::PBPlayerMainData>();
    const int* showType = args[1].Get<int>();
    if (!player || !showType) return;
    RefreshUI(player, *showType);
}

void UICommonInteractPanel::RefreshUI(const pb::PBPlayerMainData* player, int showType) {
    if (!player) return;
    RefreshPlayerInfo(*player);
    RefreshInteractBtnList(player, showType);
    RefreshBG();
}

void UICommonInteractPanel::RefreshPlayerInfo(const pb::PBPlayerMainData& player) {
    if (UIHeadIcon* head = headIcon_.get()) head->SetHeadIcon(player);
    if (UILabel* guild = guildLabel_.get())
        guild->set_text(player.guild_name().empty()
                            ? Text(0, NoGuildKey)
                            : Text(0, GuildCaptionKey) + GuildSeparator + player.guild_name());
    // Set to an empty text when there is no location, so the city of the player shown before does
    // not remain.
    if (UILabel* city = cityLabel_.get()) city->set_text(player.has_lbs_info() ? player.lbs_info().city() : "");
}

// Show types 1 and 3 to 5 pick the friend lists, 2 the guild list, 6 to 9 the stranger lists and
// 10 to 14 the blacklist ones. Any other value, or a missing configuration, gives null and thus no
// new buttons.
const ConfInteractShowInfo* UICommonInteractPanel::GetConfShowBtnList(int showType) {
    const ConfCommonInteractive* conf = Interact()->get_conf();
    if (!conf) return nullptr;
    switch (showType) {
        case 1: return conf->friend_interactive_list();
        case 2: return conf->guild_interactive_list();
        case 3: return conf->friend_chat_interactive_list();
        case 4: return conf->friend_ranking_interactive_list();
        case 5: return conf->friend_world_interactive_list();
        case 6: return conf->stranger_world_interactive_list();
        case 7: return conf->stranger_chat_interactive_list();
        case 8: return conf->stranger_ranking_interactive_list();
        case 9: return conf->stranger_guild_interactive_list();
        case 10: return conf->blacklist_world_interactive_list();
        case 11: return conf->blacklist_interactive_list();
        case 12: return conf->blacklist_chat_interactive_list();
        case 13: return conf->blacklist_ranking_interactive_list();
        case 14: return conf->blacklist_guild_interactive_list();
        default: return nullptr;
    }
}

void UICommonInteractPanel::ClearGrid() {
    if (!buttonGrid_) return;
    engine::Transform* grid = buttonGrid_->transform();
    // Counts down so that the indexes still to come stay valid if a child leaves the grid during
    // the loop.
    for (int i = grid->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = grid->GetChild(i)->gameObject();
        // Switched off at once, so an old button is neither seen nor clicked should its
        // destruction take effect later.
        child->SetActive(false);
        engine::Object::Destroy(child);
    }
}

void UICommonInteractPanel::RefreshInteractBtnList(const pb::PBPlayerMainData* player, int showType) {
    // A show type of 0 returns before the grid is cleared, so the present buttons and their count
    // stay.
    if (!player || showType == 0 || !buttonTemplate_ || !buttonGrid_) return;
    ClearGrid();
    const ConfInteractShowInfo* list = GetConfShowBtnList(showType);
    if (!list) return;
    // Starts from the whole configured list, and `IsShowButton` takes off the hidden ones: 7 types
    // with 2 hidden leave 5. This holds only while each listed type is tested exactly once after
    // this line.
    buttonCount = static_cast<int>(list->button_type().size());
    for (int type : list->button_type()) {
        if (!IsShowButton(type, player)) continue;
        CommonInteractButton* button = ObjectCommon::Instantiate(buttonTemplate_.get(), buttonGrid_->gameObject());
        button->Initialization(type, *player);
        buttonGrid_->AddChild(button->transform());
    }
    // Asked for once, after the last button has been added, so the layout covers them all.
    buttonGrid_->repositionNow = true;
}

// Not a pure test: a refusal through `hidden` also lowers `buttonCount`, so a call from outside
// the list's loop would shrink the background.
bool UICommonInteractPanel::IsShowButton(int type, const pb::PBPlayerMainData* player) {
    if (!player) return false;
    const UserEntity* user = User();
    // Every button hidden here is taken off the background's count, but for a
    // guild kick the own title may not give: that one keeps its cell.
    auto hidden = [this] {
        --buttonCount;
        return false;
    };
    if (!user || type < 0 || type > 18) return hidden();
    // A function that is not open yet hides its button whatever the state of the two players.
    if (!SingleBase<HudTriggerManager>::GetInstance()->GetHudTriggerShow(Interact()->GetFuncOpenIDByType(type)))
        return hidden();
    const int roleId = player->role_id();
    TeamManager* team = Singleton<TeamManager>::GetInstance();
    switch (type) {
        case 3:
            // `hidden` must stay on the right of `||`: it runs only when the condition fails, and
            // its own false is then the result. Placed first, it would lower the count for visible
            // buttons too.
            return player->team_id() != 0 || hidden();
        case 4:
            return player->team_id() == 0 || hidden();
        case 5:
            // Removal from the team needs both: the target is in the own team and the own player
            // is its captain.
            return (team->CheckInTeamByRoleID(roleId) && team->IsCaptain(user->get_role_id())) || hidden();
        case 6:
            // A guild id of 0 or less counts as no guild. Applying needs an own player without one
            // and a target who has one.
            return (user->get_GuildID() <= 0 && player->guild_id() > 0) || hidden();
        case 7:
            // Only the own guild is looked at; a target who already belongs to a guild is still
            // offered the invitation.
            return user->get_GuildID() > 0 || hidden();
        case 8:
            if (user->get_GuildID() <= 0) return hidden();
            // Returned without `hidden`, so the cell stays counted. A list of 5 with just this
            // button refused shows 4 buttons but keeps the height of 3 rows, where a count of 4
            // would give 2.
            return MayKickFromGuild();
        case 9:
            return !Friends()->IsInFriend(roleId) || hidden();
        case 10:
        case 12:
        case 17:
            // Blacklisting, deleting and sending the friend card are offered for friends only.
            return Friends()->IsInFriend(roleId) || hidden();
        case 11:
            return Friends()->IsInBlack(roleId) || hidden();
        case 13:
            return hidden();
        case 18: {
            int reason = 0;
            // Only the verdict counts here; the reason is required by the call and then dropped.
            return Singleton<GuildController>::GetInstance()->GetMemberChuanGongState(roleId, reason) || hidden();
        }
        default:
            // The remaining types, such as 0, 2 and 14, depend on the function being open and on
            // nothing else.
            return true;
    }
}

void UICommonInteractPanel::RefreshBG() {
    if (!bgSprite_ || !cellSprite_) return;
    bgSprite_->set_height(BgBaseHeight);
    // Two buttons share a row and an odd one takes a row of its own: 5 buttons give (5 + 1) / 2 =
    // 3 rows, and none gives 0.
    const int rows = (buttonCount + 1) / 2;
    // Worked out from the base height, not added to the present one, so repeated refreshes do not
    // make the background grow.
    bgSprite_->set_height(BgBaseHeight + rows * cellSprite_->height());
}

// Follows the order of the grid's own child list and passes over children that carry no button
// script.
std::vector<CommonInteractButton*> UICommonInteractPanel::Buttons() const {
    std::vector<CommonInteractButton*> buttons;
    if (!buttonGrid_) return buttons;
    for (engine::Transform* child : buttonGrid_->GetChildList())
        if (auto* button = child->gameObject()->GetComponent<CommonInteractButton>()) buttons.push_back(button);
    return buttons;
}

void UICommonInteractPanel::OnCloseButtonClicked() { Interact()->ClosePanle(); }

// Decides by the touched object whether the menu closes. A widget of another panel closes it
// through `CheckWidget`. Otherwise an object with a `UIButton` is judged by that button's tween
// target, and one without a `UIButton` closes the menu. A null touch changes nothing.
void UICommonInteractPanel::OnClosePanel(engine::GameObject* touched) {
    if (!touched || CheckWidget(touched)) return;
    if (const UIButton* button = touched->GetComponent<UIButton>()) {
        // The result is not needed, because `CheckWidget` has already closed the menu if the
        // target lies in another panel.
        if (engine::GameObject* target = button->tweenTarget.get()) CheckWidget(target);
    } else {
        OnCloseButtonClicked();
    }
}

// Closes the menu as well as testing, and returns true only when it did so. False means either
// that there is no widget or that the widget belongs to this panel, so the caller has to look
// further.
bool UICommonInteractPanel::CheckWidget(engine::GameObject* touched) {
    const UIWidget* widget = touched ? touched->GetComponent<UIWidget>() : nullptr;
    if (!widget || widget->panel() == uiPanel()) return false;
    OnCloseButtonClicked();
    return true;
}

}  // namespace zt
