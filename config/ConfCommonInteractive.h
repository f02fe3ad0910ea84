/*
 * Declares the records that describe which interaction buttons exist and which of them belong to
 * each context. ConfCommonInteractive is the outer row: it holds one ConfInteractBtnList with the
 * full button rows, and a ConfInteractShowInfo per context that carries button numbers only.
 * Sub-records are optional, so a reader takes the const accessor and checks for null, while a
 * writer takes the mutable accessor, which creates the record on demand. The protected MergeField
 * and AppendFields overrides fill and print the private members and are implemented in the source
 * file.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/RecordBases.h"

// Interaction records.
namespace zt {

// configuration enumeration. Fields of this type are stored as int32 so any stored value survives.
enum class InteractiveBtnType : std::int32_t {
    // The numbers are written out because they are what the data stores: changing one gives
    // existing rows another meaning. InteractiveBtnTypeName repeats the same pairs by hand, so
    // both places change together.
    ViewPlayerInfo = 0,
    ViewPlayerSpace = 1,
    GivePresent = 2,
    ApplyMakeTeam = 3,
    InviteMakeTeam = 4,
    Team_KickOut = 5,
    Guild_Apply = 6,
    Guild_Invite = 7,
    Guild_KickOut = 8,
    Friend_Add = 9,
    Friend_BlackList = 10,
    Friend_DelBlack = 11,
    Friend_Delete = 12,
    Friend_DelEnermy = 13,
    PK_Qiecuo = 14,
    SecretChat = 15,
    Hold = 16,
    Friend_Card = 17,
    // Highest named value. A stored 19 or above, or a negative number, still passes through type()
    // unchanged and prints as a number.
    Guild_ChuanGong = 18,
};
// Member name, or the number for a value without a member.
std::string InteractiveBtnTypeName(std::int32_t value);

// Nested row (element of ConfInteractBtnList.button_info).
class ConfInteractButton : public ConfRecord {
    ZT_CONF_RECORD(ConfInteractButton, ConfRecord)
public:
    // Returns the raw number, which keeps values outside the enumeration; code that switches on
    // type_enum() needs a default branch for them.
    std::int32_t type() const { return type_; }
    // Takes an int32 and does no range check, so a caller holding an InteractiveBtnType has to
    // cast it: GivePresent is stored as 2.
    void set_type(std::int32_t v) { type_ = v; }
    // Typed view; the stored number may name no member.
    InteractiveBtnType type_enum() const { return static_cast<InteractiveBtnType>(type_); }
    // A reference into this record, so it must not outlive the record, and a later set_desc
    // changes the text seen through it.
    const std::string& desc() const { return desc_; }
    // Taken by value and moved in, so a caller that passes a temporary or a moved string avoids a
    // copy.
    void set_desc(std::string v) { desc_ = std::move(v); }
    std::int32_t openlvid() const { return openLvID_; }
    void set_openlvid(std::int32_t v) { openLvID_ = v; }

protected:
    // Own tags are 1 for type, 2 for desc and 3 for openLvID; other tags go on to ConfRecord.
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // The default 0 is also the value of ViewPlayerInfo, so a row without a stored type cannot be
    // told from one that stores 0.
    std::int32_t type_ = 0;
    std::string desc_;
    std::int32_t openLvID_ = 0;
};

// Nested row (held by ConfCommonInteractive.interactive_list).
class ConfInteractBtnList : public ConfRecord {
    ZT_CONF_RECORD(ConfInteractBtnList, ConfRecord)
public:
    const std::vector<ConfInteractButton>& button_info() const { return buttonInfo_; }
    // Gives direct access to the vector with no checks on what is added. Adding or removing rows
    // can move the elements, so references taken earlier through button_info() may no longer be
    // valid.
    std::vector<ConfInteractButton>* mutable_button_info() { return &buttonInfo_; }

protected:
    // Handles tag 1, which adds to buttonInfo_ and does not clear rows already there.
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Rows stay in the order they were added. Nothing here rejects two rows with the same type, so
    // code that looks one up has to decide which of them counts.
    std::vector<ConfInteractButton> buttonInfo_;
};

// Nested row (held by the context fields of ConfCommonInteractive).
class ConfInteractShowInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfInteractShowInfo, ConfRecord)
public:
    // Holds numbers and no text; desc and openLvID exist only in the ConfInteractButton rows. An
    // empty list is a valid state and differs from a missing record, for which the outer accessor
    // returns null.
    const std::vector<std::int32_t>& button_type() const { return buttonType_; }
    // Hands out the vector itself, so numbers without an InteractiveBtnType member and repeated
    // numbers can be stored as well.
    std::vector<std::int32_t>* mutable_button_type() { return &buttonType_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Kept as int32 for the same reason as the type of ConfInteractButton: a number without an
    // enumerator survives loading.
    std::vector<std::int32_t> buttonType_;
};

// XML entity (base PBEntityXml, tag 1 name in the base). Each field from tag 12 on is the button set of one context; UICommonInteractPanel::GetConfShowBtnList picks it by the panel's show type (ECommonInteractShowType, values 1 to 14, listed in the last column); other show types have no button set.
class ConfCommonInteractive : public PBEntityXml {
    ZT_CONF_RECORD(ConfCommonInteractive, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfInteractBtnList* interactive_list() const { return interactiveList_ ? &*interactiveList_ : nullptr; }
    // Tells an absent record from one that is present with no rows: the first gives false here,
    // the second gives true with an empty button_info().
    bool has_interactive_list() const { return interactiveList_.has_value(); }
    // Creates the record on first use, so merely calling it makes has_interactive_list() true,
    // even if nothing is written afterwards. Code that only reads should use the const accessor.
    // The same holds for the other mutable accessors of this class.
    ConfInteractBtnList* mutable_interactive_list() {
        // The test keeps existing content: emplace on a filled optional would destroy the old
        // record and start an empty one.
        if (!interactiveList_) interactiveList_.emplace();
        // Points into the optional inside this object, so the pointer is valid only while the row
        // exists and is not assigned over. Callers do not own it and must not delete it.
        return &*interactiveList_;
    }
    // Null when the row carries none.
    const ConfInteractShowInfo* guild_interactive_list() const { return guildInteractiveList_ ? &*guildInteractiveList_ : nullptr; }
    bool has_guild_interactive_list() const { return guildInteractiveList_.has_value(); }
    // Follows the same create-on-demand pattern as the list above, but yields a
    // ConfInteractShowInfo, whose content is numbers only.
    ConfInteractShowInfo* mutable_guild_interactive_list() {
        if (!guildInteractiveList_) guildInteractiveList_.emplace();
        return &*guildInteractiveList_;
    }
    // Null when the row carries none.
    const ConfInteractShowInfo* friend_interactive_list() const { return friendInteractiveList_ ? &*friendInteractiveList_ : nullptr; }
    bool has_friend_interactive_list() const { return friendInteractiveList_.has_value(); }
    ConfInteractShowInfo* mutable_friend_interactive_list() {
        if (!friendInteractiveList_) friendInteractiveList_.emplace();
        return &*friendInteractiveList_;
    }
    // Null when the row carries none.
    const ConfInteractShowInfo* friend_chat_interactive_list() const { return friendChatInteractiveList_ ? &*friendChatInteractiveList_ : nullptr; }
    bool has_friend_chat_interactive_list() const { return friendChatInteractiveList_.has_value(); }
    ConfInteractShowInfo* mutable_friend_chat_interactive_list() {
        if (!friendChatInteractiveList_) friendChatInteractiveList_.emplace();
        return &*friendChatInteractiveList_;
    }
    // Null when the row carries none.
    const ConfInteractShowInfo* friend_ranking_interactive_list() const { return friendRankingInteractiveList_ ? &*friendRankingInteractiveList_ : nullptr; }
    bool has_friend_ranking_interactive_list() const { return friendRankingInteractiveList_.has_value(); }
    ConfInteractShowInfo* mutable_friend_ranking_interactive_list() {
        if (!friendRankingInteractiveList_) friendRankingInteractiveList_.emplace();
        return &*friendRankingInteractiveList_;
    }
    // Null when the row carries none.
    const ConfInteractShowInfo* friend_world_interactive_list() const { return friendWorldInteractiveList_ ? &*friendWorldInteractiveList_ : nullptr; }
    bool has_friend_world_interactive_list() const { return friendWorldInteractiveList_.has_value(); }
    ConfInteractShowInfo* mutable_friend_world_interactive_list() {
        if (!friendWorldInteractiveList_) friendWorldInteractiveList_.emplace();
        return &*friendWorldInteractiveList_;
    }
    // Null when the row carries none.
    const ConfInteractShowInfo* stranger_world_interactive_list() const { return strangerWorldInteractiveList_ ? &*strangerWorldInteractiveList_ : nullptr; }
    bool has_stranger_world_interactive_list() const { return strangerWorldInteractiveList_.has_value(); }
    ConfInteractShowInfo* mutable_stranger_world_interactive_list() {
        if (!strangerWorldInteractiveList_) strangerWorldInteractiveList_.emplace();
        return &*strangerWorldInteractiveList_;
    }
    // Null when the row carries none.
    const ConfInteractShowInfo* stranger_chat_interactive_list() const { return strangerChatInteractiveList_ ? &*strangerChatInteractiveList_ : nullptr; }
    bool has_stranger_chat_interactive_list() const { return strangerChatInteractiveList_.has_value(); }
    ConfInteractShowInfo* mutable_stranger_chat_interactive_list() {
        if (!strangerChatInteractiveList_) strangerChatInteractiveList_.emplace();
        return &*strangerChatInteractiveList_;
    }
    // Null when the row carries none.
    const ConfInteractShowInfo* stranger_ranking_interactive_list() const { return strangerRankingInteractiveList_ ? &*strangerRankingInteractiveList_ : nullptr; }
    bool has_stranger_ranking_interactive_list() const { return strangerRankingInteractiveList_.has_value(); }
    ConfInteractShowInfo* mutable_stranger_ranking_interactive_list() {
        if (!strangerRankingInteractiveList_) strangerRankingInteractiveList_.emplace();
        return &*strangerRankingInteractiveList_;
    }
    // Null when the row carries none.
    const ConfInteractShowInfo* stranger_guild_interactive_list() const { return strangerGuildInteractiveList_ ? &*strangerGuildInteractiveList_ : nullptr; }
    bool has_stranger_guild_interactive_list() const { return strangerGuildInteractiveList_.has_value(); }
    ConfInteractShowInfo* mutable_stranger_guild_interactive_list() {
        if (!strangerGuildInteractiveList_) strangerGuildInteractiveList_.emplace();
        return &*strangerGuildInteractiveList_;
    }
    // Null when the row carries none.
    const ConfInteractShowInfo* blacklist_world_interactive_list() const { return blacklistWorldInteractiveList_ ? &*blacklistWorldInteractiveList_ : nullptr; }
    bool has_blacklist_world_interactive_list() const { return blacklistWorldInteractiveList_.has_value(); }
    ConfInteractShowInfo* mutable_blacklist_world_interactive_list() {
        if (!blacklistWorldInteractiveList_) blacklistWorldInteractiveList_.emplace();
        return &*blacklistWorldInteractiveList_;
    }
    // Null when the row carries none.
    const ConfInteractShowInfo* blacklist_interactive_list() const { return blacklistInteractiveList_ ? &*blacklistInteractiveList_ : nullptr; }
    bool has_blacklist_interactive_list() const { return blacklistInteractiveList_.has_value(); }
    ConfInteractShowInfo* mutable_blacklist_interactive_list() {
        if (!blacklistInteractiveList_) blacklistInteractiveList_.emplace();
        return &*blacklistInteractiveList_;
    }
    // Null when the row carries none.
    const ConfInteractShowInfo* blacklist_chat_interactive_list() const { return blacklistChatInteractiveList_ ? &*blacklistChatInteractiveList_ : nullptr; }
    bool has_blacklist_chat_interactive_list() const { return blacklistChatInteractiveList_.has_value(); }
    ConfInteractShowInfo* mutable_blacklist_chat_interactive_list() {
        if (!blacklistChatInteractiveList_) blacklistChatInteractiveList_.emplace();
        return &*blacklistChatInteractiveList_;
    }
    // Null when the row carries none.
    const ConfInteractShowInfo* blacklist_ranking_interactive_list() const { return blacklistRankingInteractiveList_ ? &*blacklistRankingInteractiveList_ : nullptr; }
    bool has_blacklist_ranking_interactive_list() const { return blacklistRankingInteractiveList_.has_value(); }
    ConfInteractShowInfo* mutable_blacklist_ranking_interactive_list() {
        if (!blacklistRankingInteractiveList_) blacklistRankingInteractiveList_.emplace();
        return &*blacklistRankingInteractiveList_;
    }
    // Null when the row carries none.
    const ConfInteractShowInfo* blacklist_guild_interactive_list() const { return blacklistGuildInteractiveList_ ? &*blacklistGuildInteractiveList_ : nullptr; }
    bool has_blacklist_guild_interactive_list() const { return blacklistGuildInteractiveList_.has_value(); }
    ConfInteractShowInfo* mutable_blacklist_guild_interactive_list() {
        if (!blacklistGuildInteractiveList_) blacklistGuildInteractiveList_.emplace();
        return &*blacklistGuildInteractiveList_;
    }

protected:
    // Routes tags 11 to 25 to the fifteen optionals below and leaves the rest, such as the name,
    // to PBEntityXml.
    bool MergeField(const WireField& f) override;
    // Prints the base fields first and then the fifteen records in tag order.
    void AppendFields(std::string& out) const override;

private:
    // Sole holder of full button rows, filled from tag 11. It has a different type from the
    // members below, so it cannot stand in for a context list.
    std::optional<ConfInteractBtnList> interactiveList_;
    // First of the context lists, tag 12. The members follow tag order down to
    // blacklistGuildInteractiveList_ at tag 25, which makes the switch in MergeField easy to
    // compare with this block.
    std::optional<ConfInteractShowInfo> guildInteractiveList_;
    std::optional<ConfInteractShowInfo> friendInteractiveList_;
    std::optional<ConfInteractShowInfo> friendChatInteractiveList_;
    std::optional<ConfInteractShowInfo> friendRankingInteractiveList_;
    std::optional<ConfInteractShowInfo> friendWorldInteractiveList_;
    std::optional<ConfInteractShowInfo> strangerWorldInteractiveList_;
    std::optional<ConfInteractShowInfo> strangerChatInteractiveList_;
    std::optional<ConfInteractShowInfo> strangerRankingInteractiveList_;
    std::optional<ConfInteractShowInfo> strangerGuildInteractiveList_;
    std::optional<ConfInteractShowInfo> blacklistWorldInteractiveList_;
    std::optional<ConfInteractShowInfo> blacklistInteractiveList_;
    std::optional<ConfInteractShowInfo> blacklistChatInteractiveList_;
    std::optional<ConfInteractShowInfo> blacklistRankingInteractiveList_;
    std::optional<ConfInteractShowInfo> blacklistGuildInteractiveList_;
};

}  // namespace zt
