/*
 * Checks which record MessageCatalogue binds to an identifier in each direction, and that its
 * answers agree with MessageIdTable and with two listings, kModuleRows and kUseRows. The first
 * tests pin chosen identifiers; the sweeps further down walk the listings row by row, and the last
 * test pins one request and its answer. Most checks go through RecordName, which turns a lookup
 * into a plain string, while DirectionOf translates a row's Way into the catalogue's direction.
 * The tables are only read, so the tests do not depend on order.
 */
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "protocol/MessageCatalogue.h"
#include "protocol/RecordCodec.h"
#include "protocol/tests/MessageIdentifierRows.h"

namespace {

using zt::MessageCatalogue;
using zt::MessageDirection;

// Replaces a null lookup by a fallback string, so callers can compare names without a null check
// of their own.
std::string RecordName(std::int32_t id, MessageDirection direction) {
    const auto* record = MessageCatalogue::RecordOf(id, direction);
    return record == nullptr ? "" : record->name();
}

TEST(MessageCatalogueTest, EveryIdentifierWithARecordFindsItInTheSchema) {
    // Without this an empty catalogue would pass, since the loop below would have nothing to
    // check.
    ASSERT_FALSE(MessageCatalogue::All().empty());
    std::set<std::string> messageFiles;
    for (const auto* file : MessageCatalogue::MessageFiles()) messageFiles.insert(file->name());
    for (const auto& entry : MessageCatalogue::All()) {
        SCOPED_TRACE(std::string(entry.id->name));
        // Stops before the dereferences below and prints the record name that the schema lacks.
        ASSERT_NE(entry.record, nullptr) << entry.id->record;
        EXPECT_EQ(entry.record->name(), entry.id->record);
        // Range markers and identifiers the client does not use have other directions and must not
        // appear among the catalogue's entries.
        EXPECT_TRUE(entry.id->direction == MessageDirection::C2S || entry.id->direction == MessageDirection::S2C);
        // Bodies are message records, or one of the shared records that travel whole.
        const std::string& file = entry.record->file()->name();
        // rfind with start position 0 can match only at the beginning, so this is a prefix test on
        // the path.
        EXPECT_TRUE(messageFiles.count(file) == 1 || file.rfind("protocol/records/", 0) == 0) << file;
    }
}

TEST(MessageCatalogueTest, RequestsAndTheirAnswers) {
    struct Pair {
        std::int32_t request;
        const char* requestRecord;
        std::int32_t answer;
        const char* answerRecord;
    };
    // Answer identifiers are spelt out because they cannot be derived as request + 1: 569 is
    // answered by 576, which is 0x239 and 0x240 in hexadecimal.
    const Pair pairs[] = {
        {257, "PBMsgC2SLoginInfoRequest", 258, "PBMsgS2CLoginInfoResponse"},
        {259, "PBMsgC2SCreateRoleRequest", 260, "PBMsgS2CCreateRoleResponse"},
        {261, "PBMsgC2SJoinGameRequest", 262, "PBMsgS2CJoinGameResponse"},
        {263, "PBMsgC2SEnterGameRequest", 264, "PBMsgS2CEnterGameResponse"},
        {274, "PBMsgC2SDeleteRoleRequest", 275, "PBMsgS2CDeleteRoleResponse"},
        {276, "PBMsgC2SCancleDeleteRoleRequest", 277, "PBMsgS2CCancleDeleteRoleResponse"},
        {306, "PBMsgC2SLoginQueueInfoRequest", 307, "PBMsgS2CLoginQueueInfoResonse"},
        {320, "PBMsgC2SChargeInfoRequest", 321, "PBMsgS2CChargeInfoResponse"},
        {586, "PBMsgC2SChangeLineRequest", 587, "PBMsgS2CChangeLineResponse"},
        // Answers named like requests still come from the server.
        {608, "PBMsgC2SLbsInfoReportRequest", 609, "PBMsgC2SLbsInfoReportResponse"},
        {610, "PBMsgC2SLbsInfoClearRequest", 611, "PBMsgC2SLbsInfoClearResponse"},
        // Answers at the next multiple of 16.
        {526, "PBMsgC2SReviveRequest", 528, "PBMsgS2CReviveResponse"},
        {569, "PBMsgC2SLineDataRequest", 576, "PBMsgS2CLineDataResponse"},
        {3337, "PBMsgC2SShopQueryShopRequest", 3344, "PBMsgS2CShopQueryShopResponse"},
        {4217, "PBMsgC2SCastDaluandouSkillRequest", 4224, "PBMsgS2CCastDaluandouSkillResponse"},
        {5673, "PBMsgC2SGuildBossCallRequest", 5680, "PBMsgS2CGuildBossCallResponse"},
        {10254, "PBMsgC2SStarSignCommentYesterdayRequest", 10256, "PBMsgS2CStarSignCommentYesterdayResponse"},
    };
    // Each identifier is looked up both ways, so a binding with its direction flipped fails twice:
    // once where the record is missing and once where it should not be. For example, 257 must
    // resolve as C2S and find nothing as S2C.
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.request);
        EXPECT_EQ(RecordName(p.request, MessageDirection::C2S), p.requestRecord);
        EXPECT_EQ(RecordName(p.request, MessageDirection::S2C), "");
        EXPECT_EQ(RecordName(p.answer, MessageDirection::S2C), p.answerRecord);
        EXPECT_EQ(RecordName(p.answer, MessageDirection::C2S), "");
    }
}

