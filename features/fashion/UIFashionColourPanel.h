#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "protocol/records/fashion.pb.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIGrid;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UIRandomColorPanel;
class UISelectColorPanel;
class UISprite;
class UITabGroup;
class ZtUIAvatar;

// One slot of the colour window: a colour solution (mode 1; the slot that
// unlocks the next solution has none) or a colour block of the selected
// solution (mode 2). Children: "Colour", "Selected", "Lock", "Num".
class UIFashionSlnItem : public engine::MonoBehaviour {
public:
    static constexpr int SolutionMode = 1;
    static constexpr int BlockMode = 2;

    void Awake() override;
    void SetData(const pb::PBColorSolution* solution, std::int32_t number);
    void SetData(std::int32_t colourId, std::int32_t blockIndex);
    void SetSelect(bool selected);
    void OnSlnClick();

    UISprite* colour = nullptr;
    engine::GameObject* selected = nullptr;
    engine::GameObject* lock = nullptr;
    UILabel* numLabel = nullptr;
    int mode = 0;
    std::optional<pb::PBColorSolution> solution;
    std::int32_t number = 0;

private:
    void Find();
    bool found_ = false;
};

// One dyeable fashion of the colour window; its item slot is on "Slot".
class UIFashionItem : public UIListItem {
public:
    void Awake() override;
    void OnInitItem() override;
    void SetSelect(bool) override { SetSelectFrame(); }
    void SetSelectFrame();

    UIItemNormalScr* slot = nullptr;
    std::int32_t fashionId = 0;
};

// The dyeing window: the player's dyeable fashions, the preview, the
// chosen fashion's colour solutions and the blocks of the chosen solution,
// and the random colour and colour picker pages acting on the chosen block.
// All dyeing state is the fashion manager's.
class UIFashionColourPanel : public UIPanelBase {
public:
    static constexpr const char* BottomTabsPath = "BottomTabs";
    static constexpr const char* CloseBtnPath = "Left/CloseBtn";
    static constexpr const char* TitlePath = "Left/Title";
    static constexpr const char* ColourAreaPath = "Colour";
    static constexpr const char* FashionListPath = "Colour/List";
    static constexpr const char* AvatarPath = "Colour/Avatar";
    static constexpr const char* NamePath = "Colour/Name";
    static constexpr const char* DesPath = "Colour/Des";
    static constexpr const char* SlnCaptionPath = "Colour/Sln/Caption";
    static constexpr const char* SlnGridPath = "Colour/Sln/Grid";
    static constexpr const char* SlnTemplatePath = "Colour/Sln/Grid/Item";
    static constexpr const char* BlockGridPath = "Colour/Block/Grid";
    static constexpr const char* BlockTemplatePath = "Colour/Block/Grid/Item";
    static constexpr const char* PageTabsPath = "Colour/PageTabs";
    static constexpr const char* RandomTabPath = "Colour/PageTabs/Random";
    static constexpr const char* SelectTabPath = "Colour/PageTabs/Select";
    static constexpr const char* RandomPagePath = "Colour/RandomPage";
    static constexpr const char* SelectPagePath = "Colour/SelectPage";
    // Static texts (group 13).
    static constexpr const char* TitleKey = "FashionColourTitle";
    static constexpr const char* SlnCaptionKey = "FashionColourSlnCaption";
    static constexpr int RolledCode = 51801;

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;

    void FreshFashionListView(bool keepList);
    void Fresh();
    void FreshNameAndDes();
    void DefaultSelectSln();
    void SetBottomTempInfo();
    void SetColorBlockTempInfo();
    void OnClickCloseBtn();
    void OnTabGroupSwitch(int index);

    std::int32_t get_FashionId() const { return fashionId; }
    const std::vector<UIFashionSlnItem*>& get_SlnItems() const { return slnItems; }
    const std::vector<UIFashionSlnItem*>& get_BlockItems() const { return blockItems; }

    UITabGroup* bottomTabs = nullptr;
    UILabel* titleLabel = nullptr;
    engine::GameObject* colourArea = nullptr;
    UIListView* fashionList = nullptr;
    ZtUIAvatar* avatar = nullptr;
    UILabel* nameLabel = nullptr;
    UILabel* desLabel = nullptr;
    UILabel* slnCaption = nullptr;
    UIGrid* slnGrid = nullptr;
    UIFashionSlnItem* slnTemplate = nullptr;
    UIGrid* blockGrid = nullptr;
    UIFashionSlnItem* blockTemplate = nullptr;
    UITabGroup* pageTabs = nullptr;
    UIRandomColorPanel* randomPage = nullptr;
    UISelectColorPanel* selectPage = nullptr;

private:
    void InitBottomPanel();
    void InitLeftPanel();
    void InitFashionColorPanel();

    std::int32_t fashionId = 0;
    std::vector<UIFashionSlnItem*> slnItems;
    std::vector<UIFashionSlnItem*> blockItems;
};

}  // namespace zt
