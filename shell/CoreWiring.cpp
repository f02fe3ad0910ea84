#include <string>
#include <utility>

#include "core/services/LabelText.h"
#include "shell/GameServices.h"
#include "ui/widgets/UILabel.h"

namespace zt {
namespace {

// The core's counters write the interface's labels through this.
class WidgetLabelText final : public services::ILabelText {
public:
    bool IsAlive(const engine::Ref<UILabel>& label) override { return label.get() != nullptr; }
    void SetText(const engine::Ref<UILabel>& label, std::string text) override {
        if (UILabel* widget = label.get()) widget->set_text(std::move(text));
    }
};

services::ILabelText* ProvideLabelText() {
    static WidgetLabelText labels;
    return &labels;
}

}  // namespace

void InstallCoreHooks() { services::Slot<services::ILabelText>::Install(&ProvideLabelText); }

}  // namespace zt
