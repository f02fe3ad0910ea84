#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "features/items/PackItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace zt {

class ConfEquipBaseProperty;
class ConfItemBase;
class UILabel;
class UISprite;

// The equipment block of the item tips: the start-stage properties of an
// equipment template, attack ranges merged into one line per attack kind,
// and the stamp count line below them.
// Child paths: "Upper" (anchor), "Stars" (sprites), "Grid", "LineTemplate"
// (label), "Addition" with "Addition/Count" (label).
class CEquipAttributePanel : public engine::MonoBehaviour {
public:
    static constexpr const char* CountFormatKey = "EquipAttribute_Count";

    void Awake() override;
    // The tips pass the piece too; only the template is described.
    void SetData(const ConfItemBase* conf, PackItemPtr item = nullptr);
    // 0 without the anchor or the addition block.
    float GetHeight() const;
    void GetPropList(const std::vector<ConfEquipBaseProperty>* props);
    bool SetPropertyRange(const ConfEquipBaseProperty& prop);
    void SetPropsAttributes(std::vector<engine::Ref<UILabel>>& labels, const std::vector<std::string>& lines,
                            engine::GameObject* grid);
    // The lines kept in `labels` destroyed, then one shown copy of `lineTemplate`
    // per line under the grid kept there instead, and the grid laid out.
    static void ReplaceLineLabels(std::vector<engine::Ref<UILabel>>& labels, const std::vector<std::string>& lines,
                                  engine::GameObject* grid, const UILabel* lineTemplate);

    const ConfItemBase* shownConf = nullptr;
    PackItemPtr shownItem;
    const std::vector<std::string>& lines() const { return lines_; }
    const std::vector<engine::Ref<UILabel>>& labels() const { return labels_; }

private:
    engine::Ref<engine::GameObject> upper_, grid_, addition_;
    engine::Ref<UILabel> template_, count_;
    std::vector<engine::Ref<UISprite>> stars_;
    std::vector<engine::Ref<UILabel>> labels_;
    std::vector<std::string> lines_;
    // In the order the keys were added.
    std::vector<std::pair<std::int32_t, std::string>> ranges_;
};

}  // namespace zt
