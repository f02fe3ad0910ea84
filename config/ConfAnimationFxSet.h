#pragma once

#include <cstdint>
#include <vector>

#include "config/RecordBases.h"

namespace zt {

// One row of the animation effect table; only its sounds so far
// (tag 11 audioID_list).
class ConfAnimationFxSet : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfAnimationFxSet, PBIEntitySheet)
public:
    static constexpr const char* SheetName = "ConfAnimationFxSet";

    const std::vector<std::int32_t>& audioID_list() const { return audioIds_; }
    std::vector<std::int32_t>& mutable_audioID_list() { return audioIds_; }

protected:
    bool MergeField(const WireField& field) override;

private:
    std::vector<std::int32_t> audioIds_;
};

}  // namespace zt
