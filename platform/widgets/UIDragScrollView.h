#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"

namespace zt {

class UIScrollView;

// Put on a row's collider: its presses, drags, wheel and pans go to the
// scroll view it belongs to (the one above it unless set), so the list
// drags from any row.
class UIDragScrollView : public engine::MonoBehaviour {
public:
    UIScrollView* scrollView = nullptr;

    UIScrollView* target() const;
    void OnPress(bool pressed);
    void OnDrag(engine::Vector2 delta);
    void OnScroll(float delta);
    void OnPan(engine::Vector2 delta);
};

}  // namespace zt
