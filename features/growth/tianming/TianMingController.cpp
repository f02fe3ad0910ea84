/*
 * Keeps the stars of the four tianming branches on the client, applies server messages to them and
 * turns the player's clicks into requests. The init response rebuilds stars and skills from the
 * configuration and then lays the server's states over them; later responses change single stars
 * or a whole branch. Listeners learn of this through StarsChangedEvent, raised after the data is
 * in place. Clicks act on the branch in tianMingType, check costs locally and send a request, but
 * leave star states alone until a response arrives. Resets pass through a confirm dialog first.
 */
#include "features/growth/tianming/TianMingController.h"

#include <algorithm>

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/ConfigTextFormat.h"
#include "features/growth/tianming/ConfTianMingEx.h"
#include "features/growth/tianming/TianMingMsgHandler.h"
#include "features/items/ItemUtils.h"
#include "net/MsgCodeManager.h"
#include "protocol/messages/player_data.pb.h"
#include "protocol/messages/tianming.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

namespace {

// Shows the player the message that belongs to a code.
void ShowCode(int code) { SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code); }

std::string Text(const char* key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(TianMingController::StringGroup, key);
}

bool Enough(const std::string& consume) { return ItemUtils::IsConsumeEnough(consume, false, false, false); }

const ConfItemBase* Item(std::int32_t id) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(id, true);
}

}  // namespace

// After this no branch has a star list, so GetTianMingStarList answers null until
// TianMingInitResponse has built the stars.
void TianMingController::Init() {
    starsByType.clear();
    skillsByType.clear();
    starIdBuffer.clear();
    resetStarIds.clear();
    preStarBuffer.clear();
    latterStarBuffer.clear();
    SetInited(true);
}

// Null means that the type has no entry; a configured branch without stars gives an empty list
// instead.
const TianMingController::StarList* TianMingController::GetTianMingStarList(std::int32_t type) const {
    const auto it = starsByType.find(Key(type));
    return it == starsByType.end() ? nullptr : &it->second;
}

// Searches the branch in order and returns the first star with the id. The result shares
// ownership, so it stays valid even if the lists are rebuilt while a caller holds it.
TianMingController::StarPtr TianMingController::GetTianMingStar(std::int32_t type, std::int32_t starId) const {
    const StarList* list = GetTianMingStarList(type);
    if (!list) return nullptr;
    for (const StarPtr& star : *list)
        if (star->ID() == starId) return star;
    return nullptr;
}

const TianMingController::SkillList* TianMingController::GetSkillList(std::int32_t type) const {
    const auto it = skillsByType.find(Key(type));
    return it == skillsByType.end() ? nullptr : &it->second;
}

// A type stays in the result once it has had a skill, even when InitTianMing has emptied its list
// since, because the entries themselves are kept.
std::vector<std::int32_t> TianMingController::SkillTypes() const {
    std::vector<std::int32_t> types;
    for (const auto& entry : skillsByType) types.push_back(entry.first);
    return types;
}

// Goes through the shown branch and not through the ids, so the result has the branch's order: ids
// 5 and 2 against stars 2, 3, 5 give 2, 5. Ids outside the shown branch drop out.
void TianMingController::ShownStarsIn(const std::vector<std::int32_t>& ids, StarList& out) const {
    out.clear();
    if (const StarList* shown = GetTianMingStarList(tianMingType))
        for (const StarPtr& candidate : *shown)
            if (std::find(ids.begin(), ids.end(), candidate->ID()) != ids.end()) out.push_back(candidate);
}

// The returned pointer leads to a member buffer that the next call overwrites, so callers should
// not keep it.
const TianMingController::StarList* TianMingController::GetPreTianMingStarList(const TianMingStar* star) {
    if (!star) return nullptr;
    ShownStarsIn(star->GetPreStarList(starIdBuffer), preStarBuffer);
    return &preStarBuffer;
}

const TianMingController::StarList* TianMingController::GetLatterTianMingStarList(const TianMingStar* star) {
    if (!star) return nullptr;
    // The ids are used up within this call, so starIdBuffer can be shared, but the stars go into a
    // buffer of their own. A predecessor list and a successor list can therefore be held side by
    // side.
    ShownStarsIn(star->GetLatterStarList(starIdBuffer), latterStarBuffer);
    return &latterStarBuffer;
}