// An identifier alone does not select a record: 5121 means one thing from the server and another
// to it. Lookups therefore need the direction too, and code that keys on the number alone would
// mix the two up.
TEST(MessageCatalogueTest, OneIdentifierCarriesARecordEachWay) {
    EXPECT_EQ(RecordName(5121, MessageDirection::S2C), "PBMsgS2CTianmingInit");
    EXPECT_EQ(RecordName(5121, MessageDirection::C2S), "PBMsgC2SEquipFuseRequest");
    const auto fromServer = MessageCatalogue::NewRecord(5121, MessageDirection::S2C);
    const auto toServer = MessageCatalogue::NewRecord(5121, MessageDirection::C2S);
    ASSERT_NE(fromServer.get(), nullptr);
    ASSERT_NE(toServer.get(), nullptr);
    EXPECT_EQ(fromServer->GetDescriptor()->name(), "PBMsgS2CTianmingInit");
    EXPECT_EQ(toServer->GetDescriptor()->name(), "PBMsgC2SEquipFuseRequest");
    // A body of zero bytes is valid: it is a record with each field at its default.
    EXPECT_TRUE(zt::RecordCodec::Decode(*fromServer, "", 0));
}

TEST(MessageCatalogueTest, IdentifiersWithoutARecordAndSharedBodies) {
    // Zero, a negative and a large number are in the list, so the lookup has to answer null for an
    // identifier it does not know and must not use it as an unchecked index.
    for (std::int32_t id : {266, 272, 535, 256, 0, -1, 99999}) {
        EXPECT_EQ(MessageCatalogue::RecordOf(id, MessageDirection::C2S), nullptr) << id;
        EXPECT_EQ(MessageCatalogue::RecordOf(id, MessageDirection::S2C), nullptr) << id;
        EXPECT_EQ(MessageCatalogue::NewRecord(id, MessageDirection::S2C).get(), nullptr) << id;
    }
    // Record names are compared exactly as the schema has them, including prefixes in irregular
    // order or case.
    EXPECT_EQ(RecordName(529, MessageDirection::S2C), "PBS2CMsgEntityPropertyUpdate");
    EXPECT_EQ(RecordName(513, MessageDirection::C2S), "PBMSGC2SMoveRequest");
    EXPECT_EQ(RecordName(546, MessageDirection::S2C), "PBMsgS2CFightModeBroadcast");
    // FindRecord works from the name alone and takes neither identifier nor direction.
    EXPECT_NE(MessageCatalogue::FindRecord("PBMsgCond"), nullptr);
    EXPECT_NE(MessageCatalogue::FindRecord("PBMsgCloseSocket"), nullptr);
    EXPECT_EQ(MessageCatalogue::FindRecord("NoSuchRecord"), nullptr);
}

}  // namespace

