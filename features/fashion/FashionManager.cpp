/*
 * Keeps the catalogue of fashion pieces, the pieces worn and the state of the fashion and colour
 * windows, and turns player choices into requests and server answers into events. FashionInit has
 * to run first, since look-ups by id or position find only the pieces it builds. Window handlers
 * record choices in shared fields: position, chosen id per position, solution, block and colour.
 * FreshFashionView then applies them to CurFashionView, a copy of the user's worn view, and pushes
 * a preview when it is marked dirty or differs. Handlers that send a request leave the state
 * alone; the response methods store the new record.
 */
#include "features/fashion/FashionManager.h"

#include <algorithm>
#include <functional>
#include <string>

#include "config/ConfClientSetting.h"
#include "config/ConfFashion.h"
#include "config/ConfItemBase.h"
#include "config/ConfPlayerTempleteList.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/ConfigTextFormat.h"
#include "core/services/ClientSettings.h"
#include "features/fashion/FashionConfigExtend.h"
#include "features/fashion/FashionInfo.h"
#include "features/fashion/FashionMsgRequest.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/ItemUtils.h"
#include "net/MsgCodeManager.h"
#include "net/NetManager.h"
#include "platform/engine/Color.h"
#include "platform/engine/Debug.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/PlayerInfoManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {

// The first entry for the position wins. Null covers both a missing born set and a position
// without a born piece, so callers treat the two alike.
const ConfInherentFashion* BornEntry(std::int32_t position) {
    const ConfInherentFashions* born = PlayerInfoManager::GetInstance()->get_bornFashions();
    if (!born) return nullptr;
    for (const ConfInherentFashion& entry : born->fashion())
        if (entry.pos() == position) return &entry;
    return nullptr;
}

// The position maps are keyed by one byte, so positions must stay within 0 to 255: 256 would
// become key 0 and share its entry.
std::uint8_t PosKey(std::int32_t position) { return static_cast<std::uint8_t>(position); }

std::string Text13(const char* key) { return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(13, key); }

void CopyIds(const pb::PBColourGroup& group, std::vector<std::int32_t>& into) {
    into.assign(group.colour_id().begin(), group.colour_id().end());
}

// The cost text of a colour solution slot: that of the first entry for it.
std::string SlnConsumeText(std::int32_t index) {
    // Empty text stands for a slot without an entry as well as for missing system info.
    if (const ConfFashionSystemInfo* info = FashionConfigExtend::GetFashionSystemInfo())
        for (const ConfSlnConsume& entry : info->sln_consume())
            if (entry.sln() == index) return entry.consume_list();
    return {};
}

// The callback runs only when the dialog reports back, possibly long after the caller has
// returned. It must therefore own what it captures or look it up again, never hold references to
// locals.
void Confirm(const std::string& text, std::function<void()> onConfirm) {
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        0, text, "", {}, DialogBoxManager::ParamDelegate([onConfirm = std::move(onConfirm)](const runtime::Box&) {
            onConfirm();
        }));
}

}  // namespace

FashionManager::FashionManager() = default;
FashionManager::~FashionManager() = default;

// For events without an argument. Events that carry a value call PushEvent directly, with the same
// two middle arguments.
void FashionManager::Raise(int eventId) { ClientEventManager::GetInstance()->PushEvent(eventId, true, 0.0f); }

const UserEntity* FashionManager::User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }

// Null without a user, without the user's record or without a fashion part in it. The pointer
// leads into the entity's own record, so anything to be altered for a preview is copied first with
// PBRoleFashionView.
const pb::PBRoleFashionView* FashionManager::UserRoleFashion() {
    const UserEntity* user = User();
    const pb::PBEntity* record = user ? user->get_pbEntity() : nullptr;
    return record && record->has_role_fashion() ? &record->role_fashion() : nullptr;
}

// Guards the protobuf list, whose element access must not be given an index out of range. With
// three solutions, 0 to 2 give a pointer while -1 and 3 give null.
const pb::PBColorSolution* FashionManager::SlnAt(const pb::PBFashion& record, std::int32_t index) {
    return index >= 0 && index < record.fashion_sln_size() ? &record.fashion_sln(index) : nullptr;
}

// --- catalogue ---------------------------------------------------------------------------------

void FashionManager::FashionInit(const pb::PBMsgS2CFashionInit& message) {
    WardrobeLevel = message.wardrobe_level();
    CurFashionPower = message.cur_power();
    NextFashionPower = message.next_power();
    // The maps are emptied before the pieces are replaced, since FashionListByPos holds plain
    // pointers that do not keep a piece alive.
    FashionListByPos.clear();
    FashionInfoById.clear();
    // The previous pieces stay readable one build longer, for lists taken before.
    retiredPieces_ = std::move(pieces_);
    pieces_.clear();
    const auto* colors = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfFashionColors>(
        FashionConfigExtend::ColorsConfigName, "FashionManager");
    if (!colors) return;
    // The records by id, the first of an id winning as GetPbFashionById's scan does.
    std::unordered_map<std::int32_t, const pb::PBFashion*> records;
    records.reserve(static_cast<std::size_t>(message.fashions_size()));
    // The map points into the message, which is enough because FashionInfo copies the record it is
    // given before this call ends.
    for (const pb::PBFashion& record : message.fashions()) records.try_emplace(record.tpl_id(), &record);
    for (const ConfFashionIdGroup& group : colors->fashion_id_group()) {
        // Created even for a group without pieces, so a look-up of that position then finds an
        // empty list instead of null.
        std::vector<FashionInfo*>& list = FashionListByPos[PosKey(group.fashion_pos())];
        for (const ConfFashionId& entry : group.id_group()) {
            const std::int32_t id = entry.fashion_id();
            const ConfFashion* row = FashionConfigExtend::GetConfFashion(id);
            if (!row) {
                engine::Debug::LogError("FashionManager: catalogue fashion " + std::to_string(id) +
                                        " has no fashion row; the catalogue ends before it");
                return;
            }
            if (FashionInfoById.contains(id)) {
                engine::Debug::LogWarning("FashionManager: fashion " + std::to_string(id) +
                                          " is listed twice in the catalogue; the first stays");
                continue;
            }
            // The catalogue decides which pieces exist. A fashion without a record becomes a
            // locked piece, and a record for a fashion outside the catalogue is ignored.
            const auto record = records.find(id);
            auto piece = std::make_shared<FashionInfo>(row, record == records.end() ? nullptr : record->second);
            list.push_back(piece.get());
            // The id map shares ownership, so it has to take its copy before the last line moves
            // the pointer into pieces_.
            FashionInfoById.emplace(id, piece);
            pieces_.push_back(std::move(piece));
        }
    }
    // Comes last because worn ids are resolved through FashionInfoById, which is complete only
    // now.
    InitEquipFashionDic();
}

