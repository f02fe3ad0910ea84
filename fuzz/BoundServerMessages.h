#pragma once

#include <cstdint>
#include <vector>

#include "net/MessageDataFactory.h"

namespace zt::fuzz {

// ServerMessageFuzz names a message in two bytes: the identifiers below this.
constexpr int ServerMessageIdLimit = 0x10000;

// The server messages bound now (after NetHandlerRegister::RegisterAllHandler),
// ascending. Every identifier a selector can name is asked, so a binding the
// identifier table does not list is fed too.
inline std::vector<int> BoundServerMessages() {
    std::vector<int> ids;
    for (int id = 0; id < ServerMessageIdLimit; ++id)
        if (MessageDataFactory::IsRegistered(id)) ids.push_back(id);
    return ids;
}

}  // namespace zt::fuzz
