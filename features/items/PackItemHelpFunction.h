#pragma once

#include <cstdint>
#include <vector>

namespace zt {

class UIItemNormalScr;

// Fills item slots (least form: records what it was asked to show).
class PackItemHelpFunction {
public:
    struct Fresh {
        UIItemNormalScr* slot = nullptr;
        std::int32_t templateId = 0;
        std::int32_t count = 0;
    };
    static void FreshUIPackNormalItem(UIItemNormalScr* slot, std::int32_t templateId, std::int32_t count) {
        calls().push_back({slot, templateId, count});
    }
    // A shop goods' picture: what one purchase gives.
    static void FreshShopGoodIcon(UIItemNormalScr* slot, std::int32_t templateId, std::int32_t count) {
        FreshUIPackNormalItem(slot, templateId, count);
    }
    static std::vector<Fresh>& calls() {
        static std::vector<Fresh> recorded;
        return recorded;
    }
};

}  // namespace zt