const pb::PBFashion* FashionManager::GetPbFashionById(const google::protobuf::RepeatedPtrField<pb::PBFashion>& list,
                                                      std::int32_t fashionId) {
    for (const pb::PBFashion& record : list)
        if (record.tpl_id() == fashionId) return &record;
    return nullptr;
}

void FashionManager::InitEquipFashionDic() {
    EquipFashionByPos.clear();
    const pb::PBRoleFashionView* worn = UserRoleFashion();
    if (!worn) return;
    // The entry goes under the piece's own position, not one sent by the server. A worn id outside
    // the catalogue is skipped, and of two pieces in one position the later stays.
    for (const pb::PBFashionView& view : worn->fashions()) {
        auto it = FashionInfoById.find(view.id());
        if (it != FashionInfoById.end()) EquipFashionByPos[PosKey(it->second->FashionPos)] = it->second;
    }
}

FashionInfo* FashionManager::GetFashionInfoByFashionId(std::int32_t id) const {
    auto it = FashionInfoById.find(id);
    return it == FashionInfoById.end() ? nullptr : it->second.get();
}

FashionInfo* FashionManager::GetEquipedFashionInfoByFashionPos(std::int32_t position) const {
    auto it = EquipFashionByPos.find(PosKey(position));
    return it == EquipFashionByPos.end() ? nullptr : it->second.get();
}

const std::vector<FashionInfo*>* FashionManager::GetFashionInfoListByFashionPos(std::int32_t position) const {
    auto it = FashionListByPos.find(PosKey(position));
    return it == FashionListByPos.end() ? nullptr : &it->second;
}

// This and the next three list methods fill the same ResultFashionList and return a reference to
// it. The result holds only until one of them is called again, so a caller that needs two lists at
// once must copy the first.
const std::vector<FashionInfo*>& FashionManager::GetExceptDefaultFashionInfoListByFashionPos(std::int32_t position) {
    ResultFashionList.clear();
    if (const auto* list = GetFashionInfoListByFashionPos(position))
        ResultFashionList.assign(list->begin(), list->end());
    return ResultFashionList;
}

const std::vector<FashionInfo*>& FashionManager::GetUnLockFashionListByFashionPos(std::int32_t position) {
    ResultFashionList.clear();
    if (const auto* list = GetFashionInfoListByFashionPos(position))
        for (FashionInfo* piece : *list)
            if (piece->IsUnlock()) ResultFashionList.push_back(piece);
    return ResultFashionList;
}

// Walks pieces_, so the order is that of the catalogue across all positions.
const std::vector<FashionInfo*>& FashionManager::GetUnlockFashionList() {
    ResultFashionList.clear();
    for (const auto& piece : pieces_)
        if (piece->IsUnlock()) ResultFashionList.push_back(piece.get());
    return ResultFashionList;
}

// Born defaults are left out, and the flag must match exactly: false gives the pieces that cannot
// be coloured, not all of them.
const std::vector<FashionInfo*>& FashionManager::GetSortFashionList(bool enableColour) {
    ResultFashionList.clear();
    for (const auto& piece : pieces_)
        if (!IsDefaultFashion(piece->FashionPos, piece->Id) && piece->GetEnableColour() == enableColour)
            ResultFashionList.push_back(piece.get());
    // Worn first, then unlocked before locked: a strict weak order, and a
    // stable sort keeps equal pieces in catalogue order.
    static const auto Compare = [](const FashionInfo* a, const FashionInfo* b) {
        const bool aWorn = a->get_Equiped(), bWorn = b->get_Equiped();
        if (aWorn != bWorn) return aWorn;
        return !a->Locked && b->Locked;
    };
    std::stable_sort(ResultFashionList.begin(), ResultFashionList.end(), Compare);
    return ResultFashionList;
}

std::int32_t FashionManager::GetFashionPos(int index) {
    const ConfClientSetting* settings = services::ClientSettings().get_client_setting();
    const ConfFashionSetting* fashion = settings ? settings->fashion_setting() : nullptr;
    // The sign is tested before the cast, and anything outside the configured list gives 0, the
    // same value InitData uses for no chosen position.
    if (!fashion || index < 0 || static_cast<std::size_t>(index) >= fashion->fashion_pos_list().size()) return 0;
    return fashion->fashion_pos_list()[static_cast<std::size_t>(index)];
}

