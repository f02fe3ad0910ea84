/*
 * Moves one text line by combining two timed motions, a sideways scroll and a vertical rise, which
 * Update adds together each frame. SetPanelRange must supply the shared width before SetData
 * compares a text with it. SetData starts the line and SetReplace redirects a playing one; both
 * end in Update when the scroll time is over, which runs the shared callback and deactivates the
 * object.
 */
#include "ui/prompts/UITelevationWallInfo.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "richtext/NewUIRichLabel.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UITelevationWallInfo, engine::MonoBehaviour) {}

float UITelevationWallInfo::panelWidth = 0.0f;
float UITelevationWallInfo::otherRange = 0.0f;
std::function<void()> UITelevationWallInfo::onLineFinished;

namespace {
// The static local makes the hook register once, however often this is called. The hook drops the
// shared callback and ranges, so they don't outlive a reset of static state.
void RegisterReset() {
    static const bool registered = [] {
        engine::StaticState::AddResetHook([] {
            UITelevationWallInfo::panelWidth = 0.0f;
            UITelevationWallInfo::otherRange = 0.0f;
            UITelevationWallInfo::onLineFinished = nullptr;
        });
        return true;
    }();
    (void)registered;
}

// An empty or reversed span counts as finished, which also avoids dividing by zero. The result
// isn't capped: the rise progress reaches 20 by the end of a 10 s scroll, so Update relies on Lerp
// holding its end value.
float Progress(float start, float end, float now) {
    return end > start ? (now - start) / (end - start) : 1.0f;
}
}  // namespace

void UITelevationWallInfo::SetPanelRange(std::function<void()> finished, float width, float other) {
    RegisterReset();
    onLineFinished = std::move(finished);
    panelWidth = width;
    otherRange = other;
}

void UITelevationWallInfo::Awake() {
    RegisterReset();
    textLabel = ObjectCommon::GetChildComponent<NewUIRichLabel>(gameObject(), LabelPath);
}

void UITelevationWallInfo::SetData(const std::string& text, float startOffset) {
    // A finished line has deactivated itself, and Update needs it active again.
    gameObject()->SetActive(true);
    const float now = engine::Time::time();
    if (textLabel) {
        textLabel->set_text(text);
        const float width = static_cast<float>(textLabel->width());
        // A 500 wide text in a 300 wide panel has an overhang of 200 and scrolls from x = 200 to x
        // = -200, passing 0 after 5 s. A text that fits stays at zero but still lasts the full 10
        // s.
        if (width > panelWidth) {
            const float overhang = width - panelWidth;
            transform()->SetLocalPosition(engine::Vector3(overhang, 0.0f, 0.0f));
            moveFrom = engine::Vector3(overhang, 0.0f, 0.0f);
            moveTo = engine::Vector3(-overhang, 0.0f, 0.0f);
        } else {
            transform()->SetLocalPosition(engine::Vector3::zero());
            moveFrom = moveTo = engine::Vector3::zero();
        }
    }
    // The rise is kept apart from the scroll endpoints, whose y is 0, so the line starts at
    // startOffset and settles at 0.
    riseFrom = startOffset;
    riseTo = 0.0f;
    moveStart = now;
    moveEnd = now + MoveSeconds;
    riseStart = now;
    riseEnd = now + RiseSeconds;
    isPlaying = true;
}

// Freezes the line where it is and lifts it by 30 from there. The captured position already
// includes any unfinished rise, so the new one starts at 0 to avoid a jump. The isPlaying flag is
// left alone, so a stopped line stays stopped.
void UITelevationWallInfo::SetReplace() {
    const float now = engine::Time::time();
    moveFrom = moveTo = transform()->localPosition();
    moveStart = now;
    // Shortening the scroll span to the rise time makes Update end the line after 0.5 s, so a
    // replaced line also runs onLineFinished.
    moveEnd = now + RiseSeconds;
    riseFrom = 0.0f;
    riseTo = LeaveHeight;
    riseStart = now;
    riseEnd = now + RiseSeconds;
}

void UITelevationWallInfo::Update() {
    if (!isPlaying) return;
    const float now = engine::Time::time();
    const float y = engine::Mathf::Lerp(riseFrom, riseTo, Progress(riseStart, riseEnd, now));
    const float move = Progress(moveStart, moveEnd, now);
    const engine::Vector3 p = engine::Vector3::Lerp(moveFrom, moveTo, move);
    transform()->SetLocalPosition(engine::Vector3(p.x, p.y + y, p.z));
    if (move >= 1.0f) {
        // The callback runs while IsPlaying still returns true, and the line is stopped and
        // deactivated after it returns.
        if (onLineFinished) onLineFinished();
        isPlaying = false;
        gameObject()->SetActive(false);
    }
}

}  // namespace zt
