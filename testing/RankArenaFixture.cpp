/*
 * Supplies rank and arena tests with both halves of their data: configuration objects and server
 * answers. RankArenaConfigBuilder gathers specs through chained calls and turns them into objects
 * only in AddTo, so calls after AddTo don't reach what was already added. The Make functions build
 * single messages, which a test can place in the public fields of RankArenaServerScript. Its
 * Install hooks those fields up to the fake server, and each answer is serialized from them when
 * the request arrives.
 */
#include "testing/RankArenaFixture.h"

#include "protocol/ids/reward_shop_rank.pb.h"
#include "protocol/ids/task_activity.pb.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/ItemFixture.h"

namespace zt::testing {

// Like the other adding calls, this appends and returns the builder for chaining. Order is kept,
// and nothing checks for repeated ids or for children that have no node.
RankArenaConfigBuilder& RankArenaConfigBuilder::Node(RankNodeSpec node) {
    nodes_.push_back(std::move(node));
    return *this;
}

RankArenaConfigBuilder& RankArenaConfigBuilder::Board(ServerBoardSpec board) {
    boards_.push_back(std::move(board));
    return *this;
}

// A second call with the same rank type adds a second entry instead of extending the first.
RankArenaConfigBuilder& RankArenaConfigBuilder::Title(std::int32_t rankType, std::vector<std::string> titles) {
    titles_.emplace_back(rankType, std::move(titles));
    return *this;
}

RankArenaConfigBuilder& RankArenaConfigBuilder::Describe(std::int32_t type, std::vector<std::string> texts) {
    describes_.emplace_back(type, std::move(texts));
    return *this;
}

RankArenaConfigBuilder& RankArenaConfigBuilder::Reward(RewardTierSpec tier) {
    rewards_.push_back(std::move(tier));
    return *this;
}

// Unlike the adding calls this one overwrites, so the last id wins; 0 counts as not set.
RankArenaConfigBuilder& RankArenaConfigBuilder::RuleId(std::int32_t id) {
    ruleId_ = id;
    return *this;
}

RankArenaConfigBuilder& RankArenaConfigBuilder::CountDownEffect(std::string key, std::string value) {
    effects_.emplace_back(std::move(key), std::move(value));
    return *this;
}

// Writes up to four objects and skips those with no content, so a test that only adds boards gets
// only "ConfRankList". The builder is left unchanged and can be used again.
void RankArenaConfigBuilder::AddTo(ItemFixtureBuilder& items) const {
    // Nodes, titles and descriptions share one object, so any of the three is enough to write it,
    // with the other parts empty.
    if (!nodes_.empty() || !titles_.empty() || !describes_.empty()) {
        RowMessage tree;
        tree.String(1, "ConfRankList_UI");
        for (const RankNodeSpec& n : nodes_) {
            RowMessage node;
            node.Int32(1, n.id).String(2, n.name).Int32(3, n.checkType).Int32(4, n.uiLevel);
            // Servers and children are repeated fields: one entry per pair or child id, in the
            // order given. Children are stored as ids only, so the tree's shape comes from
            // matching them with the nodes' own ids.
            for (const auto& [scope, board] : n.servers) node.Message(5, RowMessage().Int32(1, scope).Int32(2, board));
            for (std::int32_t child : n.children) node.Int32(6, child);
            node.Bool(7, n.hideChoices).Int32(8, n.checkValue).Int32(9, n.describeType).Bool(10, n.hideTierButton);
            tree.Message(11, node);
        }
        for (const auto& [type, texts] : titles_) {
            RowMessage title;
            title.Int32(1, type);
            for (const std::string& text : texts) title.String(2, text);
            tree.Message(12, title);
        }
        for (const auto& [type, texts] : describes_) {
            RowMessage describe;
            describe.Int32(1, type);
            for (const std::string& text : texts) describe.String(2, text);
            tree.Message(13, describe);
        }
        items.Object("ConfRankList_UI", "ConfRankList_UI", tree.bytes());
    }
    if (!boards_.empty()) {
        RowMessage list;
        list.String(1, "ConfRankList");
        for (const ServerBoardSpec& b : boards_)
            list.Message(11, RowMessage()
                                 .Int32(1, b.rankId)
                                 .String(2, b.rankType)
                                 .Int32(3, b.minLevel)
                                 .Int32(4, b.maxLevel)
                                 .String(6, b.unitType));
        items.Object("ConfRankList", "ConfRankList", list.bytes());
    }
    // A rule id alone is enough to write this object, then with an empty reward list.
    if (!rewards_.empty() || ruleId_ != 0) {
        RowMessage award;
        for (const RewardTierSpec& t : rewards_)
            award.Message(1, RowMessage()
                                 .String(1, t.desc)
                                 .Int32(2, t.minRank)
                                 .Int32(3, t.maxRank)
                                 .String(4, t.reward)
                                 .Bool(5, t.useArt));
        items.Object("ConfOfflineArenaConfig", "ConfOfflineArenaConfig",
                     RowMessage().String(1, "ConfOfflineArenaConfig").Int32(11, 1001040004).Message(12, award).Int32(13, ruleId_).bytes());
    }
    if (!effects_.empty()) {
        RowMessage progress;
        progress.String(1, "ConfCommonProgress");
        for (const auto& [key, value] : effects_) progress.Message(13, RowMessage().String(1, key).String(2, value));
        items.Object("ConfCommonProgress", "ConfCommonProgress", progress.bytes());
    }
}

// Two branches, each ending in a choice that names a server board: 1 > 10 > 101 > 1011 leads to
// board 1001, and 6 > 605 > 6051 > 60501 to board 6050000. Both boards are added below under the
// same ids, which must stay in step with the servers entries.
RankArenaConfigBuilder RankArenaConfigBuilder::Demo() {
    RankArenaConfigBuilder conf;
    conf.Node({.id = 1, .name = "Role", .uiLevel = 1, .children = {10}})
        .Node({.id = 10, .name = "Level", .uiLevel = 2, .children = {101}})
        .Node({.id = 101, .name = "All", .uiLevel = 3, .children = {1011}})
        .Node({.id = 1011, .name = "Server", .servers = {{0, 1001}}})
        .Node({.id = 6, .name = "Arena", .uiLevel = 1, .children = {605}})
        .Node({.id = 605, .name = "Arena", .uiLevel = 2, .children = {6051}, .hideTierButton = true})
        .Node({.id = 6051, .name = "Places", .uiLevel = 3, .children = {60501}, .hideChoices = true})
        .Node({.id = 60501, .name = "Arena", .servers = {{0, 6050000}}})
        .Board({.rankId = 1001, .rankType = "RANK_TYPE_LEVEL"})
        .Board({.rankId = 6050000, .rankType = "RANK_TYPE_LXJJ"})
        .Title(0, {"Place", "Name", "Guild", "Level"})
        .Title(13, {"Place", "Name", "Guild", "Power"})
        .Reward({.desc = "Top 3", .minRank = 1, .maxRank = 3, .reward = "1,500;2001,3"})
        .Reward({.desc = "Top 50", .minRank = 4, .maxRank = 50, .reward = "1,200;2001,1"})
        .RuleId(7)
        .CountDownEffect("Ready", "fx_ready_go");
    return conf;
}

// Rows go from place 1 downwards in rank, and zero rows gives an empty list. The caller's own rank
// and value are set as passed and need not match any row.
pb::PBMsgS2CLeaderBoardResponse MakeRoleBoard(std::int32_t rankId, std::int32_t rows, std::int32_t rankType,
                                              std::int32_t myRank, std::int32_t myValue) {
    pb::PBMsgS2CLeaderBoardResponse board;
    board.set_rank_id(rankId);
    board.set_rank_type(static_cast<pb::ERankType>(rankType));
    board.set_my_rank(myRank);
    board.set_my_value(myValue);
    for (std::int32_t place = 1; place <= rows; ++place) {
        pb::PBRankRole* row = board.add_rank_list();
        row->set_rank(place);
        // With 3 rows the values are 3000, 2000 and 1000, so a better place always has the higher
        // value.
        row->set_rank_value((rows - place + 1) * 1000);
        row->mutable_role_data()->set_role_id(1000 + place);
        row->mutable_role_data()->set_name("Player" + std::to_string(place));
        // Only even places get a guild, so a board of two or more rows has roles both with and
        // without one.
        if (place % 2 == 0) row->mutable_role_data()->set_guild_name("Guild" + std::to_string(place));
    }
    return board;
}

// The role id is written twice, in the arena data and in the player data, and both must name the
// same role. Name and face exist only in the player data.
pb::PBMsgLXJJRankNode MakeArenaRole(std::int32_t roleId, std::string name, std::int32_t rank, std::int32_t power,
                                    std::int32_t face) {
    pb::PBMsgLXJJRankNode node;
    pb::PBMsgLXJJData* data = node.mutable_data();
    data->set_type(pb::ELIXIANJINGJI_ROLE);
    data->set_role_id(roleId);
    data->set_rank(rank);
    data->set_power(power);
    node.mutable_role_data()->set_role_id(roleId);
    node.mutable_role_data()->set_name(std::move(name));
    node.mutable_role_data()->set_role_face(face);
    return node;
}

// An NPC has no player data: its name sits in the arena data, and role_data stays unset.
pb::PBMsgLXJJRankNode MakeArenaNpc(std::int32_t npcId, std::string name, std::int32_t rank, std::int32_t power,
                                   std::int32_t npcTpl) {
    pb::PBMsgLXJJRankNode node;
    pb::PBMsgLXJJData* data = node.mutable_data();
    data->set_type(pb::ELIXIANJINGJI_NPC);
    data->set_npc_id(npcId);
    data->set_rank(rank);
    data->set_power(power);
    data->set_npc_tpl(npcTpl);
    data->set_npc_name(std::move(name));
    return node;
}

// Sets only the challenge list and the summary; the boards, the rank list, the history and
// challengeCode keep what they had. Clearing first makes a repeated call give the same three
// opponents instead of six.
void RankArenaServerScript::FillDemo() {
    std::lock_guard guard(lock_);
    challengeList.Clear();
    challengeList.mutable_role_node()->set_rank(12);
    challengeList.mutable_role_node()->set_best_rank(9);
    challengeList.mutable_role_node()->set_multi_kill(2);
    *challengeList.add_list() = MakeArenaRole(2001, "Swordsman", 8, 5200, 3);
    *challengeList.add_list() = MakeArenaRole(2002, "Archer", 10, 4800, 5);
    *challengeList.add_list() = MakeArenaNpc(31, "Gatekeeper", 11, 4000, 7001);
    // The summary copies the first opponent, so the list must be filled before this. The ranks fit
    // that fight: from own place 12 to 8, the place the Swordsman holds in the list.
    summary.Clear();
    pb::PBMsgLXJJHistory* result = summary.mutable_result();
    result->set_before_rank(12);
    result->set_after_rank(8);
    result->set_active(true);
    result->set_win(true);
    *result->mutable_against() = challengeList.list(0);
    pb::PBPropsInfo* prize = summary.mutable_props_list()->add_props_list();
    prize->set_tpl_id(1);
    prize->set_item_num(200);
}

// The handlers capture this object, so it must outlive their use by the server. They take the lock
// while reading the fields, the same lock FillDemo holds while filling them.
void RankArenaServerScript::Install(FakeGameServer& server) {
    using Out = std::vector<FakeGameServer::OutFrame>;
    server.AnswerRequest(pb::ID_RANK_LEADER_BOARD_REQUEST, [this](const auto& r) {
        pb::PBMsgC2SLeaderBoardRequest request;
        request.ParseFromString(r.body);
        std::lock_guard guard(lock_);
        // The rank id is set on a copy, so roleBoard keeps its own id and one board can answer for
        // whichever rank is asked.
        pb::PBMsgS2CLeaderBoardResponse answer = roleBoard;
        answer.set_rank_id(request.rank_id());
        return Out{{pb::ID_RANK_LEADER_BOARD_RESPONSE, answer.SerializeAsString()}};
    });
    server.AnswerRequest(pb::ID_RANK_GUILD_LEADER_BOARD_REQUEST, [this](const auto&) {
        std::lock_guard guard(lock_);
        return Out{{pb::ID_RANK_GUILD_LEADER_BOARD_RESPONSE, guildBoard.SerializeAsString()}};
    });
    server.AnswerRequest(pb::ID_C2S_LXJJ_RANKLISTEX_REQUEST, [this](const auto&) {
        std::lock_guard guard(lock_);
        return Out{{pb::ID_S2C_LXJJ_RANKLISTEX_RESPONSE, arenaBoard.SerializeAsString()}};
    });
    // A fight doesn't change this list: after a won challenge the next request gets the same
    // opponents and own rank.
    server.AnswerRequest(pb::ID_C2S_LXJJ_CHALLEGELIST_REQUEST, [this](const auto&) {
        std::lock_guard guard(lock_);
        return Out{{pb::ID_S2C_LXJJ_CHALLEGELIST_RESPONSE, challengeList.SerializeAsString()}};
    });
    server.AnswerRequest(pb::ID_C2S_LXJJ_RANKLIST_REQUEST, [this](const auto&) {
        std::lock_guard guard(lock_);
        return Out{{pb::ID_S2C_LXJJ_RANKLIST_RESPONSE, rankList.SerializeAsString()}};
    });
    server.AnswerRequest(pb::ID_C2S_LXJJ_HISTORY_REQUEST, [this](const auto&) {
        std::lock_guard guard(lock_);
        return Out{{pb::ID_S2C_LXJJ_HISTORY_RESPONSE, history.SerializeAsString()}};
    });
    server.AnswerRequest(pb::ID_C2S_LXJJ_CHALLEGE_REQUEST, [this](const auto&) {
        std::lock_guard guard(lock_);
        pb::PBMsgS2CLXJJChallegeResponse answer;
        answer.set_ret_code(challengeCode);
        Out out{{pb::ID_S2C_LXJJ_CHALLEGE_RESPONSE, answer.SerializeAsString()}};
        // The response goes first and the summary follows in the same answer. A non-zero code, or
        // a summary never given a result, leaves the response alone.
        if (challengeCode == 0 && summary.has_result()) out.push_back({pb::ID_S2C_LXJJ_SUMMARY_NOTIFY, summary.SerializeAsString()});
        return out;
    });
}

}  // namespace zt::testing
