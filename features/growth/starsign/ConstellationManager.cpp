/*
 * Mirrors the server's star-sign data on the client and tells the panels about it through client
 * events. A player action runs its local checks, where it has some, and sends a request through
 * ConstellationMsgHandler without touching the stored state. The answer or notice comes back
 * through the handler to one of the response methods, which stores the data, pushes events and,
 * where a red flag may depend on it, recomputes the flag of that tab. The player's own sign is not
 * kept here but read from the user entity's record, so code that needs it must cope with having no
 * record.
 */
#include "features/growth/starsign/ConstellationManager.h"

#include <algorithm>

#include "config/ConfConstellationConfig.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/growth/soulstar/SoulStarManager.h"
#include "features/growth/starsign/ConstellationMsgHandler.h"
#include "features/items/ItemUtils.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Random.h"
#include "protocol/messages/star_sign.pb.h"
#include "protocol/records/entity.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "richtext/strings/StringEnricherUtils.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {

ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

void ShowCode(int code, const runtime::BoxArray& args = {}) {
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, args);
}

// Null while there is no user entity, so callers check the result. The record is looked up on each
// call instead of being stored, so a sign written by OnStarSignChangeNotify is seen by the next
// check.
const pb::PBEntity* OwnRecord() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user ? user->get_pbEntity() : nullptr;
}

// What an empty element of the configured list decodes to: the list's
// stand-in for a missing robot entry.
bool IsAbsent(const ConfRobotComment& robot) {
    return robot.role_face() == 0 && robot.content().empty() && robot.upvotes() == 0 && robot.comment_time() == 0;
}

// Replaces the whole list, so comments from an earlier answer do not pile up. With upvotesAllowed
// false no entry can be upvoted, whatever the server says; otherwise only those the player has not
// upvoted yet can.
void Fill(std::vector<ConstellationCommentInfo>& list,
          const google::protobuf::RepeatedPtrField<pb::PBStarSignComment>& comments, bool upvotesAllowed) {
    list.clear();
    for (const pb::PBStarSignComment& c : comments) {
        ConstellationCommentInfo info;
        info.commentId = c.comment_id();
        info.role = c.role();
        info.content = c.content();
        info.upvotes = c.upvotes();
        info.commentTime = c.comment_time();
        info.canUpvote = upvotesAllowed && !c.already_upvote();
        list.push_back(std::move(info));
    }
}

// Counts the upvote on every copy of the comment in the list.
bool Upvote(std::vector<ConstellationCommentInfo>& list, std::int32_t commentId) {
    bool found = false;
    for (ConstellationCommentInfo& c : list) {
        if (c.commentId != commentId) continue;
        ++c.upvotes;
        c.canUpvote = false;
        found = true;
    }
    // False means this list holds no copy of the comment, and OnStarSignUpvoteResponse then skips
    // the event for it.
    return found;
}

}  // namespace

// Event 12, for example, is looked up under the key "ConstellationEvent_12" in the StarSign group.
std::string ConstellationManager::GetEventText(std::int32_t eventId) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(EStaticStringType::StarSign,
                                                                      "ConstellationEvent_" + std::to_string(eventId));
}

// The first non-null pointer is kept and never reset, so later calls skip the lookup. Callers
// still have to check for null.
const ConfConstellationConfig* ConstellationManager::constellationConfig() {
    if (!config_)
        config_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfConstellationConfig>(
            ConfigName, "ConstellationManager");
    return config_;
}

// Takes the first item with this id. An unknown id and an absent configuration both give an empty
// string, so the caller cannot tell them apart.
std::string ConstellationManager::GetConstellationIcon(std::int32_t starSignId) {
    if (const ConfConstellationConfig* conf = constellationConfig())
        for (const ConfConstellationItem& item : conf->constellation())
            if (item.id() == starSignId) return item.icon();
    return {};
}

std::string ConstellationManager::GetConstellationSprite(std::int32_t starSignId) {
    if (const ConfConstellationConfig* conf = constellationConfig())
        for (const ConfConstellationItem& item : conf->constellation())
            if (item.id() == starSignId) return item.sprite();
    return {};
}

