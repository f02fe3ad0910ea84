/*
 * Builds the HUD's team list from configuration and keeps the members' health on it current.
 * OnShow throws the old entries away and makes new copies of the templates, either one card per
 * team member or one function entry per configured row. OnFreshPlayerHp then updates existing
 * cards in place without a rebuild. All cards share one head info object: GetHpAndHpStr fills it
 * for a member, and it must be handed to that member's card before the next member overwrites it.
 * Taps go to the team manager, by configured operation name or by role id.
 */
#include "features/team/CTeamHudPanel.h"

#include "config/ConfClientSetting.h"
#include "config/ConfTeamHudFuncList.h"
#include "config/XmlConfigManager.h"
#include "core/services/ClientSettings.h"
#include "features/social/PortraitToAdd.h"
#include "features/social/UIPlayerHead.h"
#include "features/team/TeamManager.h"
#include "features/team/TeamText.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIScrollView.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"

namespace zt {

ZT_SCRIPT(UIHudTeamTemp0, engine::MonoBehaviour) {}
// Names UIHudTeamTemp0 as the base, in step with the C++ inheritance that lets entries hold both
// kinds.
ZT_SCRIPT(UIHudTeamTemp1, UIHudTeamTemp0) {}
// The panel's references are registered by name here instead of being found by path, and the code
// tests them for null before use.
ZT_SCRIPT(CTeamHudPanel, engine::MonoBehaviour) {
    t.Field("parent", &CTeamHudPanel::parent);
    t.Field("grid", &CTeamHudPanel::grid);
    t.Field("scrollView", &CTeamHudPanel::scrollView);
    t.Field("template0", &CTeamHudPanel::template0);
    t.Field("template1", &CTeamHudPanel::template1);
    t.Field("template2", &CTeamHudPanel::template2);
}

namespace {

TeamManager* Team() { return Singleton<TeamManager>::GetInstance(); }

}  // namespace

// --- UIHudTeamTemp0 -----------------------------------------------------------------------------

void UIHudTeamTemp0::InitBase(const std::string& clickName, const std::string& labelText) {
    // OnClick reads this field at the moment of the tap, so a later init changes the action
    // without touching the handler.
    clickFuncName = clickName;
    if (!label) label = ObjectCommon::GetChildComponent<UILabel>(gameObject(), LabelPath);
    if (UILabel* shown = label.get()) shown->set_text(labelText);
    if (buttonWired_) return;
    // Set before the lookup, so an entry whose object has no UIButton is not searched again on
    // later inits.
    buttonWired_ = true;
    button = gameObject()->GetComponent<UIButton>();
    if (UIButton* own = button.get())
        kit::EventDelegate::Add(own->onClick, kit::EventDelegate::Callback([this] { OnClick(); }));
}

void UIHudTeamTemp0::OnInitItem(const std::string& clickName, const std::string& labelText) {
    InitBase(clickName, labelText);
}

void UIHudTeamTemp0::OnClick() {
    // An entry configured without a click name is plain display, and a tap on it ends here.
    if (clickFuncName.empty()) return;
    TeamManager::Operations().Click(*Team(), clickFuncName, "click_func_name");
}

// --- UIHudTeamTemp1 -----------------------------------------------------------------------------

void UIHudTeamTemp1::FindParts() {
    // The lookups and the portrait handler are done on the first init; a part that is missing then
    // stays null, and the methods below skip it.
    if (partsFound_) return;
    partsFound_ = true;
    engine::GameObject* go = gameObject();
    selectMark = ObjectCommon::GetChild(go, SelectPath);
    head = ObjectCommon::GetChildComponent<UIPlayerHead>(go, HeadPath);
    hpBar = ObjectCommon::GetChildComponent<UIProgressBar>(go, HpBarPath);
    hpLabel = ObjectCommon::GetChildComponent<UILabel>(go, HpLabelPath);
    captainMark = ObjectCommon::GetChild(go, CaptainPath);
    if (engine::GameObject* anchor = ObjectCommon::GetChild(go, AnchorPath)) menuAnchor = anchor->transform();
    if (UIPlayerHead* portrait = head.get())
        ZtUIEventListener::Get(portrait->gameObject())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnPlayerClick(); });
}

