#pragma once

#include "core/Singleton.h"

namespace zt {

// Manager of item tips; for now it holds no state of its own.
class ItemTipsManager : public Singleton<ItemTipsManager> {
};

}  // namespace zt
