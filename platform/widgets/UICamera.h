#pragma once

#include <map>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/runtime/Delegate.h"

namespace zt {

struct UICameraStateReset;

// The kit's event camera. Once per frame the first enabled one reads the
// engine's input (touches, else the mouse; keys for the selected object),
// casts the camera's ray against the colliders of its event mask, and sends
// the kit's messages to the objects hit: OnHover, OnPress, OnSelect, OnClick,
// OnDoubleClick, OnDragStart, OnDrag, OnDragOver, OnDragOut, OnDragEnd,
// OnDrop, OnScroll, OnKey, OnSubmit, OnTooltip and OnLongPress. No receiver
// is required. The state of the touch being handled is class-wide, as the
// kit kept it.
class UICamera : public engine::MonoBehaviour {
public:
    enum class ClickNotification { None, Always, BasedOnDelta };

    // One finger, or the mouse.
    struct MouseOrTouch {
        engine::Vector2 pos;
        engine::Vector2 lastPos;
        engine::Vector2 delta;
        engine::Vector2 totalDelta;
        engine::Ref<engine::GameObject> last;
        engine::Ref<engine::GameObject> current;
        engine::Ref<engine::GameObject> pressed;
        engine::Ref<engine::GameObject> dragged;
        engine::Camera* pressedCam = nullptr;
        float pressTime = 0.0f;
        // Real time and object of the last click: a second click on it within
        // the interval is a double click.
        float clickTime = -1000.0f;
        engine::Ref<engine::GameObject> lastClicked;
        ClickNotification clickNotification = ClickNotification::Always;
        bool touchBegan = true;
        bool pressStarted = false;
        bool dragStarted = false;
        bool longPressed = false;
    };

    using VoidDelegate = runtime::Delegate<void(engine::GameObject*)>;
    using BoolDelegate = runtime::Delegate<void(engine::GameObject*, bool)>;
    using FloatDelegate = runtime::Delegate<void(engine::GameObject*, float)>;
    using VectorDelegate = runtime::Delegate<void(engine::GameObject*, engine::Vector2)>;
    using ObjectDelegate = runtime::Delegate<void(engine::GameObject*, engine::GameObject*)>;
    using KeyCodeDelegate = runtime::Delegate<void(engine::GameObject*, engine::KeyCode)>;
    // A watcher of every touch phase with the object under the touch: kind 1
    // down (true cancels the press), 2 release, 3 drag start, 4 double click.
    using PressHolder = runtime::Delegate<bool(int kind, engine::GameObject* touched)>;
    enum PressKind { PressDown = 1, PressRelease = 2, PressDragStart = 3, PressDoubleClick = 4 };

    // What the camera's events hit: the world or the interface, in 3D or 2D.
    enum EventType { World_3D = 0, UI_3D = 1, World_2D = 2, UI_2D = 3 };

    // ---- settings of this camera ----
    EventType eventType = UI_3D;
    int eventReceiverMask = -1;
    bool useMouse = true;
    bool useTouch = true;
    bool useKeyboard = true;
    float mouseDragThreshold = 4.0f;
    float mouseClickThreshold = 10.0f;
    float touchDragThreshold = 40.0f;
    float touchClickThreshold = 40.0f;
    // Seconds of real time.
    float doubleClickInterval = 0.25f;
    float longPressTime = 1.0f;
    float tooltipDelay = 1.0f;
    // Ray length; the camera's depth of view when not positive.
    float rangeDistance = -1.0f;
    engine::KeyCode submitKey0 = engine::KeyCode::Return;
    engine::KeyCode submitKey1 = engine::KeyCode::JoystickButton0;
    std::string scrollAxisName = "Mouse ScrollWheel";

    // Watchers of this camera's touches; the last one's answer counts.
    PressHolder CanPress;
    // Asks the watchers about one phase of the current touch; false without any.
    bool NotifyPressHolders(int kind, engine::GameObject* touched);

    // ---- class-wide state ----
    static MouseOrTouch* currentTouch() { return currentTouch_; }
    // The touch being handled, for code that plays touches without input (tests).
    static void set_currentTouch(MouseOrTouch* touch) { currentTouch_ = touch; }
    // -1 the mouse, 0 and up a finger.
    static int currentTouchID() { return currentTouchID_; }
    static engine::Vector2 lastTouchPosition() { return lastTouchPosition_; }
    static engine::Vector3 lastWorldPosition() { return lastWorldPosition_; }
    static engine::Camera* currentCamera() { return currentCamera_.get(); }
    static UICamera* current() { return current_; }
    static bool isDragging() { return isDragging_; }
    static engine::GameObject* hoveredObject() { return hoveredObject_.get(); }
    static engine::GameObject* selectedObject() { return selectedObject_.get(); }
    // Moves the selection: OnSelect(false) to the old object, OnSelect(true) to the new.
    static void set_selectedObject(engine::GameObject* go);
    // True while the touch or pointer is over an object of an event camera.
    static bool isOverUI();
    // Makes isOverUI true whatever is hovered, for tools and tests.
    static void SetOverUI(bool over);
    // The first enabled event camera.
    static UICamera* eventHandler();
    static const std::vector<UICamera*>& list();

    static VoidDelegate onClick, onDoubleClick, onDragStart, onDragOver, onDragOut, onDragEnd, onSubmit,
        onLongPress;
    static BoolDelegate onHover, onPress, onSelect, onTooltip;
    static FloatDelegate onScroll;
    static VectorDelegate onDrag;
    static ObjectDelegate onDrop;
    static KeyCodeDelegate onKey;

    // Sends the message to the object (and the matching class-wide handler)
    // when the object is active.
    static void Notify(engine::GameObject* go, const char* message, const runtime::Box& argument = {});
    // Casts the event cameras' rays through the screen point; true with the
    // topmost object hit stored as hovered.
    static bool Raycast(const engine::Vector3& screenPosition);
    // The raycast depth of the object's widget, or the least of its children's.
    static int CalculateRaycastDepth(engine::GameObject* go);

    engine::Camera* cachedCamera() const { return GetComponent<engine::Camera>(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend struct UICameraStateReset;
    void ProcessMouse();
    void ProcessTouches();
    void ProcessTouch(bool pressed, bool unpressed, bool isMouse);
    void ProcessKeys();
    void ShowTooltip(bool show);

    static MouseOrTouch* currentTouch_;
    static int currentTouchID_;
    static engine::Vector2 lastTouchPosition_;
    static engine::Vector3 lastWorldPosition_;
    static engine::Ref<engine::Camera> currentCamera_;
    static UICamera* current_;
    static bool isDragging_;
    static bool forcedOverUI_;
    static engine::Ref<engine::GameObject> hoveredObject_;
    static engine::Ref<engine::GameObject> selectedObject_;
    static engine::Ref<engine::GameObject> tooltip_;
    static float tooltipTime_;
    static MouseOrTouch mouse_;
    static std::map<int, MouseOrTouch> touches_;
};

}  // namespace zt