void UIHudTeamTemp1::OnInitItem(const std::string& clickName, const std::string& name, int roleId, bool selected,
                                const UIPlayerHeadInfo* headInfo, bool isCaptain, const std::string& hpText,
                                float hpRatio) {
    // Has to come first, because the marks, portrait and health bar filled below are null until
    // the parts are found.
    FindParts();
    std::string shownName = name;
    // Without head info the status counts as 0.
    const int status = headInfo ? headInfo->status : 0;
    if (status == UIPlayerHeadInfo::StatusAi || status == UIPlayerHeadInfo::StatusAfk) {
        const std::string marked = Singleton<StaticStringMgr>::GetInstance()->GetStaticString(
            EStaticStringType::Team, status == UIPlayerHeadInfo::StatusAi ? AiNameKey : AfkNameKey);
        // If the text lookup gives an empty string, the plain name stays. With a text of "AI {0}"
        // and the name "Knight", the card shows "AI Knight".
        if (!marked.empty()) shownName = TeamTextFormat(marked, {name});
    }
    InitBase(clickName, shownName);
    RoleId = roleId;
    ObjectCommon::SetObjActive(selectMark.get(), selected);
    ObjectCommon::SetObjActive(captainMark.get(), isCaptain);
    FreshHead(headInfo);
    FreshHp(hpText, hpRatio);
}

void UIHudTeamTemp1::FreshHead(const UIPlayerHeadInfo* headInfo) {
    if (UIPlayerHead* portrait = head.get()) portrait->SetData(headInfo);
}

void UIHudTeamTemp1::FreshHp(const std::string& text, float ratio) {
    if (UIProgressBar* bar = hpBar.get()) bar->set_value(ratio);
    if (UILabel* shown = hpLabel.get()) {
        shown->set_text(text);
        // The text is kept on the label but the label stays inactive, so health is seen as the bar
        // alone.
        shown->gameObject()->SetActive(false);
    }
}

void UIHudTeamTemp1::OnPlayerClick() {
    const engine::Transform* anchor = menuAnchor.get();
    if (!anchor) return;
    // This is the position relative to the anchor's own parent, not a world position. A card
    // without an anchor opens no menu.
    const engine::Vector3 at = anchor->localPosition();
    Team()->OnClickTeamPlayer(RoleId, at.x, at.y, at.z);
}

// --- CTeamHudPanel ------------------------------------------------------------------------------

CTeamHudPanel::CTeamHudPanel() = default;
// Defined here because the header merely declares UIPlayerHeadInfo, and destroying the unique_ptr
// needs the complete type.
CTeamHudPanel::~CTeamHudPanel() = default;

engine::GameObject* CTeamHudPanel::GetTempsGameObject(const std::string& name) const {
    engine::GameObject* const templates[] = {template0.get(), template1.get(), template2.get()};
    for (engine::GameObject* t : templates)
        if (!t) return nullptr;
    // The templates are compared in the order 0, 1, 2, so the first wins if two objects share a
    // name.
    for (engine::GameObject* t : templates)
        if (t->name() == name) return t;
    return nullptr;
}

void CTeamHudPanel::Remove() {
    for (const engine::Ref<UIHudTeamTemp0>& entry : entries)
        if (UIHudTeamTemp0* e = entry.get()) {
            // Hidden before it is destroyed, so an old entry does not show beside the new ones
            // even if destruction takes effect later.
            e->gameObject()->SetActive(false);
            engine::Object::Destroy(e->gameObject());
        }
    entries.clear();
    // Dropped after the entries, whose portraits were given a raw pointer to it; GetHpAndHpStr
    // creates a new one when next needed.
    headInfo.reset();
}

template <class Entry>
Entry* CTeamHudPanel::CreateEntry(const engine::GameObject* original) {
    // Without a configured parent the copies go directly under the panel itself.
    engine::Transform* under = parent.get() ? parent.get() : transform();
    engine::GameObject* copy = engine::Instantiate(original, under);
    if (!copy) return nullptr;
    copy->SetActive(true);
    Entry* entry = copy->GetComponent<Entry>();
    // The entry component is looked up on the copy, so a wrong template is noticed after copying.
    // The copy is then hidden and destroyed, and the null result makes OnShow pass over that
    // entry.
    if (!entry) {
        engine::Debug::LogWarning("CTeamHudPanel: template \"" + original->name() + "\" lacks its entry component; skipped");
        copy->SetActive(false);
        engine::Object::Destroy(copy);
    }
    return entry;
}

