/*
 * Links the window's tab strip to the promotion kind held by the hub. Clicks travel one way, from
 * a tab to the hub; SwitchPromotePanel goes the other way, reading the hub's kind to mark the
 * matching tab and to choose between strip and header. The red points are likewise read from the
 * hub's checks, and no kind or check result is stored here.
 */
#include "features/equip/UIEquipBottomPanel.h"

#include "features/equip/EquipPromoteController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIEventListener.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIEquipBottomPanel, engine::MonoBehaviour) {}

namespace {
EquipPromoteController* Hub() { return SingleBase<EquipPromoteController>::GetInstance(); }

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
}  // namespace

void UIEquipBottomPanel::Awake() {
    engine::GameObject* go = gameObject();
    groupObject_ = ObjectCommon::GetChild(go, TabsPath);
    group_ = groupObject_ ? groupObject_->GetComponent<UITabGroup>() : nullptr;
    header_ = ObjectCommon::GetChild(go, HeaderPath);
    using Handler = void (UIEquipBottomPanel::*)();
    // The order must follow the Tab values, because the same index picks the name, the tab and the
    // red point. The null last entry sends the advance tab to the else branch, since it opens
    // through OnAdvanceClick and not through SwitchPromoteType.
    constexpr std::array<Handler, TabCount> handlers{
        &UIEquipBottomPanel::OnStrengthenClick, &UIEquipBottomPanel::OnRefineClick, &UIEquipBottomPanel::OnEngraveClick,
        &UIEquipBottomPanel::OnGemClick,        &UIEquipBottomPanel::OnStampClick,  nullptr};
    for (int i = 0; i < TabCount; ++i) {
        engine::GameObject* tabObject = groupObject_ ? ObjectCommon::GetChild(groupObject_, TabNames[i]) : nullptr;
        UITab* tab = tabObject ? tabObject->GetComponent<UITab>() : nullptr;
        tabs_[i] = tab;
        // This comes before the null test on the tab, so a red point is found even on an object
        // without a UITab. The stamp tab is left out, and neither refresh method touches its
        // entry.
        if (i != Stamp && tabObject) redPoints_[i] = ObjectCommon::GetChild(tabObject, RedPointName);
        if (!tab) continue;
        // The group learns its tabs when they start; the marks may be asked for before.
        if (group_) group_->AddTab(tab);
        if (Handler handler = handlers[i])
            kit::EventDelegate::Add(tab->onClick, kit::EventDelegate::Callback([this, handler] { (this->*handler)(); }));
        else
            UIEventListener::Get(tabObject)->onClick =
                UIEventListener::VoidDelegate([this](engine::GameObject*) { OnAdvanceClick(); });
    }
    if (engine::GameObject* gotoAdvance = ObjectCommon::GetChild(go, GotoAdvancePath)) {
        gotoRed_ = ObjectCommon::GetChild(gotoAdvance, RedPointName);
        UIEventListener::Get(gotoAdvance)->onClick =
            UIEventListener::VoidDelegate([this](engine::GameObject*) { OnGotoStamp(); });
    }
}

void UIEquipBottomPanel::OnStrengthenClick() { Hub()->SwitchPromoteType(PROMOTE_STRENGTHEN, 11); }
void UIEquipBottomPanel::OnRefineClick() { Hub()->SwitchPromoteType(PROMOTE_REFINE, 11); }
void UIEquipBottomPanel::OnEngraveClick() { Hub()->SwitchPromoteType(PROMOTE_ENGRAVE, 11); }
void UIEquipBottomPanel::OnGemClick() { Hub()->SwitchPromoteType(PROMOTE_GEM, 11); }
void UIEquipBottomPanel::OnStampClick() { Hub()->SwitchPromoteType(PROMOTE_STAMP, 11); }
void UIEquipBottomPanel::OnAdvanceClick() { Hub()->OpenAdvancePanelFromEquipPos(1, std::string()); }

// Strip and header exclude each other: PROMOTE_REFINE hides the strip and shows the header, yet
// still marks the refine tab, while PROMOTE_GEM shows the strip. A kind not listed returns before
// anything changes, so chosen is never read unset.
void UIEquipBottomPanel::SwitchPromotePanel() {
    Tab chosen;
    bool groupShown = true;
    switch (Hub()->get_PromoteType()) {
        case PROMOTE_STAMP: chosen = Stamp, groupShown = false; break;
        case PROMOTE_STRENGTHEN: chosen = Strengthen; break;
        case PROMOTE_REFINE: chosen = Refine, groupShown = false; break;
        case PROMOTE_ENGRAVE: chosen = Engrave; break;
        case PROMOTE_GEM: chosen = Gem; break;
        case PROMOTE_ADVANCE: chosen = Advance, groupShown = false; break;
        default: return;
    }
    SetActive(groupObject_, groupShown);
    SetActive(header_, !groupShown);
    // Marks only: the tab's own click list would switch the kind again.
    if (group_ && tabs_[chosen]) group_->OnTabClick(tabs_[chosen]);
}

// Covers four tabs; the advance mark has its own method, so it can be refreshed separately.
void UIEquipBottomPanel::FreshRedPoint() {
    const EquipPromoteController* hub = Hub();
    SetActive(redPoints_[Strengthen], hub->CheckStrengthenPoint());
    SetActive(redPoints_[Gem], hub->CheckGemPoint());
    SetActive(redPoints_[Engrave], hub->CheckEngravePoint());
    SetActive(redPoints_[Refine], hub->CheckRefinePoint());
}

// One check drives both marks, the goto button's and the advance tab's, so they cannot disagree.
void UIEquipBottomPanel::FreshAdvanceRedPoint() {
    const bool on = Hub()->CheckAdvancePoint();
    SetActive(gotoRed_, on);
    SetActive(redPoints_[Advance], on);
}

}  // namespace zt
