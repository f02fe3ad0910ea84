/*
 * Pairs a fashion's configuration row with a server record, real or made up on the spot, and
 * answers questions about the piece from the two. The constructor decides which record is used;
 * FreshPbFashion later swaps in the server's and unlocks the piece. Icon, quality, position name
 * and costs come from the row, colour solutions from the record. Whether the piece is worn or is
 * the born default is not stored here but asked of the FashionManager singleton on each call.
 */
#include "features/fashion/FashionInfo.h"

#include "config/ConfFashion.h"
#include "features/fashion/FashionConfigExtend.h"
#include "features/fashion/FashionManager.h"
#include "features/items/PackPredefine.h"
#include "protocol/enums/mount_pet_fashion.pb.h"
#include "richtext/strings/StaticStringMgr.h"

namespace zt {

// Id and FashionPos keep their initial 0 when the row, or for the position its base part, is null.
FashionInfo::FashionInfo(const ConfFashion* row, const pb::PBFashion* record) : MConfFashion(row) {
    if (row) Id = row->id();
    if (row && row->fashion_base_info()) FashionPos = row->fashion_base_info()->fashion_pos();
    if (record) {
        // A full copy, so the piece does not depend on the caller's message staying alive.
        MPbFashion = *record;
        Locked = false;
        return;
    }
    Locked = true;
    MPbFashion.set_tpl_id(Id);
    MPbFashion.set_dress(false);
    pb::PBColorSolution* sln = MPbFashion.add_fashion_sln();
    sln->set_state(pb::EFASHION_SLN_USING);
    // Both groups get the same default colours, so the saved and the unsaved look agree until a
    // real record arrives; without defaults both stay empty.
    pb::PBColourGroup* saved = sln->mutable_saved_color();
    pb::PBColourGroup* unsaved = sln->mutable_unsaved_color();
    if (const auto* defaults = FashionConfigExtend::GetFashionDefaultId(row))
        for (const ConfFashionDefaultId& colour : *defaults) {
            saved->add_colour_id(colour.id());
            unsaved->add_colour_id(colour.id());
        }
}

void FashionInfo::FreshPbFashion(const pb::PBFashion& record) {
    MPbFashion = record;
    Locked = false;
}

bool FashionInfo::get_Equiped() const {
    // Compares addresses, not ids: another object with the same id does not count as the worn
    // piece.
    return Singleton<FashionManager>::GetInstance()->GetEquipedFashionInfoByFashionPos(FashionPos) == this;
}

bool FashionInfo::IsBornDefault() const {
    return Singleton<FashionManager>::GetInstance()->IsDefaultFashion(FashionPos, Id);
}

std::string FashionInfo::GetFashionIcon() const {
    std::string icon;
    if (!IsBornDefault() && MConfFashion && MConfFashion->fashion_client_info())
        icon = MConfFashion->fashion_client_info()->fashion_icon();
    // Reached in three cases: the born default, a row without client info, and a row whose icon
    // text is empty.
    if (icon.empty()) icon = FashionUIPredefine::GetFashionPosIcon(FashionConfigExtend::GetFashionPos(MConfFashion));
    return icon;
}

namespace {
// The born default of a position shows no quality, whatever its row says.
void QualityPictures(const FashionInfo& piece, std::string& frame, std::string& background) {
    const ConfFashion* row = piece.get_ConfFashion();
    if (!row || !row->fashion_base_info() || piece.IsBornDefault()) return;
    // One call yields both pictures: the frame is returned and the background is written through
    // the reference. The two getters below each keep one half.
    frame = PackPredefine::GetClassNameByType(row->fashion_base_info()->fashion_color(), background, false);
}

const ConfFashionBaseInfo* Base(const ConfFashion* row) { return row ? row->fashion_base_info() : nullptr; }
}  // namespace

std::string FashionInfo::GetQualityClass() const {
    std::string frame, background;
    QualityPictures(*this, frame, background);
    return frame;
}

std::string FashionInfo::GetQualityBg() const {
    std::string frame, background;
    QualityPictures(*this, frame, background);
    return background;
}

std::string FashionInfo::FashionPosNameKey(std::int32_t position) {
    // A position outside the enum still gives a usable key from its number: if 99 is no member,
    // the key is "FashionPos_99_Name".
    const std::string member = pb::EFashionPos_IsValid(position) ? pb::EFashionPos_Name(static_cast<pb::EFashionPos>(position))
                                                                 : std::to_string(position);
    return "FashionPos_" + member + "_Name";
}

std::string FashionInfo::GetFashionPosName() const {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(13, FashionPosNameKey(FashionPos));
}

std::optional<std::vector<ConsumeInfo>> FashionInfo::GetDropInfo() const {
    const ConfFashionBaseInfo* base = Base(MConfFashion);
    return base ? ConsumeManager::GetConsumeInfoList(base->drop_list()) : std::nullopt;
}

std::optional<std::vector<ConsumeInfo>> FashionInfo::GetConsumeInfo() const {
    const ConfFashionBaseInfo* base = Base(MConfFashion);
    return base ? ConsumeManager::GetConsumeInfoList(base->consume_list()) : std::nullopt;
}

std::optional<std::string> FashionInfo::GetConsumeStr() const {
    const ConfFashionBaseInfo* base = Base(MConfFashion);
    return base ? std::optional<std::string>(base->consume_list()) : std::nullopt;
}

std::string FashionInfo::GetUnlockConsume() const { return GetConsumeStr().value_or(std::string()); }

bool FashionInfo::GetEnableColour() const {
    const ConfFashionBaseInfo* base = Base(MConfFashion);
    return base && base->enable_colour();
}

const pb::PBColorSolution* FashionInfo::GetUsingFashionColorSln() const {
    for (const pb::PBColorSolution& sln : MPbFashion.fashion_sln())
        if (sln.state() == pb::EFASHION_SLN_USING) return &sln;
    return nullptr;
}

std::int32_t FashionInfo::GetUsingFashionColorSlnId() const {
    for (int i = 0; i < MPbFashion.fashion_sln_size(); ++i)
        if (MPbFashion.fashion_sln(i).state() == pb::EFASHION_SLN_USING) return i;
    // 0 can also mean that solution 0 is in use; callers that must tell the two apart need
    // GetUsingFashionColorSln, which returns null.
    return 0;
}

}  // namespace zt