bool FashionManager::IsDefaultFashion(std::int32_t position, std::int32_t id) const {
    const ConfInherentFashion* entry = BornEntry(position);
    return entry && entry->id() == id;
}

// Returns 0 when the position has no born piece; UnDressFashionResponse relies on this to tell an
// emptied position from one that falls back to a default.
std::int32_t FashionManager::GetDefaultFashionIdByFashionPos(std::int32_t position) {
    const ConfInherentFashion* entry = BornEntry(position);
    return entry ? entry->id() : 0;
}

// Gives 3 when nothing is worn in the piece's position or the piece is null, 2 when another piece
// is worn there, 1 when this piece is worn but the selected solution is not the one in use, and 0
// otherwise. A selected index without a solution also gives 0. The answer comes from the entity's
// record, not from EquipFashionByPos.
int FashionManager::GetCurFashionState(const FashionInfo* piece) const {
    const pb::PBRoleFashionView* worn = UserRoleFashion();
    const pb::PBFashionView* view = piece && worn ? GetFashionViewByPos(&worn->fashions(), piece->FashionPos) : nullptr;
    if (!view) return 3;
    if (view->id() != piece->Id) return 2;
    const pb::PBColorSolution* selected = SlnAt(piece->MPbFashion, SlnId);
    return selected && selected->state() != pb::EFASHION_SLN_USING ? 1 : 0;
}

// --- wardrobe ----------------------------------------------------------------------------------

void FashionManager::OnQualityUpFashion() { FashionMsgRequest::UpgradeWardrobeRequest(); }

void FashionManager::OnUpFashion() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(QualityPanelName, true); }

// --- fashion window ----------------------------------------------------------------------------

std::int32_t FashionManager::get_FashionId() const {
    const std::int32_t* id = SelectFashionIdByPos.Find(PosKey(FashionPos));
    return id ? *id : 0;
}

FashionInfo* FashionManager::get_CurSelectFashionInfo() const { return GetFashionInfoByFashionId(get_FashionId()); }

// 1 is the fashion window, 2 the colour window, 3 neither. If both are visible the fashion window
// wins. IsSelectFashion branches on these numbers.
int FashionManager::get_FashionPanelState() const {
    const ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();
    if (ui->IsPanelVisible(FashionPanelName)) return 1;
    return ui->IsPanelVisible(ColourPanelName) ? 2 : 3;
}

void FashionManager::ShowFashionPanel(std::int32_t position) {
    // The reset must precede the selection: it puts FashionPos back to 0, so that reopening on the
    // same position is not taken by OnSelectFashionPos for no change.
    InitData();
    OnSelectFashionPos(position);
    if (const UserEntity* user = User(); user && user->get_pbEntity())
        CurFashionView = PBRoleFashionView(UserRoleFashion());
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(FashionPanelName, true);
}

void FashionManager::InitData() {
    FashionPos = 0;
    SelectFashionIdByPos.Clear();
    ColorGroupByFashionId.clear();
    ColourPanelFashionId = 0;
    SlnId = 0;
    ColorId = 0;
    SelectBlockIndex = 0;
    PreViewState = false;
    CurColorList.clear();
    IsColorTab = 0;
}

// Reads the entity's record and returns the first worn id whose configured position is the current
// one, or 0 if the position is bare.
std::int32_t FashionManager::GetEquipFashion() const {
    if (const pb::PBRoleFashionView* worn = UserRoleFashion())
        for (const pb::PBFashionView& view : worn->fashions())
            if (FashionConfigExtend::GetFashionPos(&view) == FashionPos) return view.id();
    return 0;
}

void FashionManager::OnSelectFashionPos(std::int32_t position) {
    if (position == FashionPos) return;
    FashionPos = position;
    // With false the id is not stored as a choice: listeners are told and the view is refreshed,
    // but SelectFashionIdByPos keeps what it had.
    OnSelectOneFashion(GetEquipFashion(), false);
}

void FashionManager::OnSelectOneFashion(std::int32_t id, bool select) {
    if (select) {
        if (const FashionInfo* piece = GetFashionInfoByFashionId(id)) {
            const pb::PBColorSolution* using_ = piece->GetUsingFashionColorSln();
            SelectColorSln = using_ ? std::optional<pb::PBColorSolution>(*using_) : std::nullopt;
            SlnId = piece->GetUsingFashionColorSlnId();
        }
        const std::int32_t* chosen = SelectFashionIdByPos.Find(PosKey(FashionPos));
        // Seeding with 0 matters because SetFashionPosToSelectFashionIdDic marks the view dirty
        // only when it replaces an existing entry. For a first choice of 301 the entry goes from
        // none to 0, then from 0 to 301, and the second step sets ViewDirty.
        if (!chosen) SetFashionPosToSelectFashionIdDic(FashionPos, 0);
        // Looked up again because the earlier pointer is null when the entry was only just seeded.
        if (*SelectFashionIdByPos.Find(PosKey(FashionPos)) != id) SetFashionPosToSelectFashionIdDic(FashionPos, id);
    }
    ClientEventManager::GetInstance()->PushEvent(EventSelect, true, 0.0f, select);
    FreshFashionView();
}

void FashionManager::SelectEquipFashion() { SetFashionPosToSelectFashionIdDic(FashionPos, GetEquipFashion()); }

void FashionManager::OnResetFashion() {
    // Drops the choices in all positions, then chooses the worn piece for the current one alone.
    // The view copy is taken anew, so positions without a choice show what is worn.
    SelectFashionIdByPos.Clear();
    SelectEquipFashion();
    if (const UserEntity* user = User(); user && user->get_pbEntity())
        CurFashionView = PBRoleFashionView(UserRoleFashion());
    ClientEventManager::GetInstance()->PushEvent(EventSelect, true, 0.0f, true);
}

