/*
 * Offers skill books for the current pet skill slot, tracks the chosen one and sends the learn
 * request. Show builds a fixed pool of rows on its first successful run, and RefreshUI then fills
 * or hides those rows according to the book list. A click on a row copies its book into the page,
 * and the learn button works from that copy. While the page is enabled, bag events trigger the
 * same refresh. Initialization has to come before Show, which needs the grid and the row
 * prototype.
 */
#include "features/pets/PetSkillRightLearnUI.h"

#include <string>

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/services/GameHost.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackMsgHandler.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pets/PetMsgHandler.h"
#include "features/pets/PetWindowCommon.h"
#include "features/tasks/OpenFunctionManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIGrid.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(PetSkillRightLearnTemplate, engine::MonoBehaviour) {}
ZT_SCRIPT(PetSkillRightLearnUI, engine::MonoBehaviour) {}

namespace {
using petwindow::Pets;
constexpr int TextGroup = 20;
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
}  // namespace

// Finds the row's widgets, connects the book icon and starts unselected. The icon has a click
// handler of its own that opens the item tips, while the page attaches a separate one to the whole
// row for selection.
void PetSkillRightLearnTemplate::Initialization() {
    engine::GameObject* go = gameObject();
    bookItem = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, BookPath);
    nameLabel = ObjectCommon::GetChildUILabel(go, NamePath);
    selectSprite = ObjectCommon::GetChild(go, SelectPath);
    buyButton = ObjectCommon::GetChild(go, BuyBtnPath);
    if (bookItem) petwindow::OnClick(bookItem->gameObject(), [this] { OnBookIconClicked(); });
    petwindow::SetActive(selectSprite, false);
}

// The book is stored before anything is drawn, so the icon click and the selection have it even if
// a widget or config row is missing. Passing null clears it, and both then treat the row as having
// no book.
void PetSkillRightLearnTemplate::RefreshUI(const PetSkillBook* shown) {
    if (shown) book = *shown;
    else book.reset();
    if (!shown || !bookItem) return;
    const std::int32_t count = Singleton<PackDataManager>::GetInstance()->GetItemsCountByTplId(shown->tplId);
    PackItemHelpFunction::FreshUIPackNormalItem(bookItem, shown->tplId, count);
    // The name and icon come from the item's config. Without a config row the method ends here,
    // after the owned count is drawn, and the name label keeps its earlier text.
    const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(shown->tplId, true);
    if (!row) return;
    if (const auto* client = row->item_client()) {
        bookItem->SetScrMemberInfo(MemberIcon, true, client->icon(), count <= 0);
        if (nameLabel) nameLabel->set_text(client->ui_name());
    }
    RefreshBuyButton();
}

void PetSkillRightLearnTemplate::RefreshBuyButton() { petwindow::SetActive(buyButton, false); }

void PetSkillRightLearnTemplate::SetSelect(bool selected) { petwindow::SetActive(selectSprite, selected); }

void PetSkillRightLearnTemplate::OnBookIconClicked() {
    if (!book) return;
    // The obtain paths only when the player has none of the book.
    Singleton<ItemTipsManager>::GetInstance()->ShowItemTipsPanel(book->tplId, false, book->get_Count() <= 0, false, false);
}

void PetSkillRightLearnUI::Initialization() {
    gridReady = false;
    engine::GameObject* go = gameObject();
    grid = ObjectCommon::GetChildComponent<UIGrid>(go, GridPath);
    petwindow::OnClick(ObjectCommon::GetChild(go, ShopBtnPath), [this] { OnBtnShopClicked(); });
    petwindow::OnClick(ObjectCommon::GetChild(go, LearnBtnPath), [this] { OnLearnButtonClicked(); });
    rowPrototype = ObjectCommon::AddChildComponent<PetSkillRightLearnTemplate>(go, RowPrototypePath);
    if (rowPrototype) rowPrototype->gameObject()->SetActive(false);
}

// gridReady is cleared first, so UIIsReady stays false until the grid reports a layout made after
// this showing. The rows are built once, and later showings reuse them.
void PetSkillRightLearnUI::Show() {
    gridReady = false;
    gameObject()->SetActive(true);
    if (!templatesBuilt && grid && rowPrototype) {
        // Set before the loop, so a row that fails to instantiate is skipped for good and the pool
        // is not built a second time.
        templatesBuilt = true;
        for (int i = 0; i < RowCount; ++i) {
            PetSkillRightLearnTemplate* row = ObjectCommon::Instantiate(rowPrototype, grid->gameObject());
            if (!row) continue;
            row->gameObject()->SetActive(false);
            // Each clone finds its own widgets here. It stays hidden until RefreshUI gives it a
            // book.
            row->Initialization();
            petwindow::OnClick(row->gameObject(), [this, row] { OnBagBookSelected(row->gameObject()); });
            grid->AddChild(row->transform());
        }
        // The true argument includes inactive children. It is needed because the rows have just
        // been hidden and would otherwise be left out of the list.
        templates = grid->gameObject()->GetComponentsInChildren<PetSkillRightLearnTemplate>(true);
    }
    RefreshUI();
}

