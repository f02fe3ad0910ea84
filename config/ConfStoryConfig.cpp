#include "config/ConfStoryConfig.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(ConfStoryBranch, "ConfStoryBranch")

bool ConfStoryBranch::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadString(desc_);
    case 3: return f.ReadInt32(targetIndex_);
    case 4: return f.ReadInt32(taskId_);
    default: return Super::MergeField(f);
    }
}

void ConfStoryBranch::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "desc", desc());
    AppendField(out, "target_index", std::to_string(targetIndex_));
    AppendField(out, "task_id", std::to_string(taskId_));
}

ZT_CONF_RECORD_CLASS(ConfStoryItem, "ConfStoryItem", &ConfStoryBranch::StaticClass())

bool ConfStoryItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(speaker_);
    case 2: return f.ReadString(name_);
    case 3: return f.ReadString(content_);
    case 4: return f.ReadString(audio_);
    case 5: return f.ReadInt32(itemId_);
    case 6: return f.ReadInt32(shakeId_);
    case 7: return f.AppendMessage(branchs_);
    case 8: return f.ReadInt32(index_);
    case 9: return f.ReadBool(end_);
    default: return Super::MergeField(f);
    }
}

void ConfStoryItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "speaker", speaker_);
    AppendField(out, "name", name());
    AppendField(out, "content", content());
    AppendField(out, "audio", audio_);
    AppendField(out, "item_id", std::to_string(itemId_));
    AppendField(out, "shake_id", std::to_string(shakeId_));
    AppendField(out, "branchs", list2string(branchs_, [](const ConfStoryBranch& e) { return e.ToString(); }));
    AppendField(out, "index", std::to_string(index_));
    AppendField(out, "end", end_ ? "true" : "false");
}

ZT_CONF_RECORD_CLASS(ConfStoryConfig, "ConfStoryConfig", &ConfStoryItem::StaticClass())

bool ConfStoryConfig::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(items_);
    case 12: return f.ReadBool(banSkip_);
    default: return Super::MergeField(f);
    }
}

void ConfStoryConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "items", list2string(items_, [](const ConfStoryItem& e) { return e.ToString(); }));
    AppendField(out, "ban_skip", banSkip_ ? "true" : "false");
}

ZT_CONF_RECORD_CLASS(ConfTeamCinemaConfig, "ConfTeamCinemaConfig", &ConfCinemaChallengeItem::StaticClass())

bool ConfTeamCinemaConfig::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadInt32(activityId_);
    case 12: return f.AppendMessage(entrance_);
    default: return Super::MergeField(f);
    }
}

void ConfTeamCinemaConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "activity_id", std::to_string(activityId_));
    AppendField(out, "entrance", list2string(entrance_, [](const ConfCinemaChallengeItem& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfUserComment, "ConfUserComment", &Comment::StaticClass())

bool ConfUserComment::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(userCommentList_);
    default: return Super::MergeField(f);
    }
}

void ConfUserComment::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "user_comment_list", list2string(userCommentList_, [](const Comment& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfRobotComment, "ConfRobotComment")

bool ConfRobotComment::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(roleFace_);
    case 2: return f.ReadString(content_);
    case 3: return f.ReadInt32(upvotes_);
    case 4: return f.ReadInt32(commentTime_);
    default: return Super::MergeField(f);
    }
}

void ConfRobotComment::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "role_face", std::to_string(roleFace_));
    AppendField(out, "content", content_);
    AppendField(out, "upvotes", std::to_string(upvotes_));
    AppendField(out, "comment_time", std::to_string(commentTime_));
}

}  // namespace zt
