#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace zt {

class NewUIRichLabel;

// A one-line scrolling notice: a text wider than its panel scrolls from its
// right overhang to the mirrored left one over 10 s while it rises into place
// in 0.5 s; `SetReplace` sends it up and out in 0.5 s. Nothing creates one yet.
class UITelevationWallInfo : public engine::MonoBehaviour {
public:
    static constexpr const char* LabelPath = "Label";
    static constexpr float MoveSeconds = 10.0f;
    static constexpr float RiseSeconds = 0.5f;
    static constexpr float LeaveHeight = 30.0f;

    // Shared by every line: the panel's width and what runs when a line ends.
    static void SetPanelRange(std::function<void()> onLineFinished, float width, float other);

    void Awake() override;
    void Update() override;
    void SetData(const std::string& text, float startOffset);
    void SetReplace();
    void Reset() { isPlaying = false; }
    bool IsPlaying() const { return isPlaying; }

    engine::Ref<NewUIRichLabel> textLabel;
    bool isPlaying = false;
    float moveStart = 0.0f, moveEnd = 0.0f;
    engine::Vector3 moveFrom, moveTo;
    float riseFrom = 0.0f, riseTo = 0.0f;
    float riseStart = 0.0f, riseEnd = 0.0f;

    static float panelWidth;
    static float otherRange;  // stored, never read
    static std::function<void()> onLineFinished;
};

}  // namespace zt
