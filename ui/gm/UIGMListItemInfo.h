#pragma once

#include <cstdint>

#include "ui/controls/UIListItem.h"

namespace zt {

class ConfGMPartInfo;
class UICommondInfo;
class UILabel;

// One row of the command browser: an entry of the command tree. The list's
// row template carries the entry whose children the list shows; rows copy
// the template, so they start with its owner and level.
class UIGMListItemInfo : public UIListItem {
public:
    engine::Ref<UILabel> label;
    // On the row template: the entry whose children the list shows.
    const ConfGMPartInfo* parentInfo = nullptr;
    engine::Ref<UICommondInfo> owner;
    std::int32_t level = -1;
    const ConfGMPartInfo* partInfo = nullptr;

    // `parentInfo` of the row template of this row's list; null without one.
    const ConfGMPartInfo* templeteParentInfo() const;
    void OnInitItem() override;
    // A leaf hands its command to the browser; an entry with children opens
    // the next level.
    void OnClick();
    void Clear() override;
};

}  // namespace zt
