#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace zt {

class UIWidget;

// Base of the components on reusable control prefabs: a few high-level
// properties, and a layout of the prefab's widgets from them. Setting a
// property only marks the controller; the layout runs once, in the next late
// update, however many properties changed.
class UITemplateController : public engine::MonoBehaviour {
public:
    const std::string& Title() const { return m_Title; }
    // Only stored: the title lays nothing out.
    void set_Title(std::string value) { m_Title = std::move(value); }
    int Width() const { return m_Width; }
    // Compared before clamping to minWidth..maxWidth.
    void set_Width(int value);
    int Height() const { return m_Height; }
    void set_Height(int value);

    virtual int minWidth() const { return 2; }
    virtual int maxWidth() const { return 500; }
    virtual int minHeight() const { return 2; }
    virtual int maxHeight() const { return 500; }
    virtual void OnValuesChange() {}

    void MarkValuesChange() { valuesChanged = true; }
    void LateUpdate() override;

    bool valuesChanged = false;
    std::string m_Title = "Title";
    int m_Width = 100;
    int m_Height = 50;

protected:
    template <class T>
    void SetValue(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkValuesChange();
    }
    // Sets the widget's depth from the property, or, when the prefab's depth
    // rules, takes the widget's depth and lays out once more if it moved.
    void FollowDepth(UIWidget* widget, bool controllable, int& depth);
    // The box collider of the component's object takes the controller's size.
    void SizeCollider(engine::Component* owner, bool centre);
};

}  // namespace zt
