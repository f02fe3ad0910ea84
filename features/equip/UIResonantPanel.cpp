/*
 * Shows the strengthen resonance reward a player has reached and the upcoming one, either by level
 * or by number of full rolls. OnStart builds two views with the same children by cloning the
 * first. OnShow then picks the mode, fills the views through UIResonantInfo::Show and finishes
 * with Layout, which depends on which views were left active. Each view turns its config
 * attributes into list rows, and each row finds its colours from the name of the view it sits in
 * and the resonantCurReached flag on the shared EquipPromoteController.
 */
#include "features/equip/UIResonantPanel.h"

#include "features/items/PackPredefine.h"

#include "config/ConfGMList.h"
#include "config/ConfOpenFunctionConfig.h"
#include "features/equip/EquipPromoteController.h"
#include "features/equip/rules/ConfResonantDataEx.h"
#include "features/equip/rules/ConfStrengthenDataEx.h"
#include "features/items/PackPredefine.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIEventListener.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

namespace {
EquipPromoteController* Hub() { return SingleBase<EquipPromoteController>::GetInstance(); }
std::string Text(int type, std::string_view key) { return StaticStringMgr::GetInstance()->GetStaticString(type, key); }
void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
// Y and z are written as 0, so an offset set on those axes in the prefab does not survive a
// layout.
void MoveX(engine::Component* c, float x) {
    if (c) c->transform()->SetLocalPosition(engine::Vector3(x, 0, 0));
}
// The number of equipment slots a level reward counts over.
constexpr int SlotCount = 10;
}  // namespace

// Window -------------------------------------------------------------------------

void UIResonantPanel::OnStart() {
    engine::GameObject* go = gameObject();
    cur_ = ObjectCommon::GetChildComponentAddIfNotExist<UIResonantInfo>(go, "Cur");
    // The names matter beyond the hierarchy: UIResonantAttr::GetColorStr compares the name of a
    // row's side with CurName. The clone must therefore be renamed, or its rows could take the
    // reached colours too.
    if (cur_) {
        cur_->gameObject()->SetName(CurName);
        if (engine::GameObject* copy = ObjectCommon::Instantiate(cur_->gameObject(), go)) {
            copy->SetName(NextName);
            next_ = ObjectCommon::GetComponentAddIfNotExist<UIResonantInfo>(copy);
            // The second view stays hidden until a show method finds an upcoming reward for it.
            copy->SetActive(false);
        }
    }
    separator_ = ObjectCommon::GetChild(go, "Separator");
    if (engine::GameObject* container = ObjectCommon::GetChild(go, "Container"))
        UIEventListener::Get(container)->onClick =
            UIEventListener::VoidDelegate([this](engine::GameObject*) { OnClickContainerBtn(); });
}

void UIResonantPanel::OnShow() {
    // The values are taken only from a list of exactly three, and an entry that is not an int
    // leaves its field at the value it had before.
    if (args.size() == 3) {
        if (const int* v = args[0].Get<int>()) resonantLevel = *v;
        if (const int* v = args[1].Get<int>()) fullCount = *v;
        if (const int* v = args[2].Get<int>()) nextProgress = *v;
    }
    // The bag's full-resonance button opens the window without arguments in
    // the full-value mode; every other opening passes the three values.
    if (args.empty() && Hub()->resonantViewMode == 1) {
        ShowResonantFullInfo();
        return;
    }
    ShowResonantInfo();
}

void UIResonantPanel::ShowResonantInfo() {
    if (!cur_) return;
    const int n = resonantLevel;
    const int cap = ConfStrengthenDataEx::GetStrengthenLevelMax();
    const ConfResonantInfo* cur = ConfResonantDataEx::GetResonantInfo(n);
    // The sum is widened to 64 bits so the largest int cannot overflow. With a cap of 12, level 11
    // still offers level 12, while level 12 gives 13 <= 12, which is false, and no next reward is
    // shown.
    const bool nextInCap = static_cast<std::int64_t>(n) + 1 <= cap;
    if (cur) {
        cur_->gameObject()->SetActive(true);
        cur_->Show(true, n, cur, nullptr, 0, true, false);
        if (next_) {
            next_->gameObject()->SetActive(nextInCap);
            // The entry for n + 1 is passed on unchecked, because UIResonantInfo::Show accepts
            // null and then leaves the need text empty and the list without rows.
            if (nextInCap) next_->Show(false, n + 1, ConfResonantDataEx::GetResonantInfo(n + 1), nullptr, nextProgress, false, true);
        }
        Hub()->resonantCurReached = true;
    } else if (nextInCap) {
        // With no reward for level n, the first view is reused for the upcoming one. It keeps the
        // name CurName, so the flag cleared below is what tells its rows to use the plain colours.
        cur_->gameObject()->SetActive(true);
        cur_->Show(false, n + 1, ConfResonantDataEx::GetResonantInfo(n + 1), nullptr, nextProgress, false, true);
        Hub()->resonantCurReached = false;
        if (next_) next_->gameObject()->SetActive(false);
    }
    Layout();
}

