#pragma once

#include <string>

#include "core/services/GameState.h"

namespace zt {

// Panels the states open and close.
struct GameStatePanels {
    static constexpr const char* Login = "UILoginPanel";
    static constexpr const char* AfterLogin = "UIServerSelectPanel";
    static constexpr const char* CreateRole = "UICreateRolePanel";
    static constexpr const char* CreateRoleSecond = "UICreateRoleNamePanel";
    static constexpr const char* SelectRole = "UISelectRolePanel";
    // The five panels of the play state, in the order they open; the second
    // is the one the login state opens when it ends.
    static constexpr const char* Play[5] = {"CHudMainPanel", "UIServerSelectPanel", "CHudChatPanel",
                                            "CHeadNamePanel", "UIMiniMapPanel"};
};

// The login scene level that role creation and selection load.
constexpr int LoginSceneLevel = 999;
constexpr int LoginStateSound = 510010003;
constexpr int EnterPlayMessageCode = 40034;

class StartGameState final : public GameState {
public:
    StartGameState() { StateID = 0; }
    void EnterState(GameState* previous) override;
    void LeaveState(GameState* next) override {}
    void OnUpdate() override {}
};

class DemoLoginState final : public GameState {
public:
    DemoLoginState() { StateID = 2; }
    void EnterState(GameState* previous) override;
    void LeaveState(GameState* next) override;
    void OnUpdate() override {}
};

class DemoCreateState final : public GameState {
public:
    DemoCreateState() { StateID = 3; }
    void EnterState(GameState* previous) override;
    void LeaveState(GameState* next) override;
    void OnUpdate() override {}

private:
    static void OnSceneLoaded();
};

class DemoSelectState final : public GameState {
public:
    DemoSelectState() { StateID = 4; }
    void EnterState(GameState* previous) override;
    void LeaveState(GameState* next) override;
    void OnUpdate() override {}

private:
    static void OnSceneLoaded();
};

class DemoPlayState final : public GameState {
public:
    DemoPlayState() { StateID = 6; }
    void EnterState(GameState* previous) override;
    void LeaveState(GameState* next) override;
    void OnUpdate() override {}
};

// Defined but never registered, on purpose.
class SelectRoleState final : public GameState {
public:
    SelectRoleState() { StateID = 4; }
    void EnterState(GameState* previous) override;
    void LeaveState(GameState* next) override;
    void OnUpdate() override {}
};

}  // namespace zt
