#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/SingleManager.h"
#include "platform/runtime/Box.h"

namespace zt {

// Panels by name. For now it keeps which panels are open and whether the main
// interface is shown; the panel framework fills it in.
class ZtUIManager : public SingleBase<ZtUIManager> {
public:
    void Init() override { SetInited(true); }
    void DoUpdate(float deltaTime) override {}

    void ShowPanel(const std::string& name, bool show, const runtime::Box& data = {},
                   const runtime::BoxArray& args = {});
    static void showMain(bool visible) { mainVisible_ = visible; }
    static bool mainVisible() { return mainVisible_; }

    bool IsPanelShown(const std::string& name) const { return open_.count(name) != 0; }
    // Every show and close, in order, as "+name" and "-name".
    const std::vector<std::string>& history() const { return history_; }

private:
    inline static bool mainVisible_ = false;
    std::set<std::string> open_;
    std::vector<std::string> history_;
};

}  // namespace zt
