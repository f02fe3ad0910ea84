#include <cstdint>
#include <set>
#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "protocol/MessageCatalogue.h"
#include "protocol/RecordCodec.h"

namespace {

using zt::MessageCatalogue;
using zt::MessageDirection;

std::string RecordName(std::int32_t id, MessageDirection direction) {
    const auto* record = MessageCatalogue::RecordOf(id, direction);
    return record == nullptr ? "" : record->name();
}

TEST(MessageCatalogueTest, EveryIdentifierWithARecordFindsItInTheSchema) {
    ASSERT_FALSE(MessageCatalogue::All().empty());
    std::set<std::string> messageFiles;
    for (const auto* file : MessageCatalogue::MessageFiles()) messageFiles.insert(file->name());
    for (const auto& entry : MessageCatalogue::All()) {
        SCOPED_TRACE(std::string(entry.id->name));
        ASSERT_NE(entry.record, nullptr) << entry.id->record;
        EXPECT_EQ(entry.record->name(), entry.id->record);
        EXPECT_TRUE(entry.id->direction == MessageDirection::C2S || entry.id->direction == MessageDirection::S2C);
        // Bodies are message records, or one of the shared records that travel whole.
        const std::string& file = entry.record->file()->name();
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
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.request);
        EXPECT_EQ(RecordName(p.request, MessageDirection::C2S), p.requestRecord);
        EXPECT_EQ(RecordName(p.request, MessageDirection::S2C), "");
        EXPECT_EQ(RecordName(p.answer, MessageDirection::S2C), p.answerRecord);
        EXPECT_EQ(RecordName(p.answer, MessageDirection::C2S), "");
    }
}

TEST(MessageCatalogueTest, OneIdentifierCarriesARecordEachWay) {
    EXPECT_EQ(RecordName(5121, MessageDirection::S2C), "PBMsgS2CTianmingInit");
    EXPECT_EQ(RecordName(5121, MessageDirection::C2S), "PBMsgC2SEquipFuseRequest");
    const auto fromServer = MessageCatalogue::NewRecord(5121, MessageDirection::S2C);
    const auto toServer = MessageCatalogue::NewRecord(5121, MessageDirection::C2S);
    ASSERT_NE(fromServer, nullptr);
    ASSERT_NE(toServer, nullptr);
    EXPECT_EQ(fromServer->GetDescriptor()->name(), "PBMsgS2CTianmingInit");
    EXPECT_EQ(toServer->GetDescriptor()->name(), "PBMsgC2SEquipFuseRequest");
    EXPECT_TRUE(zt::RecordCodec::Decode(*fromServer, "", 0));
}

TEST(MessageCatalogueTest, IdentifiersWithoutARecordAndSharedBodies) {
    for (std::int32_t id : {266, 272, 535, 256, 0, -1, 99999}) {
        EXPECT_EQ(MessageCatalogue::RecordOf(id, MessageDirection::C2S), nullptr) << id;
        EXPECT_EQ(MessageCatalogue::RecordOf(id, MessageDirection::S2C), nullptr) << id;
        EXPECT_EQ(MessageCatalogue::NewRecord(id, MessageDirection::S2C), nullptr) << id;
    }
    EXPECT_EQ(RecordName(529, MessageDirection::S2C), "PBS2CMsgEntityPropertyUpdate");
    EXPECT_EQ(RecordName(513, MessageDirection::C2S), "PBMSGC2SMoveRequest");
    EXPECT_EQ(RecordName(546, MessageDirection::S2C), "PBMsgS2CFightModeBroadcast");
    EXPECT_NE(MessageCatalogue::FindRecord("PBMsgCond"), nullptr);
    EXPECT_NE(MessageCatalogue::FindRecord("PBMsgCloseSocket"), nullptr);
    EXPECT_EQ(MessageCatalogue::FindRecord("NoSuchRecord"), nullptr);
}

}  // namespace
