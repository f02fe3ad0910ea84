#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zt {

class UIButton;
class UIGrid;
class UIItemNormalScr;
class UILabel;
class UITextureController;
class ZtUIAvatar;

// One row of the property list: caption, value, and a shared tip shown
// beside the row while it is pressed.
class PlayerInfoPropItem : public engine::MonoBehaviour {
public:
    static constexpr const char* CaptionPath = "Caption";
    static constexpr const char* ValuePath = "Value";

    void Awake() override;
    void Init(const std::string& caption, const std::string& tip, const std::string& value, engine::Transform* tipTransform);
    void Press(engine::GameObject* object, bool pressed);
    void Drag();
    void ShowPropTips(bool show, engine::Transform* at);

    const std::string& tipText() const { return tip_; }

private:
    UILabel* caption_ = nullptr;
    UILabel* value_ = nullptr;
    UIButton* button_ = nullptr;
    engine::Transform* tipTransform_ = nullptr;
    std::string tip_;
};

// The property page of the player info window: the viewed player's model,
// name, power and occupation picture, the ten worn slots with their tips,
// the perfect-strengthening button, and the property list built from the
// property layout configuration: the brief group of descriptive lines,
// then the numeric groups, each followed by a separator.
class UIplayerinfo_property : public engine::MonoBehaviour {
public:
    static constexpr const char* SlotPrefix = "Equip/Slot";
    static constexpr const char* SlotSuffix = "";
    static constexpr const char* ListPath = "PropList";
    static constexpr const char* GroupTemplatePath = "Templates/Group";
    static constexpr const char* SeparatorTemplatePath = "Templates/Separator";
    static constexpr const char* RowTemplatePath = "Templates/Row";
    static constexpr const char* TipPath = "Tip";
    static constexpr const char* OccupationFolder = "Texture/Occupation";
    static constexpr const char* PowerKey = "player_info_power";
    static constexpr const char* PowerSeparator = " ";
    // A '|' key of this kind shows the piece of the viewed player's attack type.
    static constexpr const char* AttackMarker = "ATTACK";
    static constexpr const char* RangeFormat = "{0}-{1}";
    static constexpr int LineHeight = 25;
    static constexpr int GroupGap = 20;
    static constexpr float PropertySectionOffset = -160.0f;
    static constexpr float SeparatorX = 190.0f;

    void Awake() override { Initialization(); }
    void Initialization();
    void Init();
    void ShowEntity();
    void ShowBriefInfo();
    void ShowEquipSlot();
    void ShowProp();
    void OnClickSlot(std::int32_t slotType);
    void ClickPerfectStrength();
    void ClickGem() {}

    static std::string GetOccIcon();
    static std::string GetVal(std::string& key);
    static std::string GetVal(const std::string& first, const std::string& second, std::string& key);
    void InitPropObj(const std::string& caption, const std::string& tip, const std::string& value, UIGrid* grid);

    int cursor() const { return cursor_; }
    const std::vector<engine::GameObject*>& createdObjects() const { return created_; }
    const std::vector<UIItemNormalScr*>& slots() const { return slots_; }

private:
    void SetOccupationPicture();
    engine::GameObject* AddSeparator(float y);

    ZtUIAvatar* avatar_ = nullptr;
    std::vector<UIItemNormalScr*> slots_;
    engine::GameObject* tip_ = nullptr;
    UILabel* power_ = nullptr;
    UILabel* name_ = nullptr;
    engine::GameObject* container_ = nullptr;
    engine::GameObject* groupTemplate_ = nullptr;
    engine::GameObject* separatorTemplate_ = nullptr;
    engine::GameObject* rowTemplate_ = nullptr;
    UITextureController* occupation_ = nullptr;
    int cursor_ = 0;
    std::vector<engine::GameObject*> created_;
};

}  // namespace zt
