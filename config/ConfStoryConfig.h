#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfBubbleTalk.h"
#include "config/ConfCutscene.h"
#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"

// Story dialogue, cinema challenge and comment records.
namespace zt {

// Nested row, one choice offered after a line.
class ConfStoryBranch : public ConfRecord {
    ZT_CONF_RECORD(ConfStoryBranch, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::string& _desc() const { return desc_; }
    void set__desc(std::string v) { desc_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string desc() const { return descText_.Get(desc_); }
    void set_desc(std::string v) { desc_ = std::move(v); }
    std::int32_t target_index() const { return targetIndex_; }
    void set_target_index(std::int32_t v) { targetIndex_ = v; }
    std::int32_t task_id() const { return taskId_; }
    void set_task_id(std::int32_t v) { taskId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::string desc_;
    LocalizedText descText_;
    std::int32_t targetIndex_ = 0;
    std::int32_t taskId_ = 0;
};

// Nested row, one line of a dialogue.
class ConfStoryItem : public ConfRecord {
    ZT_CONF_RECORD(ConfStoryItem, ConfRecord)
public:
    const std::string& speaker() const { return speaker_; }
    void set_speaker(std::string v) { speaker_ = std::move(v); }
    const std::string& _name() const { return name_; }
    void set__name(std::string v) { name_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string name() const { return nameText_.Get(name_); }
    void set_name(std::string v) { name_ = std::move(v); }
    const std::string& _content() const { return content_; }
    void set__content(std::string v) { content_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string content() const { return contentText_.Get(content_); }
    void set_content(std::string v) { content_ = std::move(v); }
    const std::string& audio() const { return audio_; }
    void set_audio(std::string v) { audio_ = std::move(v); }
    std::int32_t item_id() const { return itemId_; }
    void set_item_id(std::int32_t v) { itemId_ = v; }
    std::int32_t shake_id() const { return shakeId_; }
    void set_shake_id(std::int32_t v) { shakeId_ = v; }
    const std::vector<ConfStoryBranch>& branchs() const { return branchs_; }
    std::vector<ConfStoryBranch>* mutable_branchs() { return &branchs_; }
    std::int32_t index() const { return index_; }
    void set_index(std::int32_t v) { index_ = v; }
    bool end() const { return end_; }
    void set_end(bool v) { end_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string speaker_;
    std::string name_;
    LocalizedText nameText_;
    std::string content_;
    LocalizedText contentText_;
    std::string audio_;
    std::int32_t itemId_ = 0;
    std::int32_t shakeId_ = 0;
    std::vector<ConfStoryBranch> branchs_;
    std::int32_t index_ = 0;
    bool end_ = false;
};

// Sheet row (base PBIEntitySheet, tags 1-2 in the base), one dialogue.
class ConfStoryConfig : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfStoryConfig, PBIEntitySheet)
public:
    const std::vector<ConfStoryItem>& items() const { return items_; }
    std::vector<ConfStoryItem>* mutable_items() { return &items_; }
    bool ban_skip() const { return banSkip_; }
    void set_ban_skip(bool v) { banSkip_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfStoryItem> items_;
    bool banSkip_ = false;
};

// XML group entity (base PBEntityXml, tag 1 in the base).
class ConfTeamCinemaConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfTeamCinemaConfig, PBEntityXml)
public:
    std::int32_t activity_id() const { return activityId_; }
    void set_activity_id(std::int32_t v) { activityId_ = v; }
    const std::vector<ConfCinemaChallengeItem>& entrance() const { return entrance_; }
    std::vector<ConfCinemaChallengeItem>* mutable_entrance() { return &entrance_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t activityId_ = 0;
    std::vector<ConfCinemaChallengeItem> entrance_;
};

// XML group entity (base PBEntityXml, tag 1 in the base).
class ConfUserComment : public PBEntityXml {
    ZT_CONF_RECORD(ConfUserComment, PBEntityXml)
public:
    const std::vector<Comment>& user_comment_list() const { return userCommentList_; }
    std::vector<Comment>* mutable_user_comment_list() { return &userCommentList_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<Comment> userCommentList_;
};

// Nested row, one prepared comment of the star-sign comment board; ConfConstellationConfig holds them in its list robot_comment.
class ConfRobotComment : public ConfRecord {
    ZT_CONF_RECORD(ConfRobotComment, ConfRecord)
public:
    std::int32_t role_face() const { return roleFace_; }
    void set_role_face(std::int32_t v) { roleFace_ = v; }
    const std::string& content() const { return content_; }
    void set_content(std::string v) { content_ = std::move(v); }
    std::int32_t upvotes() const { return upvotes_; }
    void set_upvotes(std::int32_t v) { upvotes_ = v; }
    std::int32_t comment_time() const { return commentTime_; }
    void set_comment_time(std::int32_t v) { commentTime_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t roleFace_ = 0;
    std::string content_;
    std::int32_t upvotes_ = 0;
    std::int32_t commentTime_ = 0;
};

}  // namespace zt
