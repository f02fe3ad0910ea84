#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/items/ConsumeManager.h"
#include "platform/engine/Color.h"
#include "protocol/records/fashion.pb.h"

namespace zt {

class ConfFashion;
class ConfFashionColorInfo;
class ConfFashionDefaultId;
class ConfFashionSystemInfo;
class ConfInherentFashion;
class ConfModelInfo;
class ConfRandomColor;
class ConfSpecialColor;
class ConfWardrobeGradeInfo;
class FashionInfo;
class PlayerEntity;

// Read-only look-ups over the fashion configuration: a piece's position and
// the avatar element it replaces, the mesh and attached effect it uses for
// an occupation and gender, its colours, costs, grades and description.
// Nothing is cached: every call reads the configuration afresh.
class FashionConfigExtend {
public:
    static constexpr const char* ColorsConfigName = "ConfFashionColors";
    static constexpr const char* RemainTimeKey = "FashionRemainTime";
    static constexpr int NoPosition = 7;
    static constexpr int FashionQualityPointType = 209;

    static const ConfFashion* GetConfFashion(std::int32_t fashionId);
    static std::string GetFashionName(std::int32_t fashionId);
    static std::string GetFashionName(const ConfFashion* row);
    static std::int32_t GetFashionPos(const ConfFashion* row);
    static std::int32_t GetFashionPos(const pb::PBFashionView* view);
    static std::int32_t GetFashionViewPos(const pb::PBFashionView* view) { return GetFashionPos(view); }
    static std::int32_t GetActorElementType(const pb::PBFashionView* view);
    static std::int32_t GetActorElementType(std::int32_t position);
    static const ConfModelInfo* GetModelInfo(const pb::PBFashionView* view, std::int32_t occupation, std::int32_t gender);
    static std::string GetMeshName(const pb::PBFashionView* view, std::int32_t occupation, std::int32_t gender);
    static std::int32_t GetAttachFxId(const pb::PBFashionView* view, std::int32_t occupation, std::int32_t gender);
    static const std::vector<ConfFashionDefaultId>* GetFashionDefaultId(const ConfFashion* row, std::int32_t occupation,
                                                                        std::int32_t gender);
    static const std::vector<ConfFashionDefaultId>* GetFashionDefaultId(const ConfFashion* row);
    static std::optional<std::vector<engine::Color>> GetColor(const pb::PBFashionView* view);
    static const ConfFashionColorInfo* GetColorInfo(std::int32_t colorId);
    static float GetColorAngle(std::int32_t randomColorId);
    static const ConfFashionSystemInfo* GetFashionSystemInfo();
    static const ConfWardrobeGradeInfo* GetGradeInfoByLevel(std::int32_t level);
    // The grade after the server's level; none after the largest int.
    static const ConfWardrobeGradeInfo* GetNextGradeInfo(std::int32_t level);
    static const std::vector<ConfRandomColor>* GetRandomColorList();
    static std::optional<std::string> GetRandomColorConsumeListStr();
    static std::optional<std::vector<ConsumeInfo>> GetRandomColorConsumeList();
    static const std::vector<ConfSpecialColor>* GetSpecialColorList();
    static std::string GetSpecialColorConsumeListByColorIdStr(std::int32_t colorId);
    static std::optional<std::vector<ConsumeInfo>> GetSpecialColorConsumeListByColorId(std::int32_t colorId);
    static std::optional<std::vector<ConsumeInfo>> GetFashionSlnComsumeList(std::int32_t sln);
    static std::string GetItemDes(const FashionInfo* piece);

    // A view of the fashion in the default colours of its module entry for
    // the occupation and gender; none without a row with base info.
    static std::optional<pb::PBFashionView> GetPbFashionView(std::int32_t fashionId, std::int32_t occupation,
                                                             std::int32_t gender);
    static std::optional<pb::PBFashionView> GetPbFashionView(const ConfInherentFashion* entry, std::int32_t occupation,
                                                             std::int32_t gender);
    // A new character's views from the create or the born set. Without
    // `includeWeapon` the weapon entry's view goes to `weaponView` instead.
    static std::vector<pb::PBFashionView> GetDefaultFashions(std::int32_t occupation, std::int32_t gender,
                                                             bool includeWeapon,
                                                             std::optional<pb::PBFashionView>& weaponView,
                                                             bool useCreateSet);
    // A copy of the player's view wearing the fashion in its position.
    static std::optional<pb::PBRoleFashionView> GetPBRoleFashionView(const PlayerEntity* player,
                                                                     std::int32_t fashionId);
};

// The fashion system's one client-side table: the icon of each position.
class FashionUIPredefine {
public:
    static std::string GetFashionPosIcon(std::int32_t position);
};

}  // namespace zt
