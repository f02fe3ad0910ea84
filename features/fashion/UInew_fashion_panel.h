/*
 * Declares the wardrobe window and the scripts for its position tabs, fashion rows and colour
 * swatches. A tab click travels through a static callback to the window, whereas rows and swatches
 * call the fashion manager directly. The widget pointers are raw and not owned; they are null
 * until the start or Awake lookups have run, so code that uses them has to allow for null. The
 * window itself remembers little more than the centre piece's id, the time of the last text
 * refresh and the pool of swatches.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

namespace pb {
class PBColorSolution;
class PBRoleFashionView;
}  // namespace pb

struct ConsumeInfo;
class FashionInfo;
class UInew_fashion_panel;
class UIButton;
class UIGrid;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UIProgressBar;
class UISprite;
class ZtUIAvatar;

// One position tab: the worn piece's pictures or the position's placeholder.
// Children: "Slot" (item slot), "Name", "RedPoint".
class UIFashionPosItem : public UIListItem {
public:
    using PosItemCallBack = std::function<void(std::int32_t slotId, int row)>;
    // One callback serves all tabs, so setting it again replaces the previous window's.
    static void SetPosItemCallBack(PosItemCallBack callback) { callBack = std::move(callback); }
    // The panel that set the callback takes it back when it goes.
    static void ReleasePosItemCallBack(const UInew_fashion_panel* panel);

    void Awake() override;
    void OnInitItem() override;
    // Touches the highlight alone; the rest of the tab is drawn by OnInitItem.
    void SetSelect(bool selected) override;

    UIItemNormalScr* slot = nullptr;
    UILabel* nameLabel = nullptr;
    UISprite* redPoint = nullptr;

private:
    // Static and inline, so the tabs share a single object even though it is defined in a header.
    // Its life is not tied to a window, which is why the window has to release it.
    inline static PosItemCallBack callBack;
};

// One fashion of the current position; the item slot is on the row itself.
class UIFahionListItem : public UIListItem {
public:
    void Awake() override;
    void OnInitItem() override;

    UIItemNormalScr* slot = nullptr;
    // Stays 0 until the row is first filled. The slot's click handler passes this value on, so it
    // must match the picture shown.
    std::int32_t fashionId = 0;
};

// One colour solution swatch, in two halves when it has two colours.
// Children: "Colour1", "Colour2", "Selected", "Default", "Frame".
class UIColourItem : public engine::MonoBehaviour {
public:
    void Awake() override;
    // A null, empty-state or locked solution hides the swatch. The pointer is read during the call
    // and not kept, so the caller may replace the solution later.
    void SetUIInfo(const pb::PBColorSolution* solution, std::int32_t index);
    void OnClick();

    UISprite* colour1 = nullptr;
    UISprite* colour2 = nullptr;
    engine::GameObject* selected = nullptr;
    UILabel* defaultLabel = nullptr;
    UISprite* frame = nullptr;
    // The solution's place in the piece's list, with 0 for the default look; comparable with the
    // manager's SlnId.
    std::int32_t index = 0;

private:
    void Find();
    // True once the children have been looked up, whether or not they were found.
    bool found_ = false;
};

// The wardrobe screen: position tabs, the fashions of the chosen position,
// the preview avatar, the chosen fashion's name and description, its
// unselected, unlock or dress panel, and the wardrobe level with the
// progress to the next grade. All state is the fashion manager's.
class UInew_fashion_panel : public UIPanelBase {
public:
    // The paths start at the window's own object and have to match its child names. Nesting
    // matters too: the hint at "Fashion/Unlock/Hint" disappears with "Fashion/Unlock", so the
    // refresh code need not hide it separately.
    static constexpr const char* TabListPath = "Left/Tabs";
    static constexpr const char* CloseBtnPath = "Left/CloseBtn";
    static constexpr const char* AvatarPath = "Center/Avatar";
    static constexpr const char* NamePath = "Center/Name";
    static constexpr const char* DesPath = "Center/Des";
    static constexpr const char* ColourBtnPath = "Center/ColourBtn";
    static constexpr const char* ResetBtnPath = "Center/ResetBtn";
    static constexpr const char* NotDefaultPath = "Center/NotDefault";
    static constexpr const char* PosTitlePath = "Fashion/PosTitle";
    static constexpr const char* FashionListPath = "Fashion/List";
    static constexpr const char* UnSelectPath = "Fashion/UnSelect";
    static constexpr const char* UnSelectHintPath = "Fashion/UnSelect/Hint";
    static constexpr const char* UnlockPath = "Fashion/Unlock";
    static constexpr const char* UnlockHintPath = "Fashion/Unlock/Hint";
    static constexpr const char* Drop1Path = "Fashion/Unlock/Drops/Drop1";
    static constexpr const char* Drop2Path = "Fashion/Unlock/Drops/Drop2";
    static constexpr const char* DropGridPath = "Fashion/Unlock/Drops";
    static constexpr const char* CostPath = "Fashion/Unlock/Cost";
    static constexpr const char* UnlockBtnPath = "Fashion/Unlock/UnlockBtn";
    static constexpr const char* DressPath = "Fashion/Dress";
    static constexpr const char* DressHintPath = "Fashion/Dress/Hint";
    static constexpr const char* SwitchBtnPath = "Fashion/Dress/SwitchBtn";
    static constexpr const char* SwitchLabelPath = "Fashion/Dress/SwitchBtn/Label";
    static constexpr const char* ColourAreaPath = "Fashion/Dress/Colour";
    static constexpr const char* ColourLabelPath = "Fashion/Dress/Colour/Label";
    static constexpr const char* SwatchGridPath = "Fashion/Dress/Colour/Grid";
    // Lies inside the swatch grid and is kept switched off as the template.
    static constexpr const char* SwatchPath = "Fashion/Dress/Colour/Grid/Swatch";
    static constexpr const char* LevelPath = "Bottom/Level";
    static constexpr const char* CaptionPath = "Bottom/Caption";
    static constexpr const char* UpBtnPath = "Bottom/UpBtn";
    static constexpr const char* UpRedPointPath = "Bottom/UpBtn/RedPoint";
    static constexpr const char* ProgressPath = "Bottom/Progress";
    static constexpr const char* ProgressLabelPath = "Bottom/ProgressLabel";
    // Static texts (group 13).
    static constexpr const char* UnSelectKey = "FashionUnSelectHint";
    static constexpr const char* UnlockKey = "FashionUnlockHint";
    static constexpr const char* NotDyeableKey = "FashionNotDyeable";
    static constexpr const char* ColourAreaKey = "FashionColourArea";
    static constexpr const char* WearKey = "FashionWear";
    static constexpr const char* TakeOffKey = "FashionTakeOff";
    static constexpr const char* CaptionKey = "FashionWardrobeCaption";
    // The numbers in braces are argument places: level 5 gives "Lv.5". In the next format the name
    // comes first and the count second, and in the one after it the points held come before the
    // points needed.
    static constexpr const char* LevelFormat = "Lv.{0}";
    static constexpr const char* DropFormat = "{0} x{1}";
    static constexpr const char* HaveNeedFormat = "{0}/{1}";

    void OnStart() override;
    void OnShow() override;
    // Closing destroys the swatches, so they are built anew when the window is next filled.
    void OnClose() override { OnDestroyColorList(); }
    void OnRegisterEvent() override;
    void Update() override;
    void OnDestroy() override;

    void SetLeftPanelInfo();
    // Pass true to refresh the fashion rows where they are, and false when the position or the set
    // of pieces may have changed.
    void SetCenterPanelInfo(bool keepList);
    // Rewrites the description text; also called from Update about once a second.
    void FreshTime();
    void FreshFashionListView(bool keepList);
    void FreshBottomInfo();
    void FreshUnSelectPanel();
    void FreshUnlockPanel();
    void FreshDressPanel();
    // Returns without a change when no piece is selected, so the earlier swatches remain.
    void InitColourItemList();
    void FreshRedPoint();
    // The view is drawn as given; it is not merged with the manager's selection.
    void ShowFashionAvatar(const pb::PBRoleFashionView& view);
    void OnDestroyColorList();
    static std::string GetConsumeInfoLabel(const ConsumeInfo& entry);
    static std::int32_t GetPlayerFashion(std::int32_t position);

    void OnSelectFashionPos(int row);
    void OnCloseBtnClick();
    void OnColourBtnClick();
    void OnResetBtnClick();
    void OnUnlockBtnClick();
    void OnSwitchFashion();
    void OnUpBtnClick();

    UIListView* tabList = nullptr;
    ZtUIAvatar* avatar = nullptr;
    UILabel* nameLabel = nullptr;
    UILabel* desLabel = nullptr;
    UIButton* colourBtn = nullptr;
    engine::GameObject* notDefault = nullptr;
    UILabel* posTitle = nullptr;
    UIListView* fashionList = nullptr;
    engine::GameObject* unSelectPanel = nullptr;
    UILabel* unSelectHint = nullptr;
    engine::GameObject* unlockPanel = nullptr;
    UILabel* unlockHint = nullptr;
    UILabel* drop1 = nullptr;
    UILabel* drop2 = nullptr;
    UIGrid* dropGrid = nullptr;
    UIItemNormalScr* costSlot = nullptr;
    engine::GameObject* dressPanel = nullptr;
    UILabel* dressHint = nullptr;
    engine::GameObject* switchBtn = nullptr;
    UILabel* switchLabel = nullptr;
    engine::GameObject* colourArea = nullptr;
    UILabel* colourLabel = nullptr;
    UIGrid* swatchGrid = nullptr;
    // Null if the swatch object was not found; it is passed to the pool helper as it is.
    UIColourItem* swatchTemplate = nullptr;
    UILabel* levelLabel = nullptr;
    UILabel* captionLabel = nullptr;
    engine::GameObject* upRedPoint = nullptr;
    UIProgressBar* progress = nullptr;
    UILabel* progressLabel = nullptr;

    // Read access to the pool. The pointers are good until the window closes, which destroys the
    // swatches.
    const std::vector<UIColourItem*>& get_ColourItems() const { return colourItems; }

private:
    void InitLeftPanel();
    void InitCenterPanel();
    void OnPosItemSelected(std::int32_t slotId, int row);

    // Looked up again on each use: the catalogue may have been rebuilt.
    std::int32_t centreFashionId = 0;
    // Unscaled clock reading, in seconds, of the last description refresh made by Update. Other
    // refreshes of the text do not move it.
    float lastFreshTime = 0;
    // Entry i shows solution i of the selected piece. Entries can be null, and hidden swatches
    // keep their place.
    std::vector<UIColourItem*> colourItems;
};

}  // namespace zt
