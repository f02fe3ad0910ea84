#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace zt {

class MsgHandlerBase;

// Creates the installed message handlers at start-up and lets each bind its
// messages, in the list's order. The list is the game's and the shell
// installs it (shell/GameHandlers.cpp); net only keeps the mechanism, so it
// names no feature. The handlers live on until the next process reset.
class NetHandlerRegister {
public:
    struct Entry {
        std::string_view name;
        std::unique_ptr<MsgHandlerBase> (*create)();
    };

    // The list is kept by reference, so it must outlive the run (a static
    // array). An empty span leaves no handler to create.
    static void Install(std::span<const Entry> handlers);
    // An error of one handler leaves the call; the handlers after it stay unbound.
    static void RegisterAllHandler();
    // The installed list, in creation order.
    static std::span<const Entry> Handlers();
};

}  // namespace zt
