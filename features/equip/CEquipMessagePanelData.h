#pragma once

#include <string>
#include <vector>

#include "features/items/PackItem.h"

namespace zt {

class ConfItemBase;

// Every text and list one side of the equipment message shows, built fresh
// for each show by CEquipMessagePanel and copied into labels by CEquipMessage.
struct CEquipMessagePanelData {
    std::string nameText;
    std::string stageText;
    std::string engraveResonateText;
    std::string levelText;
    std::string bindText;
    std::string powerText;
    std::string occupationText;
    std::string slotText;
    bool isWorn = false;
    std::vector<std::string> baseProps, extraProps, engraveProps, engraveResonateProps, gemResonateProps;
    // Gem rows (ConfItemGem) inlaid in the wearer's slot.
    std::vector<const ConfItemBase*> gems;
    PackItemPtr item;
    bool notUsable = false;
    // 0 equal or no comparison, 1 stronger than the other side, 2 weaker.
    int compareResult = 0;
    bool canStamp = false;
    float nameColorR = 0, nameColorG = 0, nameColorB = 0;
    std::string bindTag;
};

}  // namespace zt
