#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace zt {

class MsgHandlerBase;

// Creates every feature message handler at start-up and lets it bind its
// messages, in a fixed order. The handlers are not kept: each lives on in
// the callbacks it registered.
class NetHandlerRegister {
public:
    struct Entry {
        std::string_view name;
        std::unique_ptr<MsgHandlerBase> (*create)();
    };

    // An error of one handler leaves the call; the handlers after it stay unbound.
    static void RegisterAllHandler();
    // In creation order; a feature adds its handler where its number puts it.
    static std::span<const Entry> Handlers();
};

}  // namespace zt
