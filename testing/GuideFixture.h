#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Vector3.h"
#include "testing/ItemFixture.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {
class UICamera;
}

namespace zt::testing {

// One guide step row; zero fields are left out.
struct GuideStepSpec {
    std::int32_t id = 0;
    bool key = false;
    std::string target{}, panel{};
    std::int32_t touch = 0, stepType = 0, autoSkip = 0;
    std::string effect{};
    engine::Vector3 effectPosition{};
    bool hand = false, talk = false;
    std::string talkText{};
    engine::Vector3 talkPosition{};
    std::string anim{};
    std::int32_t audio = 0;
    engine::Vector3 triggerPos{};
    float triggerRadius = 0.0f;
};

struct GuideSpec {
    std::int32_t id = 0;
    std::int32_t priority = 0;
    std::int32_t triggerType = 0, triggerValue = 0;
    bool skip = false;
    float skipDelay = 0.0f;
    std::vector<GuideStepSpec> steps{};
};

// The guide configuration object, under the name the guide data reads.
std::string GuidesObjectBytes(const std::vector<GuideSpec>& guides);
void AddGuides(ItemFixtureBuilder& builder, const std::vector<GuideSpec>& guides);

// The interface tree the sample guides point at: panel `GuideTreePanel`
// (script binder, kit panel, panel script), a scroll view `Scroll` holding
// the button `Scroll/Grid/Go` (box collider 40 x 20 off centre), and the
// button `Close` outside it.
struct GuideUiTree {
    static constexpr const char* PanelName = "UIGuideTreePanel";
    static constexpr const char* GoPath = "UIGuideTreePanel/Scroll/Grid/Go";
    static constexpr const char* ClosePath = "UIGuideTreePanel/Close";
    engine::GameObject* root = nullptr;
    engine::GameObject* scroll = nullptr;
    engine::GameObject* go = nullptr;
    engine::GameObject* close = nullptr;
};
GuideUiTree MakeGuideUiTree(const std::string& panelName = GuideUiTree::PanelName);

// Three guides: 1 on task `taskId` completed (forced key click on Go, then
// a non-forced drag on Close), 2 on the same event with a higher priority
// (one forced step on Close), 3 on HUD trigger `hudTriggerId` (one step
// without target, not a key step).
std::vector<GuideSpec> SampleGuides(std::int32_t taskId, std::int32_t hudTriggerId);

// The guide panel's prefab object with every child it looks for.
engine::GameObject* MakeGuidePanelObject();
// The interface root's camera with its event camera, where the guide looks for it.
UICamera* MakeInterfaceCamera();

// The panel script of the tree; ready once started.
class GuideTreePanel : public UIPanelBase {};
// Registers the kit, the game's interface scripts and the tree's panel script.
void RegisterGuideScripts();
void RegisterGuideTreeScripts(engine::ScriptRegistration& registration);

}  // namespace zt::testing
