#pragma once

#include <optional>

#include "core/Singleton.h"
#include "protocol/records/skill.pb.h"

namespace zt {

// The skills; for now only the rune cases it was given.
class SkillDataManager : public Singleton<SkillDataManager> {
public:
    void InitRuneCaseData(const pb::PBRuneViewData* data) {
        if (data) runeCases_ = *data;
        else runeCases_.reset();
        ++inits_;
    }
    const std::optional<pb::PBRuneViewData>& runeCases() const { return runeCases_; }
    int initCount() const { return inits_; }

private:
    std::optional<pb::PBRuneViewData> runeCases_;
    int inits_ = 0;
};

}  // namespace zt
