#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/runtime/Box.h"

namespace zt {

// Base of every panel. The first enabling runs OnStart, OnRegisterEvent and
// OnShow at the engine's Start; later ones OnShow; disabling runs OnClose;
// destroying it OnRemove. The UI managers write the open arguments into
// `args` before the object is enabled.
class UIPanelBase : public engine::MonoBehaviour {
public:
    runtime::BoxArray args;

    virtual void OnStart() {}
    virtual void OnShow() {}
    virtual void OnClose() {}
    virtual void OnRemove() {}
    virtual void OnRegisterEvent() {}

    // Sets the depth of every widget panel of the panel's object.
    void SetDepth(int depth);
    int depth() const { return depth_; }
    // True once the panel has started.
    bool IsInit() const { return started_; }
    // What the panel wants back when a rollback reopens it; none by default.
    virtual void GetRollbackData(runtime::BoxArray& data) {}

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool started_ = false;
    int depth_ = 0;
};

}  // namespace zt
