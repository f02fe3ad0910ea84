/*
 * Offers the shell's managers and static state to the rest of the game as service interfaces.
 * Static state, such as the running game, the system settings and the clock, is wrapped in small
 * adapters without fields that forward each call. Managers that implement a service interface
 * themselves need no adapter; a provider function returns the instance. InstallShellServices ties
 * each interface to its adapter or provider and has to run before the services are used.
 */
#include <optional>

#include "core/Singleton.h"
#include "core/SingleManager.h"
#include "core/SingletonBase.h"
#include "core/services/ClientData.h"
#include "core/services/ClientSettings.h"
#include "core/services/GameClock.h"
#include "core/services/GameHost.h"
#include "core/services/GameStates.h"
#include "core/services/MedicineSlots.h"
#include "core/services/Sound.h"
#include "core/services/SystemSettings.h"
#include "shell/ClientDataManager.h"
#include "shell/ClientSettingManager.h"
#include "shell/GameServices.h"
#include "shell/GameStateManager.h"
#include "shell/LogicManager.h"
#include "shell/MedicineSettingDataManager.h"
#include "shell/SoundManager.h"
#include "shell/ZtGame.h"
#include "shell/ZtSystemSetting.h"

namespace zt {
namespace {

// The main game object is static state of ZtGame, not a manager: each call
// asks it afresh, so a game set or dropped later is seen.
class ZtGameHost final : public services::IGameHost {
public:
    bool running() const override { return ZtGame::running(); }
    engine::MonoBehaviour* host() override { return ZtGame::Instance(); }
    void OnUpdateEnd() override {
        if (ZtGame* game = ZtGame::Instance()) game->OnUpdateEnd();
    }
};

// Reads and writes go straight to ZtSystemSetting; nothing is cached here, so a change made
// elsewhere shows at the next call.
class ZtSystemSettings final : public services::ISystemSettings {
public:
    bool get_lock_camera() override { return ZtSystemSetting::get_op_setting()->get_lock_camera(); }
    void set_lock_camera(bool value) override { ZtSystemSetting::get_op_setting()->set_lock_camera(value); }
    // Empty while there is no audio setting, so a caller can tell "not known" from "music off".
    std::optional<bool> audio_enable_music() override {
        const ZtSystemAudioSetting* audio = ZtSystemSetting::get_audio_setting();
        if (!audio) return std::nullopt;
        return audio->get_enable_music();
    }
};

// Passes the flag on at each call and keeps no time of its own.
class LogicClock final : public services::IGameClock {
public:
    float GetStartTime(bool useGameTime) override { return LogicHelper::GetStartTime(useGameTime); }
};

// Each manager is made at its first use through the service, as a direct
// GetInstance made it.
services::IClientSettings* ProvideClientSettings() { return ClientSettingManager::GetInstance(); }
// The return type does real work: SoundManager inherits ISound next to its singleton base, and
// returning it here converts the pointer to the ISound part.
services::ISound* ProvideSound() { return SingleBase<SoundManager>::GetInstance(); }
services::IGameStates* ProvideGameStates() { return SingleBase<GameStateManager>::GetInstance(); }
services::IClientData* ProvideClientData() { return SingletonBase<ClientDataManager>::GetInstance(); }
services::IMedicineSlots* ProvideMedicineSlots() { return Singleton<MedicineSettingDataManager>::GetInstance(); }

}  // namespace

void InstallShellServices() {
    services::Slot<services::IGameHost>::InstallAdapter<ZtGameHost>();
    services::Slot<services::ISystemSettings>::InstallAdapter<ZtSystemSettings>();
    services::Slot<services::IGameClock>::InstallAdapter<LogicClock>();
    // Just the address of the provider is passed, so installing does not itself call GetInstance.
    services::Slot<services::IClientSettings>::Install(&ProvideClientSettings);
    services::Slot<services::ISound>::Install(&ProvideSound);
    services::Slot<services::IGameStates>::Install(&ProvideGameStates);
    services::Slot<services::IClientData>::Install(&ProvideClientData);
    services::Slot<services::IMedicineSlots>::Install(&ProvideMedicineSlots);
}

}  // namespace zt