void TianMingController::GetSpriteNameAndInfo(std::int32_t type, std::string& spriteName, std::string& info) const {
    // Both outputs are emptied first, so an unknown branch leaves empty texts and not those of an
    // earlier call.
    spriteName.clear();
    info.clear();
    const StarList* list = GetTianMingStarList(type);
    const ConfTianMingBranch* branch = ConfTianMingEx::GetConfTianMingBranch(type);
    if (!list || !branch) return;
    spriteName = branch->sprite_name();
    const auto lit = std::count_if(list->begin(), list->end(), [](const StarPtr& star) { return star->IsLit(); });
    // The text gets the lit and the total number of stars, for example 3 and 10. The casts bring
    // the two differently typed counts to plain int for the formatter.
    info = FormatConfigText(Text(BranchInfoKey), static_cast<int>(lit), static_cast<int>(list->size()));
}

void TianMingController::InitTianMing() {
    // Entries from an earlier init are taken out of the player's list first,
    // so a reconnection without a new skill list does not double them.
    auto& userSkills = Singleton<SkillDataManager>::GetInstance()->GetUserSkill();
    for (auto& entry : skillsByType) {
        auto& skills = entry.second;
        // The comparison is between shared pointers, so only the very objects added by an earlier
        // init go, and another skill with the same id stays.
        std::erase_if(userSkills, [&](const auto& held) {
            return std::find(skills.begin(), skills.end(), held) != skills.end();
        });
        // Must follow the removal above, which needs this list to know which skills to take out.
        skills.clear();
    }
    starsByType.clear();
    for (std::int32_t type = 1; type <= 4; ++type) {
        const ConfTianMingBranch* branch = ConfTianMingEx::GetConfTianMingBranch(type);
        // A branch missing from the configuration gets no entry, so later messages for its type
        // find no list and are skipped.
        if (!branch) continue;
        InitTianMingBranch(*branch, starsByType[Key(type)]);
    }
}

void TianMingController::InitTianMingBranch(const ConfTianMingBranch& branch, StarList& stars) {
    auto& userSkills = Singleton<SkillDataManager>::GetInstance()->GetUserSkill();
    for (const ConfTianMingStar& row : branch.star()) {
        // A skill id of 0 marks a star without a skill; such a star is still added to the branch
        // below.
        if (row.skill_id() != 0) {
            auto skill = std::make_shared<SkillData>();
            skill->Init(row.skill_id(), 1, -1, 0);
            // The player's list and skillsByType share one object, which is what the removal in
            // InitTianMing depends on. This push copies the pointer and has to come before the
            // move on the next line empties it.
            userSkills.push_back(skill);
            skillsByType[Key(branch.type())].push_back(std::move(skill));
        }
        stars.push_back(std::make_shared<TianMingStar>(row));
    }
}

void TianMingController::InitTianMingServerData(const pb::PBMsgS2CTianmingInit& message) {
    for (const pb::PBTianmingBranch& branch : message.tianming_branch()) {
        const StarList* list = GetTianMingStarList(branch.tianming_type());
        // Records for a branch or star that the configuration does not have are skipped, and the
        // remaining ones still apply.
        if (!list) continue;
        for (const pb::PBTianmingStar& record : branch.stars())
            if (StarPtr star = GetTianMingStar(branch.tianming_type(), record.star_id())) star->SetStarState(&record);
    }
}

// A protobuf getter returns a default message for an unset field, so presence is passed
// separately; without it an absent attribute would look like one full of defaults.
void TianMingController::SetAttr(bool has, const pb::PBTianmingAttr& value) {
    if (has)
        attr = value;
    else
        attr.reset();
}

void TianMingController::RaiseChanged() {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(StarsChangedEvent, true, 0.0f);
}

void TianMingController::TianMingInitResponse(const pb::PBMsgS2CTianmingInit* message) {
    if (!message) return;
    // The order matters: this creates new star objects, so server states applied earlier would be
    // lost, and the event comes last so that listeners read finished data.
    InitTianMing();
    InitTianMingServerData(*message);
    SetAttr(message->has_tianming_attr(), message->tianming_attr());
    RaiseChanged();
}

void TianMingController::TianMingActiveResponse(const pb::PBMsgS2CTianmingActivateResponse* message) {
    if (!message || !message->has_tianming_star()) return;
    // An unknown star is passed over here, and the attribute and the event still follow.
    if (StarPtr star = GetTianMingStar(message->tianming_type(), message->tianming_star().star_id()))
        star->SetStarState(&message->tianming_star());
    SetAttr(message->has_tianming_attr(), message->tianming_attr());
    RaiseChanged();
}

