/*
 * Holds the parts of a star that need the server's record or the configuration helper. Costs and
 * neighbour ids are asked from the helper at each call, and the star keeps none of them.
 */
#include "features/growth/tianming/TianMingStar.h"

#include "features/growth/tianming/ConfTianMingEx.h"
#include "protocol/records/star_sign.pb.h"

namespace zt {

void TianMingStar::SetStarState(const pb::PBTianmingStar* record) {
    // A null record leaves the last state and rent end in place.
    if (!record) return;
    SetStarState(record->star_state(), static_cast<std::int64_t>(record->rent_end_time()));
}

std::optional<std::vector<ConsumeInfo>> TianMingStar::ActiveConsumeList() const {
    return ConfTianMingEx::GetActiveConsmeInfo(confStar);
}

std::optional<std::vector<ConsumeInfo>> TianMingStar::InActiveConsumeList() const {
    return ConfTianMingEx::GetInActiveConsumeInfo(confStar);
}

std::optional<std::vector<ConsumeInfo>> TianMingStar::RentConsumeList() const {
    return ConfTianMingEx::GetRentConsumeInfo(confStar);
}

// The caller supplies the buffer, so code that asks often can reuse one.
std::vector<std::int32_t>& TianMingStar::GetPreStarList(std::vector<std::int32_t>& list) const {
    return ConfTianMingEx::GetPreStarId(*confStar, list);
}

std::vector<std::int32_t>& TianMingStar::GetLatterStarList(std::vector<std::int32_t>& list) const {
    return ConfTianMingEx::GetLatterStarId(*confStar, list);
}

}  // namespace zt
