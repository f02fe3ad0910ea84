#pragma once

#include "core/Singleton.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// Scene loading. The login scene has no content yet: a load completes at once.
class ZtSceneManager : public Singleton<ZtSceneManager> {
public:
    using Action = runtime::Delegate<void()>;
    void LoadLoginScene(int levelId, const Action& onDone) {
        loadedLevel_ = levelId;
        if (onDone) onDone();
    }
    int loadedLevel() const { return loadedLevel_; }

private:
    int loadedLevel_ = 0;
};

}  // namespace zt
