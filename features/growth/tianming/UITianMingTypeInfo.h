#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace zt {

class UILabel;
class UIRenderTextureAtlasIcon;

// A branch's entry on the overview: its emblem and its lit/total counter.
class UITianMingTypeInfo : public engine::MonoBehaviour {
public:
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* LabelPath = "Label";

    void Awake() override;
    void Show(std::int32_t type);

    engine::Ref<UIRenderTextureAtlasIcon> icon;
    engine::Ref<UILabel> label;
};

}  // namespace zt
