#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace zt {

class ConfItemBase;
class UIFeedbackInfo;
struct AwardTipData;

// The rolling prompt lines in the middle of the screen: one pending text
// becomes a line at most every `lineInterval` seconds of game time; the
// newest line goes at the bottom and every line i rises to 42 × (i + 1);
// the line reaching the third place starts to fade and older ones go at
// once. Lines are pooled: a clone is made only when no free line is left.
// Also turns award notices into message texts.
class CPromptPanel : public engine::MonoBehaviour {
public:
    static constexpr float LineHeight = 42.0f;
    static constexpr int FadingLine = 2;
    static constexpr float PanelY = -127.0f;
    static constexpr const char* TemplatePath = "Template";
    // Return codes: one message text as the single argument, and the
    // announcement that valuable awards wait for the rare-award display.
    static constexpr int MessageCode = 50013;
    static constexpr int ExcellentCode = 50003;
    // Static texts of group 0. The item text carries the markers below as
    // plain text; the amount texts are formats ({0} the colour, {1} the
    // name, {2} the count; with the money icon first when it has one); the
    // title text {0} the colour, {1} the name; the guild texts are keyed by
    // the award type's name with {0} the money icon and colour, {1} the count.
    static constexpr const char* ItemTipKey = "AwardItemTip";
    static constexpr const char* AmountTipKey = "AwardAmountTip";
    static constexpr const char* AmountIconTipKey = "AwardAmountIconTip";
    static constexpr const char* TitleTipKey = "AwardTitleTip";
    static constexpr const char* ColorMarker = "{color}";
    static constexpr const char* NameMarker = "{name}";
    static constexpr const char* CountMarker = "{count}";
    static constexpr int MoneyIconSize = 30;

    void Start() override;
    void Update() override;

    void OnAddFeedbackInfo(const std::string& text);
    void RemoveInformation(UIFeedbackInfo* line);
    // Forgets the shown lines (oldest first) without hiding them.
    void CloseAllInfos();
    // Drains the normal, then the better award queue into lines; the
    // excellent notices only announce themselves (50003, once).
    void AddAwardInfo();

    // The text of one notice; non-empty texts also go to `ShowMessage`.
    static std::string SetData(const AwardTipData& notice);
    static void ShowMessage(const std::string& text);
    static std::string SetAwardItemTip(const ConfItemBase* item, std::int32_t count);
    static std::string SetAwardTip(std::int32_t awardType, std::int32_t count);
    static std::string SetTitleAwardTip(std::int32_t awardType, std::int32_t titleId);
    static std::string SetGuildAward(std::int32_t awardType, std::int32_t count);

    engine::Ref<UIFeedbackInfo> lineTemplate;
    std::vector<engine::Ref<UIFeedbackInfo>> freeLines;
    float lineInterval = 0.2f;
    // Newest first.
    std::vector<engine::Ref<UIFeedbackInfo>> shownLines;
    std::deque<std::string> pendingTexts;
    float lastLineTime = 0.0f;

    // Every line object the panel made, for the pooling's sake.
    int clonedLines = 0;

private:
    UIFeedbackInfo* TakeLine();
};

}  // namespace zt
