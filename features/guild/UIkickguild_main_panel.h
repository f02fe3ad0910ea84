#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "features/guild/EKickTabType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "protocol/records/guild_challenge.pb.h"
#include "ui/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class CCurrencyTopPanel;
class ClientEvent;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UIParticleController;
class UITab;

// One competition the own guild takes part in: its date, whether it is the
// one being fought now, the own side and both guilds; a click opens its detail.
class UIKickMatchItem : public UIListItem {
public:
    static constexpr const char* DatePath = "Date";
    static constexpr const char* CurrentPath = "Current";
    static constexpr const char* AttackerMarkPath = "AttackerMark";
    static constexpr const char* DefenderMarkPath = "DefenderMark";
    static constexpr const char* AttackerNamePath = "AttackerName";
    static constexpr const char* DefenderNamePath = "DefenderName";

    void Awake() override;
    void OnInitItem() override;
    void ShowCompetition(const pb::PBGuildChallengeCompetition& competition);
    void ShowCamp(bool attacker);
    void OnItemClick();

private:
    std::optional<pb::PBGuildChallengeCompetition> competition_;
    engine::Ref<UILabel> date_, attackerName_, defenderName_;
    engine::Ref<engine::GameObject> current_, attackerMark_, defenderMark_;
};

// One war book the own guild sent: when, and to whom.
class UIKickInviteItem : public UIListItem {
public:
    static constexpr const char* DatePath = "Date";
    static constexpr const char* TextPath = "Text";
    static constexpr const char* SentKey = "kickguild_row_sent";

    void Awake() override;
    void OnInitItem() override;
    void ShowCompetition(const pb::PBGuildChallengeLetter& letter);

private:
    engine::Ref<UILabel> date_, text_;
};

// One war book the own guild received: when, and from whom; the leader's
// click opens it for an answer.
class UIKickAcceptItem : public UIListItem {
public:
    static constexpr const char* DatePath = "Date";
    static constexpr const char* TextPath = "Text";
    static constexpr const char* ReceivedKey = "kickguild_row_received";

    void Awake() override;
    void OnInitItem() override;
    void ShowAcceptLetter(const pb::PBGuildChallengeLetter& letter);
    void OnItemClick();

private:
    std::optional<pb::PBGuildChallengeLetter> letter_;
    engine::Ref<UILabel> date_, text_;
};

// The inter-guild challenge hub: the matches, the war books sent and the war
// books received, one tab each, with the challenge's awards. It only reads
// the challenge manager and redraws its tab whenever the challenge data is
// replaced.
class UIkickguild_main_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIkickguild_main_panel";
    static constexpr const char* SelectPanelName = "UIkickguild_select_panel";
    static constexpr const char* LettersPanelName = "UIkickguild_warmsg_panel";
    static constexpr const char* ReceiveBookPanelName = "UIkickguild_receivebook_panel";
    static constexpr const char* MatchPanelName = "UIkickguild_match_panel";

    static constexpr const char* CurrencyPath = "CurrencyTop";
    static constexpr const char* ExitBtnPath = "BtnExit";
    static constexpr const char* RuleBtnPath = "BtnRule";
    static constexpr const char* RedPointPath = "Tabs/Tab2/RedPoint";
    static constexpr const char* TabPathFormat = "Tabs/Tab{0}";
    static constexpr const char* AwardPathFormat = "Awards/Slot{0}";
    static constexpr const char* MatchListPath = "Match/List";
    static constexpr const char* FightEffectPath = "Match/Effect";
    static constexpr const char* PlayerNumPath = "Match/PlayerNum";
    static constexpr const char* EnterBtnPath = "Match/BtnEnter";
    static constexpr const char* InviteListPath = "Invite/List";
    static constexpr const char* InviteNumPath = "Invite/Count";
    static constexpr const char* CostPath = "Invite/Cost";
    static constexpr const char* InviteBtnPath = "Invite/BtnInvite";
    static constexpr const char* LettersBtnPath = "Invite/BtnLetters";
    static constexpr const char* ReceivedListPath = "Received/List";
    static constexpr const char* RefuseAllBtnPath = "Received/BtnRefuseAll";

    static constexpr int TabCount = 3;
    static constexpr std::int32_t RuleId = 1001020006;
    static constexpr int CodeNotLeader = 50258;
    static constexpr int EventBagChanged = 41;
    static constexpr int TextType = 14;
    static constexpr const char* PlayerNumKey = "kickguild_player_num";
    static constexpr const char* InviteNumKey = "kickguild_invite_num";

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;

    void InitComponents();
    void OnTabSlectedClick(std::int32_t tab);
    void ShowRedPoint();
    void SetRedPush();
    void ShowAwardInfo();
    void ShowConsume();
    void ShowMatchInfo();
    void ShowInviteInfo();
    void ShowWarBookInfo();

    void OnExitBtnClick();
    void OnRuleBtnClick();
    void OnInviteBtnClick();
    void OnLettersBtnClick();
    void OnEnterBtnClick();
    void OnRefuseAllBtnClick();

    // A guild leader may write and open war books.
    static bool IsLeader();

    std::int32_t curTab = KickTabMatch;

private:
    void OnFlushCompetitionEvent(const ClientEvent&);
    void OnCompetitionStateEvent(const ClientEvent& e);
    void OnItemDataUpdate(const ClientEvent&) { ShowConsume(); }
    void SelectTab(std::int32_t tab);

    engine::Ref<CCurrencyTopPanel> currency_;
    engine::Ref<engine::GameObject> redPoint_;
    std::vector<engine::Ref<UITab>> tabs_;
    std::vector<engine::Ref<UIItemNormalScr>> awards_;
    engine::Ref<UIListView> matchList_, inviteList_, receivedList_;
    engine::Ref<UIParticleController> fightEffect_;
    engine::Ref<UILabel> playerNum_, inviteNum_;
    engine::Ref<UIItemNormalScr> cost_;
};

}  // namespace zt
