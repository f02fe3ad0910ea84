/*
 * Declares the boss window and its list row, which know each other only through the list and one
 * selection event. The window combines two kinds of state: a server answer it shares, and a
 * pointer into the guild configuration that a row hands over. Details are drawn only while both
 * are present, and drawing them sets the id that a later call sends. Widgets are found once at
 * start and reused for each selected boss.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "features/guild/GuildController.h"
#include "platform/engine/Object.h"
#include "protocol/records/guild.pb.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class ClientEvent;
class ConfGuildBossData;
class NewUIRichLabel;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UITextureController;
class ZtUIAvatar;

// The guild boss window: the configured bosses the guild can call, the
// selected one's model, name picture, description, awards, calls left and
// call cost, and the buttons to call it, go to an appeared boss, read the
// rules and leave. Every boss data answer rebuilds the list and selects
// the first boss again.
class UIGuildBossPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = GuildController::BossPanelName;
    static constexpr const char* AvatarPath = "Model";
    static constexpr const char* NamePicturePath = "NamePicture";
    static constexpr const char* DescriptionPath = "Description";
    static constexpr const char* CallNumPath = "CallNum";
    static constexpr const char* AwardDescriptionPath = "AwardDes";
    static constexpr const char* CostGroupPath = "Cost";
    static constexpr const char* CostLabelPath = "Cost/Label";
    // Award slot i sits under "Awards/Item<i>".
    static constexpr const char* AwardSlotFormat = "Awards/Item{0}";
    // Sets the size of awards_ and the number of paths looked up, so 4 means "Awards/Item0" to
    // "Awards/Item3". The layout must follow if it changes.
    static constexpr int AwardSlots = 4;
    static constexpr const char* ListPath = "List";
    static constexpr const char* RowPath = "List/Row";
    static constexpr const char* CallButtonPath = "CallBtn";
    static constexpr const char* GoButtonPath = "GoBtn";
    static constexpr const char* ExitButtonPath = "ExitBtn";
    static constexpr const char* RulesButtonPath = "RuleBtn";
    static constexpr const char* CurrencyPath = "Currency";
    // InitComponents reads this array by the size of extras_, so the two must keep the same
    // length.
    static constexpr const char* ExtraPaths[2] = {"Appeared", "Effect"};
    static constexpr const char* PictureFolder = "guild_boss";
    static constexpr int RuleId = 16;
    // Parameter 0 is a const ConfGuildBossData*. The row that pushes it and OnSelectIndexChange,
    // which reads it, must agree on that exact type.
    static constexpr int EventBossSelected = 6920;
    // Static texts of group 18.
    static constexpr int TextGroup = 18;
    static constexpr const char* CallLeftKey = "GuildBossCallLeft";
    static constexpr const char* CallNoneKey = "GuildBossCallNone";
    static constexpr const char* GoQuestionKey = "GuildBossGoQuestion";
    static constexpr const char* CallQuestionKey = "GuildBossCallQuestion";
    static constexpr const char* CallTitleKey = "GuildBossCallTitle";
    // Return codes.
    static constexpr int CodeNoRight = 50109, CodeNoBoss = 50133, CodeNoCallsLeft = 50134, CodeGuildLevel = 50135,
                         CodeActivityClosed = 50270, CodeNoAssets = 50331;
    // The time handed to the progress bar that runs between the player's confirmation and the call
    // request.
    static constexpr int CallSeconds = 3;
    static constexpr int CostTextSize = 30;

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void OnClose() override;

    void InitComponents();
    void OnBossDataChange(const ClientEvent& e);
    void OnSelectIndexChange(const ClientEvent& e);
    void ShowBossInfo();
    void ClearUIData();
    void ShowBossDetail();
    // Here and in ShowGuildMoney, current means that the selected boss is the one named in the
    // server's answer.
    void ShowBtn(int status, bool current);
    void ShowAvatar(int bossId);
    // Fills the description and name picture of one boss, unlike the overload without parameters,
    // which rebuilds the whole list.
    void ShowBossInfo(const std::string& description, const std::string& picture);
    void ShowBossAward(const std::string& awards);
    void ShowBossAwardDes(const std::string& text);
    void ShowCallNum(int calledTimes);
    void ShowGuildMoney(const pb::PBPropsList* cost, bool current, int assets);
    void OnCreateBtnClick();
    void OnCalledBossOK();
    void OnCalledBoss();
    void CalledBoss();
    void OnGotoBtnClick();
    void OnExitBtnClick();
    void OnIntroductionBtnClick();
    void TimeEnd();
    void ClearData();

    const pb::PBGuildBossData* bossData() const { return bossData_.get(); }
    const ConfGuildBossData* selected() const { return selected_; }
    int bossToCall() const { return bossToCall_; }
    UIListView* list() const { return list_; }
    UILabel* callNumLabel() const { return callNum_; }
    NewUIRichLabel* costLabel() const { return cost_; }

private:
    // The last answer, shared and read-only. It is null before the first answer and again after
    // ClearData, so button handlers test it first.
    std::shared_ptr<const pb::PBGuildBossData> bossData_;
    // Not owned: it points into the guild configuration's boss list. ClearData leaves it set, so a
    // selection alone doesn't mean there is an answer to draw from.
    const ConfGuildBossData* selected_ = nullptr;
    // Set as the last step of ShowBossDetail and put back to 0 by ClearData.
    int bossToCall_ = 0;
    // This and the other raw widget pointers are not owned and stay null when the layout lacks the
    // child.
    ZtUIAvatar* avatar_ = nullptr;
    UITextureController* namePicture_ = nullptr;
    UILabel* description_ = nullptr;
    UILabel* callNum_ = nullptr;
    UILabel* awardDescription_ = nullptr;
    engine::Ref<engine::GameObject> costGroup_;
    NewUIRichLabel* cost_ = nullptr;
    std::array<UIItemNormalScr*, AwardSlots> awards_{};
    UIListView* list_ = nullptr;
    engine::Ref<engine::GameObject> callButton_, goButton_;
    std::array<engine::Ref<engine::GameObject>, 2> extras_;
};

// One boss of the boss window's list: its name, and a highlight while selected.
class UIGuildBossItem : public UIListItem {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* HighlightPath = "Selected";

    void Awake() override;
    void OnInitItem() override;
    void SetSelect(bool selected) override;
    void ShowBoss();
    void OnBossBtnClick();

    const ConfGuildBossData* boss() const { return boss_; }
    UILabel* nameLabel() const { return name_; }
    engine::GameObject* highlight() const { return highlight_.get(); }

private:
    // Points into the configuration and is null until OnInitItem finds an entry in the row's data.
    const ConfGuildBossData* boss_ = nullptr;
    UILabel* name_ = nullptr;
    engine::Ref<engine::GameObject> highlight_;
};

}  // namespace zt
