/*
 * Checks the rows of MessageIdTable: how many identifiers go each way, which record and methods
 * they name, which classes receive them and how requests pair with answers. Checks of the whole
 * table loop over All(), while the lookups by id, name and class are tried on chosen values.
 * Pairing is worked out from names: Words splits a name, KeyOf reduces it to a key that request
 * and answer share, and NamedPairs joins the two sides. Short lists of exceptions cover what the
 * names do not show.
 */
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/MessageIdTable.h"

namespace {

using zt::MessageDirection;
using zt::MessageIdEntry;
using zt::MessageIdTable;

// The set drops repeats, so its size against CountOf, which counts rows, shows whether an id
// occurs twice in one direction.
std::set<std::int32_t> IdsOf(MessageDirection direction) {
    std::set<std::int32_t> ids;
    for (const auto& entry : MessageIdTable::All())
        if (entry.direction == direction) ids.insert(entry.id);
    return ids;
}

int CountOf(MessageDirection direction) {
    return static_cast<int>(std::count_if(MessageIdTable::All().begin(), MessageIdTable::All().end(),
                                          [&](const MessageIdEntry& entry) { return entry.direction == direction; }));
}

// Splits at each underscore into views of the caller's characters, which must outlive the result.
// ID_CORE_PING_RESPONSE gives ID, CORE, PING and RESPONSE. Even an empty name yields one empty
// word, so back() on the result is valid.
std::vector<std::string_view> Words(std::string_view name) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0;;) {
        const auto end = name.find('_', start);
        // For the last word end is npos; the count is then at least the rest of the name, and
        // substr cuts it to what is there.
        words.push_back(name.substr(start, end - start));
        if (end == std::string_view::npos) return words;
        start = end + 1;
    }
}

// A request and its answer are named alike but for the direction word and
// the last word, which has several spellings.
struct PairKey {
    std::string body;
    bool answer;
};

// Turns ID_C2S_EQUIP_FUSE_REQUEST into the body ID_*_EQUIP_FUSE_ with answer false; with S2C and
// RESPONSE instead it would give the same body with answer true. A name whose last word is in
// neither list, such as ID_S2C_TIANMING_INIT, has no key. Different spellings are accepted in the
// last word only, so a slip elsewhere keeps two sides apart.
std::optional<PairKey> KeyOf(std::string_view name) {
    static const std::set<std::string_view> requestWords = {"REQUEST", "REQ", "REQUSET"};
    static const std::set<std::string_view> answerWords = {"RESPONSE", "RES", "REPONSE", "REQPONSE", "RESONSE"};
    static const std::set<std::string_view> directionWords = {"C2S", "S2C", "C2LT", "LT2C"};
    auto words = Words(name);
    const bool request = requestWords.contains(words.back());
    const bool answer = answerWords.contains(words.back());
    if (!request && !answer) return std::nullopt;
    words.pop_back();
    std::string body;
    // The star takes the place of the direction word instead of dropping it, so a name with a
    // direction does not fall together with one that has none.
    for (auto word : words) body += std::string(directionWords.contains(word) ? "*" : word) + "_";
    return PairKey{body, answer};
}

// Request value -> answer value of the pairs that the names show.
std::map<std::int32_t, std::int32_t> NamedPairs() {
    std::map<std::string, std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>>> groups;
    for (const auto& entry : MessageIdTable::All()) {
        if (entry.direction == MessageDirection::Marker) continue;
        if (auto key = KeyOf(entry.name)) {
            auto& group = groups[key->body];
            (key->answer ? group.second : group.first).push_back(entry.id);
        }
    }
    std::map<std::int32_t, std::int32_t> pairs;
    for (const auto& [body, group] : groups) {
        // One side alone is no pair. A sent request left over here has to turn up in
        // kMisspelledPairs or in requestsWithoutAnswer.
        if (group.first.empty() || group.second.empty()) continue;
        // A failure is reported in whichever test called. With several ids on one side, front()
        // would just take the first in table order.
        EXPECT_EQ(group.first.size(), 1u) << body;
        EXPECT_EQ(group.second.size(), 1u) << body;
        pairs[group.first.front()] = group.second.front();
    }
    return pairs;
}

const std::map<std::int32_t, std::int32_t> kKeyExchangePairs = {{302, 303}, {304, 305}};
// Pairs all the same, though one side is misspelled.
const std::map<std::int32_t, std::int32_t> kMisspelledPairs = {{2817, 2818}, {11520, 11521}, {12548, 12549}};

