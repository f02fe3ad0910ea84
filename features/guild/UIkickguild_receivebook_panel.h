#pragma once

#include <cstdint>

#include "platform/engine/Object.h"
#include "protocol/records/guild_challenge.pb.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;

// One war book the own guild received, opened with the letter: who
// challenges, when, and the challenger's assets and helper's strength; the
// leader accepts or refuses the time with one answer each, which closes it.
class UIkickguild_receivebook_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIkickguild_receivebook_panel";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* DatePath = "Date";
    static constexpr const char* AssetsPath = "Assets";
    static constexpr const char* PowerPath = "Power";
    static constexpr const char* ExitBtnPath = "BtnExit";
    static constexpr const char* AcceptBtnPath = "BtnAccept";
    static constexpr const char* RefuseBtnPath = "BtnRefuse";

    void OnStart() override;
    void OnShow() override;
    void ShowWarbook(const pb::PBGuildBrief& brief);
    void OnAcceptBtnClick();
    void OnRefuseBtnClick();
    void OnExitBtnClick();

    std::int32_t guildId = 0;
    std::int32_t time = 0;

private:
    engine::Ref<UILabel> name_, date_, assets_, power_;
};

}  // namespace zt
