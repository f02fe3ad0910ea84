#pragma once

#include "platform/engine/Vector3.h"
#include "platform/engine/GameObject.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "features/items/PackItem.h"

#include "core/Singleton.h"

namespace zt {

// Manager of item tips; for now it remembers which items' tips were opened
// and with which options, and what the equipment message window shows.
class ItemTipsManager : public Singleton<ItemTipsManager> {
public:
    struct TipsRequest {
        int itemId = 0;
        bool needFuncBtn = false;
        bool showDropPanel = false;
        bool showBind = false;
        bool bind = false;
        bool operator==(const TipsRequest&) const = default;
    };

    void ShowItemTipsPanel(int itemId, bool needFuncBtn = false, bool showDropPanel = false, bool showBind = false,
                           bool bind = false) {
        shownItems_.push_back(itemId);
        requests_.push_back({itemId, needFuncBtn, showDropPanel, showBind, bind});
    }
    const std::vector<int>& shownItems() const { return shownItems_; }
    const std::vector<TipsRequest>& requests() const { return requests_; }
    // Hides an open small item tip.
    void OnHideSmallTipsPanel() { ++smallTipHides_; }
    int smallTipHides() const { return smallTipHides_; }

    // The entry of the item-show window for an item gained into the task
    // pack; none is configured yet.
    struct PropShowInfo {
        std::int32_t tplId = 0;
    };
    std::optional<PropShowInfo> GetPropShowInfo(std::int32_t) const { return std::nullopt; }

    // The box tip's text and the world point it stands on, read by the box
    // tips panel when it opens.
    std::string boxtips;
    engine::Vector3 boxPosition;
    // The global click that closes the box tips (registered while it shows).
    void OnHideBoxTipsPanel(engine::GameObject*) { ++boxTipHides_; }
    int boxTipHides() const { return boxTipHides_; }

    // The template whose tips are open.
    std::int32_t TplId = 0;
    // The tips' sell button; the item actions install it.
    std::function<void()> sellHandler;
    void SellItem() {
        if (sellHandler) sellHandler();
    }

    struct EquipMessage {
        bool show = false;
        PackItemPtr shown, compare;
    };
    void ShowEquipMessagePanel(bool show, PackItemPtr shown, PackItemPtr compare, bool, bool, bool, bool, bool) {
        equipMessage_ = {show, std::move(shown), std::move(compare)};
    }
    const EquipMessage& equipMessage() const { return equipMessage_; }

private:
    EquipMessage equipMessage_;
    std::vector<int> shownItems_;
    std::vector<TipsRequest> requests_;
    int smallTipHides_ = 0;
    int boxTipHides_ = 0;
};

}  // namespace zt
