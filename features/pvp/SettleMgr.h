#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "protocol/messages/jianmen.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "protocol/records/fight.pb.h"

namespace zt {

class ConfExpAdd;

using EExpAddition = pb::EExpAddition;

// A bonus with the display weight of its configuration row.
struct ExpAddItemSort {
    int sortWeight = 0;
    pb::PBAddition additionInfo;
};

// The latest dungeon settlement: the player's own statistics, the bonuses
// that applied and the lose reason, read by the victory and failure screens
// when they are shown. Kept for the whole run.
class SettleMgr : public Singleton<SettleMgr> {
public:
    static constexpr const char* ExpAddConfigName = "ConfExpAdd";
    static constexpr const char* VictoryPanelName = "UIvictory_single_panel";
    static constexpr const char* FailedPanelName = "UIMessionFailedPanel";
    static constexpr const char* AllAwardPanelName = "UIcheckallaward_panel";
    static constexpr int JianmenActivityId = 1001010007, RuqinActivityId = 1001020007;
    // Group 10: {0} joins used, {1} joins allowed.
    static constexpr int TipGroup = 10;
    static constexpr const char* JianmenTipKey = "SettleJianmenTimes";
    static constexpr const char* RuqinTipKey = "SettleRuqinTimes";
    static constexpr int CoinType = 202, BindCoinType = 206;
    static constexpr int DefaultItemClass = 6;
    enum SettleKind { Common = 1, Jianmen = 2, Xinmo = 3, Ruqin = 4 };

    void OnDungeonStaticsNotify(const google::protobuf::RepeatedPtrField<pb::PBDungeonStatics>& statics,
                                const pb::PBDungeonAddition* addition);
    void OnJianmenStaticsNotify(const google::protobuf::RepeatedPtrField<pb::PBDungeonStatics>& statics,
                                const pb::PBDungeonAddition* addition, bool lastStage);
    void OnDungeonLose(int messageId, const pb::PBMsgS2CDungeonLose& message);
    // Takes the player's own entry out of `statics`: the last one that names him.
    void GenerateSettleInfos(std::vector<pb::PBDungeonStatics>& statics);
    void GenerateCommonExpAddInfos(const pb::PBDungeonAddition* addition);
    void GenerateJianMenExpAddInfos(const pb::PBDungeonAddition* addition);
    void OpenSettlePanel();

    int GetScore() const { return myStatics ? myStatics->score() : 0; }
    int GetCostTime() const { return myStatics ? myStatics->cost_time() : 0; }
    int GetExp() const { return myStatics ? myStatics->exp() : 0; }
    // The own items, higher class first, then by template.
    std::vector<pb::PBPropsInfo> GetItems();
    int GetSC();
    std::vector<pb::PBPropsInfo> GetUserTrophy();
    static int GetItemClass(int tplId);
    // Strict order of two items; an absent one goes last.
    static bool ItemBefore(const pb::PBPropsInfo* a, const pb::PBPropsInfo* b);
    static int GetCountdown(int which);
    std::string get_jianmenTips() const { return Tips(JianmenActivityId, JianmenTipKey); }
    std::string get_ruqinTips() const { return Tips(RuqinActivityId, RuqinTipKey); }

    std::vector<ExpAddItemSort> GetExpAddCommomInfos();
    std::vector<ExpAddItemSort> GetExpAddJianMenInfos();
    std::vector<ExpAddItemSort> GetExpAddInfos(const std::vector<pb::PBAddition>& additions);
    std::optional<std::string> GetExpAddString(int addType);
    std::optional<std::string> GetUnactiveDes(const pb::PBAddition& addition);

    int get_settleType() const { return settleType; }
    void set_settleType(int value) { settleType = value; }
    int get_finalResult() const { return finalResult; }
    void set_finalResult(int value) { finalResult = value; }
    void set_ConfExpAdd(const ConfExpAdd* value) { confExpAdd = value; }
    float get_DelayTime() const { return 0.0f; }
    float get_TimeInterval() const { return 1.0f; }
    int get_loseReason() const { return loseReason; }
    const std::optional<pb::PBDungeonStatics>& get_myStatics() const { return myStatics; }

    // The run-long settlement outlives a return to login.
    void Clear() override {}

    std::vector<pb::PBAddition> commonAdditions, jianmenAdditions;

private:
    const ConfExpAdd* ExpAddConfig();
    static std::string Tips(int activityId, const char* key);

    int settleType = 0;
    int finalResult = 0;
    int loseReason = 0;
    const ConfExpAdd* confExpAdd = nullptr;
    std::optional<pb::PBDungeonStatics> myStatics;
};

}  // namespace zt
