#pragma once

#include "core/Singleton.h"

namespace zt {

// Manager of interface sounds; for now it holds no state of its own.
class AudioConfigManager : public Singleton<AudioConfigManager> {
public:
    void Init() {}
};

}  // namespace zt
