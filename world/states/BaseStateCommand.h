#pragma once

#include <vector>

namespace zt {

class CharacterEntity;
class ConfFSMInfo;
class ConfPointInfo;

// The command front of a character's state machine: state requests, the
// fight status, the mount id and the current target. The state machine
// itself runs the requests; until it exists they are kept in order.
class BaseStateCommand {
public:
    struct Request {
        int state;
        bool flag;
        int mode;
        bool keep;
        float time;
        bool operator==(const Request&) const = default;
    };

    explicit BaseStateCommand(CharacterEntity* owner) : owner(owner) {}
    virtual ~BaseStateCommand() = default;

    virtual void SetState(int state, bool flag, int mode, bool keep, float time) {
        requests.push_back({state, flag, mode, keep, time});
    }
    // The state-machine description the states read; null for none.
    void InitStateInfo(const ConfFSMInfo* info) { stateInfo = info; }
    const ConfFSMInfo* get_StateInfo() const { return stateInfo; }
    void set_FightStatus(int status) { FightStatus = status; }
    int get_FightStatus() const { return FightStatus; }
    int get_TargetId() const { return TargetId; }
    void set_TargetId(int id) { TargetId = id; }
    // Tells the owner its target changed.
    void ResetTargetId();
    void Reset() {
        ++resets;
        TargetId = 0;
    }
    int get_MountId() const { return MountId; }
    void set_MountId(int id) { MountId = id; }
    // Set while a mount is built under the character.
    bool get_IsMounting() const { return mounting != 0; }
    void set_IsMounting(int value) { mounting = value; }
    // The current scene's patrol points for automatic fighting, none when
    // its map has none; the patrol starts over.
    void InitWayPointsInfo();

    int wayPointIndex = -1;
    const std::vector<ConfPointInfo>* wayPoints = nullptr;

    CharacterEntity* owner;
    std::vector<Request> requests;
    int resets = 0;

private:
    const ConfFSMInfo* stateInfo = nullptr;
    int FightStatus = 0;
    int TargetId = 0;
    int MountId = 0;
    int mounting = 0;
};

}  // namespace zt
