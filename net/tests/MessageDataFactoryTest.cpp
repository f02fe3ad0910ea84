#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <typeinfo>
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

    static RecordPtr Decode(int id, std::vector<std::uint8_t> body) {
        if (body.empty()) return MessageDataFactory::DeserializeMessageData(id, nullptr);
        zt::FixedMemoryStream stream(body.data(), static_cast<int>(body.size()));
        stream.SetLength(static_cast<int>(body.size()));
        return MessageDataFactory::DeserializeMessageData(id, &stream);
    }

    // Decodes `body` under `id` as the processing thread does, then dispatches.
    void Receive(int id, std::vector<std::uint8_t> body) {
        RecordPtr record = Decode(id, std::move(body));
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
    ASSERT_NE(delivered[0].record.get(), nullptr);
    EXPECT_EQ(delivered[0].record->scene_id(), 1001);
    // An empty body gives a record holding its declared defaults.
    ASSERT_NE(delivered[1].record.get(), nullptr);
    EXPECT_EQ(delivered[1].record->layer(), zt::pb::LAYER_GROUND);
    EXPECT_TRUE(logs.Errors().empty());
    EXPECT_TRUE(logs.Warnings().empty());
}

TEST_F(MessageDataFactoryTest, UnregisteredIdentifiersWarnOncePerMessageAtDispatchOnly) {
    MessageDataFactory::RegisterDeserializeDataType<PBPositionData>(518, Recorder(delivered));
    std::vector<std::uint8_t> body{0x08, 0x01};
    zt::FixedMemoryStream stream(body.data(), 2);
    stream.SetLength(2);
    EXPECT_EQ(MessageDataFactory::DeserializeMessageData(4736, &stream).get(), nullptr);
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
    EXPECT_EQ(delivered[0].record.get(), nullptr);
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

TEST_F(MessageDataFactoryTest, ARecordNobodyKeptIsDecodedIntoAgainFromScratch) {
    std::shared_ptr<PBPositionData> held;
    bool keep = false;
    MessageDataFactory::RegisterDeserializeDataType<PBPositionData>(
        518, [&](int, const std::shared_ptr<PBPositionData>& record) {
            if (keep) held = record;
        });
    MessageDataFactory::RegisterDeserializeDataType<PBShield>(700, [](int, const std::shared_ptr<PBShield>&) {});
    auto roundTrip = [](int id, std::vector<std::uint8_t> body) {
        RecordPtr record = Decode(id, std::move(body));
        MessageDataFactory::DispatcherMessageData(id, record);
        const google::protobuf::Message* address = record.get();
        MessageDataFactory::RecycleRecord(id, std::move(record));
        return address;
    };

    // Scene 1001 on layer 2, then scene 2 alone and an empty body: the same
    // record each time, with nothing of the message before it.
    const auto* first = roundTrip(518, {0x08, 0xE9, 0x07, 0x18, 0x02});
    RecordPtr again = Decode(518, {0x08, 0x02});
    ASSERT_EQ(again.get(), first);
    auto& position = static_cast<PBPositionData&>(*again);
    EXPECT_EQ(position.scene_id(), 2);
    EXPECT_FALSE(position.has_layer());
    position.set_line_id(9);
    MessageDataFactory::RecycleRecord(518, std::move(again));
    RecordPtr empty = Decode(518, {});
    ASSERT_EQ(empty.get(), first);
    EXPECT_FALSE(static_cast<PBPositionData&>(*empty).has_line_id());
    EXPECT_FALSE(static_cast<PBPositionData&>(*empty).has_scene_id());

    // A record given back under a binding of another type is not taken.
    MessageDataFactory::RecycleRecord(700, std::move(empty));
    RecordPtr shield = Decode(700, {});
    ASSERT_NE(shield.get(), nullptr);
    EXPECT_EQ(typeid(*shield), typeid(PBShield));

    // A record the callback kept stays the callback's.
    keep = true;
    const auto* keptAddress = roundTrip(518, {0x08, 0x05});
    keep = false;
    RecordPtr next = Decode(518, {0x08, 0x06});
    EXPECT_NE(next.get(), keptAddress);
    EXPECT_EQ(held->scene_id(), 5);
}

TEST_F(MessageDataFactoryTest, BindingsMayChangeWhileAnotherThreadDecodes) {
    // Every replaced binding is freed as soon as no decode runs in it; a
    // decode that overlapped a change would read freed memory.
    auto ignore = [](int, const auto&) {};
    MessageDataFactory::RegisterDeserializeDataType<PBPositionData>(518, ignore);
    std::atomic<bool> stop{false};
    std::atomic<long> decoded{0}, misfits{0};
    std::thread decoder([&] {
        while (!stop.load()) {
            RecordPtr record = Decode(518, {0x08, 0x01});
            if (record && typeid(*record) != typeid(PBPositionData) && typeid(*record) != typeid(PBShield)) ++misfits;
            ++decoded;
        }
    });
    // Ends after a whole round of three, whose last change registers again.
    for (int change = 0; change < 3000 || decoded.load() < 3000 || change % 3 != 0; ++change) {
        switch (change % 3) {
            case 0: MessageDataFactory::RegisterDeserializeDataType<PBShield>(518, ignore); break;
            case 1: MessageDataFactory::RemoveBinding(518); break;
            default: MessageDataFactory::RegisterDeserializeDataType<PBPositionData>(518, ignore); break;
        }
    }
    stop = true;
    decoder.join();
    EXPECT_EQ(misfits.load(), 0);
    EXPECT_TRUE(MessageDataFactory::IsRegistered(518));
}

TEST_F(MessageDataFactoryTest, CreatorsAreFoundByModuleAndSub) {
    MessageDataFactory::RegisterCreatingDataType<zt::pb::PBPropsList>(2, 4);
    MessageDataFactory::RegisterCreatingDataType<zt::pb::PBPropsList>(-1, 4);
    auto created = MessageDataFactory::CreateMessageData(2, 4);
    ASSERT_NE(created.get(), nullptr);
    EXPECT_EQ(created->GetDescriptor(), zt::pb::PBPropsList::descriptor());
    EXPECT_NE(MessageDataFactory::CreateMessageData(2, 4).get(), created.get());
    EXPECT_EQ(MessageDataFactory::CreateMessageData(2, 5).get(), nullptr);
}

}  // namespace