// The four counts add up to 305 + 475 + 35 + 34 = 849 rows. As 475 S2C rows give 475 distinct ids,
// no received id is bound twice.
TEST(MessageIdTableTest, DirectionsAddUpTo305Sent475Bound35UnusedAnd34Markers) {
    EXPECT_EQ(CountOf(MessageDirection::C2S), 305);
    EXPECT_EQ(CountOf(MessageDirection::S2C), 475);
    EXPECT_EQ(CountOf(MessageDirection::None), 35);
    EXPECT_EQ(CountOf(MessageDirection::Marker), 34);
    EXPECT_EQ(IdsOf(MessageDirection::S2C).size(), 475u);
    EXPECT_EQ(IdsOf(MessageDirection::None),
              (std::set<std::int32_t>{266,  272,  302,  303,  304,  305,  535,  548,  3078, 791,  4359, 4360,
                                      4403, 6919, 6920, 1130, 1131, 3873, 3874, 1799, 3594, 3635, 3636, 3654,
                                      3655, 1281, 1282, 4168, 4169, 4187, 3345, 3346, 3347, 3348, 12550}));
}

// An id alone does not settle the row: 5121 is sent in module 20 and received in module 23, so a
// lookup has to give the direction as well. Nor can the module be computed from the id, since 5121
// / 256 is 20 for both rows.
TEST(MessageIdTableTest, OnlyIdentifier5121IsUsedTwiceOnceEachWay) {
    std::map<std::int32_t, int> uses;
    for (const auto& entry : MessageIdTable::All()) ++uses[entry.id];
    for (const auto& [id, count] : uses) EXPECT_EQ(count, id == 5121 ? 2 : 1) << id;
    ASSERT_EQ(MessageIdTable::Find(5121).size(), 2u);

    const auto* received = MessageIdTable::Find(5121, MessageDirection::S2C);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->name, "ID_S2C_TIANMING_INIT");
    EXPECT_EQ(received->module, 23);
    EXPECT_EQ(received->record, "PBMsgS2CTianmingInit");
    EXPECT_EQ(received->methods[0], "TianMingMsgHandler::TianMingInitResponse");
    const auto* sent = MessageIdTable::Find(5121, MessageDirection::C2S);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->name, "ID_C2S_EQUIP_FUSE_REQUEST");
    EXPECT_EQ(sent->module, 20);
    EXPECT_EQ(sent->record, "PBMsgC2SEquipFuseRequest");
    EXPECT_EQ(sent->methods[0], "FurnaceMgrHandler::SendEquipFurnace");
}

TEST(MessageIdTableTest, UsedIdentifiersNameTheirRecordAndMethodsUnusedOnesNothing) {
    std::set<std::int32_t> twoSenders;
    for (const auto& entry : MessageIdTable::All()) {
        SCOPED_TRACE(std::string(entry.name));
        const bool used = entry.direction == MessageDirection::C2S || entry.direction == MessageDirection::S2C;
        EXPECT_EQ(!entry.record.empty(), used);
        EXPECT_EQ(entry.MethodCount() > 0, used);
        for (auto method : entry.methods) {
            if (method.empty()) continue;
            const auto colons = method.find("::");
            // Demands text on both sides of the colons. For A::B find gives 1, and 1 + 2 is below
            // the length 4; A:: fails because 3 is not below 3.
            EXPECT_TRUE(colons != std::string_view::npos && colons > 0 && colons + 2 < method.size());
        }
        if (entry.direction == MessageDirection::S2C) {
            // One method per received id, so the four ids with two methods are all sent ones.
            EXPECT_EQ(entry.MethodCount(), 1);
        }
        if (entry.MethodCount() == 2) twoSenders.insert(entry.id);
    }
    EXPECT_EQ(twoSenders, (std::set<std::int32_t>{257, 265, 526, 12289}));
}

