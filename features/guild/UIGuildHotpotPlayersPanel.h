#pragma once

#include <memory>

#include "ui/framework/UIPanelBase.h"

namespace zt {

class HotpotRoleInfo;
class UIListView;

// The guild members nearby whom the player may give his food, one
// `UIGuildMemberTemplate` row each, in the controller's order.
class UIGuildHotpotPlayersPanel : public UIPanelBase {
public:
    static constexpr const char* ListPath = "List";

    void OnStart() override;
    void OnShow() override;
    void Flush();

    UIListView* list() const { return list_; }

private:
    UIListView* list_ = nullptr;
};

}  // namespace zt