// The result points into the configuration's own list: the caller must not free it, and has to
// expect null for a type that is not configured.
const ConfFateItem* ConstellationManager::GetConstellationFateConf(std::int32_t fateType) {
    if (const ConfConstellationConfig* conf = constellationConfig())
        for (const ConfFateItem& item : conf->fate())
            if (item.type() == fateType) return &item;
    return nullptr;
}

// Hands out the member itself, not a copy, so a pointer that is kept shows the new content after
// the next response refills the list.
std::vector<ConstellationCommentInfo>* ConstellationManager::GetCommentInfoList(std::int32_t tab) {
    if (tab == 0) return &recentCommentInfoList;
    if (tab == 1) return &yesterdayCommentInfoList;
    return nullptr;
}

// Collects the texts of group 0, which serves every sign, and of the group for the player's own
// sign. Failing to build stores nothing, so a later call tries again once the record or the
// configuration is there.
const std::vector<std::string>* ConstellationManager::GetCommentTempContents() {
    if (commentTempContents_) return &*commentTempContents_;
    const ConfConstellationConfig* conf = constellationConfig();
    const pb::PBEntity* own = OwnRecord();
    if (!conf || conf->comment_count() < 1 || conf->comment().empty() || !own) return nullptr;
    std::vector<std::string> list;
    for (const ConfComment& group : conf->comment())
        if (group.id() == 0 || group.id() == own->star_sign())
            list.insert(list.end(), group.content().begin(), group.content().end());
    // Drops random texts until the limit is met; the rest keep their configured order. With 8
    // texts and a comment_count of 5, three are erased. The check above guarantees a limit of at
    // least 1, so the draw is never made from an empty list.
    while (static_cast<std::int64_t>(list.size()) > conf->comment_count())
        list.erase(list.begin() + engine::Random::Range(0, static_cast<int>(list.size())));
    commentTempContents_ = std::move(list);
    return &*commentTempContents_;
}

// A tab outside 0 to 3 reads as off instead of reaching past the array.
bool ConstellationManager::GetConstellationFuncIndicator(std::int32_t tab) const {
    return tab >= 0 && tab < TabCount && funcIndicators_[tab];
}

// Stores the flag alone: no event is pushed and showConstellationIndicator is not recomputed, as
// both happen in RefreshConstellationRedReminder.
void ConstellationManager::SetConstellationFuncIndicator(std::int32_t tab, bool on) {
    if (tab >= 0 && tab < TabCount) funcIndicators_[tab] = on;
}

// --- player actions ----------------------------------------------------------------

void ConstellationManager::OnClickDivine() { ConstellationMsgHandler::SendStarSignZhanbuRequest(); }

// Choosing the current sign only shows a message. Without an own record that comparison is skipped
// and the cost check decides alone. The sign is not changed here: that happens in
// OnStarSignChangeNotify.
void ConstellationManager::OnClickChangeConstellation(std::int32_t starSignId) {
    if (const pb::PBEntity* own = OwnRecord(); own && own->star_sign() == starSignId) {
        ShowCode(SameSignCode);
        return;
    }
    const ConfConstellationConfig* conf = constellationConfig();
    if (!ItemUtils::IsConsumeEnough(conf ? conf->change_consume() : std::string(), true, true, false)) return;
    ConstellationMsgHandler::SendStarSignChangeRequest(starSignId);
}

// The cost text comes from the caller; the request carries only the fate type. The new value
// arrives in OnStarSignShengyunResponse.
void ConstellationManager::OnClickChangeUpFate(std::int32_t fateType, const std::string& consume) {
    if (ItemUtils::IsConsumeEnough(consume, true, true, false))
        ConstellationMsgHandler::SendStarSignShengyunRequest(fateType);
}

void ConstellationManager::OnClickActivateAward(std::int32_t fateType) {
    ConstellationMsgHandler::SendStarSignActiveYunshiRequest(fateType);
}

void ConstellationManager::OnClickActivateLuckyAward() { ConstellationMsgHandler::SendStarSignActiveLuckyRequest(); }

void ConstellationManager::OnSendCommentViewRequest() { ConstellationMsgHandler::SendStarStarSignCommentViewRequest(); }

