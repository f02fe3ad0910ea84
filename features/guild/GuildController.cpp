#include "features/guild/GuildController.h"

#include "config/ConfGuild.h"
#include "config/XmlConfigManager.h"
#include "world/entities/EntityManager.h"

namespace zt {

namespace {
const UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
}  // namespace

bool GuildController::get_IsInGuild() const {
    const UserEntity* user = User();
    return user && user->get_GuildID() > 0;
}

bool GuildController::get_isChairman() const {
    const UserEntity* user = User();
    return user && guild_ && guild_->get_chairmanId() == user->get_role_id();
}

bool GuildController::IsMyGuild(int guildId) const {
    const UserEntity* user = User();
    return user && user->get_GuildID() == guildId;
}

const ConfGuild* GuildController::GuildConfig() const {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfGuild>(GuildConfigName, "GuildController");
}

const ConfGuildTitleList* GuildController::GetGuildTitleListConfig() const {
    const ConfGuild* config = GuildConfig();
    return config ? config->guild_title_list() : nullptr;
}

std::string GuildController::GetGuildTitleNameByType(int title) const {
    if (const ConfGuildTitleList* titles = GetGuildTitleListConfig())
        for (const ConfGuildTitle& t : titles->title())
            if (t.title() == title) return t.name();
    return {};
}

int GuildController::GetConfTitleMaxNum(int title) const {
    if (const ConfGuildTitleList* titles = GetGuildTitleListConfig())
        for (const ConfGuildTitle& t : titles->title())
            if (t.title() == title) return t.max_num();
    return 0;
}

int GuildController::GetMemberNumByTitle(int title) const {
    return guild_ ? static_cast<int>(guild_->GetMemberListByTitle(title).size()) : 0;
}

std::optional<std::vector<int>> GuildController::GetMemberIdListByTitle(int title) const {
    if (!guild_) return std::nullopt;
    std::vector<int> ids;
    for (const GuildMemberPtr& m : guild_->GetMemberList())
        if (m && m->has_role_data() && m->title() == title) ids.push_back(m->role_data().role_id());
    return ids;
}

std::optional<GuildMemberList> GuildController::GetMemberListByTitle(int title) const {
    if (!guild_) return std::nullopt;
    return guild_->GetMemberListByTitle(title);
}

std::optional<GuildMemberList> GuildController::GetMemberListByLessAndEqualTitle(int title) const {
    if (!guild_) return std::nullopt;
    return guild_->GetMemberListByLessAndEqualTitle(title);
}

void GuildController::SetNickName(const std::vector<GuildNicknamePtr>* list) {
    if (!guild_ || !list) return;
    for (const GuildNicknamePtr& entry : *list) guild_->SetNickName(entry.get());
}

bool GuildController::HasPrivilege(int title, int action) {
    switch (title) {
        case 1:
            return true;
        case 2:
            return action != 1 && action != 2;
        case 3:
            return action == 3 || action == 11;
        case 4:
            return action == 11;
        default:
            return false;
    }
}

bool GuildController::ShowUIPrivilege(int kind, int value) {
    switch (kind) {
        case 1:
            return true;
        case 2:
            return value != 0;
        case 3:
            return value != 0 && value != 1;
        case 4:
        case 5:
            return value == 3;
        default:
            return false;
    }
}

}  // namespace zt
