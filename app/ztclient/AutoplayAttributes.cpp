// The attribute step of the demo: the bag window opened on its attribute
// page, whose name, power, bars and grid rows are logged.
#include "app/ztclient/Autoplay.h"

#include <string>

#include "features/growth/attributes/CAttributeGrid.h"
#include "features/growth/attributes/CAttributeGridList.h"
#include "features/growth/attributes/CAttributeInfo.h"
#include "features/growth/attributes/CAttributeTabPanel.h"
#include "features/items/CPackagePanel.h"
#include "features/items/PackHandleManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Box.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt::app {

namespace {

// Both steps work on the window manager and the live widgets, with no simulated finger. The first
// shows the bag window; the second polls AttributePage() until it yields a page, joins the label
// texts into one log line and hides the window again. The second depends on the first, since
// nothing else here opens the window. No pointer is kept between steps: the page is looked up
// afresh each time.
ZtUIManager* Ui() { return SingleBase<ZtUIManager>::GetInstance(); }

// The attribute page once it built its grids, or null.
CAttributeTabPanel* AttributePage() {
    // The tests run from the window inwards, so each pointer is used only after the one before it
    // held. A closed window, a page not yet started or inactive, and an empty grid list all give
    // null, which lets a step poll this while the page is still building.
    if (!Ui()->IsPanelVisible(PackHandleManager::PackagePanelName)) return nullptr;
    auto* bag = dynamic_cast<CPackagePanel*>(Ui()->GetPanel(PackHandleManager::PackagePanelName));
    CAttributeTabPanel* page = bag ? bag->attributePage() : nullptr;
    if (!page || !page->isStarted() || !page->gameObject()->activeInHierarchy()) return nullptr;
    return page->gridList() && !page->gridList()->AttributeGridList.empty() ? page : nullptr;
}

// A label that isn't found gives an empty text, so the log line shows a gap and the step still
// completes.
std::string PageText(CAttributeTabPanel* page, const char* path) {
    UILabel* label = ObjectCommon::GetChildUILabel(page->gameObject(), path);
    return label ? label->text() : std::string();
}

}  // namespace

void Autoplay::AddAttributeSteps(std::vector<Step>& steps) {
    // Waits for the window to be hidden first; if it stays open for 10 game seconds, the step
    // times out.
    steps.push_back({"open the bag window on its attribute tab",
                     [] { return !Ui()->IsPanelVisible(PackHandleManager::PackagePanelName); },
                     [] {
                         // Any argument opens the bag window on its second tab.
                         Ui()->ShowPanel(PackHandleManager::PackagePanelName, true, {}, runtime::MakeBoxArray(1));
                     },
                     10.0f});
    steps.push_back({"the attribute tab shows its rows", [] { return AttributePage() != nullptr; },
                     [] {
                         // Used without a null check because the step acts only once its condition
                         // has found the page.
                         CAttributeTabPanel* page = AttributePage();
                         std::string line = "autoplay: the attribute tab shows " +
                                            PageText(page, CAttributeTabPanel::RoleNamePath) + ", " +
                                            PageText(page, CAttributeTabPanel::PowerPath) + ", HP " +
                                            PageText(page, CAttributeTabPanel::HpTextPath) + ", experience " +
                                            PageText(page, CAttributeTabPanel::ExpTextPath);
                         int index = 0;
                         // Grids count from 0, so two grids log as "; grid 0: ..." and "; grid 1:
                         // ...". A cell lacking its name or value label is skipped, while its
                         // grid's heading stays.
                         for (const auto& grid : page->gridList()->AttributeGridList) {
                             line += "; grid " + std::to_string(index++) + ":";
                             for (const auto& cell : grid->AttributeInfoList)
                                 if (cell && cell->nameLabel && cell->valueLabel)
                                     line += " [" + cell->nameLabel->text() + " " + cell->valueLabel->text() + "]";
                         }
                         engine::Debug::Log(line);
                         Ui()->ShowPanel(PackHandleManager::PackagePanelName, false);
                     },
                     10.0f});
}

}  // namespace zt::app