void FashionManager::OnSwitchFashion() {
    const FashionInfo* piece = get_CurSelectFashionInfo();
    if (!piece) return;
    // State 0 means the button takes the piece off, 1 switches the worn piece to the selected
    // solution, and 2 and 3 both put it on.
    switch (GetCurFashionState(piece)) {
        case 0: FashionMsgRequest::UnDressFashionRequest(piece->FashionPos); break;
        case 1: FashionMsgRequest::ColorUseSlnRequest(piece->Id, SlnId); break;
        default: FashionMsgRequest::DressFashionRequest(piece->Id); break;
    }
}

void FashionManager::OnUnlockFashion() {
    const FashionInfo* piece = get_CurSelectFashionInfo();
    if (!piece) return;
    // The request goes out only if the cost check passes. The piece stays locked here until
    // UnlockFashionResponse brings its record.
    if (ItemUtils::IsConsumeEnough(piece->GetUnlockConsume(), false, true, false))
        FashionMsgRequest::UnlockFashionRequest(piece->Id);
}

void FashionManager::OnCloseFashionUI() { SingleBase<ZtUIManager>::GetInstance()->CloseWindowToRollback(FashionPanelName); }

void FashionManager::SetFashionPosToSelectFashionIdDic(std::int32_t position, std::int32_t id) {
    const std::int32_t* had = SelectFashionIdByPos.Find(PosKey(position));
    // A first entry for a position does not count as a change, so filling an empty table leaves
    // ViewDirty as it was.
    if (had && *had != id) ViewDirty = true;
    SelectFashionIdByPos.Set(PosKey(position), id);
}

// --- server answers ----------------------------------------------------------------------------

void FashionManager::UnlockFashionResponse(const pb::PBMsgS2CUnlockFashionResponse& message) {
    // Storing the record is also what unlocks the piece, so this precedes the event and listeners
    // already see it as owned.
    FreshFashionInfoByFashionId(message.fashion_id(), message.pb_fashion(), true);
    ViewDirty = true;
    ClientEventManager::GetInstance()->PushEvent(EventSelect, true, 0.0f, true);
}

void FashionManager::DressFashionResponse(const pb::PBMsgS2CDressFashionResponse& message) {
    ViewDirty = true;
    auto it = FashionInfoById.find(message.fashion_id());
    if (it == FashionInfoById.end()) return;
    // Stored even where the position had no entry: after undressing a
    // position without a born default, the dressed piece must count as worn.
    EquipFashionByPos[PosKey(it->second->FashionPos)] = it->second;
    Raise(EventWorn);
}

void FashionManager::UnDressFashionResponse(const pb::PBMsgS2CUnDressFashionResponse& message) {
    ViewDirty = true;
    const std::int32_t position = message.fashion_pos();
    if (const std::int32_t bornId = GetDefaultFashionIdByFashionPos(position); bornId != 0) {
        auto it = FashionInfoById.find(bornId);
        if (it == FashionInfoById.end()) return;
        // Undressing puts the born piece back on where there is one; only a position without one
        // loses its entry.
        EquipFashionByPos[PosKey(it->second->FashionPos)] = it->second;
    } else {
        EquipFashionByPos.erase(PosKey(position));
    }
    // Choice 0 means no explicit choice, so the refresh below lets GetCurFashionID pick the worn
    // or born piece for this position.
    SetFashionPosToSelectFashionIdDic(position, 0);
    Raise(EventWorn);
    FreshFashionView();
}

void FashionManager::UpgradeWardrobeResponse(const pb::PBMsgS2CUpgradeWardrobeResponse& message) {
    // All three values are stored before the events, so listeners read the new level and powers
    // together.
    WardrobeLevel = message.wardrobe_level();
    CurFashionPower = message.cur_power();
    NextFashionPower = message.next_power();
    Raise(EventWardrobeLevel);
    Raise(EventWardrobeUp);
}

// --- red points --------------------------------------------------------------------------------

bool FashionManager::ShowFashionLevelUpRedPoint() {
    const ConfWardrobeGradeInfo* grade =
        FashionConfigExtend::GetNextGradeInfo(Singleton<FashionManager>::GetInstance()->WardrobeLevel);
    if (!grade) return false;
    const auto cost = ConsumeManager::GetConsumeInfoList(grade->consume_list());
    if (!cost || cost->empty() || cost->front().count == 0) return false;
    // Only the first cost entry is weighed, against the fashion quality balance, and equality is
    // enough: a cost of 100 shows the point at 100 but not at 99. No next grade, no cost or a
    // count of 0 shows none.
    return Singleton<CurrencyDataMgr>::GetInstance()->FashionQuality() >= cost->front().count;
}

bool FashionManager::FashionCouldUnlock(std::int32_t id) const {
    const FashionInfo* piece = GetFashionInfoByFashionId(id);
    if (!piece || !piece->Locked) return false;
    const std::string cost = piece->GetUnlockConsume();
    // A piece without a cost text never raises a red point, so the empty case is ruled out before
    // the cost check.
    return !cost.empty() && ItemUtils::IsConsumeEnough(cost, false, false, false);
}

bool FashionManager::FashionHasUnlockFashionByPos(std::int32_t position) const {
    if (const auto* list = GetFashionInfoListByFashionPos(position))
        for (const FashionInfo* piece : *list)
            if (FashionCouldUnlock(piece->Id)) return true;
    return false;
}

