#pragma once

#include <cstdint>

#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zt {

class ConfPetSkinSuit;
class UIItemNormalScr;
class UILabel;
class UIListView;

// One bonus of a suit row: its property's name and value. Data: a
// ConfPetSkinProperty.
class PetSkinSuitItem_Attr : public UIListItem {
public:
    static constexpr const char* NameLabelPath = "Name";
    static constexpr const char* ValueLabelPath = "Value";

    void Awake() override;
    void OnInitItem() override;

private:
    UILabel* nameLabel = nullptr;
    UILabel* valueLabel = nullptr;
};

// One skin of a suit row, greyed until the pet unlocks it. Held for
// `HoldTime` seconds of frame time it raises `EventPreviewSkin` once with
// the skin id. Data: the skin id.
class PetSkinSuitItem_Skin : public UIListItem {
public:
    static constexpr float HoldTime = 2.0f;
    static constexpr int EventPreviewSkin = 5010;

    void Awake() override;
    void OnInitItem() override;
    void Update() override;
    void OnSkinPressed(bool pressed);

    bool get_isPressed() const { return isPressed; }

private:
    UIItemNormalScr* slot = nullptr;
    bool isPressed = false;
    float pressTime = 0.0f;
};

// One suit of the suit window: its name, bonuses and skins, and its
// activation. Data: the suit id.
class PetSkinSuitItem : public UIListItem {
public:
    static constexpr const char* SkinPanelPath = "SkinPanel";
    static constexpr const char* AttrPanelPath = "AttrPanel";
    static constexpr const char* SkinListPath = "SkinPanel/SkinList";
    static constexpr const char* AttrListPath = "AttrPanel/AttrList";
    static constexpr const char* AttrAnchorPath = "AttrPanel/AttrList/Anchor";
    static constexpr const char* ActiveBtnPath = "ActiveBtn";
    static constexpr const char* ReadyMarkPath = "ReadyMark";
    static constexpr const char* ActivatedMarkPath = "ActivatedMark";
    static constexpr const char* SelectPath = "Select";
    static constexpr const char* NameLabelPath = "Name";
    // The nested lists draw above the row's own panel.
    static constexpr int NestedDepthRaise = 10;
    static constexpr float AttrAnchorHeight = 30.0f;
    static constexpr int NotReadyCode = 50536;

    void Awake() override;
    void OnInitItem() override;
    void SetSelect(bool selected) override;
    void OnActiveBtnClicked();

private:
    std::int32_t SuitId() const;
    void RefreshAttr(const ConfPetSkinSuit& suit);
    void RefreshSkin(const ConfPetSkinSuit& suit);

    bool initialised = false;
    UIListView* skinList = nullptr;
    UIListView* attrList = nullptr;
    engine::Transform* attrAnchor = nullptr;
    engine::GameObject* activeBtn = nullptr;
    engine::GameObject* readyMark = nullptr;
    engine::GameObject* activatedMark = nullptr;
    engine::GameObject* selectSprite = nullptr;
    UILabel* nameLabel = nullptr;
};

// Every skin suit of the configuration for the current pet, one row each,
// with its activation; follows activations while shown.
class UIPetSkinSuitPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIPetSkinSuitPanel";
    static constexpr const char* CloseBtnPath = "CloseBtn";
    static constexpr const char* PropertyBtnPath = "PropertyBtn";
    static constexpr const char* SuitListPath = "SuitList";
    static constexpr int EventSuitActivated = 5021;

    void OnStart() override { Initialization(); }
    void OnShow() override { RefreshUI(); }
    void OnRegisterEvent() override;

    void Initialization();
    void RefreshUI();
    void OnCloseButtonClicked();
    void OnCheckPropertyButtonClicked();

    UIListView* get_suitList() const { return suitList; }

private:
    UIListView* suitList = nullptr;
};

}  // namespace zt