// Matches the pool to the book list. A row is shown when the pet lacks the skill and the book's
// slot type equals that of the current slot. Without a slot or a book list the rows stay as they
// were.
void PetSkillRightLearnUI::RefreshUI() {
    UserPetMgr* pets = Pets();
    const pb::PBMsgPetSkillSlot* slot = pets->GetSkillBySlot(pets->currentSlotId);
    if (!slot || !grid || !rowPrototype) return;
    std::vector<PetSkillBook>* books = pets->get_PetSkillBookList();
    if (!books) return;
    // Row i goes with book i, so only the first books of the family are offered.
    int filled = 0;
    for (std::size_t i = 0; i < templates.size() && i < books->size(); ++i) {
        PetSkillRightLearnTemplate* row = templates[i];
        if (!row) continue;
        const PetSkillBook& book = (*books)[i];
        row->gameObject()->SetActive(true);
        if (!pets->HasLearnSkill(book.skillId) && book.slotType == slot->slot_type()) {
            // The row is filled only if its book passes the filter. If books 1 and 3 pass and 0
            // and 2 do not, rows 1 and 3 are shown and named "1" and "2".
            row->RefreshUI(&book);
            // The grid orders the shown rows by their names.
            row->gameObject()->SetName(std::to_string(++filled));
        } else {
            row->gameObject()->SetActive(false);
        }
    }
    // The callback is assigned before the layout is requested, so the requested pass can set
    // gridReady.
    grid->onReposition = UIGrid::OnReposition([this] { OnGridIsOk(); });
    grid->repositionNow = true;
}

void PetSkillRightLearnUI::OnEnable() {
    gridReady = false;
    Events()->RegisterEvent(PackMsgHandler::FreshPackageEvent, EventDelegate(this, &PetSkillRightLearnUI::OnBagChanged));
}

void PetSkillRightLearnUI::OnDisable() {
    gridReady = false;
    // A page destroyed while the game stops keeps it; the event manager drops
    // the handlers of destroyed components.
    if (!services::GameHost().running() || !MonoBehaviourSingle<ClientEventManager>::HasInstance()) return;
    // This delegate is built anew from the same object and method as in OnEnable. The two have to
    // stay alike for the registration to be found and removed.
    Events()->UnRegisterEvent(PackMsgHandler::FreshPackageEvent, EventDelegate(this, &PetSkillRightLearnUI::OnBagChanged));
}

// True once the grid has been laid out and while the page and its parents are active.
bool PetSkillRightLearnUI::UIIsReady() const { return gridReady && gameObject()->activeInHierarchy(); }

// Moves the selection to the clicked row. The old row is deselected before the new one is
// selected, so clicking the same row twice leaves it selected. The book is copied, so refilling
// the row later does not alter the choice.
void PetSkillRightLearnUI::OnBagBookSelected(engine::GameObject* go) {
    auto* row = go ? go->GetComponent<PetSkillRightLearnTemplate>() : nullptr;
    if (!row) return;
    if (selectedTemplate) selectedTemplate->SetSelect(false);
    selectedTemplate = row;
    row->SetSelect(true);
    if (const PetSkillBook* book = row->GetPetSkillBook()) selectedBook = *book;
    else selectedBook.reset();
}

// Sends the request for the copied book and the slot that is current at the time of the click.
// Nothing is changed locally.
void PetSkillRightLearnUI::OnLearnButtonClicked() {
    if (!selectedBook) return;
    // Shows the shortage with the book's obtain paths and sends nothing.
    if (!ItemUtils::IsConsumeEnough(selectedBook->tplId, 1, true, true)) return;
    UserPetMgr* pets = Pets();
    PetMsgHandler::SendLearnSkillRequest(pets->get_currentPetEntityId(), selectedBook->skillId, pets->currentSlotId);
}

// The shop's destination is data: the static text under ShopEventKey is run as an event, so
// changing that text changes where the button leads.
void PetSkillRightLearnUI::OnBtnShopClicked() {
    OpenFunctionManager::ExecuteEvent(petwindow::Text(TextGroup, ShopEventKey));
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UserPetMgr::PetPanelName, false);
}

}  // namespace zt
