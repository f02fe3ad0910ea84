#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/runtime/Delegate.h"
#include "platform/widgets/EventDelegate.h"

namespace zt {

class UITweener;

// Plays the tweens of a target (and its children) of one group when its
// object is clicked (or on another trigger).
class UIPlayTween : public engine::MonoBehaviour {
public:
    enum Trigger { OnClickTrigger = 0, OnHoverTrigger = 1, OnPressTrigger = 2, OnHoverTrue = 3, OnHoverFalse = 4,
                   OnPressTrue = 5, OnPressFalse = 6, OnActivate = 7, OnActivateTrue = 8, OnActivateFalse = 9,
                   OnDoubleClickTrigger = 10, OnSelectTrigger = 11, OnSelectTrue = 12, OnSelectFalse = 13 };
    enum Direction { Reverse = -1, Toggle = 0, Forward = 1 };
    enum EnableCondition { DoNothing = 0, EnableThenPlay = 1, IgnoreDisabledState = 2 };
    enum DisableCondition { DisableAfterReverse = -1, DoNotDisable = 0, DisableAfterForward = 1 };
    // The game's added click hook.
    using OnClickPlayTween = runtime::Delegate<void()>;

    static UIPlayTween* current;

    engine::Ref<engine::GameObject> tweenTarget;
    int tweenGroup = 0;
    Trigger trigger = OnClickTrigger;
    Direction playDirection = Forward;
    bool resetOnPlay = false;
    bool resetIfDisabled = false;
    EnableCondition ifDisabledOnPlay = DoNothing;
    DisableCondition disableWhenFinished = DoNotDisable;
    bool includeChildren = false;
    std::vector<kit::EventDelegate> onFinished;
    OnClickPlayTween clickCallback;

    // Plays the matching tweens forward (or the other way); the finish
    // handlers run when the last of them ends.
    void Play(bool forward);
    std::vector<UITweener*> Tweens() const;

    void OnClick();
    void OnDoubleClick();
    void OnHover(bool isOver);
    void OnPress(bool isPressed);
    void OnSelect(bool isSelected);

private:
    void OnTweenFinished();
    int active_ = 0;
};

}  // namespace zt
