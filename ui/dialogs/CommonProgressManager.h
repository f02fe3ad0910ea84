#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfCommonProgress.h"
#include "core/CommonDelegate.h"
#include "core/Singleton.h"
#include "platform/runtime/Box.h"

namespace zt {

class ClientEvent;

// The kinds of common progress; their member names are the keys of the
// progress configuration's data rows.
enum class EProgressIconType : std::int32_t {
    Common = 0,         // guild skill transmission
    GuildBoss = 1,
    GoHome = 2,
    Gather = 3,
    Mount = 4,
    GuildStruggle = 5,
    TreasureDig = 6,
    GatherSecond = 7,
};
std::string_view ProgressIconTypeName(std::int32_t type);

// The common timed progress bar: prepares and opens its panel, and stops it
// when one of the client events of its kind of progress arrives.
class CommonProgressManager : public Singleton<CommonProgressManager> {
public:
    static constexpr const char* PanelName = "UICommonProgressPanel";
    static constexpr const char* ConfigName = "ConfCommonProgress";
    static constexpr const char* DefaultBkg = "common_progress_bkg";
    static constexpr int StartEvent = 8450;
    static constexpr int InterruptEvent = 8451;

    std::vector<std::int32_t> interruptEventIds;
    int curProgressType = 0;
    // 0 the normal layout, 1 the alternative one.
    int curProgressPanelType = 0;

    // Replaces any running progress: registers the interrupt events of the
    // type and opens the panel with background, icon, description (the
    // type's configured one when empty), autoStart, seconds and the three
    // callbacks.
    void InitProgress(int panelType, int progressType, bool autoStart, int seconds, std::string desc,
                      const CommonDelegate::ParamDelegate& onButton, const CommonDelegate::ParamDelegate& onFinish,
                      const CommonDelegate::ParamDelegate& onInterrupt);
    // The normal layout.
    void InitProgress(int progressType, bool autoStart, int seconds, const std::string& desc,
                      const CommonDelegate::ParamDelegate& onButton, const CommonDelegate::ParamDelegate& onFinish,
                      const CommonDelegate::ParamDelegate& onInterrupt) {
        InitProgress(0, progressType, autoStart, seconds, desc, onButton, onFinish, onInterrupt);
    }
    // Opens the panel with its eight show parameters as given.
    void InitProgress(const runtime::BoxArray& args);

    static void StartProgress();
    // The interrupt events stay registered until the next InitProgress.
    void StopProgress();
    void OnInterruptProgress(const ClientEvent& event);
    // The way back to login: the bar closes without running its callbacks
    // (their owners are gone or cleared) and the interrupt events go.
    void Clear() override;

    const ConfCommonProgress* commonProgress();
    std::string GetDefaultBkg();
    const ConfProgressData* GetProgressData(int progressType);
    // The effect id of a countdown kind, by the kind's name (the key of its
    // row); empty without the object, its list or a row for the kind.
    static std::string GetCountDownEffect(std::string_view effectName);
    // The client events that interrupt a kind of progress.
    static std::span<const std::int32_t> InterruptEventsOf(int progressType);

private:
    static const ConfCommonProgress* LoadConfig();
    void DropInterruptEvents();
};

}  // namespace zt
