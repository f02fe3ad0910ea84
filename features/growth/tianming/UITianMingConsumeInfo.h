#pragma once

#include <optional>
#include <vector>

#include "features/items/ConsumeManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace zt {

class UILabel;
class UIRenderTextureAtlasIcon;

// One cost of a star action: the first entry's item icon and count.
class UITianMingConsumeInfo : public engine::MonoBehaviour {
public:
    static constexpr const char* CountPath = "Count";
    static constexpr const char* IconPath = "Icon";

    void Awake() override;
    // A star without this cost clears the row rather than keep the last star's.
    void Show(const std::optional<std::vector<ConsumeInfo>>& list);

    engine::Ref<UILabel> countLabel;
    engine::Ref<UIRenderTextureAtlasIcon> icon;
};

}  // namespace zt
