#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

// One part of an effect prefab and the effect quality levels it plays at
// (bit n of levelMask set: it plays at level n).
struct FxConf {
    engine::Ref<engine::GameObject> fxObject;
    int levelMask = 0;
    // As a 32-bit shift, the level wraps modulo 32.
    bool IsPlay(int level) const {
        return (static_cast<unsigned>(levelMask) >> (static_cast<unsigned>(level) & 31u)) & 1u;
    }
    static void Fields(engine::RecordFields<FxConf>& fields) {
        fields.Field("fxObject", &FxConf::fxObject).Field("levelMask", &FxConf::levelMask);
    }
};

// Switches the parts of an effect prefab on or off by the effect quality level.
class FxSetting : public engine::MonoBehaviour {
public:
    static constexpr bool CopyOnInstantiate = true;

    void ApplyFx(int level) {
        for (FxConf& conf : mFxConfList)
            if (engine::GameObject* object = conf.fxObject.get()) object->SetActive(conf.IsPlay(level));
    }
    // For low-end devices: parts that do not play are destroyed for good.
    void ApplyFx2Low(int level) {
        for (FxConf& conf : mFxConfList) {
            engine::GameObject* object = conf.fxObject.get();
            if (!object) continue;
            if (conf.IsPlay(level)) {
                object->SetActive(true);
            } else {
                engine::Object::Destroy(object);
                conf.fxObject.reset();
            }
        }
    }

    std::vector<FxConf> mFxConfList;
};

}  // namespace zt