void TianMingController::TianMingRentResponse(const pb::PBMsgS2CTianmingRentResponse* message) {
    if (!message || !message->has_tianming_star()) return;
    StarPtr star = GetTianMingStar(message->tianming_type(), message->tianming_star().star_id());
    // Unlike in the activation response, an unknown star ends the handling, so the attribute stays
    // as it was and no event is raised.
    if (!star) return;
    star->SetStarState(&message->tianming_star());
    SetAttr(message->has_tianming_attr(), message->tianming_attr());
    RaiseChanged();
}

void TianMingController::TianMingInActiveResponse(const pb::PBMsgS2CTianmingInactivateResponse* message) {
    // An empty repeated field is what the original's absent list arrives as.
    if (!message || message->tianming_star().empty()) return;
    // One message can carry several stars; unknown ids are skipped, and the attribute and the
    // event follow once for all of them.
    for (const pb::PBTianmingStar& record : message->tianming_star())
        if (StarPtr star = GetTianMingStar(message->tianming_type(), record.star_id())) star->SetStarState(&record);
    SetAttr(message->has_tianming_attr(), message->tianming_attr());
    RaiseChanged();
}

void TianMingController::TianMingInActiveAllResponse(const pb::PBMsgS2CTianmingInactivateAllResponse* message) {
    if (!message) return;
    const StarList* list = GetTianMingStarList(message->tianming_type());
    if (!list) return;
    // Rented stars are set back along with the activated ones, as no state is checked here.
    for (const StarPtr& star : *list) star->SetStarState(TianMingStar::Inactivated, 0);
    SetAttr(message->has_tianming_attr(), message->tianming_attr());
    RaiseChanged();
}

// Changes the star's state alone: the attribute is kept, and StarsChangedEvent is not raised from
// here.
void TianMingController::TianMingStarExpire(const pb::PBMsgS2CTianmingStarExpire* message) {
    if (!message) return;
    if (StarPtr star = GetTianMingStar(message->tianming_type(), message->star_id()))
        star->SetStarState(TianMingStar::Inactivated, 0);
}

// The type is stored before the event, so listeners that ask for the shown stars already get the
// new branch. It is not checked; a type without stars simply makes the look-ups come back empty.
void TianMingController::SwitchTianMingType(std::int32_t type) {
    tianMingType = type;
    RaiseChanged();
}

void TianMingController::OnTianMingStarClick(const StarPtr& star) {
    // The clicked star travels with the event as its argument, so listeners need no look-up of
    // their own.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(StarClickedEvent, true, 0.0f, star);
}

void TianMingController::ShowTianMingPropPanel() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PropPanelName, true);
}

// Common path of the activate and rent buttons, which differ in the cost text checked and in the
// request sent. An id that is not in the shown branch does nothing, and a cost the player cannot
// pay shows a message in place of the request.
void TianMingController::SendIfEnough(std::int32_t starId, bool rent) {
    StarPtr star = GetTianMingStar(tianMingType, starId);
    if (!star) return;
    if (!Enough(rent ? star->RentConsumeStr() : star->ActiveConsumeStr())) {
        ShowCode(NotEnoughCode);
        return;
    }
    if (rent)
        TianMingMsgHandler::TianMingRentRequest(starId, tianMingType);
    else
        TianMingMsgHandler::TianMingActiveRequest(starId, tianMingType);
}

void TianMingController::OnClickActiveBtn(std::int32_t starId) { SendIfEnough(starId, false); }

void TianMingController::OnClickRentBtn(std::int32_t starId) { SendIfEnough(starId, true); }

