#pragma once

#include "core/Singleton.h"

namespace zt {

// Manager of chat; for now it holds no state of its own.
class NewChatManager : public Singleton<NewChatManager> {
};

}  // namespace zt
