/*
 * Copies the server's guild records into local fields and maintains two lists, the members and the
 * named seats. InitGuildInfo() passes its nested records down to InitGuildBriefInfo() and
 * InitGuildSetInfo(), and a nested record that is absent leaves its fields at their earlier
 * values. Members are sorted again whenever the list is replaced or extended. Seats come from the
 * configuration first, and the server's names are then written over them.
 */
#include "features/guild/Guild.h"

#include <algorithm>

#include "config/ConfGuild.h"
#include "features/guild/GuildController.h"
#include "platform/engine/Debug.h"

namespace zt {

void Guild::InitGuildInfo(const pb::PBGuildInfo* info) {
    if (!info) return;
    InitGuildBriefInfo(info->has_guild_brief() ? &info->guild_brief() : nullptr);
    liveness = info->liveness();
    guildExp = info->guild_exp();
    guildAssets = info->guild_assets();
    selfContribution = info->self_contribution();
    selfTotalContribution = info->total_contribution();
    createRole = info->create_role();
    imageFree = info->image_free();
    selfTitle = info->title();
    selfIndex = info->title_index();
    // The locally kept advertisement text does not outlive a full refresh from the server.
    publishAd.clear();
}

void Guild::InitGuildBriefInfo(const pb::PBGuildBrief* brief) {
    if (!brief) return;
    guildId = brief->guild_id();
    guildName = brief->guild_name();
    imageId = brief->image_id();
    camp = brief->camp();
    level = brief->guild_level();
    curMemNum = brief->mem_num();
    maxMemNum = brief->mem_num_max();
    // Without a chairman in the record, the previous id and name stay.
    if (brief->has_chairman()) {
        chairmanId = brief->chairman().role_id();
        chairmanName = brief->chairman().name();
    }
    combatPower = brief->combat_power();
    InitGuildSetInfo(brief->has_guild_set() ? &brief->guild_set() : nullptr);
    declaration = brief->declaration();
}

void Guild::InitGuildSetInfo(const pb::PBGuildSet* set) {
    if (!set) return;
    advertisement = set->advertisement();
    autoJoin = set->auto_join();
    minJoinLevel = set->min_level();
}

// The stable sort keeps members with equal standing in the order they had before.
void Guild::SortMembers() { std::stable_sort(memberList.begin(), memberList.end(), &Guild::MemberNewSortFun); }

void Guild::InitGuildMemberList(const GuildMemberList* members) {
    if (!members) {
        engine::Debug::Log("Guild: no member list in the answer");
        return;
    }
    // This copies the handles, not the records, so a later SetMemberTitle() changes the record
    // that the caller's list also points to.
    memberList = *members;
    SortMembers();
}

void Guild::GuildMemberAdd(GuildMemberPtr member) {
    memberList.push_back(std::move(member));
    SortMembers();
}

void Guild::KickOutMember(int roleId) {
    auto found = std::find_if(memberList.begin(), memberList.end(), [roleId](const GuildMemberPtr& m) {
        return m && m->has_role_data() && m->role_data().role_id() == roleId;
    });
    // An unknown role must return here, or the member count would drop without anyone leaving.
    // Erasing keeps the remaining order, so no new sort is needed.
    if (found == memberList.end()) return;
    memberList.erase(found);
    --curMemNum;
}

void Guild::SetMemberTitle(int title, int roleId) {
    if (GuildMemberPtr member = GetMemberByRoleId(roleId)) member->set_title(title);
}

void Guild::InitNickNameList(const std::vector<GuildNicknamePtr>* serverList) {
    // Clearing comes before the configuration check: without configured titles the list ends up
    // empty and the server's names are not used.
    nickNameList.clear();
    const ConfGuildTitleList* titles = Singleton<GuildController>::GetInstance()->GetGuildTitleListConfig();
    if (!titles) return;
    for (const ConfGuildTitle& title : titles->title()) {
        // The ordinary member title gets a single seat whatever its maximum is. Another title with
        // a maximum of 3 gets seats 0, 1 and 2, each starting with the configured title name.
        const int seats = title.title() == pb::E_GUILD_TITLE_MEMBER ? 1 : title.max_num();
        for (int index = 0; index < seats; ++index) {
            auto seat = std::make_shared<pb::PBGuildNickname>();
            seat->set_title(title.title());
            seat->set_title_index(index);
            seat->set_nickname(title.name());
            nickNameList.push_back(std::move(seat));
        }
    }
    if (!serverList) {
        engine::Debug::Log("Guild: no seat names in the answer");
        return;
    }
    for (const GuildNicknamePtr& entry : *serverList) SetNickName(entry.get());
}

// Only an existing seat is renamed. A title and index pair that the configuration did not produce
// is ignored, so the seats have to be built first.
void Guild::SetNickName(const pb::PBGuildNickname* entry) {
    if (!entry) return;
    for (const GuildNicknamePtr& seat : nickNameList)
        if (seat->title() == entry->title() && seat->title_index() == entry->title_index()) {
            seat->set_nickname(entry->nickname());
            return;
        }
}

GuildMemberList Guild::GetMemberListByTitle(int title) const {
    GuildMemberList list;
    for (const GuildMemberPtr& m : memberList)
        if (m && m->title() == title) list.push_back(m);
    return list;
}

GuildMemberList Guild::GetMemberListByLessAndEqualTitle(int title) const {
    GuildMemberList list;
    for (const GuildMemberPtr& m : memberList)
        if (m && m->title() >= title) list.push_back(m);
    return list;
}

GuildMemberPtr Guild::GetMemberByNick(int title, int index) const {
    for (const GuildMemberPtr& m : memberList)
        if (m && m->title() == title && m->title_index() == index) return m;
    return nullptr;
}

GuildMemberPtr Guild::GetMemberByRoleId(int roleId) const {
    for (const GuildMemberPtr& m : memberList)
        if (m && m->has_role_data() && m->role_data().role_id() == roleId) return m;
    return nullptr;
}

std::string Guild::GetNickName(int title, int index) const {
    for (const GuildNicknamePtr& seat : nickNameList)
        if (seat->title() == title && seat->title_index() == index) return seat->nickname();
    return {};
}

bool Guild::MemberNewSortFun(const GuildMemberPtr& a, const GuildMemberPtr& b) {
    // A null record sorts after a real one, and two nulls compare as equal, which keeps the order
    // strict.
    if (!a || !b) return a && !b;
    const bool aOnline = a->logout_time() <= 0, bOnline = b->logout_time() <= 0;
    if (aOnline != bOnline) return aOnline;
    return a->total_contribution() > b->total_contribution();
}

int Guild::MemberSortFun(const pb::PBGuildMember* a, const pb::PBGuildMember* b) {
    if (!a || !b) return 0;
    // Each criterion multiplies the weight of the side it favours, and the larger product wins.
    // Being the only one online gives 601, more than the 6 * 5 * 4 * 3 = 360 the other side can
    // collect, so online status decides alone. The factor 7 applies when both are offline and can
    // be outweighed: 7 against 360 loses.
    long long wa = 1, wb = 1;
    const bool aOnline = a->logout_time() <= 0, bOnline = b->logout_time() <= 0;
    if (aOnline && !bOnline) wa = 601;
    if (!aOnline && bOnline) wb = 601;
    if (!aOnline && !bOnline && a->logout_time() != b->logout_time())
        (a->logout_time() < b->logout_time() ? wa : wb) *= 7;
    if (a->title() != b->title()) (a->title() < b->title() ? wa : wb) *= 6;
    if (a->contribution() != b->contribution()) (a->contribution() > b->contribution() ? wa : wb) *= 5;
    // Level and combat power count only when both records carry role data; otherwise neither side
    // gains from them.
    if (a->has_role_data() && b->has_role_data()) {
        const auto& ra = a->role_data();
        const auto& rb = b->role_data();
        if (ra.role_level() != rb.role_level()) (ra.role_level() > rb.role_level() ? wa : wb) *= 4;
        if (ra.combat_power() != rb.combat_power()) (ra.combat_power() > rb.combat_power() ? wa : wb) *= 3;
    }
    return wa > wb ? -1 : wa < wb ? 1 : 0;
}

}  // namespace zt
