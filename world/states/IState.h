#pragma once

#include <string>

namespace zt {

class AbstractState;
class CharacterEntity;

// One state of a character's state machine, as its layer and manager see it.
// The layer drives it: PrepareEnter and Enter on entering, ActiveCurrentFrame,
// PrepareFrame and OnFrame every frame, Exit and AfterExit on leaving.
class IState {
public:
    virtual ~IState() = default;

    virtual void BindOwnerSprite(CharacterEntity* entity) = 0;
    virtual CharacterEntity* get_Entity() const = 0;
    virtual int get_StateId() const = 0;
    virtual int get_LayerId() const = 0;
    virtual const std::string& get_Name() const = 0;
    virtual bool get_Locked() const = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
    virtual float get_KeepTime() const = 0;
    virtual bool get_Active() const = 0;
    virtual void set_Active(bool active) = 0;
    virtual int get_EnterFrameTick() const = 0;

    virtual void PrepareEnter(float time) = 0;
    // Whether the layer may leave this state for toId.
    virtual bool Transitable(int toId) = 0;
    virtual void Enter(float time) = 0;
    virtual void Exit(float time) = 0;
    virtual void AfterExit() = 0;
    virtual void ActiveCurrentFrame(float time) = 0;
    virtual bool get_FrameActive() const = 0;
    virtual void PrepareFrame(float time, float deltaTime, float param) = 0;
    virtual void OnFrame(float time, float deltaTime, float param) = 0;

    virtual int get_StateFromId() const = 0;
    virtual void set_StateFromId(int id) = 0;
    virtual int get_StateToId() const = 0;
    virtual void set_StateToId(int id) = 0;
    virtual void Dispose() = 0;

    // This state as the base kind that the layers and machines run directly;
    // null for other kinds. A state change asks it, in place of a cast.
    virtual AbstractState* AsAbstractState() { return nullptr; }
};

}  // namespace zt
