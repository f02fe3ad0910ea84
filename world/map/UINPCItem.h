#pragma once

#include "ui/controls/UIListItem.h"

namespace zt {

class ConfMarkInfo;
class UIButton;
class UILabel;
class UISprite;

// A row of the area map's NPC list: the NPC's map icon and styled name; a
// touch walks the player to the NPC and opens its talk.
class UINPCItem : public UIListItem {
public:
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* NamePath = "Name";
    // The walking target changed: the area map drops its path dots.
    static constexpr int TargetChangedEvent = 49;

    void Awake() override { InitComponents(); }
    void InitComponents();
    // Rows bound to a scene mark (a const ConfMarkInfo*) show it; other data leaves the row as it was.
    void OnInitItem() override;
    void ShowMarkInfo(const ConfMarkInfo& mark);
    void OnNPCItemClick();

    engine::Ref<UIButton> button;
    engine::Ref<UISprite> iconSprite;
    engine::Ref<UILabel> nameLabel;
    int npcId = 0;
};

}  // namespace zt
