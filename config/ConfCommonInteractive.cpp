/*
 * Loads the interaction-button records from tagged wire fields and prints them as labelled text.
 * In each record, MergeField takes one field at a time, stores it by tag number and hands tags it
 * does not know to the base class, while AppendFields writes the base's values first and then its
 * own. The records nest, so printing a ConfCommonInteractive runs through the ToString of the
 * lists it holds. Tag numbers and labels are written out by hand, so a field added in the header
 * also needs a case and an output line here.
 */
#include "config/ConfCommonInteractive.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

// Maps a stored number to the enumerator name through a hand-kept switch; because it switches on
// an int32, the compiler cannot warn when a new InteractiveBtnType member has no case. A number
// without a case becomes decimal text: 3 gives "ApplyMakeTeam", 19 gives "19" and -1 gives "-1".
std::string InteractiveBtnTypeName(std::int32_t value) {
    switch (value) {
    case 0: return "ViewPlayerInfo";
    case 1: return "ViewPlayerSpace";
    case 2: return "GivePresent";
    case 3: return "ApplyMakeTeam";
    case 4: return "InviteMakeTeam";
    case 5: return "Team_KickOut";
    case 6: return "Guild_Apply";
    case 7: return "Guild_Invite";
    case 8: return "Guild_KickOut";
    case 9: return "Friend_Add";
    case 10: return "Friend_BlackList";
    case 11: return "Friend_DelBlack";
    case 12: return "Friend_Delete";
    case 13: return "Friend_DelEnermy";
    case 14: return "PK_Qiecuo";
    case 15: return "SecretChat";
    case 16: return "Hold";
    case 17: return "Friend_Card";
    case 18: return "Guild_ChuanGong";
    default: return std::to_string(value);
    }
}

ZT_CONF_RECORD_CLASS(ConfInteractButton, "ConfInteractButton")

bool ConfInteractButton::MergeField(const WireField& f) {
    // The reader's result is returned unchanged, so a failed read reaches the caller, and nothing
    // here rolls back members filled by earlier calls.
    switch (f.number) {
    case 1: return f.ReadInt32(type_);
    case 2: return f.ReadString(desc_);
    case 3: return f.ReadInt32(openLvID_);
    default: return Super::MergeField(f);
    }
}

void ConfInteractButton::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Printed by name, so a row whose data had no tag 1 keeps the default 0 and shows as
    // ViewPlayerInfo.
    AppendField(out, "type", InteractiveBtnTypeName(type_));
    AppendField(out, "desc", desc_);
    AppendField(out, "openLvID", std::to_string(openLvID_));
}

ZT_CONF_RECORD_CLASS(ConfInteractBtnList, "ConfInteractBtnList", &ConfInteractButton::StaticClass())

