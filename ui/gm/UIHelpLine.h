#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

// One guide line: 0 horizontal, 1 vertical, at `pos` from the object's
// centre in its local units (y of a horizontal line, x of a vertical one).
struct LineData {
    std::int32_t direction = 0;
    float pos = 0.0f;
    static void Fields(engine::RecordFields<LineData>& fields) {
        fields.Field("direction", &LineData::direction).Field("pos", &LineData::pos);
    }
};

// A layout aid: guide lines over an interface object, drawn in the editor's
// gizmo view only. The lines are saved with the object.
class UIHelpLine : public engine::MonoBehaviour {
public:
    std::vector<LineData> m_lineList;

    void AddHorizonLineData() { m_lineList.push_back({0, 0.0f}); }
    void AddVerticalLineData() { m_lineList.push_back({1, 0.0f}); }
    // An index at or past the count changes nothing.
    void RemoveLineData(int index);
    void ClearLineListAll() { m_lineList.clear(); }
    int listCount() const { return static_cast<int>(m_lineList.size()); }
    std::vector<LineData>& lineList() { return m_lineList; }

    const engine::Color& color() const { return color_; }
    void set_color(const engine::Color& value) {
        if (!value.Equals(color_)) color_ = value;
    }
    // Kept for the editor; drawing does not look at it.
    bool Switch() const { return switch_; }
    void set_Switch(bool value) {
        if (value != switch_) switch_ = value;
    }
    float Width() const { return width_; }
    void set_Width(float value) {
        if (value != width_) width_ = value;
    }
    float Height() const { return height_; }
    void set_Height(float value) {
        if (value != height_) height_ = value;
    }

    // The editor's drawing hook: each line across Width or Height, in the
    // object's local space; the gizmo colour and matrix are put back after.
    void OnDrawGizmos();

private:
    engine::Color color_ = engine::Color::green();
    bool switch_ = true;
    float width_ = 1280.0f;
    float height_ = 760.0f;
};

}  // namespace zt
