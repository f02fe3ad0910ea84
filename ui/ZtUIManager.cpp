#include "ui/ZtUIManager.h"

#include "platform/engine/Debug.h"

namespace zt {

void ZtUIManager::ShowPanel(const std::string& name, bool show, const runtime::Box&, const runtime::BoxArray&) {
    history_.push_back((show ? "+" : "-") + name);
    if (show) {
        if (open_.insert(name).second) engine::Debug::Log("ZtUIManager: " + name + " opened");
    } else if (open_.erase(name)) {
        engine::Debug::Log("ZtUIManager: " + name + " closed");
    }
}

}  // namespace zt
