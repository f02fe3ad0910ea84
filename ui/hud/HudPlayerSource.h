#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/services/ServiceSlot.h"

namespace engine {
class GameObject;
}

namespace zt {

class DemoUIPlayerInfo;
class UIRenderTextureAtlasIcon;
class UserEntity;

// What the HUD's player corner shows of the player's entity.
struct HudPlayerView {
    std::string name;
    // The player's main data arrived (star sign, level, head).
    bool hasData = false;
    int starSign = 0;
    int level = 0;
    int faceId = 0;
    std::string portraitId;
    int entityId = 0;
    int fightMode = 0;
    bool lockFightMode = false;
    int currentHp = 0;
    int maxHp = 0;
    float currentHpPercent = 0.0f;
    int currentMp = 0;
    int maxMp = 0;
    std::int64_t currentExp = 0;
    std::int64_t maxExp = 0;
};

// What the HUD shows of the player's pet.
struct HudPetView {
    int level = 0;
    int appearanceId = 0;
    bool isFight = false;
};

// What the HUD's player corner reads from and asks of the game; each
// operation is one call the game makes (the shell installs it). The entity
// is only passed back, never read here. The plain default answers as a game
// without player, pet or reminders.
class IHudPlayerSource {
public:
    virtual ~IHudPlayerSource() = default;
    // The player's entity; null before it exists.
    virtual UserEntity* user() { return nullptr; }
    // Adds (or removes) the panel's power, experience and MP handlers on the
    // entity's attributes.
    virtual void BindAttributes(UserEntity* entity, DemoUIPlayerInfo& panel, bool add) {}
    virtual std::optional<HudPlayerView> view(const UserEntity* entity) { return std::nullopt; }
    // The share of HP left, which the entity also keeps as its last share.
    virtual float refreshHpPercent(UserEntity* entity) { return 0.0f; }
    virtual std::string constellationIcon(int starSign) { return {}; }
    virtual std::string fightAbilityText() { return {}; }
    virtual void setPortraitIcon(UIRenderTextureAtlasIcon* icon, int faceId, const std::string& portraitId) {}
    // An adventure waits to be shown to the player.
    virtual bool qiyuPushState() { return false; }
    virtual std::optional<HudPetView> pet() { return std::nullopt; }
    virtual bool showPetIndicator() { return false; }
    // The pet's rest after it died; none without the pets' configuration.
    virtual std::optional<int> petDieRestSeconds() { return std::nullopt; }
    virtual void sendPetFight() {}
    virtual void requestReborn() {}
    // Gives the object the buff row it lacks.
    virtual void addBuffRow(engine::GameObject* row) {}
};

inline IHudPlayerSource& HudPlayerSource() {
    static IHudPlayerSource fallback;
    return services::Slot<IHudPlayerSource>::Get(fallback);
}

}  // namespace zt