namespace {

using zt::MessageIdTable;
namespace rows = zt::testing::messagerows;

// Way::Neither falls through to S2C as well, so a caller that may hold such a row has to rule it
// out first, as the sweep below does.
MessageDirection DirectionOf(rows::Way way) {
    return way == rows::Way::ToServer ? MessageDirection::C2S : MessageDirection::S2C;
}

// Every row of the modules' identifier tables: its identifier is the one the
// table knows, its record is in the schema, and the catalogue reads or writes
// the record that way exactly when the client uses the identifier.
TEST(MessageCatalogueTest, EveryModuleIdentifierRowIsCatalogued) {
    for (const rows::ModuleRow& row : rows::kModuleRows) {
        SCOPED_TRACE(row.name);
        const auto* entry = MessageIdTable::FindByName(row.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->id, row.id);
        const std::string record = row.record;
        // A row may have no record name; then there is nothing to look up in the schema.
        if (!record.empty()) {
            EXPECT_NE(MessageCatalogue::FindRecord(record), nullptr) << record;
        }
        if (entry->direction == MessageDirection::C2S || entry->direction == MessageDirection::S2C) {
            // Has to come before DirectionOf, which would report S2C for a row that goes neither
            // way.
            ASSERT_NE(row.way, rows::Way::Neither);
            EXPECT_EQ(entry->direction, DirectionOf(row.way));
            EXPECT_EQ(entry->record, record);
            EXPECT_EQ(RecordName(row.id, entry->direction), record);
        } else {
            // Declared, or an answer the server sends that the client never
            // binds: nothing is read or written under it that way.
            EXPECT_TRUE(entry->record.empty());
            // An identifier can have two entries, as 5121 shows, and the other entry may rightly
            // bind a record in this direction. Null is therefore expected only when the identifier
            // has a single entry.
            if (row.way != rows::Way::Neither && MessageIdTable::Find(row.id).size() == 1) {
                EXPECT_EQ(MessageCatalogue::RecordOf(row.id, DirectionOf(row.way)), nullptr);
            }
        }
    }
}

// The listing of what the client does with each identifier, against the
// table and the catalogue.
TEST(MessageCatalogueTest, TheUseListingMatchesTheCatalogue) {
    // Collects the names for two purposes: insert reports a duplicate row through its second
    // member, and the finished set serves the reverse check after the loop.
    std::set<std::string> names;
    for (const rows::UseRow& use : rows::kUseRows) {
        SCOPED_TRACE(use.name);
        EXPECT_TRUE(names.insert(use.name).second);
        const auto* entry = MessageIdTable::FindByName(use.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->id, use.value);
        EXPECT_EQ(entry->direction, use.direction);
        EXPECT_EQ(entry->record, use.record);
        // Other directions have no catalogue lookup to compare, so for them the checks against the
        // table above are enough.
        if (use.direction == MessageDirection::C2S || use.direction == MessageDirection::S2C) {
            EXPECT_EQ(RecordName(use.value, use.direction), use.record);
        }
    }
    // The loop proved that each listed name is in the table; this proves the converse, so an
    // identifier added to the table alone fails here.
    for (const auto& entry : MessageIdTable::All()) EXPECT_EQ(names.count(std::string(entry.name)), 1u) << entry.name;
}

// The two sources are independent transcriptions; they must agree wherever
// both speak. The listing adds only range markers, the counters and titles
// (their records are shared ones) and the team kick-out notice, which is
// declared and never used.
TEST(MessageCatalogueTest, ModuleRowsAndTheUseListingAgree) {
    // Holds pointers into kUseRows, so nothing is copied. A repeated name would keep the last row;
    // the test above reports such duplicates.
    std::map<std::string, const rows::UseRow*> listing;
    for (const rows::UseRow& use : rows::kUseRows) listing[use.name] = &use;
    std::set<std::string> inModules;
    for (const rows::ModuleRow& row : rows::kModuleRows) {
        SCOPED_TRACE(row.name);
        inModules.insert(row.name);
        const auto found = listing.find(row.name);
        ASSERT_NE(found, listing.end());
        const rows::UseRow& use = *found->second;
        EXPECT_EQ(use.value, row.id);
        // Way and record are compared only where the client binds the identifier. Elsewhere a
        // module row may still name a record the client does not read or write, so just the value
        // has to agree.
        if (use.direction == MessageDirection::C2S || use.direction == MessageDirection::S2C) {
            EXPECT_EQ(use.direction, DirectionOf(row.way));
            EXPECT_EQ(std::string(use.record), row.record);
        }
    }
    const std::set<std::string> outsideTheModuleRows = {
        "ID_MODULE_COUNT_NOTIFY",       "ID_MODULE_COUNT_MODIFY_NOTIFY", "ID_S2C_TITLE_NOTIFY",
        "ID_C2S_WEAR_TITLE_REQUEST",    "ID_S2C_WEAR_TITLE_RESPONSE",    "ID_C2S_UNWEAR_TITLE_REQUEST",
        "ID_S2C_UNWEAR_TITLE_RESPONSE", "ID_C2S_CHOOSE_TITLE_REQUEST",   "ID_S2C_CHOOSE_TITLE_RESPONSE",
        "ID_C2S_UNCHOOSE_TITLE_REQUEST", "ID_S2C_UNCHOOSE_TITLE_RESPONSE", "ID_S2C_DELETE_TITLE_NOTIFY",
        "ID_S2C_TEAM_KICKOUT_NOTIFY",
    };
    // Rows shared with the modules and range markers are skipped; what is left must be named in
    // the set above. A new identifier that appears in the listing alone has to be added there.
    for (const rows::UseRow& use : rows::kUseRows) {
        if (inModules.count(use.name) == 1 || use.direction == MessageDirection::Marker) continue;
        EXPECT_EQ(outsideTheModuleRows.count(use.name), 1u) << use.name;
    }
}

// The struggle answer is bound to its own answer identifier. Binding it to
// the request's 8728 would never match what comes back under 8729, and would
// claim an identifier the client only sends.
TEST(MessageCatalogueTest, TheStruggleAnswerIsReadUnderItsOwnIdentifier) {
    EXPECT_EQ(RecordName(8729, MessageDirection::S2C), "PBMsgS2CGuildChallengeStruggleResponse");
    EXPECT_EQ(RecordName(8728, MessageDirection::S2C), "");
    EXPECT_EQ(RecordName(8728, MessageDirection::C2S), "PBMsgC2SGuildChallengeStruggleRequest");
    // Goes one step past the names: the record made for 8729 must also accept a body, here tag 1
    // holding the varint 5.
    const auto answer = MessageCatalogue::NewRecord(8729, MessageDirection::S2C);
    ASSERT_NE(answer.get(), nullptr);
    EXPECT_TRUE(zt::RecordCodec::Decode(*answer, "\x08\x05", 2));
}

}  // namespace