bool ConfInteractBtnList::MergeField(const WireField& f) {
    switch (f.number) {
    // The rows go into a vector, hence AppendMessage; the single sub-records of
    // ConfCommonInteractive use ReadMessage.
    case 1: return f.AppendMessage(buttonInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfInteractBtnList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "button_info", list2string(buttonInfo_, [](const ConfInteractButton& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfInteractShowInfo, "ConfInteractShowInfo")

bool ConfInteractShowInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendInt32s(buttonType_);
    default: return Super::MergeField(f);
    }
}

void ConfInteractShowInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Prints bare numbers, unlike the type of ConfInteractButton: a list holding 0 and 2 shows
    // those digits, not ViewPlayerInfo and GivePresent.
    AppendField(out, "button_type", list2string(buttonType_, [](std::int32_t e) { return std::to_string(e); }));
}

// The trailing arguments are the record classes held directly; ConfInteractButton sits one level
// down and is named by ConfInteractBtnList instead.
ZT_CONF_RECORD_CLASS(ConfCommonInteractive, "ConfCommonInteractive", &ConfInteractBtnList::StaticClass(), &ConfInteractShowInfo::StaticClass())

bool ConfCommonInteractive::MergeField(const WireField& f) {
    // The switch runs before Super::MergeField, so a case added here hides that tag from the base.
    // Tag 1 has to stay out of it, or the base would no longer receive the name.
    switch (f.number) {
    // Tag 11 is the one field with full button rows; tags 12 to 25 fill ConfInteractShowInfo
    // records, in the same order as the members in the header.
    case 11: return f.ReadMessage(interactiveList_);
    case 12: return f.ReadMessage(guildInteractiveList_);
    case 13: return f.ReadMessage(friendInteractiveList_);
    case 14: return f.ReadMessage(friendChatInteractiveList_);
    case 15: return f.ReadMessage(friendRankingInteractiveList_);
    case 16: return f.ReadMessage(friendWorldInteractiveList_);
    case 17: return f.ReadMessage(strangerWorldInteractiveList_);
    case 18: return f.ReadMessage(strangerChatInteractiveList_);
    case 19: return f.ReadMessage(strangerRankingInteractiveList_);
    case 20: return f.ReadMessage(strangerGuildInteractiveList_);
    case 21: return f.ReadMessage(blacklistWorldInteractiveList_);
    case 22: return f.ReadMessage(blacklistInteractiveList_);
    case 23: return f.ReadMessage(blacklistChatInteractiveList_);
    case 24: return f.ReadMessage(blacklistRankingInteractiveList_);
    case 25: return f.ReadMessage(blacklistGuildInteractiveList_);
    default: return Super::MergeField(f);
    }
}

void ConfCommonInteractive::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Each optional is tested before it is dereferenced, and an absent record hands AppendField an
    // empty string in place of its text.
    AppendField(out, "interactive_list", interactiveList_ ? interactiveList_->ToString() : std::string());
    AppendField(out, "guild_interactive_list", guildInteractiveList_ ? guildInteractiveList_->ToString() : std::string());
    AppendField(out, "friend_interactive_list", friendInteractiveList_ ? friendInteractiveList_->ToString() : std::string());
    AppendField(out, "friend_chat_interactive_list", friendChatInteractiveList_ ? friendChatInteractiveList_->ToString() : std::string());
    AppendField(out, "friend_ranking_interactive_list", friendRankingInteractiveList_ ? friendRankingInteractiveList_->ToString() : std::string());
    // This label has a capital W, unlike the accessor friend_world_interactive_list, so a search
    // of the printed text must use this spelling.
    AppendField(out, "friend_World_interactive_list", friendWorldInteractiveList_ ? friendWorldInteractiveList_->ToString() : std::string());
    AppendField(out, "stranger_world_interactive_list", strangerWorldInteractiveList_ ? strangerWorldInteractiveList_->ToString() : std::string());
    AppendField(out, "stranger_chat_interactive_list", strangerChatInteractiveList_ ? strangerChatInteractiveList_->ToString() : std::string());
    AppendField(out, "stranger_ranking_interactive_list", strangerRankingInteractiveList_ ? strangerRankingInteractiveList_->ToString() : std::string());
    AppendField(out, "stranger_guild_interactive_list", strangerGuildInteractiveList_ ? strangerGuildInteractiveList_->ToString() : std::string());
    AppendField(out, "blacklist_world_interactive_list", blacklistWorldInteractiveList_ ? blacklistWorldInteractiveList_->ToString() : std::string());
    AppendField(out, "blacklist_interactive_list", blacklistInteractiveList_ ? blacklistInteractiveList_->ToString() : std::string());
    AppendField(out, "blacklist_chat_interactive_list", blacklistChatInteractiveList_ ? blacklistChatInteractiveList_->ToString() : std::string());
    AppendField(out, "blacklist_ranking_interactive_list", blacklistRankingInteractiveList_ ? blacklistRankingInteractiveList_->ToString() : std::string());
    AppendField(out, "blacklist_guild_interactive_list", blacklistGuildInteractiveList_ ? blacklistGuildInteractiveList_->ToString() : std::string());
}

}  // namespace zt
