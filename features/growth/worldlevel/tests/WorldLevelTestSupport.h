/*
 * Sets up the world level manager for tests and feeds it made-up server answers. Install() puts a
 * small set of item, buff, notice and world level tables in place, Player() builds the local
 * player's entity, and Data(), Ranks() and AwardBody() fill in answers with the values a test
 * picks. Events then shows which client events a step raised, and in what order. The managers used
 * here are singletons, so what one test leaves in them is still there for the next.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "combat/fight/BuffExt.h"
#include "config/records/world_level.pb.h"
#include "core/ClientEventManager.h"
#include "features/growth/worldlevel/WorldLevelManager.h"
#include "net/MsgCodeManager.h"
#include "protocol/messages/world_level.pb.h"
#include "testing/CombatConfigBuilder.h"
#include "testing/ConfigContainerWriter.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt::worldleveltest {

constexpr int Notice = 107;
// Player() gives the local player this role id, so an entry of Ranks() with role 77 stands for the
// player.
constexpr int RoleId = 77;
// Config() spells these ids out as digits inside its award strings, so a change here has to be
// made there too.
constexpr int AwardItem = 9301, BonusItem = 9302;

inline WorldLevelManager* Manager() { return Singleton<WorldLevelManager>::GetInstance(); }

// World levels 3 (open, needs 50 roles in a 2-day window, awards for ranks
// 1, 2 and 5), 4 (open, 80 roles in 3 days, an award for rank 1) and 5
// (closed); at least `rankCount` rank rows, open from role level 30.
inline cfg::ConfWorldLevel Config(int rankCount = 5) {
    cfg::ConfWorldLevel conf;
    cfg::ConfWorldRankLevel* level = conf.mutable_level();
    // The row count is independent of the awards below: with the default of 5, ranks 3 and 4 exist
    // at world level 3 but have no award.
    level->set_rank_count(rankCount);
    level->set_rank_blank_tips("nobody yet");
    level->set_introduceid(61);
    level->set_openlevel(30);
    auto row = [&](int lvl, int roles, int days, bool open, std::vector<std::pair<int, std::string>> awards) {
        cfg::ConfWorldLevelRankItem* item = level->add_item();
        item->set_level(lvl);
        item->set_break_role_count(roles);
        item->set_break_day_count(days);
        item->set_isopen(open);
        for (auto& [rank, award] : awards) {
            cfg::ConfWorldLevelRankRewardItem* reward = item->add_rank_item();
            reward->set_rank_id(rank);
            reward->set_award(award);
        }
    };
    row(3, 50, 2, true, {{1, "9301,5;9302,1"}, {2, "9301,3"}, {5, "9302,2"}});
    row(4, 80, 3, true, {{1, "9301,9"}});
    row(5, 99, 1, false, {});
    return conf;
}

// The configuration is serialized during the call, so changes made to conf afterwards have no
// effect until it is installed again.
inline void Install(const cfg::ConfWorldLevel& conf = Config()) {
    testing::CombatConfigBuilder tables;
    tables.Item(AwardItem, 1)
        .Item(BonusItem, 1)
        .Buff({.id = BuffExt::WorldLevelUpBuff, .uiShow = 1})
        .Buff({.id = BuffExt::WorldLevelDownBuff, .uiShow = 1})
        .NoticeCode(WorldLevelManager::NotOpenCode, "world level closed")
        .NoticeCode(52402, "tab closed")
        .NoticeCode(-9, "refused")
        .Object(MsgCodeManager::ChannelConfigName, "ConfChannelConfig",
                testing::RowMessage()
                    .Message(11, testing::RowMessage().String(1, "notice").Message(2, testing::RowMessage().Int32(1, 4)))
                    .bytes())
        .Object(WorldLevelManager::ConfigName, "ConfWorldLevel",
                testing::RowMessage().String(1, WorldLevelManager::ConfigName).bytes() + conf.SerializeAsString());
    tables.Install();
}

// The player's entity with the given role level.
inline UserEntity* Player(int roleLevel = 40) {
    auto* entities = Singleton<EntityManager>::GetInstance();
    // The record below reuses entity id 1, so the player of an earlier call is removed first. Take
    // the pointer from the latest call.
    if (entities->get_userEntity()) entities->RemoveEntity(1);
    pb::PBEntity record;
    record.set_entity_id(1);
    // Touching the position makes the submessage present in the record, even though the coordinate
    // is 0.
    record.mutable_position()->set_x(0);
    record.mutable_player_main_data()->set_role_id(RoleId);
    record.mutable_player_main_data()->set_role_level(roleLevel);
    entities->AddEntity(0, 0, record);
    return entities->get_userEntity();
}

inline pb::PBMsgS2CWorldLevelDataResponse Data(int level, int roles, int beginTime, int expRate, int code = 0) {
    pb::PBMsgS2CWorldLevelDataResponse data;
    data.set_ret_code(code);
    pb::PBWorldLevelData* d = data.mutable_world_level_data();
    d->set_cur_world_level(level);
    d->set_break_role_count(roles);
    d->set_break_begin_time(beginTime);
    d->set_exp_rate(expRate);
    return data;
}

// A rank answer: (rank_id, role id; 0 leaves the entry without its role).
inline pb::PBMsgS2CWorldLevelRankResponse Ranks(int level, std::vector<std::pair<int, int>> entries, bool claimed = false,
                                               int code = 0) {
    pb::PBMsgS2CWorldLevelRankResponse ranks;
    ranks.set_ret_code(code);
    ranks.set_world_level(level);
    ranks.set_is_get_award(claimed);
    for (auto [rank, role] : entries) {
        pb::PBWorldLevelRankItem* item = ranks.add_rank_item();
        item->set_rank_id(rank);
        // Calling mutable_role_data() would already create the role, so an empty rank has to skip
        // it entirely. Ranks(3, {{1, 77}, {2, 0}}) gives rank 1 to "role77" and leaves rank 2 with
        // has_role_data() false.
        if (role == 0) continue;
        item->mutable_role_data()->set_role_id(role);
        item->mutable_role_data()->set_name("role" + std::to_string(role));
    }
    return ranks;
}

// The answer comes back in serialized form, unlike Data() and Ranks(), which return the message
// itself.
inline std::string AwardBody(int code) {
    pb::PBMsgS2CWorldLevelGetAwardResponse answer;
    answer.set_ret_code(code);
    return answer.SerializeAsString();
}

// Client events in the order they were raised.
class Events {
public:
    // The handlers capture this object's address, so it must stay in place for as long as the
    // events can be raised. A copy would not receive anything.
    explicit Events(std::vector<int> ids) {
        for (int id : ids)
            MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
                id, EventDelegate([this, id](const ClientEvent&) { raised_.push_back(id); }));
    }
    // Taking empties the record, so each call returns just the events raised since the previous
    // one.
    std::vector<int> Take() { return std::exchange(raised_, {}); }

private:
    std::vector<int> raised_;
};

}  // namespace zt::worldleveltest
