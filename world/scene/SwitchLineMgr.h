#pragma once

#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "protocol/messages/scene_world.pb.h"
#include "protocol/records/settings_social.pb.h"

namespace zt {

class ConfSwitchLine;
class ConfSwitchLineItem;

// The server line the player is on, the last line list the server sent,
// cut into pages, and whether a change of line is allowed here. The line
// panel (UIswitchline_panel) shows what it keeps.
class SwitchLineMgr : public Singleton<SwitchLineMgr> {
public:
    static constexpr int LineChangedEvent = 9002;
    static constexpr int PageChosenEvent = 9001;
    static constexpr int RebuildPanelEvent = 9000;
    static constexpr int CodeInPvP = 51751;
    static constexpr int CodeLineChanged = 51700;
    static constexpr const char* ConfigName = "ConfSwitchLine";
    static constexpr const char* PanelName = "UIswitchline_panel";
    // Static texts (common group): "{0}" the line id, "{1}" the band's text;
    // a page: "{0}" its first and "{1}" its last line id.
    static constexpr const char* LineTextKey = "switch_line_name";
    static constexpr const char* PageTextKey = "switch_line_page";

    // Set from every change-scene message; the HUD's line label follows it.
    void SetCurrentLine(int lineId);
    int get_CurLine() const { return CurLine; }
    // Null before the first list arrived.
    const pb::PBLineData* get_LineData() const { return LineData ? &*LineData : nullptr; }
    const std::vector<std::vector<pb::PBLineInfo>>& get_LineDataList() const { return LineDataList; }
    const ConfSwitchLine* get_confSwitchLine();

    // The first fill band that holds the line's fill, or that the fill
    // exceeds; null when none does.
    const ConfSwitchLineItem* GetConfSwitchLineItem(int lineId);
    // Players over capacity; -1 for a line not in the list.
    double GetLineStateValue(int lineId) const;
    const pb::PBLineInfo* GetLineInfo(int lineId) const;
    // The page holding the server's current line; 0 when none does.
    int GetIndex() const;
    void DealWithData();

    // Asks for the line list when a change is allowed; the panel opens with
    // the answer.
    virtual void ShowPanel();
    bool CheckIsCanChangeScence();
    void SendLineDataRequest();
    void OnLineDataResponse(const pb::PBMsgS2CLineDataResponse& message);
    void SendChangeLineRequest(int lineId);
    void OnChangeLineResponse(const pb::PBMsgS2CChangeLineResponse& message);

private:
    const ConfSwitchLine* confSwitchLine = nullptr;
    int CurLine = 0;
    std::optional<pb::PBLineData> LineData;
    std::vector<std::vector<pb::PBLineInfo>> LineDataList;
};

}  // namespace zt
