/*
 * Holds the event texts as compile-time constants in a struct without data members, so
 * MarketEvent::Login gives "login" with no object created. Static constexpr members are implicitly
 * inline since C++17, so no separate definition is needed.
 */
#pragma once

namespace zt {

// Names of market events; no game code reads them yet.
struct MarketEvent {
    // The values are C strings: compare them by content, because == on two pointers compares
    // addresses.
    static constexpr const char* Install = "install";
    static constexpr const char* Launch = "launch";
    static constexpr const char* Register = "register";
    static constexpr const char* Login = "login";
    static constexpr const char* CreateRole = "create_role";
    static constexpr const char* EnterGame = "enter_game";
    static constexpr const char* LevelUp = "level_up";
    static constexpr const char* TutorialDone = "tutorial_done";
    static constexpr const char* FirstPay = "first_pay";
    static constexpr const char* Pay = "pay";
    static constexpr const char* Share = "share";
    static constexpr const char* Invite = "invite";
    static constexpr const char* JoinGuild = "join_guild";
    static constexpr const char* DailyActive = "daily_active";
    static constexpr const char* Logout = "logout";
    static constexpr const char* Uninstall = "uninstall";
};

}  // namespace zt
