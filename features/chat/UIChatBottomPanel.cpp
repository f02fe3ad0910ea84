/*
 * Fills the chat drawer and passes its taps on to the chat manager. Awake finds the pages and
 * lists, gives the list templates their row components, wires the buttons and opens the faces
 * page. A page button stores its page number in the manager, and Show reads it back to pick the
 * visible page and refill its list. Rows start from the index the list gives them, look up their
 * face or item when initialised, and use that for the tap.
 */
#include "features/chat/UIChatBottomPanel.h"

#include "core/Singleton.h"
#include "features/chat/ChatPredefine.h"
#include "features/chat/ConfExpressionEx.h"
#include "features/chat/NewChatManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/widgets/UISprite.h"
#include "richtext/NewUIRichLabel.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

namespace {

NewChatManager* Chat() { return Singleton<NewChatManager>::GetInstance(); }

// SetActive is called just on a real change, and a null object is ignored, so callers may pass
// parts the layout lacks.
void SetShown(engine::GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

// Puts the row component on the template before the list is filled. A template that already has
// one is left alone, so a second call adds nothing.
template <class T>
void GiveRows(UIListView* list) {
    if (list && list->itemTemplate && !list->itemTemplate->GetComponent<T>()) list->itemTemplate->AddComponent<T>();
}

}  // namespace

// ---- rows ----------------------------------------------------------------

void UIChatBottomImage::Awake() {
    label = ObjectCommon::GetNewUIRichLabel(gameObject(), LabelPath);
    if (label) ZtUIEventListener::Get(label->gameObject())->onClick = ZT_DELEGATE(this, &UIChatBottomImage::OnImageClick);
}

void UIChatBottomImage::OnInitItem() {
    const std::vector<ConfFaceIcon>* faces = ConfExpressionEx::GetConfFaceIconList();
    if (!faces || index < 0 || index >= static_cast<int>(faces->size())) return;
    const ConfFaceIcon& face = (*faces)[static_cast<size_t>(index)];
    // The row keeps the id, not a pointer, and the tap looks the face up again.
    faceId = face.name();
    if (label)
        label->set_text(ChatPredefine::ReplacePlaceholders(
            ConfExpressionEx::FaceTemplate,
            {std::to_string(FaceSize), std::to_string(FaceSize), face.atlas(), face.icon()}));
}

void UIChatBottomImage::OnImageClick(engine::GameObject*) {
    if (const ConfFaceIcon* face = ConfExpressionEx::GetConfFaceIconById(faceId)) Chat()->OnSendImages(face->phrases());
}

void UIChatBottomItem::Awake() {
    widget = ObjectCommon::GetChildComponentAddIfNotExist<UIItemNormalScr>(gameObject(), ItemPath);
    if (widget) ZtUIEventListener::Get(widget->gameObject())->onClick = ZT_DELEGATE(this, &UIChatBottomItem::OnClickItem);
}

void UIChatBottomItem::OnInitItem() {
    const std::vector<PackItemPtr>& items = Chat()->GetEquipmentItemList();
    // An index outside the list leaves the row as it was.
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    item = items[static_cast<size_t>(index)];
    worn = Chat()->CheckIsEquipedItem(index);
    // An empty slot gets 11 as well, the value of an item that is not worn, so the mark below
    // stays hidden for both.
    equipType = item ? item->get_EquipType() : 11;
    if (item) PackItemHelpFunction::FreshUIPackNormalItem(widget.get(), item->TplID(), item->ItemNum());
    SetShown(ObjectCommon::GetChild(gameObject(), WornMarkPath), equipType != 11);
}

void UIChatBottomItem::OnClickItem(engine::GameObject*) {
    if (item) Chat()->ChatToEquipment(item, ChatPredefine::EquipLinkEvent, equipType);
}

// ---- the drawer ----------------------------------------------------------

void UIChatBottomPanel::Awake() {
    engine::GameObject* root = gameObject();
    facesPage = ObjectCommon::GetChild(root, FacesPagePath);
    itemsPage = ObjectCommon::GetChild(root, ItemsPagePath);
    coordinatesPage = ObjectCommon::GetChild(root, CoordinatesPagePath);
    facesList_ = ObjectCommon::GetChildUIListView(root, FacesListPath);
    itemsList_ = ObjectCommon::GetChildUIListView(root, ItemsListPath);
    background = ObjectCommon::GetChildUISprite(root, BackgroundPath);
    closeButton = ObjectCommon::GetChild(root, ClosePath);
    GiveRows<UIChatBottomImage>(facesList_.get());
    GiveRows<UIChatBottomItem>(itemsList_.get());
    for (int page = 0; page < 3; ++page) {
        engine::GameObject* button = ObjectCommon::GetChild(root, PageButtonPaths[static_cast<size_t>(page)]);
        if (!button) continue;
        pageHighlights[static_cast<size_t>(page)] = ObjectCommon::GetChild(button, HighlightPath);
        // The page number is captured by value, so each button keeps its own; the order of
        // PageButtonPaths fixes it: 0 faces, 1 items, 2 coordinates.
        ZtUIEventListener::Get(button)->onClick =
            ZtUIEventListener::VoidDelegate([this, page](engine::GameObject*) { OnClickPage(page); });
    }
    if (closeButton)
        ZtUIEventListener::Get(closeButton.get())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnClickCloseBtn(); });
    // Comes last because it fills the faces list and sets the highlights found above.
    OnClickImagesBtn();
}

void UIChatBottomPanel::OnClickPage(int page) {
    // Must come before Show, which takes the page from the manager and not from this argument.
    Chat()->OnSetChatBottomType(page);
    Show();
    for (int i = 0; i < 3; ++i) SetShown(pageHighlights[static_cast<size_t>(i)].get(), i == page);
}

void UIChatBottomPanel::Show() {
    const int page = Chat()->get_BottomType();
    SetShown(coordinatesPage.get(), page == 2);
    SetShown(facesPage.get(), page == 0);
    if (page == 0 && facesList_) {
        // Cleared first, since AddItem would otherwise add the faces to the rows already there.
        facesList_->Clear();
        facesList_->AddItem<UIChatBottomImage>(ConfExpressionEx::GetConfFaceIconCount(), false);
    }
    FreshItems();
}

// May be called with any page open: off the items page it hides that page and leaves the list
// alone.
void UIChatBottomPanel::FreshItems() {
    const bool shown = Chat()->get_BottomType() == 1;
    SetShown(itemsPage.get(), shown);
    if (!shown || !itemsList_) return;
    itemsList_->Clear();
    itemsList_->AddItem<UIChatBottomItem>(static_cast<int>(Chat()->GetEquipmentItemList().size()), false);
}

// In the background sprite's units; 0 when the layout has no background.
int UIChatBottomPanel::GetHeight() const { return background ? background->height() : 0; }

void UIChatBottomPanel::SetCloseBtnActive(bool active) { SetShown(closeButton.get(), active); }

void UIChatBottomPanel::OnClickCloseBtn() { Chat()->OnClickAdditionBtn(); }

}  // namespace zt
