// The skill page steps of the demo: the HUD's skill button opens the page,
// a tap on the list row of slot 1 opens the board beside the carousel, the
// board's level-up is tapped and the server's answer redraws the board; then
// the page is closed again.
#include "app/ztclient/Autoplay.h"

#include <string>

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "combat/ui/UISkillItem.h"
#include "combat/ui/UISkillItemMono.h"
#include "combat/ui/UISkillPanel.h"
#include "combat/ui/UISkillRuneBoardPanel.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UICamera.h"
#include "shell/GameInitController.h"
#include "ui/controls/UIListView.h"
#include "ui/hud/UIHudPanel.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt::app {

namespace {

ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }

// Gives the page only while it is visible and initialised, so a hidden page counts as closed
// whatever GetPanel returns for it. A panel of another type also ends as null.
UISkillPanel* SkillPage() {
    if (!UI()->IsPanelVisible(UISkillPanel::PanelName)) return nullptr;
    auto* page = dynamic_cast<UISkillPanel*>(UI()->GetPanel(UISkillPanel::PanelName));
    return page && page->IsInit() ? page : nullptr;
}

// Stricter than SkillPage(): the board must also have started and its own object must be active.
// Steps that read its labels or tap its button rely on this result being non-null.
UISkillRuneBoardPanel* Board() {
    if (!UI()->IsPanelVisible(UISkillRuneBoardPanel::PanelName)) return nullptr;
    auto* board = dynamic_cast<UISkillRuneBoardPanel*>(UI()->GetPanel(UISkillRuneBoardPanel::PanelName));
    return board && board->isStarted() && board->IsInit() && board->gameObject()->activeSelf() ? board : nullptr;
}

// The skill in slot 1 of the player, or null while there is no user entity. It is looked up again
// on each call, so a comparison of levels uses the data the manager holds at that moment.
std::shared_ptr<SkillData> SlotOneSkill() {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user ? Singleton<SkillDataManager>::GetInstance()->GetSkillDataBySlot(user->get_entityId(), 1) : nullptr;
}

// Finds the row by the slot in its skill data and not by its place in the list, so the list's
// order does not matter. Rows without a widget or data are passed over. A null page is accepted,
// which lets a condition pass SkillPage() straight in.
UISkillItem* SlotOneRow(UISkillPanel* page) {
    if (!page || !page->skillListView) return nullptr;
    for (UISkillItem* row : page->skillListView->GetInstanceList<UISkillItem>())
        if (row && row->skillWidget && row->skillWidget->get_SkillItemData() &&
            row->skillWidget->get_SkillItemData()->GetSlot() == 1)
            return row;
    return nullptr;
}

// Sets data beside display: the id and level come from the manager's selected skill, the two
// quoted texts from the board's labels. With nothing selected, the id and level print as 0. The
// board must not be null.
std::string BoardLine(UISkillRuneBoardPanel* board) {
    const auto skill = Singleton<SkillDataManager>::GetInstance()->selectedSkill;
    return "skill " + std::to_string(skill ? skill->GetServerSkillID() : 0) + " at level " +
           std::to_string(skill ? skill->GetSkillLevel() : 0) + " (level label \"" + board->levelLabel->text() +
           "\", button \"" + board->actionLabel->text() + "\")";
}

// The level of slot 1's skill just before the level-up tap, written by the tapping step and read
// by the condition after it. It lives at namespace scope because the step lambdas capture nothing.
// With 3 stored, level 3 keeps the next step waiting and level 4 lets it pass.
int levelBefore = 0;

}  // namespace

void Autoplay::AddSkillPageSteps(std::vector<Step>& steps) {
    steps.push_back({"open the skill page from the HUD's skill button",
                     [] { return dynamic_cast<UIHudPanel*>(UI()->GetPanel(GameInitController::FirstPanel)) != nullptr; },
                     [] {
                         // Repeats the cast the condition has just tested, which is why the result
                         // is used without a null check here.
                         dynamic_cast<UIHudPanel*>(UI()->GetPanel(GameInitController::FirstPanel))
                             ->RunButtonOperation("OnClickSkillBtn");
                     },
                     5.0f});
    steps.push_back({"the skill page lists the player's skills; tap the row of slot 1",
                     [] { return SlotOneRow(SkillPage()) != nullptr; },
                     [] {
                         UISkillPanel* page = SkillPage();
                         engine::Debug::Log("autoplay: the skill page lists " +
                                            std::to_string(page->skillListView->GetChildInstanceCount()) +
                                            " skill(s); experience " + page->expLabel->text() + ", rune case \"" +
                                            page->runeCaseNameLabel->text() + "\"");
                         // The row found by the condition is looked up again, since nothing is
                         // carried from one lambda to the other. SlotOneRow only returns rows that
                         // have a skillWidget, so the click needs no further test.
                         SlotOneRow(page)->skillWidget->OnBtnSkillClick();
                     },
                     5.0f});
    // Waits on two panels: the board must be ready and the page itself must have reached viewState
    // 1.
    steps.push_back({"the board shows the skill; tap its level-up",
                     [] { return Board() != nullptr && SkillPage() && SkillPage()->viewState == 1; },
                     [] {
                         UISkillRuneBoardPanel* board = Board();
                         // Has to be stored before the tap. If the level could rise first, the new
                         // level would be stored and the next step's comparison would not hold.
                         levelBefore = SlotOneSkill() ? SlotOneSkill()->GetSkillLevel() : 0;
                         engine::Debug::Log("autoplay: the board shows " + BoardLine(board) + "; level-up tapped");
                         // Sends OnClick to the button's object through UICamera, so the button's
                         // own handling of the message does the work.
                         UICamera::Notify(board->actionButton->gameObject(), "OnClick");
                     },
                     5.0f});
    // The level is read from the skill data and any rise above the stored one counts. The board is
    // required as well because the action reads its labels. The null test on the skill has to come
    // before its level is read.
    steps.push_back({"the level-up answer redraws the board",
                     [] { return SlotOneSkill() && SlotOneSkill()->GetSkillLevel() > levelBefore && Board(); },
                     [] {
                         engine::Debug::Log("autoplay: the server's answer redrew the board: " + BoardLine(Board()));
                         UISkillPanel* page = SkillPage();
                         page->OnBtnReturnClick();  // back to the list
                         page->OnBtnReturnClick();  // and closed
                     },
                     10.0f});
    // Waits for the result of the second return click above, which is expected to hide the page.
    steps.push_back({"the skill page closes", [] { return !UI()->IsPanelVisible(UISkillPanel::PanelName); },
                     [] { engine::Debug::Log("autoplay: the skill page closed"); }, 5.0f});
}

}  // namespace zt::app
