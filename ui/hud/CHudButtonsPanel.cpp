/*
 * Fills a bar of HUD buttons from configuration rows and opens or closes it with tweens.
 * SwitchState is the central path: it picks the configuration by HUD type and buttonsType, lets
 * LayOutButtons match the button objects to the grid counts, then deals the rows that RowPasses
 * accepts to the buttons in order. A trigger runs the same path again with the stored hudState.
 * Clicks and triggers only push ToggleEvent; expanded itself changes in ChagneToggleValue or on
 * the first show, before PlayTween starts the tweens whose end callbacks settle isAnimationOver.
 */
#include "ui/hud/CHudButtonsPanel.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITweener.h"
#include "ui/hud/ConfPanelHudDataEx.h"
#include "ui/hud/HudButton.h"
#include "ui/hud/HudInterfaces.h"
#include "ui/hud/UIHudPanel.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(CHudButtonsPanel, UIPanelBase) {
    t.Field("hudPanel", &CHudButtonsPanel::hudPanel);
    t.Field("buttonTemplate", &CHudButtonsPanel::buttonTemplate);
    t.Field("arrowSprite", &CHudButtonsPanel::arrowSprite);
    t.Field("summaryRedPoint", &CHudButtonsPanel::summaryRedPoint);
}

namespace {
// Only announces the wanted state under the bar's name; expanded stays as it is until
// ChagneToggleValue is called with that name.
void SendToggle(const std::string& name, bool show) {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(CHudButtonsPanel::ToggleEvent, true, 0.0f, name,
                                                                      show);
}
}  // namespace

int CHudButtonsPanel::GetTotalCount(const std::vector<int>& counts) {
    int total = 0;
    for (int c : counts) total += c;
    return total;
}

// Walks the grids as consecutive ranges. With counts {3, 2}, indices 0 to 2 give grid 0 and 3 to 4
// give grid 1; a grid with count 0 is passed over. An index outside all ranges, such as 5 or -1,
// gives 0.
int CHudButtonsPanel::GetIndex(int index, const std::vector<int>& counts) {
    int start = 0;
    for (size_t g = 0; g < counts.size(); ++g) {
        if (index >= start && index < start + counts[g]) return static_cast<int>(g);
        start += counts[g];
    }
    return 0;
}

// InitUIButtons works on plain pointers, so the references are unwrapped first and buttons is
// rewritten from the result, which also drops its empty entries.
void CHudButtonsPanel::LayOutButtons(const std::vector<int>& counts) {
    std::vector<UIHudButton*> current;
    for (auto& b : buttons)
        if (b) current.push_back(b.get());
    std::vector<UIGrid*> targets;
    for (auto& g : grids)
        if (g) targets.push_back(g.get());
    // One empty grid reference cancels the layout, because leaving it out would shift the later
    // grids against their counts.
    if (targets.size() != grids.size()) return;
    InitUIButtons<UIHudButton>(&current, counts, buttonTemplate ? buttonTemplate->gameObject() : nullptr, targets);
    buttons.assign(current.begin(), current.end());
}

// Sets red before any rejection, so it holds a value on a false result too. A row without a
// trigger is judged by its open_func alone.
bool CHudButtonsPanel::RowPasses(const ConfHudButtonInfo& row, bool& red) {
    UIHudPanel* hud = hudPanel.get();
    red = hud && hud->GetButtonStateByFuncName(row.check_show_func_name());
    const std::string name = eHudButtonTypeName(row.button_type());
    if (const ConfHudTriggerInfo* trigger = HudTriggers().TriggerByUiName(name)) {
        IHudTriggerState& triggers = HudTriggers();
        // A trigger that GetHudTriggerInfo confirms must also pass TriggerIsShow; one it does not
        // confirm lets the row through only when its configuration says Show or Lock.
        if (triggers.GetHudTriggerInfo(*trigger)) {
            if (!triggers.TriggerIsShow(*trigger)) return false;
        } else {
            const auto show = trigger->trigger_show_enum();
            if (show != EHudTriggerShowType::Show && show != EHudTriggerShowType::Lock) return false;
        }
    }
    // A row with an open_func needs the HUD panel to answer for it, so without hudPanel such a row
    // fails.
    return row.open_func().empty() || (hud && hud->GetButtonStateByFuncName(row.open_func()));
}

