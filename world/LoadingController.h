#pragma once

#include <string>

#include "platform/engine/GameObject.h"

namespace zt {

// The loading screen: a bar, a percentage label, a main and a secondary label.
// Its object (named LoadingObjectName, with a child DisplayChildName) comes
// with the first scene.
class LoadingController : public engine::MonoBehaviour {
public:
    static constexpr const char* LoadingObjectName = "LoadingScreen";
    static constexpr const char* DisplayChildName = "Display";
    static constexpr const char* PercentSuffix = "%";

    // Finds the loading screen in the open scene and shows its display.
    static void init();
    static LoadingController* instance() { return instance_.get(); }

    void Awake() override;
    void setProgress(float p);
    void SetLabel(const std::string& text);
    void ShowViceLabel(bool visible) { viceLabelVisible_ = visible; }
    void show();
    void close();

    float barValue() const { return barValue_; }
    const std::string& percentLabel() const { return percentLabel_; }
    const std::string& label() const { return label_; }
    bool viceLabelVisible() const { return viceLabelVisible_; }
    bool shown() const;

private:
    inline static engine::Ref<LoadingController> instance_;
    float barValue_ = 0.0f;
    std::string percentLabel_;
    std::string label_;
    bool viceLabelVisible_ = false;
};

}  // namespace zt
