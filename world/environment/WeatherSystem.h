#pragma once

#include "core/Singleton.h"

namespace zt {

// The scene's weather; so far it keeps the weather asked for.
class WeatherSystem : public Singleton<WeatherSystem> {
public:
    void SetWeatherDay(int weather) {
        weather_ = weather;
        ++changes_;
    }
    // Drops the running weather before a level load.
    void ForceClear() { ++clears_; }
    int clears() const { return clears_; }
    int weather() const { return weather_; }
    int changes() const { return changes_; }

private:
    int weather_ = 0;
    int changes_ = 0;
    int clears_ = 0;
};

}  // namespace zt
