#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace zt {

// What the update shows on the loading screen.
enum class UpdateMessageType : int32_t {
    Install = 3,
    CheckRes = 4,
    UpdatingRes = 5,
    ForceUpdate = 6,
    CanUpgrade = 7,
    UpdateFailed = 9,
    UpdateOverSize = 10,
    NotEnoughSpace = 11,
    DownLoadApplication = 12,
    DownLoadApplicationFailed = 13,
};

using UpdateAction = std::function<void()>;
// One argument of a message: an action, a number (byte counts need 64 bits) or a text.
using UpdateArg = std::variant<std::monostate, UpdateAction, int64_t, std::string>;
using UpdateArgs = std::vector<UpdateArg>;

}  // namespace zt
