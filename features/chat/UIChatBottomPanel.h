#pragma once

#include <array>
#include <cstdint>

#include "features/items/PackItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "ui/controls/UIListItem.h"
#include "ui/controls/UIListView.h"

namespace zt {

class NewUIRichLabel;
class UIItemNormalScr;
class UISprite;

// One face of the drawer; a tap puts its phrase into the open input (event 1207).
class UIChatBottomImage : public UIListItem {
public:
    static constexpr const char* LabelPath = "Label";
    static constexpr int FaceSize = 40;

    void Awake() override;
    void OnInitItem() override;
    void OnImageClick(engine::GameObject*);
    int faceId = 0;

private:
    engine::Ref<NewUIRichLabel> label;
};

// One item or worn equipment of the drawer; a tap makes its equipment link (event 1205).
class UIChatBottomItem : public UIListItem {
public:
    static constexpr const char* ItemPath = "Item";
    // Shown for worn equipment (an item in the bag has equip position 11).
    static constexpr const char* WornMarkPath = "Item/Worn";

    void Awake() override;
    void OnInitItem() override;
    void OnClickItem(engine::GameObject*);
    PackItemPtr item;
    bool worn = false;
    int equipType = 11;

private:
    engine::Ref<UIItemNormalScr> widget;
};

// The drawer under the chat input: faces, the player's items and
// equipment, and coordinates, one page at a time (the page is the chat
// manager's). Clicks go through the chat manager, whose events the chat
// window turns into input text.
class UIChatBottomPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* FacesPagePath = "Faces";
    static constexpr const char* ItemsPagePath = "Items";
    static constexpr const char* CoordinatesPagePath = "Coordinates";
    static constexpr const char* FacesListPath = "Faces/List";
    static constexpr const char* ItemsListPath = "Items/List";
    static constexpr std::array<const char*, 3> PageButtonPaths{"Pages/Faces", "Pages/Items", "Pages/Coordinates"};
    static constexpr const char* HighlightPath = "Highlight";
    static constexpr const char* BackgroundPath = "Bg";
    static constexpr const char* ClosePath = "Close";

    void Awake() override;
    void Show();
    void FreshItems();
    int GetHeight() const;
    void SetCloseBtnActive(bool active);
    void OnClickImagesBtn() { OnClickPage(0); }
    void OnClickItemBtn() { OnClickPage(1); }
    void OnClickCoordinateBtn() { OnClickPage(2); }
    void OnClickCloseBtn();
    UIListView* facesList() const { return facesList_.get(); }
    UIListView* itemsList() const { return itemsList_.get(); }

private:
    void OnClickPage(int page);

    engine::Ref<engine::GameObject> facesPage, itemsPage, coordinatesPage, closeButton;
    engine::Ref<UIListView> facesList_, itemsList_;
    std::array<engine::Ref<engine::GameObject>, 3> pageHighlights;
    engine::Ref<UISprite> background;
};

}  // namespace zt
