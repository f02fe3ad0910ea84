/*
 * Declares the guild's treasure tree panel and the two components it is built from: a history row,
 * and a child panel that is used once for each kind of donation. The show response feeds both
 * ShowLeft and ShowRight, while the answer to a donation is a different message with a handler of
 * its own. Money follows a separate path, since RefreshMoney ignores what its event carries and
 * simply calls ShowTop.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Object.h"
#include "protocol/messages/guild_building.pb.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

// Pointers, references and engine::Ref members are the only uses of these types here, so
// declarations are enough. A source file that calls into them has to include their headers itself.
class ClientEvent;
class JubaoDonate;
class UIItemNormalScr;
class UILabel;
class UITexture;

// One line of the treasure tree's donation history.
class UIJuBaoTreeItem : public engine::MonoBehaviour {
public:
    static constexpr const char* LabelPath = "Label";
    static constexpr const char* DateFormat = "MM-dd HH:mm";
    // The brackets are literal and {0} takes the one argument, so a time written as "03-05 14:30"
    // comes out as "[03-05 14:30]".
    static constexpr const char* TimeFormat = "[{0}]";
    static constexpr int TextType = 0;
    static constexpr const char* OrdinaryGainKey = "jubao_ordinary_gain";
    static constexpr const char* LuxuryGainKey = "jubao_luxury_gain";
    static constexpr const char* OrdinaryCappedKey = "jubao_ordinary_capped";
    static constexpr const char* LuxuryCappedKey = "jubao_luxury_capped";

    void SetData(const pb::PBMsgGuildBuildingDonate& donation, std::int32_t ordinaryCount, std::int32_t luxuryCount);
    // Shows or hides the line's label; the row itself stays.
    void SetActive(bool active);
    int height();
    engine::Vector3 locolPosition() const;
    void set_locolPosition(const engine::Vector3& position);
    // Looked up on each use: rows are copies of the template.
    UILabel* label();
};

// One kind of donation (1 ordinary, 2 luxury): how many were made of the
// daily maximum, what it costs and gives, and its donate button.
class UIJubaoChildPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* CountPath = "Count";
    static constexpr const char* RewardPath = "Reward";
    static constexpr const char* CostPath = "Cost";
    static constexpr const char* DonateBtnPath = "BtnDonate";
    static constexpr const char* CountSeparator = "/";

    void Create();
    void Release();
    void SetData(const pb::PBMsgS2CGuildBuildingShowJBSResponse& response, std::int32_t type);
    std::int32_t CurrentDonateCount() const { return currentDonateCount_; }
    void set_CurrentDonateCount(std::int32_t count);
    void OnBtnDonationClick();

    // Starts at 0, which is neither kind of donation, so it means nothing until it has been set to
    // 1 or 2.
    std::int32_t donateType = 0;

private:
    const JubaoDonate* Donate() const;

    std::int32_t currentDonateCount_ = 0;
    engine::Ref<UILabel> count_, cost_;
    engine::Ref<UIItemNormalScr> reward_;
    engine::Ref<engine::GameObject> donateBtn_;
};

// The guild's treasure tree: the player's money, the guild's donation
// history with the player's contribution, and the two kinds of donation.
class UIJuBaoTreePanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIJuBaoTreePanel";
    // Paths are slash-separated node names beneath the panel. They are plain strings, so the
    // compiler does not notice when a node is renamed or moved in the layout.
    static constexpr const char* CloseBtnPath = "BtnClose";
    static constexpr const char* SilverBindPath = "Top/SilverBind";
    static constexpr const char* SilverPath = "Top/Silver";
    static constexpr const char* YuanBaoBindPath = "Top/YuanBaoBind";
    static constexpr const char* YuanBaoPath = "Top/YuanBao";
    static constexpr const char* TexturePath = "Left/Texture";
    static constexpr const char* ItemTemplatePath = "Left/History/Item";
    static constexpr const char* ContributionPath = "Left/Contribution";
    static constexpr const char* OrdinaryPath = "Right/Ordinary";
    static constexpr const char* LuxuryPath = "Right/Luxury";
    static constexpr int EventMoneyChanged = 39;
    static constexpr int CodeNoSilver = -11837;
    static constexpr int CodeNoYuanBao = -11838;
    static constexpr std::int32_t SilverSourceItem = 702400101;
    static constexpr std::int32_t YuanBaoSourceItem = 702400104;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnRemove() override;

    void InitTop();
    void InitLeft();
    void InitRight();
    void ShowTop();
    void ShowLeft(const pb::PBMsgS2CGuildBuildingShowJBSResponse& response);
    void ShowRight(const pb::PBMsgS2CGuildBuildingShowJBSResponse& response);
    void OnDonateInfoResponse(const pb::PBMsgS2CGuildBuildingDonateResponse& response);

    // The history rows, the template first.
    const std::vector<engine::Ref<UIJuBaoTreeItem>>& items() const { return items_; }

private:
    void RefreshMoney(const ClientEvent&) { ShowTop(); }
    void EventInfoDelegate(const ClientEvent& e);
    void EventDonateDelegate(const ClientEvent& e);
    // As a template, one body can serve message types that share no common history interface. It
    // compiles only for a response that has the fields the body reads.
    template <class Response>
    void ShowHistory(const Response& response);
    UIJuBaoTreeItem* Row(std::size_t index);

    engine::Ref<UILabel> silverBind_, silver_, yuanBaoBind_, yuanBao_, contribution_;
    engine::Ref<UITexture> texture_;
    engine::Ref<UIJuBaoTreeItem> template_;
    // Index 0 is the template itself, so with five rows the copies are 1 to 4. Code that trims or
    // destroys rows must spare the first as long as more copies may be needed.
    std::vector<engine::Ref<UIJuBaoTreeItem>> items_;
    // Both are the same class; donateType tells them apart.
    engine::Ref<UIJubaoChildPanel> ordinary_, luxury_;
};

}  // namespace zt