void CTeamHudPanel::OnShow() {
    // Runs before the configuration is read, so missing settings or a missing function list leave
    // the panel empty instead of showing stale entries.
    Remove();
    const ConfTeamSetting* setting = services::ClientSettings().get_team_setting();
    if (!setting) return;
    const auto* list = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfTeamHudFuncList>(
        setting->team_hud_conf_name(), "CTeamHudPanel");
    if (!list) return;
    TeamManager* team = Team();
    for (const ConfTeamHudFuncInfo& info : list->hud_func_list()) {
        if (info.check_show_func_name().empty()) continue;
        // Check returns an optional; both a false answer and no answer differ from true and skip
        // the row.
        if (TeamManager::Operations().Check(*team, info.check_show_func_name(), "check_show_func_name") != true)
            continue;
        const engine::GameObject* original = GetTempsGameObject(info.template_name());
        if (!original) continue;
        // One row of this type expands to a card per member: with three members and one further
        // function row, the list ends up with four entries.
        if (info.func_type() == PlayerInfoFuncType) {
            const std::vector<TeamPlayerPtr>* members = team->GetTeamPlayers();
            if (!members) continue;
            for (const TeamPlayerPtr& member : *members) {
                if (!member || !member->has_player_data()) continue;
                UIHudTeamTemp1* card = CreateEntry<UIHudTeamTemp1>(original);
                if (!card) continue;
                const int roleId = member->player_data().role_id();
                float ratio = 1.0f;
                std::string text;
                // Must come before OnInitItem, which reads the head info filled here; the next
                // pass of the loop refills the same object for another member.
                GetHpAndHpStr(member.get(), ratio, text);
                card->OnInitItem(info.click_func_name(), member->player_data().name(), roleId,
                                 roleId == team->get_SelectRoleId(), headInfo.get(), team->IsCaptain(roleId), text,
                                 ratio);
                entries.emplace_back(card);
            }
        } else if (UIHudTeamTemp0* entry = CreateEntry<UIHudTeamTemp0>(original)) {
            entry->OnInitItem(info.click_func_name(), info.hud_func_label());
            entries.emplace_back(entry);
        }
    }
    if (UIGrid* layout = grid.get()) {
        // Raised for each rebuild and lowered by the first reposition after it, so the view
        // returns to its start once and later repositions keep the player's scroll position. The
        // callback is assigned, not added, so rebuilds do not pile up handlers.
        resetScrollOnReposition_ = true;
        layout->onReposition = UIGrid::OnReposition([this] {
            if (!resetScrollOnReposition_) return;
            resetScrollOnReposition_ = false;
            if (UIScrollView* view = scrollView.get()) view->ResetPosition();
        });
        layout->Reposition();
    }
}

void CTeamHudPanel::GetHpAndHpStr(const pb::PBTeamPlayerData* member, float& ratio, std::string& text) {
    if (!member) return;
    if (!headInfo) headInfo = std::make_unique<UIPlayerHeadInfo>();
    const int roleId = member->player_data().role_id();
    // A member with an entity takes health and player data from it; the status still comes from
    // the team record in both cases.
    if (PlayerEntity* entity = Singleton<EntityManager>::GetInstance()->GetPlayerEntityByRoleId(roleId)) {
        ratio = entity->get_Attributes()->get_hpPercent();
        text = entity->get_Attributes()->get_hpPercentStr();
        headInfo->SetData(entity->get_PlayerData(), member->member_status());
        return;
    }
    // With a maximum of 0 the division is skipped and the ratio stays as passed in, which is 1
    // from both callers. With 300 of 1200 the ratio is 0.25 and the text "300/1200"; the casts
    // prevent an integer division that would give 0.
    if (member->max_hp() > 0) ratio = static_cast<float>(member->cur_hp()) / static_cast<float>(member->max_hp());
    text = std::to_string(member->cur_hp()) + "/" + std::to_string(member->max_hp());
    headInfo->SetData(&member->player_data(), member->member_status());
}

void CTeamHudPanel::FreshPlayerHp(UIHudTeamTemp1* card, bool refreshHead) {
    if (!card) return;
    float ratio = 1.0f;
    std::string text;
    // Held in a local for the whole method, so the record stays referenced while the head info
    // filled from it is passed to the card.
    const TeamPlayerPtr member = Team()->GetTeamPlayerByRoleId(card->RoleId);
    GetHpAndHpStr(member.get(), ratio, text);
    card->FreshHp(text, ratio);
    if (refreshHead) card->FreshHead(headInfo.get());
}

void CTeamHudPanel::OnFreshPlayerHp(bool refreshHead, int roleId) {
    if (!Team()->CheckInTeam()) return;
    for (const engine::Ref<UIHudTeamTemp0>& entry : entries) {
        // Function entries share this list but are not cards, so the cast gives null and they are
        // skipped.
        auto* card = dynamic_cast<UIHudTeamTemp1*>(entry.get());
        if (!card) continue;
        // Role id 0 stands for the whole team; any other id refreshes the first card that carries
        // it and ends the search.
        if (roleId == 0) {
            FreshPlayerHp(card, refreshHead);
        } else if (card->RoleId == roleId) {
            FreshPlayerHp(card, refreshHead);
            break;
        }
    }
}

}  // namespace zt
