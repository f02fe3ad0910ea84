#pragma once

#include "platform/engine/Object.h"
#include "ui/widgets/UITemplateController.h"

namespace zt {

class UIDragScrollView;
class UILabel;
class UIScrollView;

// A scrolling text box anchored at its top-left corner: background, the
// scroll view's clip region inside the paddings, the label's width and
// place, and the drag collider over the whole box.
class UIScrollTextController : public UITemplateController {
public:
    int PaddingTop() const { return m_PaddingTop; }
    void set_PaddingTop(int value) { SetValue(m_PaddingTop, value); }
    int PaddingBottom() const { return m_PaddingBottom; }
    void set_PaddingBottom(int value) { SetValue(m_PaddingBottom, value); }
    int PaddingLeft() const { return m_PaddingLeft; }
    void set_PaddingLeft(int value) { SetValue(m_PaddingLeft, value); }
    int PaddingRight() const { return m_PaddingRight; }
    void set_PaddingRight(int value) { SetValue(m_PaddingRight, value); }
    // The scroll view's movement kind.
    int Movement() const { return m_Movement; }
    void set_Movement(int value) { SetValue(m_Movement, value); }
    void OnValuesChange() override;

    engine::Ref<UIWidget> Background;
    engine::Ref<UIScrollView> ScrollView;
    engine::Ref<UILabel> Label;
    engine::Ref<UIDragScrollView> DragScrollView;
    int m_PaddingTop = 10;
    int m_PaddingBottom = 10;
    int m_PaddingLeft = 10;
    int m_PaddingRight = 10;
    int m_Movement = 0;
};

}  // namespace zt
