#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "protocol/records/team.pb.h"

namespace zt {

class UIButton;
class UIGrid;
class UILabel;
class UIPlayerHead;
class UIPlayerHeadInfo;
class UIProgressBar;
class UIScrollView;

// One function entry of the HUD's team list: a label and a button whose tap
// runs the team-manager operation the entry's configuration names.
class UIHudTeamTemp0 : public engine::MonoBehaviour {
public:
    static constexpr const char* LabelPath = "Label";

    void OnInitItem(const std::string& clickName, const std::string& labelText);
    // Runs the named click operation; a name the team manager lacks does nothing.
    void OnClick();

    engine::Ref<UILabel> label;
    engine::Ref<UIButton> button;
    std::string clickFuncName;

protected:
    // The label is looked up on every init, as a template may lack it; the
    // button is wired on the first init only, so a re-init adds no second handler.
    void InitBase(const std::string& clickName, const std::string& labelText);

private:
    bool buttonWired_ = false;
};

// One member card: name (marked for computer-controlled and absent members),
// portrait, health bar, captain and selection marks. A tap on the portrait
// opens the member menu at the card's anchor.
class UIHudTeamTemp1 : public UIHudTeamTemp0 {
public:
    static constexpr const char* SelectPath = "Select";
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* HpBarPath = "HpBar";
    static constexpr const char* HpLabelPath = "HpLabel";
    static constexpr const char* CaptainPath = "Captain";
    static constexpr const char* AnchorPath = "MenuAnchor";
    // Team texts (group 11) around the name of a member played by the
    // server, or away; "{0}" is the name.
    static constexpr const char* AiNameKey = "TeamAiMemberName";
    static constexpr const char* AfkNameKey = "TeamAfkMemberName";

    void OnInitItem(const std::string& clickName, const std::string& name, int roleId, bool selected,
                    const UIPlayerHeadInfo* headInfo, bool isCaptain, const std::string& hpText, float hpRatio);
    void FreshHead(const UIPlayerHeadInfo* headInfo);
    void FreshHp(const std::string& text, float ratio);
    void OnPlayerClick();

    int RoleId = 0;
    engine::Ref<engine::GameObject> selectMark;
    engine::Ref<UIPlayerHead> head;
    engine::Ref<UIProgressBar> hpBar;
    engine::Ref<UILabel> hpLabel;
    engine::Ref<engine::GameObject> captainMark;
    engine::Ref<engine::Transform> menuAnchor;

private:
    void FindParts();
    bool partsFound_ = false;
};

// The HUD's team list beside the tracked tasks. What it shows is configured:
// each entry of the team HUD function list (named by the team settings) is
// shown while the team-manager check it names answers true, as one card per
// member (function type 4) or one function entry, copied from the template
// whose object name the entry gives. Entries live until the next rebuild.
class CTeamHudPanel : public engine::MonoBehaviour {
public:
    static constexpr int PlayerInfoFuncType = 4;

    CTeamHudPanel();
    ~CTeamHudPanel() override;

    void Awake() override {}
    // Rebuilds the list from the configuration and the team.
    void OnShow();
    // Refreshes every card's health (and head), or only that member's card;
    // nothing while the player has no team.
    void OnFreshPlayerHp(bool refreshHead, int roleId);
    // The member's health as a bar ratio and a text, from his entity while in
    // view, else from the team record; the shared head info is refilled for
    // him. No member leaves both as given.
    void GetHpAndHpStr(const pb::PBTeamPlayerData* member, float& ratio, std::string& text);
    void FreshPlayerHp(UIHudTeamTemp1* card, bool refreshHead);
    // Destroys every entry and drops the shared head info.
    void Remove();
    // The template of that object name; none while any of the three is missing.
    engine::GameObject* GetTempsGameObject(const std::string& name) const;

    const std::vector<engine::Ref<UIHudTeamTemp0>>& Entries() const { return entries; }
    const UIPlayerHeadInfo* HeadInfo() const { return headInfo.get(); }

    engine::Ref<engine::Transform> parent;
    engine::Ref<UIGrid> grid;
    engine::Ref<UIScrollView> scrollView;
    engine::Ref<engine::GameObject> template0, template1, template2;

private:
    // A copy of the template under the parent, active, with the component
    // the entry needs; none (and no copy left) without it.
    template <class Entry>
    Entry* CreateEntry(const engine::GameObject* original);

    std::vector<engine::Ref<UIHudTeamTemp0>> entries;
    std::unique_ptr<UIPlayerHeadInfo> headInfo;
    bool resetScrollOnReposition_ = false;
};

}  // namespace zt
