#pragma once

#include <string>

#include "core/Singleton.h"
#include "platform/engine/Vector3.h"

namespace zt {

namespace ConfRuntime {
class PBCreatePlayerConfig;
class PBSceneParamer;
}  // namespace ConfRuntime

// The creation scene's settings, read once: fly-in placement, camera
// animation per occupation, the scroll painting. Missing parts read as zero
// vectors, 0 and empty texts.
class CreatePlayerConfig : public Singleton<CreatePlayerConfig> {
public:
    static constexpr const char* ConfigName = "CreatePlayerConfig";

    // Fetched again on the next access while missing.
    const ConfRuntime::PBCreatePlayerConfig* createPlayerConfig();

    engine::Vector3 GetFlyInPos(bool selected);
    engine::Vector3 GetEuler(bool selected);
    std::string GetFlyInAnim(bool selected);
    int GetHuaJuanCreatureID();
    int GetFlyInCamerCreatureID();
    float GetFullDisappearTime();
    engine::Vector3 GetFlyOutLocalPos();
    std::string GetCameraAnim(int occupation);
    const ConfRuntime::PBSceneParamer* GetSceneParamer();

private:
    const ConfRuntime::PBCreatePlayerConfig* config_ = nullptr;
};

}  // namespace zt