void CHudButtonsPanel::SwitchState(int hudType) {
    // Stored ahead of the checks below, so a later HandleTrigger uses the newest HUD type even if
    // this call stops early.
    hudState = hudType;
    const ConfHudButtonsPanel* config = ConfHudButtonsOrdersEx::GetButtonsPanel(hudType, buttonsType);
    if (!config || grids.size() != config->every_grid_counts().size()) return;
    LayOutButtons(config->every_grid_counts());
    if (UIHudButton* tmpl = buttonTemplate.get()) {
        // The template has a trigger of its own, looked up by path: a bar "Bar" with template
        // "Btn" asks for "Bar/Btn". Without such a trigger its active state is left alone.
        const std::string name = runtime::Format(TemplateTriggerFormat, gameObject()->name(), tmpl->gameObject()->name());
        if (const ConfHudTriggerInfo* trigger = HudTriggers().TriggerByUiName(name))
            tmpl->gameObject()->SetActive(HudTriggers().GetHudTriggerInfo(*trigger));
    }
    const auto& rows = config->menu_panel();
    // The grid counts must add up to the number of rows: counts {3, 2} need five rows, otherwise
    // no row is dealt out.
    if (buttons.size() != rows.size()) return;
    size_t cursor = 0;
    for (auto& ref : buttons) {
        UIHudButton* b = ref.get();
        if (!b) continue;
        bool shown = false;
        // The cursor runs on across buttons, so a rejected row is used up and later rows move
        // forward. With rows A, B, C and B rejected, the buttons get A and C, and the third is
        // hidden.
        while (cursor < rows.size()) {
            const ConfHudButtonInfo& row = rows[cursor++];
            bool red = false;
            // The button's object takes the row's name before the row is judged.
            b->gameObject()->SetName(eHudButtonTypeName(row.button_type()));
            if (!RowPasses(row, red)) continue;
            b->Show(true, red, &row, hudPanel.get(), true);
            shown = true;
            break;
        }
        if (!shown) b->Show(false, false);
    }
    // Raised once every button is shown or hidden, so the grids arrange the final set.
    for (auto& grid : grids)
        if (UIGrid* g = grid.get()) g->repositionNow = true;
    FreshRedPoint();
}

void CHudButtonsPanel::FreshRedPoint() {
    UIHudPanel* hud = hudPanel.get();
    if (!hud) return;
    bool anyRed = false;
    for (auto& ref : buttons) {
        UIHudButton* b = ref.get();
        if (!b) continue;
        // Read before the combination below, so each button gets its own point even after one red
        // has been found.
        const bool red = hud->GetButtonStateByFuncName(b->get_CheckShowFuncName());
        b->ShowRendPoint(red);
        anyRed = anyRed || red;
    }
    // The summary point belongs to buttonsType 2; for other types it is switched off here.
    if (engine::GameObject* summary = summaryRedPoint.get()) summary->SetActive(anyRed && buttonsType == 2);
}

// Updates the first button whose object has that name, relying on the names given by SwitchState.
// The summary point is not recomputed.
void CHudButtonsPanel::FreshRedPointByButton(const std::string& buttonName) {
    UIHudPanel* hud = hudPanel.get();
    if (!hud) return;
    for (auto& ref : buttons) {
        UIHudButton* b = ref.get();
        if (!b || b->gameObject()->name() != buttonName) continue;
        b->ShowRendPoint(hud->GetButtonStateByFuncName(b->get_CheckShowFuncName()));
        return;
    }
}

void CHudButtonsPanel::ChagneToggleValue(const std::string& panelName, bool value) {
    // The call may concern another bar, hence the name check; a repeated value is ignored so that
    // the tweens are not started again.
    if (panelName != gameObject()->name() || value == expanded) return;
    expanded = value;
    PlayTween(value);
}

// Records the direction in collapsed but leaves expanded alone, so a caller that toggles the bar
// must set expanded first.
void CHudButtonsPanel::PlayTween(bool forward) {
    for (auto& tween : tweens)
        if (UITweener* t = tween.get()) t->Play(forward);
    collapsed = !forward;
    // Drops an arrow step still waiting from the previous tween, so that only the latest one turns
    // the arrow.
    StopAllCoroutines();
    UISprite* arrow = arrowSprite.get();
    if (arrow && arrow->gameObject()->activeSelf() && arrow->transform()->parent() &&
        arrow->transform()->parent()->gameObject()->activeSelf())
        StartCoroutine(ArrowStep());
}

engine::IEnumerator CHudButtonsPanel::ArrowStep() {
    co_yield engine::WaitForSeconds{0.25f};
    // Fetched again after the wait, since the sprite may have gone in the meantime; the flags
    // below are likewise read as they stand now.
    UISprite* arrow = arrowSprite.get();
    if (!arrow) co_return;
    // Type 0 turns one sprite by 180 degrees when collapsed, type 2 keeps it upright and swaps the
    // sprite name, and type 1 leaves the arrow untouched.
    if (buttonsType == 0) {
        arrow->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, collapsed ? 180.0f : 0.0f));
    } else if (buttonsType == 2) {
        arrow->transform()->SetLocalEulerAngles(engine::Vector3::zero());
        arrow->set_spriteName(expanded ? ExpandedArrowSprite : CollapsedArrowSprite);
    }
}

