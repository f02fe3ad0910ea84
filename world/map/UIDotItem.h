#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace zt {

class ConfMiniMapIcon;
class UILabel;
class UIProgressBar;
class UISprite;

// One mark on a map: an icon sprite, an optional name label under it and an
// optional hp bar, styled from the ConfMiniMapIcon row of its icon id. Any
// of the three children may be missing.
class UIDotItem : public engine::MonoBehaviour {
public:
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* HpBarPath = "HpBar";
    static constexpr const char* IconSheetName = "ConfMiniMapIcon";

    static const ConfMiniMapIcon* GetIconRow(int iconId);

    void Awake() override { InitComponents(); }
    void InitComponents();

    // Stores the icon id, applies it and shows the name (hidden when empty).
    void SetDotInfo(int iconId, const std::string& name, bool isAreaMap);
    // Applies the icon's look at the map's size (area map `size`, HUD
    // `mini_size`) without changing `iconId`; a missing row changes nothing.
    void SetIcon(int iconId, bool isAreaMap);
    void SetDotHpBar(const ConfMiniMapIcon* row, bool show);
    void SetOriginPos(const engine::Vector3& mapPoint) { UpdatePos(mapPoint); }
    void UpdatePos(const engine::Vector3& mapPoint);
    // Turns the own player's arrow to its facing, in the map's -45° layout.
    void UpdateAngle(const engine::Vector3& facing);
    void UpdateHp(int entityId);
    // Whether the dot goes when its entity dies; a kept dot shows the
    // row's destroy sprite when it has one.
    bool CanDeathRemove();
    // What a dot taken from the pool starts with.
    void ResetIds() {
        taskId = 0;
        roleId = -1;
    }

    engine::Ref<engine::Transform> cachedTransform;
    engine::Ref<UISprite> iconSprite;
    engine::Ref<UILabel> nameLabel;
    engine::Ref<UIProgressBar> hpBar;
    // The task whose hand-in NPC the dot marks; 0 none.
    int taskId = 0;
    // The player the dot shows; -1 none.
    int roleId = -1;
    // The icon last applied by SetDotInfo; 0 none.
    int iconId = 0;
};

}  // namespace zt
