#pragma once

namespace zt {

// Numbers the sessions of play: the way back to login ends one (a reconnect
// does not: the session goes on). Work that acts in a later frame and names
// the session it began in (a countdown, a delay) keeps Current() when it
// starts and does nothing once the number has moved on.
//   const int session = GameSession::Current();
//   ... later: if (session != GameSession::Current()) return;
class GameSession {
public:
    static int Current() { return current_; }
    // LoginManager::ReturnLogin.
    static void End() { ++current_; }

private:
    inline static int current_ = 1;
};

}  // namespace zt
