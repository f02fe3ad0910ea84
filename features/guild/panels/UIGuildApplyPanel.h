#pragma once

#include "core/ClientEventManager.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class GuildApplyDetailPanel;
class GuildServerEmptyPanel;

// The guild list window of a player without a guild: the list page when
// the server has guilds, else the page that founds the first one.
class UIGuildApplyPanel : public UIPanelBase {
public:
    static constexpr const char* ClosePath = "BtnClose";
    static constexpr const char* CurrencyPath = "Currency";
    static constexpr const char* EmptyPagePath = "EmptyPage";
    static constexpr const char* ListPagePath = "ListPage";

    void OnStart() override { Initialization(); }
    void OnShow() override { RefreshUI(); }
    void OnRegisterEvent() override;

    void Initialization();
    void RefreshUI();
    void OnCloseButtonClicked();
    void OnGuildItemSelect(const ClientEvent& event);
    void OnSearchAnswer(const ClientEvent&);
    void OnApplyAnswer(const ClientEvent&);

    GuildApplyDetailPanel* listPage() const;
    GuildServerEmptyPanel* emptyPage() const;

private:
    engine::Ref<GuildApplyDetailPanel> listPage_;
    engine::Ref<GuildServerEmptyPanel> emptyPage_;
};

}  // namespace zt
