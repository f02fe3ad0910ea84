#pragma once

#include "core/Singleton.h"

namespace zt {

// Manager of new-server events; for now it holds no state of its own.
class NewServerMgr : public Singleton<NewServerMgr> {
};

}  // namespace zt
