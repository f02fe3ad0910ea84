// The bloom step of the demo: the world camera gets the bloom its rig carries
// and the scene its bloom setting, which switches the bloom on while the
// quality level allows it; the first frame the bloom draws, its pass
// sequence (pass and destination size) is logged once.
#include "app/ztclient/Autoplay.h"

#include <string>

#include "combat/render/BloomOptimized.h"
#include "combat/render/BloomSetting.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderLog.h"

namespace zt::app {

namespace {

// The pool names its textures "TempBuffer n WxH"; the screen has no name.
std::string Destination(const std::string& name) {
    if (name.empty()) return "screen";
    const std::size_t space = name.rfind(' ');
    return name.rfind("TempBuffer", 0) == 0 && space != std::string::npos ? name.substr(space + 1) : name;
}

// After the frame's cameras have drawn, looks for the bloom's passes and
// logs the first frame that has them.
class BloomPassLog : public engine::MonoBehaviour {
public:
    void Update() override {
        if (!logged) StartCoroutine(AtEndOfFrame());
    }
    bool logged = false;

private:
    engine::IEnumerator AtEndOfFrame() {
        co_yield engine::WaitForEndOfFrame{};
        if (logged) co_return;
        std::string line;
        for (const auto& entry : engine::RenderLog::entries()) {
            if (entry.kind != engine::RenderLogEntry::Kind::Blit || entry.shaderName != BloomOptimized::ShaderName)
                continue;
            // Appended piece by piece: GCC 12 reports a false overlap in the chained form.
            line += ' ';
            line += std::to_string(entry.pass);
            line += ':';
            line += Destination(entry.destinationName);
        }
        if (line.empty()) co_return;
        logged = true;
        engine::Debug::Log("autoplay: the camera's bloom passes of its first frame (pass:destination):" + line);
    }
};

}  // namespace

void Autoplay::AddBloomSteps(std::vector<Step>& steps) {
    steps.push_back({"the world camera renders its bloom",
                     [] { return engine::Camera::main() != nullptr; },
                     [] {
                         engine::GameObject* view = engine::Camera::main()->gameObject();
                         BloomOptimized* bloom = view->GetComponent<BloomOptimized>();
                         if (!bloom) bloom = view->AddComponent<BloomOptimized>();
                         view->AddComponent<BloomPassLog>();
                         if (BloomSetting* setting = BloomSetting::instance())
                             setting->SettingBloomData();
                         else
                             engine::GameObject::Create("AutoplayBloomSetting")->AddComponent<BloomSetting>();
                         engine::Debug::Log(std::string("autoplay: bloom on the world camera, allowed by the quality level: ") +
                                            (BloomSetting::bloomAllowed() ? "yes" : "no"));
                     },
                     15.0f});
}

}  // namespace zt::app
