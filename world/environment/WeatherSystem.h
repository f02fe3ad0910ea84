#pragma once

#include <memory>

#include "core/MonoBehaviourSingle.h"
#include "world/environment/WeatherDay.h"

namespace zt {

// The scene's weather as the server sets it (change-scene and weather
// messages). It keeps the kind asked for, makes the one weather day of that
// kind and starts it once a camera and the player's own entity exist.
class WeatherSystem : public MonoBehaviourSingle<WeatherSystem> {
public:
    enum Kind { None = 0, Rain = 1, Snow = 2, Wind = 3 };

    int TestEvent = 0;
    bool enableRain = true;
    bool enableSnow = false;
    bool enableWind = false;

    // Kinds outside 0 to 3 change nothing.
    void SetWeatherDay(int kind);
    // Drops the running weather before a level load.
    void ForceClear();
    static std::unique_ptr<IWeatherDay> CreateWeather(int kind);
    void CheckWeather();
    // False while there is no main camera or no user entity.
    bool StartWeatherDay(float spaceTime, float weatherTime, float transitBeginTime, float transitEndTime);

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnSound2Finish() {}

    // The kind the flags ask for, rain first.
    int RequestedKind() const;
    IWeatherDay* get_currentDay() const { return currentDay.get(); }
    bool get_weatherChanged() const { return weatherChanged; }

private:
    std::unique_ptr<IWeatherDay> currentDay;
    bool weatherChanged = false;
};

}  // namespace zt