void ConstellationManager::OnSendCommentRequest(const std::string& content, bool sendToWorld) {
    if (content.empty()) {
        ShowCode(EmptyCommentCode);
        return;
    }
    // The count is the one last sent by the server, less the comments accepted since. It is not
    // lowered here, so a refused comment costs nothing locally.
    if (commentRemainTime <= 0) {
        ShowCode(NoCommentsLeftCode);
        return;
    }
    ConstellationMsgHandler::SendStarSignCommentRequest(content, sendToWorld);
}

// The page is relative to the last one received, since curTab moves only when the answer arrives.
// From page 2 a delta of 1 asks for page 3, and so does a second call made before the answer.
void ConstellationManager::OnSendCommentRecentRequest(std::int32_t delta) {
    ConstellationMsgHandler::SendStarSignCommentRecentRequest(curTab + delta);
}

// Yesterday's comments do not change during the day: fetched once, then
// served from the list.
void ConstellationManager::OnClickCommentTab(std::int32_t tab) {
    if (tab == 0) {
        ConstellationMsgHandler::SendStarSignCommentRecentRequest(curTab);
    } else if (tab == 1) {
        // An empty list counts as not fetched. If the server answers with no comments, the next
        // click therefore asks again.
        if (yesterdayCommentInfoList.empty())
            ConstellationMsgHandler::SendStarSignCommentYesterdayRequest();
        else
            Events()->PushEvent(HistoryChangedEvent, true, 0.0f, true);
    }
}

void ConstellationManager::OnClickUpvote(std::int32_t commentId) {
    ConstellationMsgHandler::SendStarSignUpvoteRequest(commentId);
}

// --- server data -------------------------------------------------------------------

void ConstellationManager::OnConstellationFateInfoNotice(const google::protobuf::RepeatedPtrField<pb::PBYunshi>& fates,
                                                         std::int32_t left, std::int32_t total, std::int32_t refresh) {
    remainTime = left;
    totalTime = total;
    refreshTime = refresh;
    // Emptied first, so a shorter list leaves no old fates behind: after a notice with three
    // fates, slot 3 is empty. Entries beyond the fourth are ignored. A fate's slot is its position
    // in the server's list.
    fateInfos_.fill(std::nullopt);
    for (int i = 0; i < FateSlotCount && i < fates.size(); ++i) {
        const pb::PBYunshi& f = fates.Get(i);
        fateInfos_[i] = ConstellationFateInfo{f.yunshi_type(), f.yunshi_value(), f.yunshi_event(), f.yunshi_actived()};
    }
    Events()->PushEvent(FateChangedEvent, true, 0.0f);
    RefreshConstellationRedReminder(0);
}

// Slots are in server order, not indexed by type, hence the search. Empty slots are passed over,
// and -1 means that no slot holds the type.
int ConstellationManager::FindFateSlot(std::int32_t fateType) const {
    for (int i = 0; i < FateSlotCount; ++i)
        if (fateInfos_[i] && fateInfos_[i]->fateType == fateType) return i;
    return -1;
}

// Applies to any entity in view, not just the player. The record is written before the events go
// out, so that listeners reading it find the new sign.
void ConstellationManager::OnStarSignChangeNotify(std::int32_t entityId, std::int32_t starSign) {
    EntityBase* entity = Singleton<EntityManager>::GetInstance()->GetEntity(entityId);
    if (!entity) return;
    if (pb::PBEntity* record = entity->get_pbEntity()) {
        record->set_star_sign(starSign);
        // The sign is stored twice and both copies must agree. The has_ check matters because
        // mutable_player_main_data would create the sub-message on a record that has none.
        if (record->has_player_main_data()) record->mutable_player_main_data()->set_star_sign(starSign);
    }
    if (dynamic_cast<UserEntity*>(entity)) {
        Events()->PushEvent(OwnSignChangedEvent, true, 0.0f);
        ShowCode(SignChangedCode, runtime::MakeBoxArray(StringEnricherUtils::GetConstellationName(starSign)));
    }
    // The head and target panels redraw on the next event update.
    Events()->PushEvent(EntityStarSignEvent, false, 0.0f, entityId);
}

// The effect event carries a fate slot; -1 stands for no single slot. The fates themselves are not
// changed here but by OnConstellationFateInfoNotice.
void ConstellationManager::OnStarSignZhanbuResponse() { Events()->PushEvent(FateEffectEvent, true, 0.0f, -1); }