bool FashionManager::ShowFashionPosRedPoint() const {
    // The wardrobe check goes first because it needs one look-up, while the loop may price each
    // locked piece.
    if (ShowFashionLevelUpRedPoint()) return true;
    for (const auto& piece : pieces_)
        if (FashionCouldUnlock(piece->Id)) return true;
    return false;
}

// --- colours -----------------------------------------------------------------------------------

void FashionManager::OnSelectFashion(std::int32_t id) {
    PreViewState = false;
    ColourPanelFashionId = id;
    SelectFashionIdByPos.Clear();
    // The table starts from everything worn, and the chosen piece then replaces the entry of its
    // own position. The colour window thus shows the whole outfit with only that piece exchanged.
    if (const pb::PBRoleFashionView* worn = UserRoleFashion())
        for (const pb::PBFashionView& view : worn->fashions())
            SetFashionPosToSelectFashionIdDic(FashionConfigExtend::GetFashionPos(&view), view.id());
    const FashionInfo* piece = GetFashionInfoByFashionId(id);
    if (piece) SetFashionPosToSelectFashionIdDic(piece->FashionPos, id);
    Raise(EventColourFashion);
    if (!piece) return;
    const pb::PBFashion& record = piece->MPbFashion;
    if (record.fashion_sln_size() == 1) {
        // A piece with a single solution shows it as solution 1.
        OnSelectColorSln(&record.fashion_sln(0), 1);
        return;
    }
    // Slot 0 is passed over when there are several solutions. With slot 2 in use, 2 is selected;
    // with slot 0 in use, the loop finds nothing and slot 1 is selected below.
    for (int i = 1; i < record.fashion_sln_size(); ++i)
        if (record.fashion_sln(i).state() == pb::EFASHION_SLN_USING) {
            OnSelectColorSln(&record.fashion_sln(i), i);
            return;
        }
    OnSelectColorSln(SlnAt(record, 1), 1);
}

// The record is copied, so it may point into a piece or a message. Null clears the selection but
// still stores the index. The copy and the working colours are ready before the event, and the
// dirty mark makes the closing refresh push a preview even if no colour differs.
void FashionManager::OnSelectColorSln(const pb::PBColorSolution* record, std::int32_t index) {
    SelectColorSln = record ? std::optional<pb::PBColorSolution>(*record) : std::nullopt;
    ViewDirty = true;
    SlnId = index;
    PreViewState = false;
    CurColorList.clear();
    if (record) CopyIds(record->saved_color(), CurColorList);
    Raise(EventColourSln);
    OnSelectBlockIndex(0);
    FreshFashionView();
}

// Works on the fashion chosen in the current position, unlike the overload above, which is handed
// its solution. The index is kept even if the piece has no such solution, and the working colours
// and preview switch are not touched.
void FashionManager::OnSelectColorSln(std::int32_t index) {
    SlnId = index;
    ViewDirty = true;
    const FashionInfo* piece = get_CurSelectFashionInfo();
    if (!piece || piece->MPbFashion.fashion_sln_size() == 0) return;
    const pb::PBColorSolution* sln = SlnAt(piece->MPbFashion, index);
    if (!sln) return;
    SelectColorSln = *sln;
    Raise(EventSlnByIndex);
    FreshFashionView();
}

void FashionManager::OnSelectBlockIndex(std::int32_t index) {
    SelectBlockIndex = index;
    Raise(EventColourBlock);
}

void FashionManager::OnSelectColorID(std::int32_t colour, bool markDirty) {
    // Picking the current colour again undoes the pick. If the block's saved colour is 7, picking
    // 12 sets the working colour and ColorId to 12; picking 12 once more restores 7 in the working
    // list and sets ColorId to 0.
    const bool revert = colour == ColorId;
    const bool blockInRange = SelectBlockIndex >= 0;
    if (revert && SelectColorSln && SelectColorSln->has_saved_color() && blockInRange &&
        SelectBlockIndex < SelectColorSln->saved_color().colour_id_size())
        colour = SelectColorSln->saved_color().colour_id(SelectBlockIndex);
    if (blockInRange && static_cast<std::size_t>(SelectBlockIndex) < CurColorList.size()) {
        std::int32_t& working = CurColorList[static_cast<std::size_t>(SelectBlockIndex)];
        // Colour 0 never enters the working list; the block's present colour is taken as the pick
        // instead.
        if (colour != 0)
            working = colour;
        else
            colour = working;
    }
    ColorId = revert ? 0 : colour;
    // The argument may set the mark but must not clear one that an earlier step left for the next
    // refresh.
    if (!ViewDirty) ViewDirty = markDirty;
    Raise(EventColourPicked);
    FreshFashionView();
}

void FashionManager::OnPreviewColor() {
    PreViewState = !PreViewState;
    Raise(EventPreviewSwitch);
    FreshFashionView();
}

void FashionManager::OnRolePlayEnd() {
    // Sets the switch on instead of toggling it, so the result is the same whatever it was before;
    // the refresh can then show the unsaved colours.
    PreViewState = true;
    FreshFashionView();
    Raise(EventPreviewSwitch);
}

