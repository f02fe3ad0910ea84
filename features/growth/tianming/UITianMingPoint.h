#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace zt {

class ExUIRichLabel;
class TianMingStar;
class UIRenderTextureAtlasIcon;
class UISprite;

// One star on the star map: its state's sprite (or the skill icon), the lit
// marker and, while rented, the time left on the server clock.
class UITianMingPoint : public engine::MonoBehaviour {
public:
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* MarkPath = "Mark";
    static constexpr const char* TimePath = "Time";
    // Group 16 formats: {0} hours and {1} minutes, or {0} minutes and {1} seconds.
    static constexpr const char* HoursMinutesKey = "TianMingTimeHoursMinutes";
    static constexpr const char* MinutesSecondsKey = "TianMingTimeMinutesSeconds";

    // The time left until a server time, as the point's label writes it.
    static std::string RentLeftText(std::int64_t rentEnd);

    void Awake() override;
    void Update() override;
    void Show(const std::shared_ptr<TianMingStar>& star);
    void SetTime();
    void OnClickTianMingStar();

    const std::shared_ptr<TianMingStar>& shownStar() const { return star_; }

    engine::Ref<UISprite> sprite;
    engine::Ref<UIRenderTextureAtlasIcon> icon;
    engine::Ref<engine::GameObject> mark;
    engine::Ref<ExUIRichLabel> timeLabel;

private:
    std::shared_ptr<TianMingStar> star_;
};

}  // namespace zt
