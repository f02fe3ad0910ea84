/*
 * Declares the own-sign page with its prefab paths, its widgets and the sign being previewed.
 * Refresh methods paint from current data and can be called repeatedly, while the OnClick methods
 * change the preview or forward a request to the manager. The two numberings differ: fates are
 * array slots from 0, and signs are values from 1.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/ClientEventManager.h"
#include "features/growth/starsign/UIConstellationFateItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIItemNormalScr;
class UILabel;
class UISprite;
class UITextureController;

// The star-sign window's first page: the player's own sign, the
// divinations with their red point, the four fates, and the change window
// in which another sign is picked on a dial and bought.
class UISelfConstellationPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UISelfConstellationPanel";
    static constexpr int FateCount = 4;
    // Valid signs on the dial run from 1 to 12, both included.
    static constexpr int SignCount = 12;
    static constexpr const char* OwnSlotPath = "Own";
    static constexpr const char* PicturePath = "Own/Picture";
    static constexpr const char* DivineLabelPath = "Divine/Label";
    static constexpr const char* DivineButtonPath = "Divine/Button";
    static constexpr const char* DivineRedPointPath = "Divine/Button/RedPoint";
    // Filled with 0 to 3, matching the index in fateItems_.
    static constexpr const char* FatePathPattern = "Fates/Fate{0}";
    static constexpr const char* ShowChangePath = "ShowChange";
    static constexpr const char* ChangePath = "Change";
    static constexpr const char* PointerPath = "Change/Dial/Pointer";
    static constexpr const char* ChangeNamePath = "Change/Name";
    static constexpr const char* ChangeTextPath = "Change/Text";
    static constexpr const char* ChangeSpritePath = "Change/Sprite";
    static constexpr const char* ChangeCostPath = "Change/Cost";
    // Both the close button and the mask behind the view dismiss it without changing the sign.
    static constexpr const char* ClosePaths[2] = {"Change/Close", "Change/Mask"};
    static constexpr const char* ChangeButtonPath = "Change/ChangeButton";
    // Filled with 1 to 12, the same number that becomes the selected sign.
    static constexpr const char* SignButtonPattern = "Change/Dial/Sign{0}";
    static constexpr const char* SecondTextKeyPattern = "ConstellationText_{0}";
    static constexpr const char* DivineKey = "ConstellationDivine";
    static constexpr const char* SignSpritePattern = "constellation_{0}";
    static constexpr const char* TextureFolder = "Constellation";
    // Each sign sits 30 degrees further clockwise on the dial.
    static constexpr float DegreesPerSign = -30.0f;

    void OnStart() override { InitUI(); }
    void OnShow() override;
    void OnRegisterEvent() override;

    void InitUI();
    void RefreshStarInfo();
    void RefreshFateInfo();
    void OnClickShowChangeBtn();
    void RefreshChangeInfo();
    void RefreshChangeConsumeInfo();
    void OnClickSelConstellationBtn(std::int32_t starSign);
    void OnClickChangeBtn();
    void OnClickCloseChangeBtn();
    void OnClickDivineBtn();

    // The sign previewed on the dial, which can differ from the player's own until a change goes
    // through.
    std::int32_t selected() const { return selected_; }
    const std::array<UIConstellationFateItem, FateCount>& fateItems() const { return fateItems_; }

private:
    void OnRefreshStarInfo(const ClientEvent&);
    void OnRefreshFateInfo(const ClientEvent&);
    void OnUpdateItem(const ClientEvent&);
    void OnPlayFateEffect(const ClientEvent& event);

    // The widget pointers stay null when the prefab lacks the child, so each use tests them. They
    // are plain pointers that this class never deletes.
    UIItemNormalScr* ownSlot_ = nullptr;
    UITextureController* picture_ = nullptr;
    UILabel* divineLabel_ = nullptr;
    engine::GameObject* divineRedPoint_ = nullptr;
    std::array<UIConstellationFateItem, FateCount> fateItems_{};
    // Parallel to fateItems_: an entry is true when InitUI found that slot's object, and data is
    // given to the item only then.
    std::array<bool, FateCount> fateFound_{};
    engine::GameObject* change_ = nullptr;
    engine::Transform* pointer_ = nullptr;
    UILabel* changeName_ = nullptr;
    UILabel* changeText_ = nullptr;
    UISprite* changeSprite_ = nullptr;
    UIItemNormalScr* changeCost_ = nullptr;
    // Begins at 1 so that it is a valid sign even when the change view opens before the player's
    // record exists.
    std::int32_t selected_ = 1;
};

}  // namespace zt