void FashionManager::OnUnlockColorSln(std::int32_t index) {
    const auto cost = FashionConfigExtend::GetFashionSlnComsumeList(index);
    // No cost information means no dialog. An empty cost list still asks, with the text as it
    // stands, since there is no item to fill in.
    if (!cost) return;
    std::string text = Text13(UnlockSlnAskKey);
    if (!cost->empty()) {
        const ConsumeInfo& first = cost->front();
        const auto* item = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(first.itemId, true);
        if (item && item->item_client())
            text = FormatConfigText(text, item->item_client()->icon_atlas(), first.count, item->item_client()->ui_name());
    }
    // Only the slot index is captured. Cost and fashion are read at the moment of confirming, so
    // the request names the fashion then shown in the colour window.
    Confirm(text, [index] {
        if (ItemUtils::IsConsumeEnough(SlnConsumeText(index), true, false, false))
            FashionMsgRequest::UnlockColorSlnQuest(Singleton<FashionManager>::GetInstance()->ColourPanelFashionId,
                                                   index);
    });
}

void FashionManager::OnSpecialColorFashion() {
    // ColorId is 0 before a pick and again after one is undone, so in both cases the player is
    // prompted and nothing is sent.
    if (ColorId == 0) {
        ClientEventManager::GetInstance()->PushEvent(EventPrompt, true, 0.0f, Text13(NoColorPickedKey));
        return;
    }
    Confirm(Text13(SpecialColorAskKey), [] {
        // The block, colour, fashion and solution are those current when the player confirms, not
        // those at the time of asking.
        const FashionManager* self = Singleton<FashionManager>::GetInstance();
        FashionMsgRequest::ColourFashionRequest(self->SelectBlockIndex, self->ColorId, self->ColourPanelFashionId,
                                                self->SlnId);
    });
}

void FashionManager::OnRandomColorFashion() {
    FashionMsgRequest::ColorFashionRandomRequest(ColourPanelFashionId, SelectBlockIndex, SlnId);
}

void FashionManager::OnSaveColorBtn() {
    const FashionInfo* piece = GetFashionInfoByFashionId(ColourPanelFashionId);
    // A locked piece has only a placeholder record, so the player gets a message instead of the
    // save dialog.
    if (!piece || piece->Locked) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(NotOwnedCode, runtime::BoxArray());
        return;
    }
    Confirm(Text13(SaveColorAskKey), [] {
        const FashionManager* self = Singleton<FashionManager>::GetInstance();
        FashionMsgRequest::SaveColorRequest(self->SelectBlockIndex, self->ColourPanelFashionId, self->SlnId);
    });
}

// The result is a shared list, overwritten by the next call. A position in it is not a solution
// index: if slot 1 is locked and slot 2 unlocked, slot 2 comes back at position 0 and hasLocked is
// true.
const std::vector<pb::PBColorSolution>& FashionManager::GetUnLockColorSolution(
    const google::protobuf::RepeatedPtrField<pb::PBColorSolution>* list, bool& hasLocked) {
    hasLocked = false;
    if (!ResultSlnList) ResultSlnList.emplace();
    ResultSlnList->clear();
    if (!list) return *ResultSlnList;
    // A lone solution is returned whatever its state, and hasLocked stays false.
    if (list->size() == 1) {
        ResultSlnList->push_back(list->Get(0));
        return *ResultSlnList;
    }
    for (int i = 1; i < list->size(); ++i) {
        const pb::EFashionSolutionState state = list->Get(i).state();
        if (state == pb::EFASHION_SLN_UNLOCKED || state == pb::EFASHION_SLN_USING) ResultSlnList->push_back(list->Get(i));
        if (state == pb::EFASHION_SLN_LOCKED) hasLocked = true;
    }
    return *ResultSlnList;
}

// The group name is written only on a hit, so a caller must set it beforehand if it reads it after
// a null result. The pointer leads into the configuration.
const ConfFashionColorInfo* FashionManager::GetFashionColorInfoById(std::int32_t colourId, std::string& groupName) {
    const auto* colors = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfFashionColors>(
        FashionConfigExtend::ColorsConfigName, "FashionManager");
    if (!colors) return nullptr;
    for (const ConfFashionColorGroup& group : colors->colors())
        for (const ConfFashionColorInfo& colour : group.colors())
            if (colour.id() == colourId) {
                groupName = group.color_group();
                return &colour;
            }
    return nullptr;
}

engine::Color FashionManager::GetFashionColorByColorId(std::int32_t colourId) const {
    std::string group;
    return GetFashionColorByFashionColorInfo(GetFashionColorInfoById(colourId, group));
}

engine::Color FashionManager::GetFashionColorByFashionColorInfo(const ConfFashionColorInfo* colour) {
    // An unknown colour is shown as opaque white. Otherwise the channels are scaled from 0 to 255
    // down to 0 to 1, so 51 becomes 0.2.
    if (!colour) return engine::Color(1, 1, 1, 1);
    return engine::Color(static_cast<float>(colour->r()) / 255.0f, static_cast<float>(colour->g()) / 255.0f,
                         static_cast<float>(colour->b()) / 255.0f, static_cast<float>(colour->a()) / 255.0f);
}

bool FashionManager::CompareColorGroup(const pb::PBColourGroup* a, const pb::PBColourGroup* b) {
    // Comparing with both end iterators makes groups of different length unequal. A null group
    // equals nothing, not even another null.
    return a && b && std::equal(a->colour_id().begin(), a->colour_id().end(), b->colour_id().begin(), b->colour_id().end());
}

void FashionManager::FreshFashionInfoByFashionId(std::int32_t id, const pb::PBFashion& record, bool refresh) {
    if (FashionInfo* piece = GetFashionInfoByFashionId(id)) {
        piece->FreshPbFashion(record);
        // A selected index beyond the new record selects nothing.
        const pb::PBColorSolution* sln = SlnAt(piece->MPbFashion, SlnId);
        SelectColorSln = sln ? std::optional<pb::PBColorSolution>(*sln) : std::nullopt;
    }
    // The working colours are rebuilt from the saved ones, so picks not yet saved are dropped. For
    // an id outside the catalogue the old selection stays and supplies the colours.
    CurColorList.clear();
    if (SelectColorSln) CopyIds(SelectColorSln->saved_color(), CurColorList);
    if (refresh) FreshFashionView();
}

