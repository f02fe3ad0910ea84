#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace zt {
class CHudButtonsPanel;
class UIHudPanel;
}  // namespace zt

namespace zt::testing {

// The HUD configuration entities (panel lists, button bars, triggers),
// written into the configuration container of the current data root.
struct HudDataSet {
    struct Panel {
        std::string name;
        int group = 0;
        bool start = false;
    };
    struct Button {
        int type = 0;
        std::string click;
        std::string check;
        std::string open;
        std::string sortKey;
        std::string fresh;
    };
    struct Bar {
        int hudType = 0;
        int bar = 0;
        std::vector<int> counts;
        std::vector<Button> buttons;
    };
    struct Trigger {
        int id = 0;
        std::string ui;
        int show = 2;      // EHudTriggerShowType
        int showType = 1;  // ETriggerShowType
        bool targetShow = false;
        int type = 0;  // EHudTriggerType
        std::string value;
        std::string title;
        std::string icon;
        std::string functionDes;
        std::string iconDes;
        std::string bg;
        int autoLevel = 2147483647;  // auto_trigger_level
    };
    std::vector<Panel> normal;
    std::map<int, std::vector<Panel>> types;
    std::vector<Bar> bars;
    // The role panel's buttons (role_panel_button), written when not empty.
    std::vector<Button> roleButtons;
    std::vector<Trigger> triggers;
    // Further configuration objects the HUD's handlers read: name, type, bytes.
    struct Object {
        std::string name, typeName, message;
    };
    std::vector<Object> objects;

    // Writes the container and has the configuration read it.
    void Write() const;
};

// The HUD panel as its prefab brings it: the 27 sub-panel children (the
// script-bound ones carry their scripts), three button bars with their
// grids, button template, arrow, summary red dot and two tweens. Built
// inactive; `Activate` wakes it.
class HudBuilder {
public:
    explicit HudBuilder(std::vector<int> gridsPerBar = {2, 1, 1});
    engine::GameObject* root() const { return root_; }
    UIHudPanel* panel() const { return panel_; }
    CHudButtonsPanel* bar(int index) const { return bars_[static_cast<size_t>(index)]; }
    void Activate() { root_->SetActive(true); }

private:
    engine::GameObject* root_ = nullptr;
    UIHudPanel* panel_ = nullptr;
    std::vector<CHudButtonsPanel*> bars_;
};

}  // namespace zt::testing
