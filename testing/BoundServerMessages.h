#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

namespace zt::testing {

// Server messages are named here by identifiers below this (two bytes).
constexpr int ServerMessageIdLimit = 0x10000;

// The server messages bound now (after NetHandlerRegister::RegisterAllHandler),
// ascending. Every identifier below the limit is asked, so a binding the
// identifier table does not list is found too.
std::vector<int> BoundServerMessages();

// Sets every field of `record` to a value that is not its default, nested
// records `depth` levels deep (the first field of each oneof), so a body
// made of it reaches every decoder path of its type.
void FillRecord(google::protobuf::Message& record, int depth, std::int32_t int32Value = -7);

// One body per bound message: a record of the type it is bound to, filled
// two levels deep with 32-bit values of 1, which pass the handlers' range
// checks, encoded as the server sends it.
struct BoundMessageBody {
    int id = 0;
    std::string body;
};
std::vector<BoundMessageBody> BoundServerMessageBodies();

}  // namespace zt::testing