// Resets one star in up to two dialogs. An activated successor forbids it, a rented one asks for
// an extra confirmation, and then comes the usual cost question.
void TianMingController::OnClickRestBtn(std::int32_t starId) {
    StarPtr star = GetTianMingStar(tianMingType, starId);
    if (!star) return;
    // Called for its effect on starIdBuffer, which the loop below reads.
    star->GetLatterStarList(starIdBuffer);
    bool rentedSuccessor = false;
    for (std::int32_t id : starIdBuffer) {
        StarPtr successor = GetTianMingStar(tianMingType, id);
        if (!successor) continue;
        // An activated successor stops at once, whereas a rented one is only noted, so a rented
        // star earlier in the list cannot hide an activated one behind it.
        if (successor->TianMingState() == TianMingStar::Activated) {
            ShowCode(SuccessorActiveCode);
            return;
        }
        if (successor->TianMingState() == TianMingStar::Rented) rentedSuccessor = true;
    }
    // Comes after the successor check, so a player who is blocked and also short of items is told
    // about the successor.
    if (!Enough(star->InActiveConsumeStr())) {
        ShowCode(NotEnoughCode);
        return;
    }
    // The id is kept in a member because the dialog's callback runs after this method has
    // returned.
    resetStarIds.assign(1, starId);
    if (!rentedSuccessor) {
        ShowResetTianMingPoint(resetStarIds, false);
        return;
    }
    // OK here does not send anything yet; it opens the second dialog with the costs. The callback
    // holds a bare this, so the controller has to outlive the dialog.
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        0, Text(RentedSuccessorKey), "", DialogBoxManager::ParamDelegate(),
        DialogBoxManager::ParamDelegate([this](const runtime::Box&) { ShowResetTianMingPoint(resetStarIds, false); }));
}

void TianMingController::OnTianMingResetAllBtn() {
    resetStarIds.clear();
    if (const StarList* list = GetTianMingStarList(tianMingType))
        for (const StarPtr& star : *list)
            if (star->TianMingState() == TianMingStar::Activated) resetStarIds.push_back(star->ID());
    ShowResetTianMingPoint(resetStarIds, true);
}

// Adds up the costs of the given stars for the question and sends the request once the player
// agrees. With isAll the ids serve the displayed sums alone, as the request names just the branch.
void TianMingController::ShowResetTianMingPoint(const std::vector<std::int32_t>& ids, bool isAll) {
    isResetAll = isAll;
    std::string name;
    std::int32_t inactivateCount = 0, activateCount = 0;
    GetPointCostInfo(ids, name, inactivateCount, activateCount);
    const std::string text = FormatConfigText(Text(ResetConfirmKey), name, inactivateCount, activateCount);
    // The list may be the reused buffer; the confirm needs its first id as it is now.
    const std::int32_t firstId = ids.empty() ? 0 : ids.front();
    // Emptiness is carried separately, since the 0 put into firstId for an empty list could not be
    // told from an id.
    const bool hasFirst = !ids.empty();
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        0, text, "", DialogBoxManager::ParamDelegate(),
        DialogBoxManager::ParamDelegate([this, firstId, hasFirst](const runtime::Box&) {
            if (isResetAll)
                TianMingMsgHandler::TianMingInActiveAllRequest(tianMingType);
            else if (hasFirst)
                TianMingMsgHandler::TianMingInActiveRequest(firstId, tianMingType);
        }));
}

// Sums what resetting the stars costs and what activating them costs, and picks an item name for
// the text. Two stars with one entry in either list, reset costs 1 and 1 and activation costs 3
// and 5, give 2 and 8.
void TianMingController::GetPointCostInfo(const std::vector<std::int32_t>& ids, std::string& name,
                                          std::int32_t& inactivateCount, std::int32_t& activateCount) const {
    name.clear();
    inactivateCount = 0;
    activateCount = 0;
    for (std::int32_t id : ids) {
        StarPtr star = GetTianMingStar(tianMingType, id);
        // An id outside the shown branch ends the sum, which then covers the stars before it.
        if (!star) break;
        if (const auto entries = star->InActiveConsumeList()) {
            for (const ConsumeInfo& entry : *entries) {
                const ConfItemBase* item = Item(entry.itemId);
                if (!item || !item->item_client()) continue;
                // The name is overwritten as the loop goes on, so with several stars the last one
                // with a usable reset cost decides it.
                name = item->item_client()->ui_name();
                inactivateCount += entry.count;
                if (!name.empty()) break;
            }
        }
        if (const auto entries = star->ActiveConsumeList()) {
            for (const ConsumeInfo& entry : *entries) {
                const ConfItemBase* item = Item(entry.itemId);
                // An entry whose item is unknown or has no client data adds nothing, and the next
                // entry is tried.
                if (!item || !item->item_client()) continue;
                activateCount += entry.count;
                // The total runs across all stars, so once it is non-zero a further star adds just
                // its first usable entry.
                if (activateCount != 0) break;
            }
        }
    }
}

}  // namespace zt