void FashionManager::UnlockColorSlnResponse(const pb::PBMsgS2CUnlockColorSlnResponse& message) {
    // The handler is optional and gets the return code before the record is stored.
    if (const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler)
        handler(message.ret_code(), runtime::BoxArray());
    FreshFashionInfoByFashionId(message.fashion_id(), message.fashion(), true);
    // Selecting the same slot again also resets the block, the preview switch and the working
    // colours. The pointer into the message is fine here because the method copies the solution.
    OnSelectColorSln(SlnAt(message.fashion(), SlnId), SlnId);
}

void FashionManager::ColorFashionResponse(const pb::PBMsgS2CColourFashionResponse& message) {
    // Marked before the record is stored, so that the refresh inside FreshFashionInfoByFashionId
    // already pushes a preview.
    ViewDirty = true;
    if (message.has_fashion()) FreshFashionInfoByFashionId(message.fashion().tpl_id(), message.fashion(), true);
}

void FashionManager::SaveColorResponse(const pb::PBMsgS2CSaveColourResponse& message) {
    ViewDirty = true;
    if (message.has_fashion()) FreshFashionInfoByFashionId(message.fashion().tpl_id(), message.fashion(), true);
}

void FashionManager::ColorFashionRandomResponse(const pb::PBMsgS2CRandomFashionColorResponse& message) {
    ViewDirty = true;
    if (!message.has_fashion()) return;
    const pb::PBFashion& record = message.fashion();
    // No refresh here: the mark set above stays for a later FreshFashionView, and listeners first
    // get the angle for the drawn colour.
    FreshFashionInfoByFashionId(record.tpl_id(), record, false);
    const pb::PBColorSolution* sln = SlnAt(record, SlnId);
    if (!sln || SelectBlockIndex < 0 || SelectBlockIndex >= sln->unsaved_color().colour_id_size()) return;
    // The drawn colour is read from the unsaved group, the one the colour window shows while
    // PreViewState is on. A 0 there means there is no angle to send.
    const std::int32_t colour = sln->unsaved_color().colour_id(SelectBlockIndex);
    if (colour == 0) return;
    ClientEventManager::GetInstance()->PushEvent(EventWheelAngle, true, 0.0f, FashionConfigExtend::GetColorAngle(colour));
}

void FashionManager::ColorUseSlnResponse(const pb::PBMsgS2CChangeColorSlnResponse& message) {
    ViewDirty = true;
    if (!message.has_fashion()) return;
    auto it = FashionInfoById.find(message.fashion().tpl_id());
    if (it == FashionInfoById.end()) return;
    FashionInfo& piece = *it->second;
    piece.FreshPbFashion(message.fashion());
    // Only an existing entry is renewed; switching a solution does not by itself make a piece
    // worn.
    if (auto worn = EquipFashionByPos.find(PosKey(piece.FashionPos)); worn != EquipFashionByPos.end())
        worn->second = it->second;
    const pb::PBColorSolution* sln = SlnAt(piece.MPbFashion, SlnId);
    SelectColorSln = sln ? std::optional<pb::PBColorSolution>(*sln) : std::nullopt;
    Raise(EventWorn);
}

// --- views -------------------------------------------------------------------------------------

pb::PBFashionView FashionManager::PBFashionView(const pb::PBFashionView& view) {
    pb::PBFashionView copy;
    copy.set_id(view.id());
    // A source without a colour group gets an empty one.
    *copy.mutable_colours()->mutable_colour_id() = view.colours().colour_id();
    return copy;
}

std::optional<pb::PBRoleFashionView> FashionManager::PBRoleFashionView(const pb::PBRoleFashionView* view) {
    // Null in, none out. Otherwise the views are copied one by one, so changing the preview never
    // reaches the entity's record.
    if (!view) return std::nullopt;
    pb::PBRoleFashionView copy;
    for (const pb::PBFashionView& fashion : view->fashions()) *copy.add_fashions() = PBFashionView(fashion);
    return copy;
}

std::int32_t FashionManager::GetCurFashionID(std::int32_t chosen, std::int32_t position) {
    // An explicit choice wins, then the piece worn in the position, then the born default. With
    // chosen 0 and 301 worn the result is 301; with nothing worn there and no born piece it is 0.
    if (chosen != 0) return chosen;
    const pb::PBRoleFashionView* worn = UserRoleFashion();
    if (!worn) return GetDefaultFashionIdByFashionPos(position);
    std::int32_t shown = 0;
    for (const pb::PBFashionView& view : worn->fashions())
        if (FashionConfigExtend::GetFashionPos(&view) == position) shown = view.id();
    return shown != 0 ? shown : GetDefaultFashionIdByFashionPos(position);
}

const pb::PBFashionView* FashionManager::GetFashionViewByPos(
    const google::protobuf::RepeatedPtrField<pb::PBFashionView>* list, std::int32_t position) {
    if (!list) return nullptr;
    for (const pb::PBFashionView& view : *list)
        if (FashionConfigExtend::GetFashionPos(&view) == position) return &view;
    return nullptr;
}

// What counts as selected depends on the visible window: the choice in the current position, or
// the colour window's fashion. With neither open nothing is selected.
bool FashionManager::IsSelectFashion(std::int32_t id) const {
    switch (get_FashionPanelState()) {
        case 1: return get_FashionId() == id;
        case 2: return ColourPanelFashionId == id;
        default: return false;
    }
}

