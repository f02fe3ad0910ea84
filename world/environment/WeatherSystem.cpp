/*
 * Turns a weather kind into three flags and keeps one weather day object that matches them.
 * SetWeatherDay just records the request. Update first advances the day already held, then tries
 * to start the requested one until StartWeatherDay returns true. The flags default to rain, yet
 * nothing starts before weatherChanged is raised.
 */
#include "world/environment/WeatherSystem.h"

#include <limits>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "world/entities/EntityManager.h"

namespace zt {

namespace {
const char* KindName(int kind) {
    switch (kind) {
        case WeatherSystem::Rain: return "rain";
        case WeatherSystem::Snow: return "snow";
        case WeatherSystem::Wind: return "wind";
        default: return "clear";
    }
}
}  // namespace

void WeatherSystem::SetWeatherDay(int kind) {
    if (kind < None || kind > Wind) return;
    enableRain = kind == Rain;
    enableSnow = kind == Snow;
    enableWind = kind == Wind;
    weatherChanged = true;
    engine::Debug::Log(std::string("weather: ") + KindName(kind));
}

// Also withdraws a request that has not started yet, so Update cannot bring the weather back
// during the load.
void WeatherSystem::ForceClear() {
    weatherChanged = false;
    enableRain = enableSnow = enableWind = false;
    if (currentDay) {
        currentDay->Dispose();
        currentDay.reset();
    }
}

std::unique_ptr<IWeatherDay> WeatherSystem::CreateWeather(int kind) {
    switch (kind) {
        case Rain: return std::make_unique<RainDay>();
        case Snow: return std::make_unique<SnowDay>();
        case Wind: return std::make_unique<WindDay>();
        default: return nullptr;
    }
}

int WeatherSystem::RequestedKind() const {
    if (enableRain) return Rain;
    if (enableSnow) return Snow;
    if (enableWind) return Wind;
    return None;
}

void WeatherSystem::CheckWeather() {
    const int kind = RequestedKind();
    // A day of the same kind is kept and simply restarted with the new times; another kind is
    // stopped and disposed before its replacement is made.
    if (currentDay && currentDay->Weather() != kind) {
        currentDay->DoAction(false);
        currentDay->Dispose();
        currentDay.reset();
    }
    if (!currentDay) currentDay = CreateWeather(kind);
}

bool WeatherSystem::StartWeatherDay(float spaceTime, float weatherTime, float transitBeginTime,
                                    float transitEndTime) {
    if (!engine::Camera::main() || !Singleton<EntityManager>::GetInstance()->get_userEntity()) return false;
    CheckWeather();
    if (currentDay) {
        currentDay->BindFollow();
        currentDay->StartWeatherDay(spaceTime, weatherTime, transitBeginTime, transitEndTime);
    }
    // True also for None, where CreateWeather gives no day; otherwise Update would retry a clear
    // request each frame.
    return true;
}

void WeatherSystem::Update() {
    if (currentDay) {
        // Binds again whenever the day has lost what it follows, before its time advances.
        if (!currentDay->IsFollowing()) currentDay->BindFollow();
        currentDay->updateTime();
    }
    // Retried every frame until the camera and the player's entity are there.
    if (weatherChanged && StartWeatherDay(0.5f, std::numeric_limits<float>::max(), 8.0f, 10.0f))
        weatherChanged = false;
}

void WeatherSystem::OnDisable() {
    if (currentDay) currentDay->DoAction(false);
}

void WeatherSystem::OnDestroy() {
    if (currentDay) {
        currentDay->Dispose();
        currentDay.reset();
    }
}

}  // namespace zt