// The server sends the new total, not the gain. If no slot holds the type, the message and effect
// are skipped, but the panels and the red flag are still refreshed.
void ConstellationManager::OnStarSignShengyunResponse(std::int32_t fateType, std::int32_t value) {
    if (const int slot = FindFateSlot(fateType); slot >= 0) {
        ConstellationFateInfo& fate = *fateInfos_[slot];
        // Both come from the server; the gain is computed wide and shown as the int it fits.
        const std::int64_t gain = static_cast<std::int64_t>(value) - fate.fateValue;
        ShowCode(FateRaisedCode, runtime::MakeBoxArray(static_cast<std::int32_t>(gain)));
        // Must come after the gain is taken from the old value: going from 60 to 85 shows 25,
        // while storing first would show 0.
        fate.fateValue = value;
        Events()->PushEvent(FateEffectEvent, true, 0.0f, slot);
    }
    Events()->PushEvent(FateChangedEvent, true, 0.0f);
    RefreshConstellationRedReminder(0);
}

void ConstellationManager::OnStarSignActiveYunshiResponse(std::int32_t fateType) {
    if (const int slot = FindFateSlot(fateType); slot >= 0) {
        ConstellationFateInfo& fate = *fateInfos_[slot];
        // An activated fate no longer lights the red flag of tab 0, which the refresh below relies
        // on. The flag can still stay on for another fate or for remaining divinations.
        fate.isActivated = true;
        ShowCode(FateAwardCode, runtime::MakeBoxArray(GetEventText(fate.fateEvent)));
        Events()->PushEvent(FateEffectEvent, true, 0.0f, slot);
    }
    Events()->PushEvent(FateChangedEvent, true, 0.0f);
    RefreshConstellationRedReminder(0);
}

// All fields are set before the refresh, because CheckLuckyConstellationIndicator reads both the
// lucky list and eventActivated.
void ConstellationManager::OnLuckyStarSignNotify(bool awardTaken,
                                                 const google::protobuf::RepeatedPtrField<pb::PBLuckyStarSign>& lucky,
                                                 std::int32_t commentsLeft, std::int32_t commentsTotal) {
    eventActivated = awardTaken;
    commentRemainTime = commentsLeft;
    totalRemainTime = commentsTotal;
    constellationLuckyInfoList.clear();
    for (const pb::PBLuckyStarSign& l : lucky) constellationLuckyInfoList.push_back({l.star_sign(), l.lucky_event()});
    Events()->PushEvent(LuckyChangedEvent, true, 0.0f, false);
    RefreshConstellationRedReminder(1);
}

// Only the taken mark changes; the lucky list stays as it is. With the mark set, the check for tab
// 1 can no longer succeed.
void ConstellationManager::OnStarSignActiveLuckyResponse() {
    eventActivated = true;
    Events()->PushEvent(LuckyChangedEvent, true, 0.0f, false);
    RefreshConstellationRedReminder(1);
}

// Shows the server's comments first and tops them up with configured robot comments when there are
// fewer than view_count.
void ConstellationManager::OnStarSignCommentViewResponse(
    const google::protobuf::RepeatedPtrField<pb::PBStarSignComment>& comments) {
    Fill(currentCommentInfoList, comments, true);
    const ConfConstellationConfig* conf = constellationConfig();
    const auto serverCount = static_cast<std::int64_t>(currentCommentInfoList.size());
    if (conf && serverCount < conf->view_count() && !conf->robot_comment().empty()) {
        // Limits how many robot entries are looked at, not how many are added. With a view_count
        // of 5 and 3 server comments, entries 0 and 1 are tried; if entry 0 is absent, the list
        // ends at 4.
        const std::int64_t need = conf->view_count() - serverCount;
        // An absent entry still uses up its turn, so the fill can fall short.
        for (std::int64_t j = 0; j < static_cast<std::int64_t>(conf->robot_comment().size()) && j < need; ++j) {
            const ConfRobotComment& robot = conf->robot_comment()[static_cast<std::size_t>(j)];
            if (IsAbsent(robot)) continue;
            ConstellationCommentInfo info;
            info.commentId = -1;
            info.role.set_role_face(robot.role_face());
            info.content = robot.content();
            info.upvotes = robot.upvotes();
            info.commentTime = robot.comment_time();
            info.canUpvote = true;
            info.isRobot = true;
            currentCommentInfoList.push_back(std::move(info));
        }
    }
    Events()->PushEvent(BubblesRebuiltEvent, true, 0.0f);
}