void UIResonantPanel::ShowResonantFullInfo() {
    if (!cur_) return;
    int count = 0;
    Hub()->GetCurStrengthenResonantLev(count);
    // The tier index starts at 0, so unless the lookup changes it the upcoming tier is numbered 1.
    int i = 0;
    const ConfResonantFullInfo* cur = ConfResonantDataEx::GetResonantFullInfo(count, i);
    const ConfResonantFullInfo* next = ConfResonantDataEx::GetNextResonantFullInfo(count);
    cur_->gameObject()->SetActive(true);
    if (cur) {
        if (next_) next_->gameObject()->SetActive(next != nullptr);
        cur_->Show(true, i, nullptr, cur, 0, true, false);
        Hub()->resonantCurReached = true;
        if (next_ && next) next_->Show(false, i + 1, nullptr, next, count, false, true);
    } else {
        if (next_) next_->gameObject()->SetActive(false);
        // Here the first view carries the upcoming tier, with count as the progress towards it. If
        // there is no such tier either, next is null and the view shows no need text and no rows.
        cur_->Show(false, i + 1, nullptr, next, count, false, true);
        Hub()->resonantCurReached = false;
    }
    Layout();
}

// Must run after the show methods have switched the views on or off, since activeSelf decides
// between the paired positions and the single one. The separator appears only between two visible
// views.
void UIResonantPanel::Layout() {
    const bool both = cur_ && next_ && cur_->gameObject()->activeSelf() && next_->gameObject()->activeSelf();
    if (both) {
        MoveX(cur_, BothCurX);
        MoveX(next_, BothNextX);
    } else {
        MoveX(cur_, AloneX);
    }
    SetActive(separator_, both);
}

// The window is only deactivated, so the views built in OnStart remain for the next opening.
void UIResonantPanel::OnClickContainerBtn() { gameObject()->SetActive(false); }

// One side ------------------------------------------------------------------------

void UIResonantInfo::Awake() {
    engine::GameObject* go = gameObject();
    title_ = ObjectCommon::GetChildComponent<UILabel>(go, "Title");
    need_ = ObjectCommon::GetChildComponent<UILabel>(go, "Need");
    progress_ = ObjectCommon::GetChildComponent<UILabel>(go, "Progress");
    power_ = ObjectCommon::GetChildComponent<UILabel>(go, "Power");
    list_ = ObjectCommon::GetChildComponent<UIListView>(go, "AttrList");
    go_ = ObjectCommon::GetChild(go, "GoBtn");
    reached_ = ObjectCommon::GetChild(go, "Reached");
    current_ = ObjectCommon::GetChild(go, "Current");
    // The row component is added to the template before the list receives it, so that rows made
    // from the template bring their UIResonantAttr along.
    if (engine::GameObject* row = ObjectCommon::GetChild(go, "AttrList/Row")) {
        ObjectCommon::GetComponentAddIfNotExist<UIResonantAttr>(row);
        if (list_) list_->itemTemplate = row;
    }
    if (engine::GameObject* rows = ObjectCommon::GetChild(go, "AttrList/Grid"); rows && list_)
        list_->itemParent = rows->transform();
    if (go_) UIEventListener::Get(go_)->onClick = UIEventListener::VoidDelegate([this](engine::GameObject*) { OnBtnClick(); });
}

