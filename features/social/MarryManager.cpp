#include "features/social/MarryManager.h"

#include <array>
#include <utility>

#include "platform/engine/Debug.h"
#include "protocol/records/player.pb.h"
#include "world/entities/PlayerEntity.h"

namespace zt {

namespace {

template <class Op, std::size_t N>
Op Find(const std::array<std::pair<std::string_view, Op>, N>& table, std::string_view name, std::string_view kind) {
    if (name.empty()) return nullptr;
    for (const auto& [known, op] : table)
        if (known == name) return op;
    engine::Debug::LogError("MarryManager: unknown " + std::string(kind) + " operation \"" + std::string(name) + "\"");
    return nullptr;
}

}  // namespace

MarryManager* MarryManager::GetInstance() {
    static MarryManager instance;
    return &instance;
}

MarryManager::CheckOperation MarryManager::FindCheckOperation(std::string_view name) {
    static const std::array<std::pair<std::string_view, CheckOperation>, 3> table{{
        {"CheckJiNianRiRedPoint", &MarryManager::CheckJiNianRiRedPoint},
        {"CheckRoseLoveRedPoint", &MarryManager::CheckRoseLoveRedPoint},
        {"CheckFriedPointRedPoint", &MarryManager::CheckFriedPointRedPoint},
    }};
    return Find(table, name, "check");
}

MarryManager::TextOperation MarryManager::FindTextOperation(std::string_view name) {
    static const std::array<std::pair<std::string_view, TextOperation>, 1> table{{
        {"GetJiNianRiDesFunc", &MarryManager::GetJiNianRiDesFunc},
    }};
    return Find(table, name, "text");
}

MarryManager::DoOperation MarryManager::FindDoOperation(std::string_view name) {
    static const std::array<std::pair<std::string_view, DoOperation>, 4> table{{
        {"OnClickJiNianRi", &MarryManager::OnClickJiNianRi},
        {"OnClickRoseLove", &MarryManager::OnClickRoseLove},
        {"OnClickFriendPoint", &MarryManager::OnClickFriendPoint},
        {"OnClickMission", &MarryManager::OnClickMission},
    }};
    return Find(table, name, "action");
}

bool MarryManager::InvokeCheckFunc(std::string_view name) {
    auto op = FindCheckOperation(name);
    return op ? (this->*op)() : false;
}

std::string MarryManager::InvokeGetStringFunc(std::string_view name) {
    auto op = FindTextOperation(name);
    return op ? op() : std::string();
}

void MarryManager::InvokeDoFunc(std::string_view name) {
    if (auto op = FindDoOperation(name)) op();
}

// The marriage feature fills these in; until then they show nothing and do nothing.
bool MarryManager::CheckJiNianRiRedPoint() { return false; }
bool MarryManager::CheckRoseLoveRedPoint() { return false; }
bool MarryManager::CheckFriedPointRedPoint() { return false; }
std::string MarryManager::GetJiNianRiDesFunc() { return {}; }
void MarryManager::OnClickJiNianRi() {}
void MarryManager::OnClickRoseLove() {}
void MarryManager::OnClickFriendPoint() {}
void MarryManager::OnClickMission() {}

std::string MarryManager::GetMarryPartnerName(const pb::PBPlayerMainData* mainData) {
    if (!mainData || !mainData->has_marry_base() || mainData->marry_base().marry_type() == pb::E_MARRY_SINGLE) return {};
    return mainData->marry_base().partner_name();
}

std::string MarryManager::GetMarryTitleText(const PlayerEntity* player) {
    return player ? GetMarryPartnerName(player->get_PlayerData()) : std::string();
}

}  // namespace zt
