#pragma once

#include <string>

#include "ui/framework/UIPanelBase.h"
#include "ui/gm/UICommondInfo.h"

namespace zt {

class UIInput;

// The developers' command panel: a typed line runs one of the local debug
// switches or, failing those, goes to the game server as a debug command
// (265). A developer facility only: in a build without the developer switch
// nothing is sent.
class UITestCommond : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UITestCommond";
    // Keywords of the local switches.
    static constexpr const char* ExpKeyword = "showexp";
    static constexpr const char* ExpOnWord = "on";
    static constexpr const char* GridKeyword = "showgrid";
    static constexpr const char* HeadInfoKeyword = "hideheadinfo";
    static constexpr const char* SnapshotKeyword = "takeobjects";
    static constexpr const char* CompareKeyword = "compareobjects";
    static constexpr const char* TrackTypesOnKeyword = "fixedtrackson";
    static constexpr const char* TrackTypesOffKeyword = "fixedtracksoff";
    static constexpr const char* MsgCodeKeyword = "msgcode";
    static constexpr const char* CameraView2Keyword = "cameraview2";
    static constexpr const char* CameraView1Keyword = "cameraview1";

    engine::Ref<UIInput> input;
    engine::Ref<UICommondInfo> commondInfo;
    // While set, the head-name panel adds no floating texts over heads.
    inline static bool hideHeadDynamicInfo = false;

    void OnStart() override;
    // The browse button: opens the browser at its top level.
    void OnDetailClick();
    void SetCommand(const std::string& text);
    void OnSendCommond();
    static void SendGMCommand(const std::string& line);
    static void OnParseMsgCode(const std::string& text);
    // The local switch the text names; false when the text goes to the server.
    static bool RunLocalCommand(const std::string& text);
    // What the grid switch shows: the walk grid of the world (the shell
    // installs it); without one the switch does nothing.
    static void SetGridViewer(void (*viewer)()) { gridViewer_ = viewer; }

private:
    inline static void (*gridViewer_)() = nullptr;
};

}  // namespace zt