// Sent and received rows come to 305 + 475 = 780. The shared records use 4, 4 and 2 ids, which is
// 3 + 3 + 1 = 7 beyond one each, and 780 - 7 gives the 773 record names.
TEST(MessageIdTableTest, ThreeRecordTypesTravelUnderSeveralIdentifiers) {
    std::map<std::string_view, std::set<std::int32_t>> idsOfRecord;
    // Markers and unused rows have an empty record and would otherwise gather under one key as if
    // they shared it.
    for (const auto& entry : MessageIdTable::All())
        if (!entry.record.empty()) idsOfRecord[entry.record].insert(entry.id);
    std::map<std::string_view, std::set<std::int32_t>> shared;
    for (const auto& [record, ids] : idsOfRecord)
        if (ids.size() > 1) shared[record] = ids;
    EXPECT_EQ(shared, (std::map<std::string_view, std::set<std::int32_t>>{
                          {"PBC2STitleRequest", {9217, 9219, 9221, 9223}},
                          {"PBS2CTitleResponse", {9218, 9220, 9222, 9224}},
                          {"PBS2CRoleCountNofity", {7425, 7426}},
                      }));
    EXPECT_EQ(idsOfRecord.size(), 773u);
}

// Compares both ways: the check in the loop names the row whose class is not listed, and the
// equality at the end also catches a listed class that no longer receives anything.
TEST(MessageIdTableTest, EveryBoundIdentifierBelongsToAHandlerThatStartUpCreatesAndEachOfThemBindsSome) {
    const std::set<std::string_view> handlers = {
        "LoginMsgHandler",         "EntityMsgHandler",         "MountMsgHandler",        "PackMsgHandler",
        "BattleMsgHandler",        "PropsMsgHandler",          "MsgPingMgrHandler",      "TaskMsgHandler",
        "FriendMgrHandler",        "RankMsgHandler",           "GatherEntityMsgHandler", "ChatMsgHandler",
        "MailMsgHandler",          "ShopMsgHandler",           "TeamMsgHandler",         "PetMsgHandler",
        "ActivityMsgHandler",      "FashionMsgResponse",       "GuildMsgHandler",        "EquipPromoteMsgHandler",
        "TreasureMsgHandler",      "FurnaceMgrHandler",        "GemMsgHandler",          "TianMingMsgHandler",
        "AwardMsgHandler",         "MonthCardHandler",         "OnLineTurnTableHandler", "LevelAwardHandler",
        "ChargeHandler",           "WorldLevelHandler",        "GuildHotpotMsgHandler",  "HoldMsgHandler",
        "PlayerPKMsgHandler",      "RoleMsgHandler",           "PersonalShopMsgHandler", "CampMsgHandler",
        "PlayerInfoMsgHandler",    "PresentGiftMsgHandler",    "NewServerMsgHandler",    "PortraitMsgHandler",
        "ConstellationMsgHandler", "AchievementMsgHandler",    "AwakenHandler",          "RechargeMsgHandler",
        "MarryMsgHandler",         "GuildChuanGongMsgHandler", "CountMsgHandler",        "CampBattleMsgHandler",
        "SysSettingMsgHandler",
    };
    // A set swallows a name listed twice; the size makes that visible.
    ASSERT_EQ(handlers.size(), 49u);
    std::set<std::string_view> binding;
    for (const auto& entry : MessageIdTable::All()) {
        if (entry.direction != MessageDirection::S2C) continue;
        EXPECT_TRUE(handlers.contains(entry.MethodClass())) << entry.name << " " << entry.methods[0];
        binding.insert(entry.MethodClass());
    }
    EXPECT_EQ(binding, handlers);
}

// Of the 295 pairs, 289 have the answer at request + 1. The other six leave the next value free.
// In hexadecimal four of them step from a final 9 to the 0 of the next sixteen, as 569 is 0x239
// and 576 is 0x240.
TEST(MessageIdTableTest, RequestsAndAnswersPairByNameAndOnlySixAnswersAreNotTheRequestPlusOne) {
    auto pairs = NamedPairs();
    // Shows that the list is still needed: once the names of a pair match, NamedPairs finds it by
    // itself and this fails.
    for (const auto& [request, answer] : kMisspelledPairs) EXPECT_FALSE(pairs.contains(request)) << request;
    pairs.insert(kKeyExchangePairs.begin(), kKeyExchangePairs.end());
    EXPECT_EQ(pairs.size(), 295u);

    std::map<std::int32_t, std::int32_t> notNext;
    for (const auto& [request, answer] : pairs)
        if (answer != request + 1) notNext[request] = answer;
    EXPECT_EQ(notNext, (std::map<std::int32_t, std::int32_t>{
                           {526, 528}, {569, 576}, {3337, 3344}, {4217, 4224}, {5673, 5680}, {10254, 10256}}));
    for (const auto& [request, answer] : kMisspelledPairs) {
        EXPECT_EQ(answer, request + 1);
        // The names do not prove these pairs, so the table must at least send the request and
        // receive the answer.
        EXPECT_NE(MessageIdTable::Find(request, MessageDirection::C2S), nullptr) << request;
        EXPECT_NE(MessageIdTable::Find(answer, MessageDirection::S2C), nullptr) << answer;
    }
    // The values the exceptions skip are not assigned.
    for (std::int32_t id : {527, 570, 3338, 4218, 5674, 10255}) EXPECT_TRUE(MessageIdTable::Find(id).empty()) << id;
}

