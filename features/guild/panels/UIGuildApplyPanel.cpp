/*
 * Runs the guild list window by switching between two child pages. Initialization attaches both
 * pages and leaves them hidden, and each showing calls RefreshUI, which picks one page by whether
 * the controller's brief guild list is empty. Row clicks, search answers and application answers
 * arrive as client events, and the panel forwards them to the list page. Start has to come before
 * the other steps, since it fills the two page references that they test.
 */
#include "features/guild/panels/UIGuildApplyPanel.h"

#include "features/guild/panels/GuildApplyDetailPanel.h"
#include "features/guild/panels/GuildPanelCommon.h"
#include "features/items/CCurrencyTopPanel.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIGuildApplyPanel, UIPanelBase) {}

using namespace guildpanel;

void UIGuildApplyPanel::Initialization() {
    engine::GameObject* root = gameObject();
    OnClick(ObjectCommon::GetChild(root, ClosePath), [this] { OnCloseButtonClicked(); });
    if (engine::GameObject* currency = ObjectCommon::GetChild(root, CurrencyPath))
        ObjectCommon::GetComponentAddIfNotExist<CCurrencyTopPanel>(currency);
    emptyPage_ = ObjectCommon::AddChildComponent<GuildServerEmptyPanel>(root, EmptyPagePath);
    listPage_ = ObjectCommon::AddChildComponent<GuildApplyDetailPanel>(root, ListPagePath);
    if (emptyPage_) {
        // Each page is hidden before its own Initialization runs, so neither is left showing until
        // RefreshUI chooses one.
        emptyPage_->gameObject()->SetActive(false);
        emptyPage_->Initialization();
    }
    if (listPage_) {
        listPage_->gameObject()->SetActive(false);
        listPage_->Initialization();
    }
}

GuildApplyDetailPanel* UIGuildApplyPanel::listPage() const { return listPage_.get(); }
GuildServerEmptyPanel* UIGuildApplyPanel::emptyPage() const { return emptyPage_.get(); }

void UIGuildApplyPanel::OnRegisterEvent() {
    RegisterEvent(2, GuildApplyTemplate::EventGuildRowClick, ZT_DELEGATE(this, &UIGuildApplyPanel::OnGuildItemSelect));
    RegisterEvent(2, GuildController::EventSearchStored, ZT_DELEGATE(this, &UIGuildApplyPanel::OnSearchAnswer));
    RegisterEvent(2, GuildController::EventApplyPending, ZT_DELEGATE(this, &UIGuildApplyPanel::OnApplyAnswer));
}

void UIGuildApplyPanel::RefreshUI() {
    // Both pages go off first, so a page left over from an earlier showing can't stay on beside
    // the one chosen below.
    if (emptyPage_) emptyPage_->gameObject()->SetActive(false);
    if (listPage_) listPage_->gameObject()->SetActive(false);
    // The empty page depends on the guild list alone: with guilds present but no list page, both
    // pages stay hidden.
    if (!Guilds()->GetGuildBriefList().empty()) {
        if (listPage_) listPage_->Show();
    } else if (emptyPage_) {
        emptyPage_->gameObject()->SetActive(true);
    }
}

void UIGuildApplyPanel::OnCloseButtonClicked() { guildpanel::ShowPanel(GuildController::ApplyPanelName, false); }

void UIGuildApplyPanel::OnGuildItemSelect(const ClientEvent& event) {
    int index = 0;
    // A click event whose parameter 0 can't be read as an int is dropped, so the initial 0 is
    // never taken for a real row.
    if (listPage_ && event.GetParameter(0, index)) listPage_->OnGuildItemSelect(index);
}

void UIGuildApplyPanel::OnSearchAnswer(const ClientEvent&) {
    if (listPage_) listPage_->RefreshSearchList();
}

void UIGuildApplyPanel::OnApplyAnswer(const ClientEvent&) {
    if (!listPage_) return;
    // An application answer refreshes the list view as well as the search list, whereas a search
    // answer refreshes only the latter.
    listPage_->RefreshListviewByApplySuccess();
    listPage_->RefreshSearchList();
}

}  // namespace zt
