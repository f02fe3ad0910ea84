#pragma once

#include "testing/FakeGameServer.h"

namespace zt::testing {

// The weather side of a loopback game server: right after the scene change
// that puts the player into the demo scene, a weather notice (596) makes it
// rain there. Also the built-in effect prefabs the weather shows.
class WeatherServerScript {
public:
    static constexpr int DemoWeather = 1;  // rain

    static FakeGameServer::OutFrame WeatherNotice(int weather = DemoWeather);
    // The rain screen effect, the rain drops (a particle system), the snow and
    // the wind effects, under the data root's built-in resources.
    static void WriteEffectPrefabs();
};

}  // namespace zt::testing
