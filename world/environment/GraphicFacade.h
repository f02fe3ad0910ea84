#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace zt {

class SnowDrop;
class TimeOfDaySystem;
class WeatherSystem;

// The scene's way to its weather, snow and time-of-day components: the ones
// set on it, else those on its own object, else (weather and time of day)
// the first found in the loaded scenes.
class GraphicFacade : public engine::MonoBehaviour {
public:
    static GraphicFacade* get_Instance();

    void Awake() override { Instance = this; }
    void OnDestroy() override;

    WeatherSystem* weatherSystem();
    TimeOfDaySystem* timeOfDaySystem();
    SnowDrop* snowDrop();

    void enterScene() {}
    void SetLogicData() {}
    void leaveScene() {}
    void RideHorse() {}
    void DownHorse() {}

    float worldOffsetX = 256.0f;
    float worldOffsetY = 256.0f;
    engine::Ref<WeatherSystem> _weatherSystem;
    engine::Ref<SnowDrop> _snowDrop;
    engine::Ref<TimeOfDaySystem> _timeOfDaySystem;

private:
    inline static engine::Ref<GraphicFacade> Instance;
};

}  // namespace zt
