/*
 * Declares the skill page together with the child paths, event numbers and message codes its code
 * relies on. The engine callbacks lead in: OnStart finds the children, OnShow draws, and
 * OnRegisterEvent connects the client events to the handlers below. What is being shown is held in
 * a few plain fields, chiefly currentSlot, viewState and the three index fields, while the
 * selected skill and rune id are kept outside the class and shared with the rune board.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Vector3.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

// Forward declarations are enough here because the class only holds references to these types; the
// source file includes the full definitions.
class CCurrencyTopPanel;
class UIButton;
class UIInput;
class UILabel;
class UIListView;
class UIRuneCaseView;
class UISkillItemMono;
class UISprite;

// The player's skill page. The list view shows the ordinary skills (one row
// each), the skill experience, the skill power and the current rune case;
// the detail view turns a carousel of two slot widgets over skill slots 1
// to 4 with the board beside it. The selection lives in SkillDataManager;
// the page redraws on the managers' events and raises 1612 (the board
// redraws) after every selection and 1606 after a case rename.
class UISkillPanel : public UIPanelBase {
public:
    // Also the name under which the return button closes the page, so it must match the name the
    // page is opened with.
    static constexpr const char* PanelName = "UISkillPanel";
    static constexpr const char* SmallTipsPanelName = "UISmallTipsPanel";
    static constexpr int BoardRedrawEvent = 1612, RuneCasesChangedEvent = 1606;
    // The first three go through MsgCodeManager, while NoGuildCode is handed to the network
    // layer's return code handler.
    static constexpr int EmptyNameCode = -50702, LongNameCode = -50703, RuneLevelUpCode = 51107, NoGuildCode = 40033;
    // Names are refused from this many UTF-16 units on.
    static constexpr int NameLimit = 7;
    static constexpr float SlideSeconds = 0.5f;
    // Has to agree with the card children: 3 means that Case0, Case1 and Case2 are looked up.
    static constexpr int RuneCaseCards = 3;

    // Child paths.
    static constexpr const char* ReturnPath = "Return";
    static constexpr const char* SkillListPath = "SkillList";
    static constexpr const char* ListExtraPath = "ListExtra";
    // Lies under ListExtra, so it appears and disappears together with that root.
    static constexpr const char* CurrencyBarPath = "ListExtra/CurrencyBar";
    static constexpr const char* DetailPath = "Detail";
    // Both slots are children of Detail. Hiding Detail hides them too but leaves their own active
    // flags unchanged, which is why slotB is also switched off separately.
    static constexpr const char* SlotAPath = "Detail/SlotA";
    static constexpr const char* SlotBPath = "Detail/SlotB";
    static constexpr const char* LeftPath = "Detail/Left";
    static constexpr const char* RightPath = "Detail/Right";
    static constexpr const char* LeftAnchorPath = "Detail/LeftAnchor";
    static constexpr const char* CenterAnchorPath = "Detail/CenterAnchor";
    static constexpr const char* RightAnchorPath = "Detail/RightAnchor";
    static constexpr const char* ExpIconPath = "ExpIcon";
    static constexpr const char* ExpLabelPath = "Exp";
    static constexpr const char* Part3Path = "Part3";
    static constexpr const char* SkillPowerPath = "Part3/Power";
    static constexpr const char* CaseNamePath = "Part3/CaseName";
    static constexpr const char* CaseChangePath = "Part3/CaseChange";
    static constexpr const char* CaseRecommendPath = "Part3/CaseRecommend";
    static constexpr const char* Part4Path = "Part4";
    // The placeholder takes the card index, so index 2 gives "Part4/Case2".
    static constexpr const char* CaseCardFormat = "Part4/Case{0}";
    static constexpr const char* EnableCasePath = "Part4/Enable";
    static constexpr const char* CloseCasePath = "Part4/Close";
    // A child of Part4, so the rename box can be seen only while the case cards are open.
    static constexpr const char* RenamePath = "Part4/Rename";
    static constexpr const char* ConfirmRenamePath = "Part4/Rename/Confirm";
    static constexpr const char* CancelRenamePath = "Part4/Rename/Cancel";
    static constexpr const char* RenameInputPath = "Part4/Rename/Input";
    static constexpr const char* OtherSkillPath = "OtherSkill";

    // Static texts of table 17.
    static constexpr const char* SkillPowerKey = "skill_power_format";
    static constexpr const char* SkillExpTipKey = "skill_exp_tip";
    static constexpr const char* RoleExpTipKey = "role_exp_tip";

    void OnStart() override { InitUI(); }
    void OnShow() override;
    bool IsInit() override { return ready; }
    void OnRegisterEvent() override;
    void OnClose() override;
    void OnRemove() override {}

    void InitUI();
    void Flush();
    void FlushSkillView();
    void FlushLifeSkillView() {}
    void FlushYuanShenView() {}
    void FlushExp();
    void FlushPart3View();
    void FlushSkillPage1WhenClickSkillOrRune(bool slide, const engine::Vector3& position);
    void ShowSkillView(bool slide, const engine::Vector3& position);
    void ShowBoard(bool slide);
    void ScrollSkill(bool toRight);
    void HandlePage(bool previous);
    engine::IEnumerator AddSkillItem();
    void RefreshSkillView() {}
    void OnBtnGroundClick() {}
    void OnBtnFlyClick() {}

    // Left goes to the previous skill and right to the next; the new skill enters from the side of
    // the button pressed.
    void OnBtnLeftClick() { ScrollSkill(false); }
    void OnBtnRightClick() { ScrollSkill(true); }
    void OnBtnReturnClick();
    void OnBtnMoreClick();
    void OnPressLblExp(engine::GameObject* go, bool pressed);
    void OnGoToOtherSkillClick();
    void ShowPart4View();
    void ClosePart4View();
    void OnBtnRuneCaseChangeClick() { ShowPart4View(); }
    void OnBtnCloseRuneCaseClick() { ClosePart4View(); }
    void OnBtnRuneCaseRecommendClick();
    void OnBtnEnableRuneCaseClick();
    void OnBtnConfirmChangeNameClick();
    void OnBtnCancleChangeNameClick();
    // No slide is asked for, so the zero position is never used.
    void OnRuneCaseRefresh() { ShowSkillView(false, engine::Vector3::zero()); }
    void OnFinished();
    void OnFinished2();
    void OnFinished3();
    void OnFinished4();

    void OnRefreshSkillLearnAndLevellUpPanel(const ClientEvent& event);
    void OnSkillItemSelect(const ClientEvent& event);
    void OnRuneClick(const ClientEvent& event);
    void OnRuneCaseClick(const ClientEvent& event);
    void OnRefreshSkillViewPanel(const ClientEvent& event);
    void OnSkillLevelUpEffect(const ClientEvent& event);
    void OnSkillEquipRuneEffect(const ClientEvent& event);
    void OnRuneLevelUpEffect(const ClientEvent& event);
    void OnShowAllSkillLevelUpEffect(const ClientEvent& event);
    void OnRuneChangeNameEvent(const ClientEvent& event);
    void OnRefreshSkillRedReminder(const ClientEvent& event);

    engine::Ref<UIButton> returnButton;
    engine::Ref<UIListView> skillListView;
    engine::Ref<engine::GameObject> listExtraRoot;
    engine::Ref<CCurrencyTopPanel> currencyBar;
    engine::Ref<engine::GameObject> detailRoot;
    // The two carousel widgets. One is in front while the other waits hidden or is sliding out.
    engine::Ref<UISkillItemMono> slotA, slotB;
    engine::Ref<UIButton> leftButton, rightButton;
    engine::Ref<engine::GameObject> leftAnchor, centerAnchor, rightAnchor;
    engine::Ref<UISprite> expIcon;
    engine::Ref<UILabel> expLabel;
    engine::Ref<engine::GameObject> part3Root;
    engine::Ref<UILabel> skillPowerLabel, runeCaseNameLabel;
    engine::Ref<UIButton> runeCaseChangeButton, runeCaseRecommendButton;
    // Indexed by case number. An entry may be null if its card was not found, so test it before
    // use.
    std::vector<engine::Ref<UIRuneCaseView>> runeCaseViews;
    engine::Ref<engine::GameObject> part4Root;
    engine::Ref<UIButton> enableRuneCaseButton, closeRuneCaseButton;
    engine::Ref<engine::GameObject> renameRoot;
    engine::Ref<UIButton> confirmRenameButton, cancelRenameButton;
    engine::Ref<UIInput> renameInput;
    engine::Ref<UIButton> otherSkillButton;

    // Refers to the same widget as slotA or slotB, never a third one. It is null until a skill or
    // rune is first tapped in the list, and it keeps its value after the return to the list.
    engine::Ref<UISkillItemMono> currentSlot;
    // 0 is the list and 1 the detail view; the return button and OnClose decide by it.
    int viewState = 0;
    // Chooses the view that Flush draws; negative values are set back to 0.
    int pageIndex = 0;
    // Position of the chosen rune in the skill's rune list. It goes with the manager's
    // selectedRuneId and survives a scroll, so the next skill offers its rune at the same
    // position.
    std::int32_t selectedRuneIndex = 0;
    // Index of the card tapped last; this is the case the enable button equips.
    std::int32_t selectedCaseIndex = 0;
    // Set when a rename is asked for and read on confirmation. It is separate from
    // selectedCaseIndex, so renaming a case does not change which one would be equipped.
    std::int32_t renameCaseIndex = 0;

private:
    // The position matters only when fromList is true, as the starting point of the slide.
    void EnterDetail(bool fromList, const engine::Vector3& position);
    // Becomes true in the first OnShow and is not reset by OnClose.
    bool ready = false;
};

}  // namespace zt
