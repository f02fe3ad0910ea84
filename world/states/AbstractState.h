#pragma once

#include <cstdint>
#include <string>

#include "world/states/IState.h"
#include "world/states/StateConstants.h"

namespace zt {

class AbstractStatesManager;
class CharacterEntity;

// The life cycle every state shares. Its identity packs the layer id into
// the high and the state id into the low 32 bits.
class AbstractState : public IState {
public:
    // Kept for the states written against the two-layer form.
    static constexpr int LiveLayer = StateConstants::LiveLayer;
    static constexpr int MovementLayer = StateConstants::MovementLayer;

    AbstractState(CharacterEntity* owner, AbstractStatesManager* manager, int layer, int stateId)
        : identity_((static_cast<std::uint64_t>(static_cast<std::uint32_t>(layer)) << 32) |
                    static_cast<std::uint32_t>(stateId)),
          manager(manager),
          owner(owner) {}
    AbstractState(const AbstractState&) = delete;
    AbstractState& operator=(const AbstractState&) = delete;

    void BindOwnerSprite(CharacterEntity* entity) override { owner = entity; }
    CharacterEntity* get_Entity() const override { return owner; }
    int get_StateId() const final { return static_cast<int>(identity_ & 0xffffffffu); }
    int get_LayerId() const final { return static_cast<int>(identity_ >> 32); }
    const std::string& get_Name() const override { return Name; }
    bool get_Locked() const override { return lockCount_ > 0; }
    void Lock() override { ++lockCount_; }
    void Unlock() override { --lockCount_; }
    float get_KeepTime() const override { return KeepTime; }
    bool get_Active() const final { return active_; }
    void set_Active(bool active) override { active_ = active; }
    int get_EnterFrameTick() const override { return EnterFrameTick; }

    // Records the frame and time of entering and tells the entity (event 2).
    void PrepareEnter(float time) override;
    bool Transitable(int /*toId*/) override { return true; }
    void Enter(float /*time*/) override {}
    void Exit(float /*time*/) override {}
    // Tells the entity the state was left (event 3).
    void AfterExit() override;
    void ActiveCurrentFrame(float time) final {
        KeepTime = time - enterTime_;
        FrameActive = true;
    }
    bool get_FrameActive() const final { return FrameActive; }
    AbstractState* AsAbstractState() final { return this; }
    void PrepareFrame(float /*time*/, float /*deltaTime*/, float /*param*/) override {}
    void OnFrame(float /*time*/, float /*deltaTime*/, float /*param*/) override {}
    int get_StateFromId() const override { return StateFromId; }
    void set_StateFromId(int id) override { StateFromId = id; }
    int get_StateToId() const override { return StateToId; }
    void set_StateToId(int id) override { StateToId = id; }
    void Dispose() override { owner = nullptr; }

    // Changes this state's layer; a StateTransitResult.
    int ChangeState(int toId, bool force = false);
    // OnFrame is skipped in this frame.
    void IgnoreCurrentFrame() { FrameActive = false; }

    int EnterFrameTick = 0;

protected:
    std::uint64_t identity_;
    AbstractStatesManager* manager;
    bool active_ = false;
    bool FrameActive = true;
    int lockCount_ = 0;
    CharacterEntity* owner;
    int StateFromId = -1;
    int StateToId = -1;
    float enterTime_ = 0;
    float KeepTime = 0;

public:
    // After the fields each frame reads, so that those share one cache line.
    std::string Name;
};

}  // namespace zt
