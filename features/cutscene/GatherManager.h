#pragma once

#include "core/Singleton.h"
#include "world/entities/EntityManager.h"

namespace zt {

class ClientEvent;
class NPCEntity;

// The player's side of gathering: the gather point next to the player, the
// timed progress bar and its button, and the repeat after a gather ended
// well. The server decides every gather (GatherEntityMsgHandler).
class GatherManager : public Singleton<GatherManager> {
public:
    static constexpr int GatherStartEvent = 55;
    static constexpr int GatherInterruptEvent = 56;
    static constexpr int GatherEndEvent = 57;
    static constexpr float GatherDistance = 2.0f;
    // Progress-bar types of the two kinds of gather point.
    static constexpr int GatherProgressType = 3;
    static constexpr int CatchProgressType = 7;

    void OnInit() override;
    void OnUpdate(float deltaTime) override;
    // The way back to login: a gather of the old session would refuse the
    // next one's manual control and an automatic gather would ask for it.
    void Clear() override;

    bool get_autoGather() const { return autoGather; }
    void set_autoGather(bool value) { autoGather = value; }
    bool get_Gathering() const { return Gathering; }
    // None once the point has left view.
    NPCEntity* get_SelectGatherEntity() const;
    void set_SelectGatherEntity(NPCEntity* point);

    static bool UpdatePos(NPCEntity*& point);
    void ShowGather();
    static bool CanGather(NPCEntity* point);
    static bool IsGatherConsumeEnough(NPCEntity* point);

    void OnGatnerBtnClick();
    void OnGatnerEndCallback();
    void OnGatnerInterruptCallback();
    void OnGatherStartEvent(const ClientEvent& e);
    void OnGatherEndEvent(const ClientEvent& e);

private:
    void OpenBar(int progressType, const std::string& desc, int seconds);

    bool autoGather = false;
    bool Gathering = false;
    // A handle, so a point that leaves view is never touched afterwards.
    EntityRef SelectGatherEntity;
};

}  // namespace zt
