#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "features/items/AwardTipData.h"
#include "platform/engine/Component.h"

namespace zt {

class ConfItemBase;
class UILabel;

// One floating award notice: it waits its delay, then plays the position,
// alpha and scale tweens of its object (the position tween rises from where
// the line stands) and asks its panel to destroy it when the rise ends.
class AwardTip : public engine::MonoBehaviour {
public:
    using StepOneFinish = std::function<void()>;
    using DestroySelf = std::function<void(std::int32_t)>;

    // Static texts of group 0. The item text carries the markers below as
    // plain text; the amount and title texts are formats ({0} the colour,
    // {1} the name, {2} the amount); the guild texts are keyed by the kind's
    // name (`GuildAwardKey`) and carry the colour and amount markers.
    static constexpr const char* ItemTipKey = "AwardItemTip";
    static constexpr const char* AmountTipKey = "AwardAmountTip";
    static constexpr const char* TitleTipKey = "AwardTitleTip";
    static constexpr const char* ColorMarker = "{color}";
    static constexpr const char* NameMarker = "{name}";
    static constexpr const char* CountMarker = "{count}";
    // The return code whose presentation shows a notice text.
    static constexpr int NoticeCode = 50013;
    static constexpr const char* TitleSheetName = "ConfTitle";

    // The award-setting template of a kind; 0 for kinds without one and
    // when the settings are missing.
    static std::int32_t GetNumericalItemId(std::int32_t kind);
    static const char* GuildAwardKey(std::int32_t kind);

    void SetData(const AwardTipData& data, std::int32_t id, float delay);
    void SetAwardItemTip(const ConfItemBase* conf, std::int32_t count);
    void SetAwardTip(std::int32_t kind, std::int32_t count);
    void SetTitleAwardTip(std::int32_t kind, std::int32_t titleId);
    void SetGuildAward(std::int32_t kind, std::int32_t count);
    void SetAwardMoneyTip(std::int32_t count);
    void ShowMessage(const std::string& text);

    void Update() override;
    void OnDisable() override;

    std::int32_t get_id() const { return id; }
    float get_delay() const { return delay; }
    bool get_waiting() const { return waiting; }
    const std::string& get_text() const { return text_; }

    engine::Ref<UILabel> label;
    std::int32_t id = 0;
    float delay = 0.3f;
    float elapsed = 0.0f;
    bool waiting = true;
    StepOneFinish stepOneFinish;
    DestroySelf destroySelf;

private:
    void StartMoving();
    std::string text_;
};

}  // namespace zt
