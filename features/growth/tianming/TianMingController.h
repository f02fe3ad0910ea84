#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SingleManager.h"
#include "features/growth/tianming/TianMingStar.h"
#include "protocol/records/star_sign.pb.h"

namespace zt {

class SkillData;
namespace pb {
class PBMsgS2CTianmingInit;
class PBMsgS2CTianmingActivateResponse;
class PBMsgS2CTianmingInactivateResponse;
class PBMsgS2CTianmingInactivateAllResponse;
class PBMsgS2CTianmingRentResponse;
class PBMsgS2CTianmingStarExpire;
}  // namespace pb

// The player's tianming stars of every branch, the branch the window shows,
// the total attributes the server reports, and the player's requests with
// their local cost checks and confirmations. Stars change only by the
// server's messages.
class TianMingController : public SingleBase<TianMingController> {
public:
    using StarPtr = std::shared_ptr<TianMingStar>;
    using StarList = std::vector<StarPtr>;
    using SkillList = std::vector<std::shared_ptr<SkillData>>;

    static constexpr int StarsChangedEvent = 7010, StarClickedEvent = 7011;
    static constexpr int NotEnoughCode = -50504, SuccessorActiveCode = -50812;
    static constexpr std::int32_t StringGroup = 16;
    static constexpr const char* BranchInfoKey = "TianMingBranchInfo";
    static constexpr const char* RentedSuccessorKey = "TianMingRentedSuccessor";
    static constexpr const char* ResetConfirmKey = "TianMingResetConfirm";
    static constexpr const char* PropPanelName = "UItianming_props_panel";

    void Init() override;

    const StarList* GetTianMingStarList(std::int32_t type) const;
    StarPtr GetTianMingStar(std::int32_t type, std::int32_t starId) const;
    // Reused buffers: a result holds until the next call.
    const StarList* GetPreTianMingStarList(const TianMingStar* star);
    const StarList* GetLatterTianMingStarList(const TianMingStar* star);
    void GetSpriteNameAndInfo(std::int32_t type, std::string& spriteName, std::string& info) const;

    void TianMingInitResponse(const pb::PBMsgS2CTianmingInit* message);
    void TianMingActiveResponse(const pb::PBMsgS2CTianmingActivateResponse* message);
    void TianMingInActiveResponse(const pb::PBMsgS2CTianmingInactivateResponse* message);
    void TianMingInActiveAllResponse(const pb::PBMsgS2CTianmingInactivateAllResponse* message);
    void TianMingRentResponse(const pb::PBMsgS2CTianmingRentResponse* message);
    void TianMingStarExpire(const pb::PBMsgS2CTianmingStarExpire* message);

    void SwitchTianMingType(std::int32_t type);
    void OnTianMingStarClick(const StarPtr& star);
    void ShowTianMingPropPanel();
    void OnClickActiveBtn(std::int32_t starId);
    void OnClickRentBtn(std::int32_t starId);
    void OnClickRestBtn(std::int32_t starId);
    void OnTianMingResetAllBtn();
    void ShowResetTianMingPoint(const std::vector<std::int32_t>& ids, bool isAll);
    void GetPointCostInfo(const std::vector<std::int32_t>& ids, std::string& name, std::int32_t& inactivateCount,
                          std::int32_t& activateCount) const;

    std::int32_t TianMingType() const { return tianMingType; }
    const std::optional<pb::PBTianmingAttr>& Attr() const { return attr; }
    // The skill entries of a branch's skill stars, in star order; none without any.
    const SkillList* GetSkillList(std::int32_t type) const;
    // The branch types with skill entries, ascending.
    std::vector<std::int32_t> SkillTypes() const;

private:
    static std::uint8_t Key(std::int32_t type) { return static_cast<std::uint8_t>(type); }
    void InitTianMing();
    void InitTianMingBranch(const ConfTianMingBranch& branch, StarList& stars);
    void InitTianMingServerData(const pb::PBMsgS2CTianmingInit& message);
    void SetAttr(bool has, const pb::PBTianmingAttr& value);
    void RaiseChanged();
    void SendIfEnough(std::int32_t starId, bool rent);
    // The shown branch's stars whose ids are listed, in branch order.
    void ShownStarsIn(const std::vector<std::int32_t>& ids, StarList& out) const;

    std::map<std::uint8_t, StarList> starsByType;
    std::vector<std::int32_t> starIdBuffer;
    std::vector<std::int32_t> resetStarIds;
    StarList preStarBuffer;
    StarList latterStarBuffer;
    bool isResetAll = false;
    std::optional<pb::PBTianmingAttr> attr;
    std::map<std::uint8_t, SkillList> skillsByType;
    std::int32_t tianMingType = 0;
};

}  // namespace zt
