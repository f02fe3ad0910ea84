#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/FixedMemoryStream.h"
#include "net/MessageDataFactory.h"
#include "net/tests/NetLogCapture.h"
#include "protocol/records/item.pb.h"
#include "protocol/records/position.pb.h"

namespace {

using zt::MessageDataFactory;
using zt::RecordPtr;
using zt::pb::PBPositionData;
using zt::pb::PBShield;

class MessageDataFactoryTest : public ::testing::Test {
protected:
    struct Delivery {
        int id;
        std::shared_ptr<PBPositionData> record;
    };

    zt::MsgPBCallbackDelegate<PBPositionData> Recorder(std::vector<Delivery>& into) {
        return [&into](int id, const std::shared_ptr<PBPositionData>& record) { into.push_back({id, record}); };
    }

    // Decodes `body` under `id` as the processing thread does, then dispatches.
    void Receive(int id, std::vector<std::uint8_t> body) {
        RecordPtr record;
        if (body.empty()) {
            record = MessageDataFactory::DeserializeMessageData(id, nullptr);
        } else {
            zt::FixedMemoryStream stream(body.data(), static_cast<int>(body.size()));
            stream.SetLength(static_cast<int>(body.size()));
            record = MessageDataFactory::DeserializeMessageData(id, &stream);
        }
        MessageDataFactory::DispatcherMessageData(id, record);
    }

    zt::testing::NetLogCapture logs;
    std::vector<Delivery> delivered;
};

TEST_F(MessageDataFactoryTest, DeliversDecodedRecordsToTheCallbackOfTheirIdentifier) {
    MessageDataFactory::RegisterDeserializeDataType<PBPositionData>(518, Recorder(delivered));
    Receive(518, {0x08, 0xE9, 0x07});
    Receive(518, {});
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].id, 518);
    ASSERT_NE(delivered[0].record, nullptr);
    EXPECT_EQ(delivered[0].record->scene_id(), 1001);
    // An empty body gives a record holding its declared defaults.
    ASSERT_NE(delivered[1].record, nullptr);
    EXPECT_EQ(delivered[1].record->layer(), zt::pb::LAYER_GROUND);
    EXPECT_TRUE(logs.Errors().empty());
    EXPECT_TRUE(logs.Warnings().empty());
}

TEST_F(MessageDataFactoryTest, UnregisteredIdentifiersWarnOncePerMessageAtDispatchOnly) {
    MessageDataFactory::RegisterDeserializeDataType<PBPositionData>(518, Recorder(delivered));
    std::vector<std::uint8_t> body{0x08, 0x01};
    zt::FixedMemoryStream stream(body.data(), 2);
    stream.SetLength(2);
    EXPECT_EQ(MessageDataFactory::DeserializeMessageData(4736, &stream), nullptr);
    EXPECT_TRUE(logs.Warnings().empty());
    Receive(4736, {0x08, 0x01});
    Receive(4736, {});
    Receive(518, {0x08, 0x02});
    ASSERT_EQ(logs.Warnings().size(), 2u);
    EXPECT_NE(logs.Warnings()[0].text.find("4736"), std::string::npos);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].record->scene_id(), 2);
}

TEST_F(MessageDataFactoryTest, AnUndecodableBodyIsLoggedAndReachesTheCallbackAsNone) {
    MessageDataFactory::RegisterDeserializeDataType<PBPositionData>(518, Recorder(delivered));
    Receive(518, {0x18, 0x03});  // layer 3 is no member
    ASSERT_EQ(logs.Errors().size(), 1u);
    EXPECT_NE(logs.Errors()[0].text.find("518"), std::string::npos);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].record, nullptr);
}

TEST_F(MessageDataFactoryTest, AThrowingCallbackIsLoggedAndLaterMessagesStillArrive) {
    MessageDataFactory::RegisterDeserializeDataType<PBShield>(
        700, [](int, const std::shared_ptr<PBShield>&) { throw std::runtime_error("feature broke"); });
    MessageDataFactory::RegisterDeserializeDataType<PBPositionData>(518, Recorder(delivered));
    Receive(700, {});
    Receive(518, {});
    ASSERT_EQ(logs.Errors().size(), 1u);
    EXPECT_NE(logs.Errors()[0].text.find("700"), std::string::npos);
    EXPECT_NE(logs.Errors()[0].text.find("feature broke"), std::string::npos);
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(MessageDataFactoryTest, ARecordOfAnotherTypeIsRefusedAtDelivery) {
    MessageDataFactory::RegisterDeserializeDataType<PBPositionData>(518, Recorder(delivered));
    MessageDataFactory::DispatcherMessageData(518, std::make_shared<PBShield>());
    EXPECT_TRUE(delivered.empty());
    ASSERT_EQ(logs.Errors().size(), 1u);
    EXPECT_NE(logs.Errors()[0].text.find("518"), std::string::npos);
}

TEST_F(MessageDataFactoryTest, RegistrationRulesNegativeReplaceAndRemoveByIdentifier) {
    MessageDataFactory::RegisterDeserializeDataType<PBPositionData>(-1, Recorder(delivered));
    EXPECT_FALSE(MessageDataFactory::IsRegistered(-1));

    std::vector<Delivery> first;
    MessageDataFactory::RegisterDeserializeDataType<PBPositionData>(518, Recorder(first));
    MessageDataFactory::RegisterDeserializeDataType<PBPositionData>(518, Recorder(delivered));
    Receive(518, {});
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(delivered.size(), 1u);

    // Removal does not compare the callback.
    MessageDataFactory::UnRegisterDeserializeDataType<PBPositionData>(518, Recorder(first));
    Receive(518, {});
    EXPECT_EQ(delivered.size(), 1u);
    EXPECT_EQ(logs.Warnings().size(), 1u);
}

TEST_F(MessageDataFactoryTest, ACallbackMayRemoveOrReplaceItsOwnBindingAndStillFail) {
    // The binding that runs goes away under its own callback, which then
    // throws: the failure is still reported under the identifier.
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        const std::size_t errors = logs.Errors().size(), warnings = logs.Warnings().size();
        delivered.clear();
        MessageDataFactory::RegisterDeserializeDataType<PBPositionData>(
            518, [&](int, const std::shared_ptr<PBPositionData>&) {
                if (replace) {
                    MessageDataFactory::RegisterDeserializeDataType<PBPositionData>(518, Recorder(delivered));
                } else {
                    MessageDataFactory::RemoveBinding(518);
                }
                throw std::runtime_error("gone");
            });
        Receive(518, {0x08, 0x01});
        ASSERT_EQ(logs.Errors().size(), errors + 1);
        EXPECT_NE(logs.Errors().back().text.find("518"), std::string::npos);
        Receive(518, {0x08, 0x02});
        EXPECT_EQ(delivered.size(), replace ? 1u : 0u);
        EXPECT_EQ(logs.Warnings().size(), warnings + (replace ? 0u : 1u));
    }
}

TEST_F(MessageDataFactoryTest, CreatorsAreFoundByModuleAndSub) {
    MessageDataFactory::RegisterCreatingDataType<zt::pb::PBPropsList>(2, 4);
    MessageDataFactory::RegisterCreatingDataType<zt::pb::PBPropsList>(-1, 4);
    auto created = MessageDataFactory::CreateMessageData(2, 4);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetDescriptor(), zt::pb::PBPropsList::descriptor());
    EXPECT_NE(MessageDataFactory::CreateMessageData(2, 4), created);
    EXPECT_EQ(MessageDataFactory::CreateMessageData(2, 5), nullptr);
}

}  // namespace