void ConstellationManager::OnStarSignCommentYesterdayResponse(
    const google::protobuf::RepeatedPtrField<pb::PBStarSignComment>& comments) {
    Fill(yesterdayCommentInfoList, comments, false);
    Events()->PushEvent(HistoryChangedEvent, true, 0.0f, true);
}

// The page number is taken from the answer, so the next relative request starts from the page
// really shown.
void ConstellationManager::OnStarSignCommentRecentResponse(
    std::int32_t page, std::int32_t lastPage, const google::protobuf::RepeatedPtrField<pb::PBStarSignComment>& comments) {
    curTab = page;
    maxTab_ = lastPage;
    Fill(recentCommentInfoList, comments, true);
    Events()->PushEvent(HistoryChangedEvent, true, 0.0f, true);
}

void ConstellationManager::OnStarSignCommentResponse() {
    // Lowered locally for each accepted comment and held at 0; the next lucky notice overwrites it
    // with the server's count.
    commentRemainTime = std::max(commentRemainTime - 1, 0);
    Events()->PushEvent(CommentAcceptedEvent, true, 0.0f);
    RefreshConstellationRedReminder(1);
}

// The same comment can be in both lists, so each is tried and has its own event. Yesterday's list
// is left out, as its entries are filled with upvoting off.
void ConstellationManager::OnStarSignUpvoteResponse(std::int32_t commentId) {
    if (Upvote(currentCommentInfoList, commentId)) Events()->PushEvent(UpvotedEvent, true, 0.0f, commentId);
    if (Upvote(recentCommentInfoList, commentId)) Events()->PushEvent(HistoryChangedEvent, true, 0.0f, false);
}

// --- red points --------------------------------------------------------------------

void ConstellationManager::RefreshConstellationRedReminder(std::int32_t tab) {
    if (tab < 0 || tab >= TabCount) return;
    bool on = false;
    if (tab == 0)
        on = CheckSelfConstellationIndicator();
    else if (tab == 1)
        on = CheckLuckyConstellationIndicator();
    else if (tab == 2)
        on = Singleton<SoulStarManager>::GetInstance()->showSoulStaTabRedReminder;
    // Events go out only when the flag really changes, so calling this after every update is
    // cheap.
    if (on == funcIndicators_[tab]) return;
    funcIndicators_[tab] = on;
    // Has to follow the write above, since it combines the flags of all tabs: if tab 0 goes off
    // while tab 1 is on, the result stays true. Both events come last so that listeners read the
    // new values.
    showConstellationIndicator = std::any_of(funcIndicators_.begin(), funcIndicators_.end(), [](bool f) { return f; });
    Events()->PushEvent(TabFlagEvent, true, 0.0f, tab);
    Events()->PushEvent(HudRedPointEvent, true, 0.0f);
}

// Lit by remaining divinations or by a full fate whose award is still waiting. A value of 100
// without activation lights it, 99 does not.
bool ConstellationManager::CheckSelfConstellationIndicator() const {
    if (remainTime > 0) return true;
    return std::any_of(fateInfos_.begin(), fateInfos_.end(), [](const std::optional<ConstellationFateInfo>& f) {
        return f && f->fateValue >= FullFateValue && !f->isActivated;
    });
}

// Only the first two lucky signs carry the award.
bool ConstellationManager::CheckLuckyConstellationIndicator() const {
    const pb::PBEntity* own = OwnRecord();
    if (!own) return false;
    // The smaller of the list size and 2, so a short or empty list is not overrun. An own sign in
    // third place gives no flag.
    const std::size_t n = std::min<std::size_t>(constellationLuckyInfoList.size(), 2);
    for (std::size_t i = 0; i < n; ++i)
        if (constellationLuckyInfoList[i].starSign == own->star_sign() && !eventActivated) return true;
    return false;
}

}  // namespace zt
