#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zt {

class UILabel;
class UIWidget;

// One cell of an attribute grid: name and value, and a tip shown while the
// cell is held. The tip object is the tab's, not the cell's: the cell only
// borrows it, and hands it back to a surviving parent before it goes.
// Child paths: "Name", "Value" (labels), "Press" (the press target; the
// cell itself without one).
class CAttributeInfo : public engine::MonoBehaviour {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* ValuePath = "Value";
    static constexpr const char* PressPath = "Press";

    // Finds the cell's own widgets; a clone calls it, as references into the
    // template's tree do not follow a copy.
    void Bind();
    // A clone borrows its template's tip, which lies outside the cell.
    void ShareTipsOf(const CAttributeInfo& original);

    void Show(bool active, const std::string& name, const std::string& value, const std::string& tips);
    void Press(engine::GameObject* object, bool pressed);
    void Drag(engine::GameObject* object, engine::Vector2 delta);
    void ShowPropTips(bool show, engine::Transform* target);
    void DestroyInfo(engine::Transform* home);

    engine::Ref<UILabel> nameLabel, valueLabel;
    engine::Ref<engine::GameObject> pressTarget;
    engine::Ref<engine::GameObject> tipsObject;
    engine::Ref<UILabel> tipsLabel;
    engine::Ref<UIWidget> tipsWidget;
    engine::Ref<engine::Transform> tipsHome;
    std::string tipsText;
};

}  // namespace zt