// Runs at the end of either direction, and expanded tells which. When opening with two tweens, the
// one finishing last finds the other's flag set and marks the animation over; a bar with a single
// tween needs only this callback.
void CHudButtonsPanel::OnBottomTweenEnd() {
    bottomTweenDone = expanded;
    if ((expanded && rightTweenDone) || (tweens.size() == 1 && bottomTweenDone)) isAnimationOver = true;
}

void CHudButtonsPanel::OnRightTweenEnd() {
    rightTweenDone = expanded;
    if (rightTweenDone && bottomTweenDone) isAnimationOver = true;
    if (!rightTweenDone && !bottomTweenDone) isAnimationOver = false;
}

void CHudButtonsPanel::OnClickButton() { SendToggle(gameObject()->name(), !expanded); }

void CHudButtonsPanel::HideButtons() {
    if (expanded) SendToggle(gameObject()->name(), false);
}

void CHudButtonsPanel::OnShow() {
    StopAllCoroutines();
    // The first show opens types 0 and 1 directly, without a toggle event. firstShow is cleared
    // for the other types as well.
    if (firstShow && (buttonsType == 0 || buttonsType == 1)) {
        expanded = true;
        PlayTween(true);
    }
    firstShow = false;
}

void CHudButtonsPanel::OnStart() {
    if (UIHudPanel* hud = hudPanel.get()) SwitchState(hud->get_State());
    // The position in tweens decides the role: element 0 reports as the bottom tween, element 1 as
    // the right one.
    if (!tweens.empty() && tweens[0])
        tweens[0]->AddOnFinished(kit::EventDelegate::Callback(this, &CHudButtonsPanel::OnBottomTweenEnd));
    if (tweens.size() > 1 && tweens[1])
        tweens[1]->AddOnFinished(kit::EventDelegate::Callback(this, &CHudButtonsPanel::OnRightTweenEnd));
    for (auto& grid : grids) {
        UIGrid* g = grid.get();
        if (!g) continue;
        g->sorting = UIGrid::Custom;
        // Ordinal order: this platform has no culture to compare by.
        g->onCustomSort = [](engine::Transform* a, engine::Transform* b) {
            UIHudButton* x = a ? a->gameObject()->GetComponent<UIHudButton>() : nullptr;
            UIHudButton* y = b ? b->gameObject()->GetComponent<UIHudButton>() : nullptr;
            // A missing button or empty key compares as equal, which expresses no preference
            // between the two.
            if (!x || !y || x->get_SortKey().empty() || y->get_SortKey().empty()) return 0;
            // The comparison goes character by character, so "10" sorts before "9".
            return x->get_SortKey().compare(y->get_SortKey());
        };
        g->onReposition = [] {};
    }
}

void CHudButtonsPanel::OnDisable() {
    StopAllCoroutines();
    UIPanelBase::OnDisable();
}

void CHudButtonsPanel::HandleHudTrigger(const ConfHudTriggerInfo* info, bool playEffect) {
    if (!info || info->trigger_ui().find(gameObject()->name()) == std::string::npos) return;
    // Keeps the pointer, not a copy, so the row must outlive any later HandleTrigger call.
    pendingTrigger = info;
    if (collapsed) SendToggle(gameObject()->name(), true);
    HandleTrigger(playEffect);
}

void CHudButtonsPanel::HandleTrigger(bool playEffect) {
    // Runs before the path lookup, because the target button gets its name and visibility there.
    SwitchState(hudState);
    if (!playEffect) return;
    const ConfHudTriggerInfo* row = pendingTrigger;
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    UIHudPanel* hud = hudPanel.get();
    if (row && hud && row->show_type_enum() != ETriggerShowType::Nothing) {
        std::string path = row->trigger_ui();
        const std::string prefix = hud->gameObject()->name() + TriggerPathSeparator;
        // Paths are resolved below the HUD object, so its own name is cut: with a HUD called
        // "Hud", "Hud/Bar/Btn" becomes "Bar/Btn".
        if (const size_t at = path.find(prefix); at != std::string::npos) path.erase(at, prefix.size());
        engine::GameObject* child = ObjectCommon::GetChild(hud->gameObject(), path);
        if (UIHudButton* target = child ? child->GetComponent<UIHudButton>() : nullptr) {
            if (row->show_type_enum() != ETriggerShowType::OnlyAnim && !row->target_show()) target->ShowIcon(false);
            events->PushEvent(HudEvents::TriggerEffect, true, 0.0f, row,
                              static_cast<HudButton*>(target));
            return;
        }
    }
    // With playEffect set, exactly one event goes out: TriggerEffect for a target that was found,
    // otherwise this one.
    events->PushEvent(HudEvents::TriggerDone, true, 0.0f);
}

}  // namespace zt
