#pragma once

#include "core/Singleton.h"
#include "protocol/records/entity.pb.h"

namespace zt {

// A developer script: a test entity record placed beside the player.
class TestPet : public Singleton<TestPet> {
public:
    static constexpr int EntityId = 9999999;
    static constexpr int EntityType = 3;
    static constexpr int TemplateId = 202300102;

    pb::PBEntity testEntity;

    // Fills testEntity at the player's position; false (logged) without a player.
    bool InitPb();
    void OnInit() override {}
    void OnUpdate(float) override {}
    void OnReConnect() override {}
    void Clear() override {}
};

}  // namespace zt
