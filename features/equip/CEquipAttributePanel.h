#pragma once

#include "features/items/PackItem.h"
#include "platform/engine/Component.h"

namespace zt {

class ConfItemBase;

// The equipment attribute block of the tips and the equipment message. For
// now an empty block: it keeps what it was given and takes no height.
class CEquipAttributePanel : public engine::MonoBehaviour {
public:
    void SetData(const ConfItemBase* conf, PackItemPtr item) {
        shownConf = conf;
        shownItem = std::move(item);
    }
    int GetHeight() const { return 0; }

    const ConfItemBase* shownConf = nullptr;
    PackItemPtr shownItem;
};

}  // namespace zt
