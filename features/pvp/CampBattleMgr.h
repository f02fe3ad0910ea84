#pragma once

#include <string>

#include "core/Singleton.h"

namespace zt {

// Camp battles; for now the camp of the player's area, as it was last set.
class CampBattleMgr : public Singleton<CampBattleMgr> {
public:
    // 0 when the player's area has no camp.
    int GetAreaCampId() const { return areaCampId_; }
    const std::string& GetAreaCampName() const { return areaCampName_; }
    void SetAreaCamp(int campId, std::string name) {
        areaCampId_ = campId;
        areaCampName_ = std::move(name);
    }

private:
    int areaCampId_ = 0;
    std::string areaCampName_;
};

}  // namespace zt
