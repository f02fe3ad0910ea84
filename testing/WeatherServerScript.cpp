#include "testing/WeatherServerScript.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/Application.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "testing/PrefabBuilder.h"
#include "world/environment/ShaderNames.h"

namespace zt::testing {

namespace {
void WritePrefab(const std::string& path, PrefabBuilder& prefab) {
    engine::pb::Asset asset;
    asset.set_kind("Prefab");
    asset.set_name(prefab.root().name());
    asset.set_data(prefab.Build().SerializeAsString());
    const std::filesystem::path file =
        std::filesystem::path(engine::Application::dataPath()) / "Resources" / (path + ".asset");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << asset.SerializeAsString();
}
}  // namespace

FakeGameServer::OutFrame WeatherServerScript::WeatherNotice(int weather) {
    pb::PBMsgS2CWeatherChangeNotify notice;
    notice.set_weather(weather);
    return {pb::ID_SCENE_S2C_WEATHER_CHANGE_NOTIFY, notice.SerializeAsString()};
}

void WeatherServerScript::WriteEffectPrefabs() {
    for (const char* path : {ShaderNames::RainScreenPrefab, ShaderNames::SnowPrefab, ShaderNames::WindPrefab}) {
        PrefabBuilder effect(std::filesystem::path(path).filename().string());
        WritePrefab(path, effect);
    }
    PrefabBuilder drops(std::filesystem::path(ShaderNames::RainParticlePrefab).filename().string());
    drops.root().Child("Drops").Add("ParticleSystem").Set(
        "main", PrefabValue::Record({{"loop", true}, {"playOnAwake", false}}));
    WritePrefab(ShaderNames::RainParticlePrefab, drops);
}

}  // namespace zt::testing
