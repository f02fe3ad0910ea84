#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace zt {

class ConfGMPartInfo;
class UIListView;
class UITestCommond;

// The browser of ready-made commands: one list per level of the command
// tree, level 0 first. Clicking an entry with children fills the next
// level; a picked leaf's command goes into the panel's input.
class UICommondInfo : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<UIListView>> lists;
    engine::Ref<UITestCommond> testCommond;

    // Lets the script binder put the row behaviour on every list's template.
    void OnStart();
    void OpenDetailInfo();
    void CloseDetailInfo();
    // Fills the list of `level` with the children of `parent` (the top
    // level without one) and empties every deeper list.
    void ShowList(int level, const ConfGMPartInfo* parent);
    // A non-empty line goes to the panel's input; the browser closes.
    void ParseCommand(const std::string& line);
};

}  // namespace zt
