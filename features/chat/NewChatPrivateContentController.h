#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/ConfChatPrivateInfo.h"
#include "core/InsertionOrderedMap.h"
#include "core/Singleton.h"
#include "features/chat/ChatPrivateInfo.h"

namespace zt {

// Saves the private conversations of the current role to one file under
// the persistent data folder and reads them back once per log-in.
//
// File: a little-endian u16 N, then N bytes of the ConfChatPrivateInfo
// encoding. It is written to a temporary file and renamed over the old one;
// a record that would not fit N loses its oldest messages (from the longest
// conversations first), then its last partners, until it does. Saved conversations whose partner the
// client does not know yet are kept and written back with the next save,
// ahead of anything that partner wrote since.
class NewChatPrivateContentController : public Singleton<NewChatPrivateContentController> {
public:
    using Chats = InsertionOrderedMap<int, ChatPrivateInfo>;
    using SavedLines = std::vector<std::shared_ptr<pb::PBMsgChatBroadcast>>;
    static constexpr std::size_t MaxRecordBytes = 65535;

    void OnInit() override;
    void OnUpdate(float deltaTime) override;
    // What waits for the next update is saved now (the way back, while the
    // role that leaves is still there).
    void SaveWaiting() { OnUpdate(0.0f); }
    // Back at the login: the next role's file is read anew.
    void Clear() override;

    void WriteFile(const Chats& chats);
    void ReadFile(Chats& chats);
    // The record of every conversation (a partner's saved lines not placed
    // yet ahead of his, the saved conversations of others after them), play
    // markers saved as played.
    ConfChatPrivateInfo ParseConfChatPrivateInfo(const Chats& chats) const;
    // Merges a saved record: conversations of known partners get their saved
    // lines ahead of what they hold; the others are kept for later. The
    // saved lines are moved out of `saved`.
    void ParseChatPrivateDic(Chats& chats, ConfChatPrivateInfo& saved);

    static int GetUserRoleId();
    static bool CheckFileExist(const std::string& path);
    void CheckFolderExist() const;
    std::string FilePath(int roleId) const;

    // The encoding of a record, none after an error (logged as a warning).
    static std::optional<std::string> Serialize(const ConfChatPrivateInfo& value);
    static std::optional<ConfChatPrivateInfo> Deserialize(std::string_view bytes);
    // The record of a file's bytes (length, record, ignored tail), none with
    // a warning when they are short or broken.
    static std::optional<ConfChatPrivateInfo> ParseFile(std::string_view bytes, int roleId);
    // A record's conversations as ReadFile takes them, partner by partner in
    // saved order, the lines decoded straight into shared lines (a partner
    // without a conversation has none); none when the record does not decode.
    using SavedConversations = std::vector<std::pair<std::int32_t, SavedLines>>;
    static std::optional<SavedConversations> DecodeSaved(std::string_view record);
    // The record's bytes inside a file's bytes, as ParseFile finds them.
    static std::optional<std::string_view> RecordBytes(std::string_view bytes, int roleId);
    // Drops oldest messages, then the last partners, until the encoding fits
    // `limit` bytes.
    static void FitRecord(ConfChatPrivateInfo& record, std::size_t limit);
    // What FitRecord keeps: the oldest lines each conversation drops, and the
    // partners and conversations left.
    struct Fit {
        std::vector<std::size_t> dropped;
        std::size_t keptIds = 0;
        std::size_t keptConversations = 0;
    };
    static Fit PlanFit(const std::vector<std::int32_t>& ids, const std::vector<std::vector<std::size_t>>& lineSizes,
                       std::size_t limit);

    std::string m_folder;
    bool m_dirty = false;

private:
    // A line's saved form from the last save. A stored line changes only by
    // its voice marker: a marker set to "1" or "0" saves alike, one appended
    // changes the parameter count, so the count tells a stale form.
    struct EncodedLine {
        std::weak_ptr<const pb::PBMsgChatBroadcast> line;
        int params = 0;
        std::string bytes;
    };
    using EncodedLines = std::unordered_map<const pb::PBMsgChatBroadcast*, EncodedLine>;

    // The role's file into m_saved, once per log-in.
    void LoadSaved(int roleId);
    void PlaceSaved(Chats& chats);
    // The line's saved form, moved into `next` (taken from the last save or
    // encoded now); none when it does not encode.
    const std::string* EncodedLineOf(const std::shared_ptr<pb::PBMsgChatBroadcast>& line, EncodedLines& next);
    // The record's encoding: the partners' ids, then their conversations,
    // less what `fit` drops.
    static void AppendEncoding(std::string& out, const std::vector<std::int32_t>& ids,
                               const std::vector<std::vector<std::string_view>>& conversations, const Fit* fit);

    EncodedLines m_encoded;
    std::string m_readBuffer;

    int m_loadedRoleId = 0;
    InsertionOrderedMap<int, SavedLines> m_saved;
};

}  // namespace zt