void FashionManager::SetFashionSetColorGroup() {
    ColorGroupByFashionId.clear();
    const bool fashionWindow = SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(FashionPanelName);
    for (const auto& [position, chosen] : SelectFashionIdByPos) {
        const FashionInfo* piece = GetFashionInfoByFashionId(chosen);
        if (!piece) continue;
        // The entry is created before its colours are known. An empty list therefore means the
        // piece is shown without colours, while a missing entry makes FreshFashionView fall back
        // to the solution in use.
        std::vector<std::int32_t>& colours = ColorGroupByFashionId[piece->Id];
        colours.clear();
        if (!IsSelectFashion(piece->Id)) {
            const pb::PBColorSolution* using_ = piece->GetUsingFashionColorSln();
            // Later positions get no list, as the rebuild always did here.
            if (!using_ || !using_->has_saved_color()) return;
            CopyIds(using_->saved_color(), colours);
        } else if (SelectColorSln) {
            // The selected piece shows its saved colours in the fashion window. In the colour
            // window a tab other than 0 shows the working picks, and tab 0 shows the unsaved
            // colours while previewing and the saved ones otherwise.
            if (fashionWindow)
                CopyIds(SelectColorSln->saved_color(), colours);
            else if (IsColorTab != 0)
                colours = CurColorList;
            else if (PreViewState)
                CopyIds(SelectColorSln->unsaved_color(), colours);
            else
                CopyIds(SelectColorSln->saved_color(), colours);
        }
    }
}

void FashionManager::FreshFashionView() {
    // The colour lists must be rebuilt first, because the loop below reads them by fashion id.
    SetFashionSetColorGroup();
    // Without a copy to draw on nothing is pushed, and ViewDirty survives for the next refresh.
    if (!CurFashionView) return;
    bool changed = false;
    // Only positions with an entry in the table are updated, and only views already in the copy: a
    // position the outfit lacks is not added.
    for (const auto& [position, chosen] : SelectFashionIdByPos) {
        const std::int32_t shown = GetCurFashionID(chosen, position);
        for (pb::PBFashionView& view : *CurFashionView->mutable_fashions()) {
            if (FashionConfigExtend::GetFashionPos(&view) != position) continue;
            if (view.id() != shown) {
                changed = true;
                view.set_id(shown);
            }
            TempColorList.clear();
            if (auto group = ColorGroupByFashionId.find(shown); group != ColorGroupByFashionId.end())
                TempColorList = group->second;
            else if (const FashionInfo* piece = GetFashionInfoByFashionId(shown))
                if (const pb::PBColorSolution* using_ = piece->GetUsingFashionColorSln())
                    CopyIds(using_->saved_color(), TempColorList);
            const auto& ids = view.colours().colour_id();
            // Compared before the assignment below overwrites the old colours. Once something has
            // changed the comparison is skipped, since one difference is enough to push.
            if (!changed && !std::equal(TempColorList.begin(), TempColorList.end(), ids.begin(), ids.end()))
                changed = true;
            view.mutable_colours()->mutable_colour_id()->Assign(TempColorList.begin(), TempColorList.end());
        }
    }
    if (ViewDirty || changed) {
        // Listeners receive a pointer to the member itself, so what they see through it changes
        // with the next refresh.
        const pb::PBRoleFashionView* view = &*CurFashionView;
        ClientEventManager::GetInstance()->PushEvent(EventPreview, true, 0.0f, view);
        ViewDirty = false;
    }
}

void FashionManager::RoleFashionBroadcast(const pb::PBMsgS2CRoleFashionBroadcast& message) {
    auto* player = Singleton<EntityManager>::GetInstance()->GetEntity<PlayerEntity>(message.entity_id());
    pb::PBEntity* record = player ? player->get_pbEntity() : nullptr;
    if (!record) return;
    // The entity's record is updated before the player is told, so the pointer handed on leads to
    // stored data and not into the message. A broadcast without a list clears the outfit and
    // passes null.
    if (message.has_fashion_list())
        *record->mutable_role_fashion() = message.fashion_list();
    else
        record->clear_role_fashion();
    player->ChangeFashion(record->has_role_fashion() ? &record->role_fashion() : nullptr);
}

void FashionManager::RoleFashionView() {
    // Created even if nothing is worn, so ChangeFashion afterwards passes an empty view and not
    // null.
    if (!RoleViewCopy) RoleViewCopy.emplace();
    const pb::PBRoleFashionView* worn = UserRoleFashion();
    if (!worn) return;
    for (int i = 0; i < worn->fashions_size(); ++i) {
        const pb::PBFashionView& source = worn->fashions(i);
        // Existing entries are overwritten in place and new ones added only when the copy is too
        // short, so repeated calls reuse the same messages.
        pb::PBFashionView* target = i < RoleViewCopy->fashions_size() ? RoleViewCopy->mutable_fashions(i)
                                                                      : RoleViewCopy->add_fashions();
        target->set_id(source.id());
        *target->mutable_colours()->mutable_colour_id() = source.colours().colour_id();
    }
}

void FashionManager::ChangeFashion() {
    // Pushes the copy taken by RoleFashionView, not the live outfit. The pointer is null until
    // that method has run once.
    const pb::PBRoleFashionView* view = RoleViewCopy ? &*RoleViewCopy : nullptr;
    ClientEventManager::GetInstance()->PushEvent(EventRoleView, true, 0.0f, view);
}

}  // namespace zt
