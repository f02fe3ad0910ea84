#pragma once

namespace zt {

namespace pb {
class PBMsgMailBrief;
}

// The mail list's order: unread with attachment, unread, opened with
// attachment, finished, the rest; newest first within a rank.
class MailSortHelper {
public:
    static int GetStateNum(const pb::PBMsgMailBrief& brief);
    // -1 when a goes first, 1 when b does, 0 for equal times.
    static int SortByTime(const pb::PBMsgMailBrief& a, const pb::PBMsgMailBrief& b);
    static int Compare(const pb::PBMsgMailBrief& a, const pb::PBMsgMailBrief& b);
    bool operator()(const pb::PBMsgMailBrief& a, const pb::PBMsgMailBrief& b) const { return Compare(a, b) < 0; }
};

}  // namespace zt
