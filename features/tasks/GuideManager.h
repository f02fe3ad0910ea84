#pragma once

#include <vector>

#include "core/Singleton.h"
#include "protocol/records/role_list.pb.h"

namespace zt {

// The beginner guide; for now it keeps the progress it was given.
class GuideManager : public Singleton<GuideManager> {
public:
    void Init(const google::protobuf::RepeatedPtrField<pb::PBGuideInfo>& guides) {
        guides_.assign(guides.begin(), guides.end());
        ++inits_;
    }
    const std::vector<pb::PBGuideInfo>& guides() const { return guides_; }
    int initCount() const { return inits_; }

private:
    std::vector<pb::PBGuideInfo> guides_;
    int inits_ = 0;
};

}  // namespace zt