// Each sent id must fall in exactly one of three groups. With 305 sent ids, 9 requests without an
// answer and 8 that are no requests, 288 are left for the pairs.
TEST(MessageIdTableTest, EverySentIdentifierIsARequestWithAnAnswerOrOneOfTheListedExceptions) {
    const std::set<std::int32_t> requestsWithoutAnswer = {513, 544, 552, 554, 557, 564, 597, 1289, 3662};
    const std::set<std::int32_t> notRequests = {265, 273, 524, 1540, 2822, 3649, 6663, 11783};
    auto pairs = NamedPairs();
    pairs.insert(kMisspelledPairs.begin(), kMisspelledPairs.end());
    for (const auto& entry : MessageIdTable::All()) {
        if (entry.direction != MessageDirection::C2S) continue;
        // Adds the three bools as 0 or 1. A sum of 0 means an id that no group covers, and 2 an id
        // in two groups, such as a listed exception that has since gained an answer.
        const int places =
            pairs.contains(entry.id) + requestsWithoutAnswer.contains(entry.id) + notRequests.contains(entry.id);
        EXPECT_EQ(places, 1) << entry.name;
    }
    // Find is dereferenced at once, so each listed id must exist as C2S. KeyOf keeps the two lists
    // apart: names in the first end in one of its known words, names in the second do not.
    for (auto id : requestsWithoutAnswer) EXPECT_TRUE(KeyOf(MessageIdTable::Find(id, MessageDirection::C2S)->name));
    for (auto id : notRequests) EXPECT_FALSE(KeyOf(MessageIdTable::Find(id, MessageDirection::C2S)->name));
    // The one answer without a request.
    EXPECT_EQ(MessageIdTable::Find(547, MessageDirection::S2C)->name, "ID_SCENE_MOVE_RESPONSE");
    for (const auto& [request, answer] : pairs) EXPECT_NE(answer, 547);
}

struct Use {
    std::int32_t id;
    MessageDirection direction;
    std::string_view record;
    std::string_view method;
};

