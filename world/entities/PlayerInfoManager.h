#pragma once

#include <cstdint>
#include <string>

#include "core/SingletonBase.h"
#include "protocol/records/fashion.pb.h"

namespace zt {

class ConfIdlePlayInfo;
class ConfInherentFashions;
class ConfPlayerGenderInfo;
class ConfPlayerTemplete;
class ConfPlayerTempleteList;

// Questions about the player templates: an occupation's template and its
// gender entries, a new character's face, the icons, the idle settings of the
// creation stage and the fashions a character is born or created with. The
// template list is read on first use and kept for the run.
class PlayerInfoManager : public SingletonBase<PlayerInfoManager> {
public:
    static constexpr const char* TempleteListName = "PlayerTemplete";
    static constexpr const char* ConstellationIconPrefix = "constellation_";

    const ConfPlayerTempleteList* get_playerTempleteList();
    // The first template of the occupation, compared on 8 bits as stored.
    const ConfPlayerTemplete* GetConfPlayerInfo(std::uint8_t occupation);
    const ConfPlayerGenderInfo* GetConfPlayerGenderInfo(std::uint8_t occupation, std::int32_t gender);
    static bool IsExistGender(std::uint8_t occupation, std::int32_t gender);
    std::int32_t GetRoleFaceId(std::uint8_t occupation, std::int32_t gender);
    // Null without a matching template.
    const std::string* GetOccupationIcon(std::uint8_t occupation);
    static std::string GetConstellationIcon(int starSign) { return ConstellationIconPrefix + std::to_string(starSign); }
    const ConfIdlePlayInfo* get_idlePlayInfo();
    const ConfInherentFashions* get_bornFashions();
    const ConfInherentFashions* get_createFashions();
    // A new character's look: each born fashion with its default colours for
    // the occupation and gender; a fashion without them is left out.
    static pb::PBRoleFashionView GetRoleFashionView(std::int32_t occupation, std::int32_t gender);

private:
    const ConfPlayerTempleteList* list_ = nullptr;
};

}  // namespace zt
