#pragma once

#include "features/team/TeamTipsItemInfo.h"

namespace zt {

// The order of the player candidates the team offers to invite: online
// first, then the higher level, then the greater combat power; -1 when `a`
// comes first, 1 when `b` does, 0 for a tie.
class CCompareGuild {
public:
    CCompareGuild() = default;
    static int Compare(const TeamTipsItemInfo& a, const TeamTipsItemInfo& b) {
        const bool aOnline = a.memberState == 1, bOnline = b.memberState == 1;
        if (aOnline != bOnline) return aOnline ? -1 : 1;
        if (a.level != b.level) return a.level > b.level ? -1 : 1;
        if (a.combatPower != b.combatPower) return a.combatPower > b.combatPower ? -1 : 1;
        return 0;
    }
    bool operator()(const TeamTipsItemInfo& a, const TeamTipsItemInfo& b) const { return Compare(a, b) < 0; }
};

}  // namespace zt
