#pragma once

#include <array>

#include "platform/engine/Component.h"

namespace zt {

class UITab;
class UITabGroup;

// The promotion window's bar of kinds: one tab per kind with its red point,
// the header shown instead of the tabs for the kinds listed by place, and
// the go-to-advance button. Clicks go to the hub; the marks follow its kind.
// Children: "Tabs" (the tab group) with "Strengthen", "Refine", "Engrave",
// "Gem", "Stamp" and "Advance", each with its red point "Red" (the stamp tab
// has none); "Header"; "GotoAdvance" with "Red".
class UIEquipBottomPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* TabsPath = "Tabs";
    static constexpr const char* HeaderPath = "Header";
    static constexpr const char* RedPointName = "Red";
    static constexpr const char* GotoAdvancePath = "GotoAdvance";
    // The tabs in bar order; Tab names their places in `tabs`.
    enum Tab { Strengthen, Refine, Engrave, Gem, Stamp, Advance, TabCount };
    static constexpr std::array<const char*, TabCount> TabNames{"Strengthen", "Refine", "Engrave",
                                                                 "Gem",        "Stamp",  "Advance"};

    void Awake() override;
    void SwitchPromotePanel();
    void FreshRedPoint();
    void FreshAdvanceRedPoint();

    void OnStrengthenClick();
    void OnRefineClick();
    void OnEngraveClick();
    void OnGemClick();
    void OnStampClick();
    void OnAdvanceClick();
    void OnGotoStamp() { OnAdvanceClick(); }

    UITabGroup* tabGroup() const { return group_; }
    UITab* tab(Tab which) const { return tabs_[which]; }
    engine::GameObject* redPoint(Tab which) const { return redPoints_[which]; }
    engine::GameObject* header() const { return header_; }
    engine::GameObject* gotoAdvanceRedPoint() const { return gotoRed_; }

private:
    UITabGroup* group_ = nullptr;
    engine::GameObject* groupObject_ = nullptr;
    engine::GameObject* header_ = nullptr;
    std::array<UITab*, TabCount> tabs_{};
    std::array<engine::GameObject*, TabCount> redPoints_{};
    engine::GameObject* gotoRed_ = nullptr;
};

}  // namespace zt
