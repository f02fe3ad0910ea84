#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "net/MessageDataFactory.h"
#include "net/NetHandlerRegister.h"
#include "protocol/MessageIdTable.h"

namespace {

using zt::MessageDataFactory;
using zt::MessageDirection;
using zt::MessageIdTable;

// Enabled once every feature handler binds its messages. The registry keeps
// one binding per identifier, so a handler that binds another's identifier
// shows here as the wrong record type.
TEST(HandlerBindingTest, DISABLED_AfterRegisterAllHandlerEveryReceivedIdentifierIsBoundToItsRecordAndNothingElse) {
    zt::NetHandlerRegister::RegisterAllHandler();

    std::set<std::int32_t> received;
    for (const auto& entry : MessageIdTable::All()) {
        if (entry.direction != MessageDirection::S2C) continue;
        received.insert(entry.id);
        SCOPED_TRACE(std::string(entry.name));
        ASSERT_TRUE(MessageDataFactory::IsRegistered(entry.id));
        // An empty body decodes to a fresh record of the bound type.
        const auto record = MessageDataFactory::DeserializeMessageData(entry.id, nullptr);
        ASSERT_NE(record.get(), nullptr);
        EXPECT_EQ(record->GetDescriptor()->name(), entry.record);
    }
    ASSERT_EQ(received.size(), 475u);
    for (std::int32_t id = 0; id < 65536; ++id)
        EXPECT_EQ(MessageDataFactory::IsRegistered(id), received.contains(id)) << id;
}

}  // namespace