// The id and not the record decides the method: 7425 and 7426 share a record but go to CountNotify
// and CountModifyNotify. Nor does a record's name settle the direction, as 609 is received with a
// record that has C2S in its name.
TEST(MessageIdTableTest, MessagesTravelWithTheirRecordToTheirMethod) {
    const Use uses[] = {
        {268, MessageDirection::S2C, "PBMsgS2CPingResponse", "MsgPingMgrHandler::OnMsgPingResponse"},
        {273, MessageDirection::C2S, "PBMsgC2SClientDataNotify", "ClientDataManager::SendClientData"},
        {513, MessageDirection::C2S, "PBMSGC2SMoveRequest", "EntityMsgHandler::SendMoveRequest"},
        {516, MessageDirection::S2C, "PBMsgS2CEntityInVision", "EntityMsgHandler::OnEntityInVision"},
        {517, MessageDirection::S2C, "PBMsgS2CEntityOutVision", "EntityMsgHandler::OnEntityOutVision"},
        {526, MessageDirection::C2S, "PBMsgC2SReviveRequest", "EntityMsgHandler::SendReviveRequest"},
        {528, MessageDirection::S2C, "PBMsgS2CReviveResponse", "EntityMsgHandler::OnReviveResponse"},
        {533, MessageDirection::S2C, "PBMsgS2CCreatureDropNotify", "PropsMsgHandler::OnPropsDrop"},
        {609, MessageDirection::S2C, "PBMsgC2SLbsInfoReportResponse", "EntityMsgHandler::OnUpdateLBSResponse"},
        {793, MessageDirection::S2C, "PBMsgS2COpenJianHunSkillResponse", "AwakenHandler::OnAwakenResponse"},
        {1798, MessageDirection::S2C, "PBMsgChatBroadcast", "ChatMsgHandler::OnChatContentNotify"},
        {4096, MessageDirection::S2C, "PBMsgS2CActivityListNotify", "ActivityMsgHandler::OnActivityInitNotify"},
        {4742, MessageDirection::S2C, "PBMsgS2SReplenishSigninRes", "AwardMsgHandler::OnReplenishSigninRes"},
        {7425, MessageDirection::S2C, "PBS2CRoleCountNofity", "CountMsgHandler::CountNotify"},
        {7426, MessageDirection::S2C, "PBS2CRoleCountNofity", "CountMsgHandler::CountModifyNotify"},
        {8728, MessageDirection::C2S, "PBMsgC2SGuildChallengeStruggleRequest",
         "GuildMsgHandler::SendGuildChallengeStruggleRequest"},
        {8729, MessageDirection::S2C, "PBMsgS2CGuildChallengeStruggleResponse",
         "GuildMsgHandler::OnGuildChallengeStruggleResponse"},
        {9217, MessageDirection::C2S, "PBC2STitleRequest", "RoleMsgHandler::SendWearTitleRequest"},
        {9218, MessageDirection::S2C, "PBS2CTitleResponse", "RoleMsgHandler::OnTitleWearResponse"},
        {9219, MessageDirection::C2S, "PBC2STitleRequest", "RoleMsgHandler::SendUnWearTitleRequest"},
        {9220, MessageDirection::S2C, "PBS2CTitleResponse", "RoleMsgHandler::OnTitleUnWearResponse"},
        {9739, MessageDirection::S2C, "PBMsgGuildBattleCanEnterNotice", "GuildMsgHandler::OnGuildBattleStartNotify"},
    };
    for (const auto& use : uses) {
        SCOPED_TRACE(use.id);
        const auto* entry = MessageIdTable::Find(use.id, use.direction);
        ASSERT_NE(entry, nullptr);
        // Keeps ids that are used in both directions out of the sample; 5121 would give 2 here.
        ASSERT_EQ(MessageIdTable::Find(use.id).size(), 1u);
        EXPECT_EQ(entry->record, use.record);
        EXPECT_EQ(entry->methods[0], use.method);
    }
    const auto* revive = MessageIdTable::Find(526, MessageDirection::C2S);
    EXPECT_EQ(revive->methods[1], revive->methods[0]);  // two overloads of one name
}

// Name lookup is exact, so a trailing space or lower case finds nothing. A miss gives null where
// one row is asked for and an empty result where several could be.
TEST(MessageIdTableTest, QueriesFindByNameIdAndClass) {
    const auto* ping = MessageIdTable::FindByName("ID_CORE_PING_RESPONSE");
    ASSERT_NE(ping, nullptr);
    EXPECT_EQ(ping->id, 268);
    EXPECT_EQ(ping->enumeration, "MSGID_MODULE_CORE");
    EXPECT_EQ(MessageIdTable::FindByName("ID_CORE_PING_RESPONSE "), nullptr);
    EXPECT_EQ(MessageIdTable::FindByName("id_core_ping_response"), nullptr);
    EXPECT_EQ(MessageIdTable::Find(268, MessageDirection::C2S), nullptr);
    EXPECT_TRUE(MessageIdTable::Find(0).empty());
    EXPECT_TRUE(MessageIdTable::Find(-1).empty());
    // 5889 is 5888 + 1, within the range of module 23, yet no row has it: the init message sits at
    // 5121.
    EXPECT_TRUE(MessageIdTable::Find(5889).empty());

    std::vector<std::int32_t> counters;
    for (const auto* entry : MessageIdTable::OfClass("CountMsgHandler")) counters.push_back(entry->id);
    EXPECT_EQ(counters, (std::vector<std::int32_t>{7425, 7426}));
    // Only the received 5121 is the TianMing handler's.
    std::set<MessageDirection> tianMing5121;
    for (const auto* entry : MessageIdTable::OfClass("TianMingMsgHandler"))
        if (entry->id == 5121) tianMing5121.insert(entry->direction);
    EXPECT_EQ(tianMing5121, std::set<MessageDirection>{MessageDirection::S2C});
    EXPECT_TRUE(MessageIdTable::OfClass("MsgHandlerBase").empty());
}

}  // namespace
