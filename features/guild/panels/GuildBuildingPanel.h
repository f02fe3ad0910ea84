#pragma once

#include "platform/engine/Component.h"

namespace zt {

class UILabel;

// The building page of the guild window: the guild's id and name, the
// levels of its four buildings from the last overview answer, and the ways
// to the building windows, the guild shop, the guardian, the donation tree
// and the manor.
class GuildBuildingPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* QiBaoYuanPath = "BtnQiBaoYuan";
    static constexpr const char* JunTianDianPath = "BtnJunTianDian";
    static constexpr const char* JiJianTaiPath = "BtnJiJianTai";
    static constexpr const char* XuanLingGuanPath = "BtnXuanLingGuan";
    static constexpr const char* ManorPath = "BtnManor";
    static constexpr const char* TreePath = "BtnTree";
    static constexpr const char* LevelPathPrefix = "Level";  // Level1 .. Level4
    static constexpr const char* GuildIdPath = "GuildId";
    static constexpr const char* GuildNamePath = "GuildName";
    static constexpr int BuildingCount = 4;
    // Static texts of kind 0: the level ({0}) and the id prefix.
    static constexpr const char* LevelKey = "GuildBuildingLevel";
    static constexpr const char* IdPrefixKey = "GuildIdPrefix";
    static constexpr int FromGuildWindow = 1;

    void Awake() override { Initialization(); }
    void Initialization();
    void Init();
    void SetGuildSimpleInfo();
    void SetBuildingLv();

    void ClickQiBaoYuan();
    void ClickJunTianDian();
    void ClickJiJianTai();
    void ClickXuanLingGuan();
    void ClickEnterGuildManor();
    void OnClickJuBaoShuCallBack();

    // type 1 to 4
    UILabel* levelLabel(int type) const;
    UILabel* guildIdLabel() const { return guildId_; }
    UILabel* guildNameLabel() const { return guildName_; }

private:
    UILabel* levels_[BuildingCount] = {};
    UILabel* guildId_ = nullptr;
    UILabel* guildName_ = nullptr;
};

}  // namespace zt