// Expects info for the level view or full for the full-value view, and info wins for the title and
// the need text if both are given. The flag isCurrent adds the title suffix and hides the
// progress, while reached picks the colours, the need wording and the mark. The panel passes the
// same value for both flags.
void UIResonantInfo::Show(bool isCurrent, int level, const ConfResonantInfo* info, const ConfResonantFullInfo* full,
                          int progress, bool reached, bool showGo) {
    if (title_) {
        const std::string pattern = info ? Text(TextType, LevelTitleKey) : full ? Text(TextType, FullTitleKey) : "";
        std::string text = runtime::Format(pattern, level);
        if (isCurrent) text += Text(TextType, CurrentSuffixKey);
        title_->set_text(text);
        // A view can change between reached and upcoming, so the gradient is switched on every
        // call. Turning it off keeps gradient colours left from an earlier reached reward from
        // showing.
        title_->set_applyGradient(reached);
        if (reached) {
            title_->set_color(engine::Color::white());
            title_->set_gradientTop(engine::Color::white());
            title_->set_gradientBottom(engine::Color(1.0f, 222 / 255.0f, 175 / 255.0f, 1));
        } else {
            title_->set_color(engine::Color(181 / 255.0f, 198 / 255.0f, 231 / 255.0f, 1));
        }
    }
    SetActive(current_, isCurrent);
    SetFightAbility(info);
    if (need_) {
        if (info)
            need_->set_text(runtime::Format(Text(TextType, reached ? ReachedNeedKey : OpenNeedKey), level));
        else if (full)
            need_->set_text(runtime::Format(Text(TextType, FullNeedKey), full->full_value_count()));
        else
            need_->set_text("");
    }
    SetActive(reached_, reached);
    if (progress_) {
        progress_->gameObject()->SetActive(!isCurrent);
        if (!isCurrent) {
            // The condition groups as (mode is 1 and full is set), so full is never read when
            // null. With 3 full rolls and a tier asking for 5, the text gets 3 and 5; in the level
            // view the total is 10.
            const int total = Hub()->resonantViewMode == 1 && full ? full->full_value_count() : SlotCount;
            progress_->set_text(ProgressPrefix +
                                runtime::Format(Text(TextType, ProgressKey), progress, std::to_string(total)));
        }
    }
    if (list_) {
        // Clearing first keeps the rows of an earlier call from piling up under the new ones.
        list_->Clear();
        // Each row receives the address of the config attribute, not a copy, so the config entry
        // has to outlive the row. The boxed type must stay in step with the one OnInitItem asks
        // for.
        if (info)
            for (const ConfAttrInfo& attr : info->attr()) list_->AddDataItem<UIResonantAttr>(runtime::Box(&attr));
        if (full)
            for (const ConfAttrInfo& attr : full->attr()) list_->AddDataItem<UIResonantAttr>(runtime::Box(&attr));
    }
    // The button leads to strengthening, so it is left out while the promote panel is already
    // visible.
    SetActive(go_, showGo && !ZtUIManager::GetInstance()->IsPanelVisible(EquipPromoteController::PromotePanelName));
}

// A null info, as in the full-value view, is formatted as a power of 0.
void UIResonantInfo::SetFightAbility(const ConfResonantInfo* info) {
    if (!power_) return;
    power_->gameObject()->SetActive(true);
    power_->set_text(runtime::Format(Text(TextType, PowerKey), info ? info->equip_power() : 0));
}

void UIResonantInfo::OnBtnClick() {
    EquipPromoteController* hub = Hub();
    // The opener is stored before the call, so code that runs during the opening can already read
    // it.
    hub->openerPanel = EquipPromoteController::ResonantRowOpener;
    hub->OpenStrengthenPanel(1, 0, EquipPromoteController::ResonantRowOpener);
}

// Rows ------------------------------------------------------------------------------

void UIResonantAttr::Awake() {
    engine::GameObject* go = gameObject();
    name_ = ObjectCommon::GetChildComponent<UILabel>(go, "Name");
    value_ = ObjectCommon::GetChildComponent<UILabel>(go, "Value");
    reached_ = ObjectCommon::GetChild(go, "Reached");
}

// Returns the colour tag for the name and writes the one for the value into valueColor.
std::string UIResonantAttr::GetColorStr(std::string& valueColor) {
    engine::Transform* up = transform();
    // Three steps up lead from the row through "Grid" and "AttrList" to the side itself. Adding or
    // removing a level in the prefab breaks the name test, and the rows would then fall back to
    // the plain colour.
    for (int i = 0; i < 3 && up; ++i) up = up->parent();
    if (up && up->gameObject()->name() == UIResonantPanel::CurName && Hub()->resonantCurReached) {
        valueColor = ReachedValueColor;
        return ReachedNameColor;
    }
    valueColor = PlainColor;
    return PlainColor;
}

void UIResonantAttr::OnInitItem() {
    // The box holds a pointer, so Get yields a pointer to that pointer: the outer one is null when
    // the type does not match, the inner one when no attribute was stored.
    const ConfAttrInfo* const* attr = get_data().Get<const ConfAttrInfo*>();
    if (!attr || !*attr) {
        if (name_) name_->set_text(Text(8, NoAttrKey));
        return;
    }
    std::string valueColor;
    const std::string nameColor = GetColorStr(valueColor);
    if (name_) {
        // The label itself is set to white so that the colour tag inside the text decides the
        // tint. A reached value of 120 becomes "[7cff6b]+120".
        name_->set_color(engine::Color::white());
        name_->set_text(runtime::Format(NamePattern, nameColor, PackPredefine::GetEquipPropStrByType((*attr)->attr_id())));
    }
    if (value_) {
        value_->set_color(engine::Color::white());
        value_->set_text(runtime::Format(ValuePattern, valueColor, (*attr)->attr_value()));
    }
    // The mark follows the colour already chosen, so row mark and row colour cannot disagree.
    SetActive(reached_, nameColor == ReachedNameColor);
}

}  // namespace zt
