#pragma once

#include "core/ClientEventManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace zt {

class UILabel;

// The information page of the guild window: the guild's summary, the
// player's contribution and the announcement, with the ways to renaming,
// the announcement, the ranking, leaving, the liveness rule, the currencies'
// item tips and the donation tree.
class GuildInfoPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* IdPath = "Id";
    static constexpr const char* CountPath = "Count";
    static constexpr const char* ChairmanPath = "Chairman";
    static constexpr const char* FounderPath = "Founder";
    static constexpr const char* LivenessPath = "Liveness";
    static constexpr const char* ExpPath = "Exp";
    static constexpr const char* AssetsPath = "Assets";
    static constexpr const char* ContributionPath = "Contribution";
    static constexpr const char* OwnContributionPath = "OwnContribution";
    static constexpr const char* AnnouncementPath = "Announcement";
    static constexpr const char* RenamePath = "BtnRename";
    static constexpr const char* LivenessRulePath = "BtnLivenessRule";
    static constexpr const char* EditAnnouncementPath = "BtnAnnouncement";
    static constexpr const char* RankPath = "BtnRank";
    static constexpr const char* LeavePath = "BtnLeave";
    static constexpr const char* TreePath = "BtnTree";
    static constexpr const char* TreeRedPath = "BtnTree/Red";
    // Static texts of kind 0.
    static constexpr const char* CountKey = "GuildMemberCount";
    static constexpr const char* EmptyAnnouncementKey = "GuildNoAnnouncement";
    static constexpr const char* LeaveMessageKey = "GuildLeaveMessage";
    static constexpr const char* LeaveTitleKey = "GuildLeaveTitle";
    // The ranking window opens on the guild board.
    static constexpr int RankTab = 5, RankBoard = 501;
    static constexpr const char* RankPanelName = "RankUIPanel";
    // Item types of the guild currencies in the item groups.
    static constexpr int LivenessItemType = 215, ExpItemType = 216, AssetsItemType = 217, ContributionItemType = 213;
    static constexpr int CurrencyChangedEvent = 39;
    static constexpr int CodeNoRight = 50109;

    void Awake() override { RegisterEvent(); }
    void OnDestroy() override;
    void RegisterEvent();
    void UnRegisterEvent();

    void Initialization();
    void InitCampUI();
    void InitGuildInfoUI();
    void InitAnnouncementUI();
    void RefreshUI();
    void SetMyContribution();
    void OnCurrencyChanged(const ClientEvent&) { SetMyContribution(); }

    void OnRenameGuildButtonClicked();
    void OnModifyAdvertisementButtonClicked();
    void OnRankButtonClicked();
    void OnExitGuildButtonClicked();
    void OnExitOK();
    void OnGuildLivenessButtonClicked();
    void OnDynamicLabelClicked() { ShowCurrencyTips(LivenessItemType); }
    void OnGuildExpLabelClicked() { ShowCurrencyTips(ExpItemType); }
    void OnGuildAssestLabelClicked() { ShowCurrencyTips(AssetsItemType); }
    void OnGuildContibutionLabelClicked() { ShowCurrencyTips(ContributionItemType); }
    void OnJubaoTreeCallBack();

    UILabel* label(const char* path) const;
    engine::GameObject* treeMarker() const { return treeRed_.get(); }

private:
    void ShowCurrencyTips(int itemType);
    // The rights test of renaming and the announcement: titles 1 and 2.
    void OpenIfOfficer(const char* panel);

    UILabel *name_ = nullptr, *level_ = nullptr, *id_ = nullptr, *count_ = nullptr, *chairman_ = nullptr,
            *founder_ = nullptr, *liveness_ = nullptr, *exp_ = nullptr, *assets_ = nullptr, *contribution_ = nullptr,
            *ownContribution_ = nullptr, *announcement_ = nullptr;
    engine::Ref<engine::GameObject> treeRed_;
};

}  // namespace zt
