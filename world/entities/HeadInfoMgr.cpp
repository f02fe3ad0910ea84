#include "world/entities/HeadInfoMgr.h"

#include <charconv>

#include "platform/engine/Debug.h"
#include "protocol/enums/combat.pb.h"

namespace zt {

namespace {
void AppendNumber(std::string& line, std::int32_t value) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    line.append(digits, end);
}
}  // namespace

void HeadInfoMgr::Kept::push_back(const Shown& text) {
    if (count_ < MaxKept) {
        ring_[(first_ + count_++) % MaxKept] = text;
        return;
    }
    ring_[first_] = text;
    first_ = (first_ + 1) % MaxKept;
}

void HeadInfoMgr::ShowHeadInfo(std::int32_t attackerId, std::int32_t targetId, std::int32_t kind, std::int32_t value,
                               std::int32_t hpAfter) {
    shown.push_back({attackerId, targetId, kind, value, hpAfter});
    line_.assign("head info: ");
    if (pb::EFightDamageType_IsValid(kind))
        line_.append(pb::EFightDamageType_Name(static_cast<pb::EFightDamageType>(kind)));
    else
        AppendNumber(line_, kind);
    line_.append(" ");
    AppendNumber(line_, value);
    line_.append(" on ");
    AppendNumber(line_, targetId);
    line_.append(" from ");
    AppendNumber(line_, attackerId);
    line_.append(", hp after ");
    AppendNumber(line_, hpAfter);
    engine::Debug::Log(line_);
}

}  // namespace zt
