#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Vector2.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

// The press tip of one second attribute: its text is the configured tip of
// the entry this object's name stands for. The tip and its label object are
// set in the prefab.
class CSecondAttributeInfo : public UIPanelBase {
public:
    // The object names of the five entries, in entry order.
    static constexpr const char* EntryNames[] = {"Attribute0", "Attribute1", "Attribute2", "Attribute3", "Attribute4"};

    void OnStart() override { Init(); }
    void OnShow() override { Flush(); }

    void Init();
    void Flush();
    // The entry this object's name stands for; 0 for any other name.
    int GetID() const;
    void ShowPropTips(bool show);
    void Press(engine::GameObject* object, bool pressed);
    void Drag(engine::GameObject* object, engine::Vector2 delta);

    std::string tipsText;
    engine::Ref<engine::GameObject> tipsObject;
    engine::Ref<engine::GameObject> tipsLabelObject;
    float tipOffset = 0.5f;
};

}  // namespace zt
