#pragma once

#include "platform/engine/Component.h"

namespace zt {

class TitleInfo;
class UILabel;
class UISprite;

// How a title looks: its coloured name and its icon, laid out by the
// title's name type. Children: "Name" (label), "Icon" (sprite). Also used by
// the reward rows.
class UITitleItem : public engine::MonoBehaviour {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* IconPath = "Icon";

    void Awake() override { Init(); }
    void Update() override;
    void Flush(const TitleInfo* entry);

    UILabel* nameLabel = nullptr;
    UISprite* icon = nullptr;
    // The icon's anchor offsets as found, restored before a framed layout.
    int iconLeftOffset = 0;
    int iconRightOffset = 0;
    // The framed layout re-fits the icon around the new text a frame later.
    bool enableIconNextFrame = false;

private:
    void Init();
    bool initialized_ = false;
};

}  // namespace zt
