/*
 * Saves a role's private chats to one file and brings them back at log-in. The file is a two-byte
 * length followed by a protobuf-shaped record: partner ids, then one block of chat lines per
 * partner, matched by position. Loaded history waits in m_saved until its partner is a known
 * private target, then moves to the front of the live conversation; what still waits is written
 * again with every save, so it is not lost. A save reuses the encoded bytes of unchanged lines and
 * drops old lines until the record fits its length field. The file must be loaded before it is
 * replaced.
 */
#include "features/chat/NewChatPrivateContentController.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <filesystem>
#include <iterator>

#include "config/DatabaseStreamReader.h"
#include "config/RecordBases.h"
#include "core/FileUtility.h"
#include "features/chat/ChatPredefine.h"
#include "features/chat/NewChatManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "world/entities/EntityManager.h"

namespace zt {

namespace {

constexpr const char* Who = "NewChatPrivateContentController: ";

// Bytes a protobuf varint takes at seven bits each: 0 to 127 take one, 300 takes two. PlanFit
// counts with this what PutVarint later writes, so the two must agree.
std::size_t VarintSize(std::uint64_t value) {
    std::size_t size = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++size;
    }
    return size;
}

// Lowest seven bits first, with the high bit set on all bytes but the last: 300 becomes 0xAC 0x02.
void PutVarint(std::string& out, std::uint64_t value) {
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

// A line inside its conversation: one tag byte, the length, the bytes. A 200-byte line takes 1 + 2
// + 200 = 203.
std::size_t LineEntrySize(std::size_t lineBytes) { return 1 + VarintSize(lineBytes) + lineBytes; }

// Wire type 0 adds nothing to the shifted number. From field 16 on the tag itself needs two bytes:
// 20 << 3 is 160, written 0xA0 0x01.
void PutVarintField(std::string& out, std::uint32_t number, std::uint64_t value) {
    PutVarint(out, number << 3);
    PutVarint(out, value);
}
void PutInt32Field(std::string& out, std::uint32_t number, std::int32_t value) {
    // Sign-extended to 64 bits first, as protobuf does for int32: -1 takes ten bytes. Going
    // through 32 unsigned bits would give five and differ from the library's form.
    PutVarintField(out, number, static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
}
void PutBytesField(std::string& out, std::uint32_t number, std::string_view bytes) {
    PutVarint(out, (number << 3) | 2u);
    PutVarint(out, bytes.size());
    out += bytes;
}

// The speaker's player record is generated for code size, so the library
// encodes it by reflection: a saved line is written here field by field,
// byte for byte as the library would, while the three messages keep the
// shapes written for and carry no unknown fields.
bool EncodableByHand(const pb::PBMsgChatBroadcast& line) {
    // Worked out once: the three messages must have exactly the expected number of fields,
    // numbered 1, 2, 3 and so on. After a field is added to one of them this turns false and
    // EncodeLine uses the library, so the new field is still saved. Extend Player or Line before
    // raising a count here.
    static const bool shapesKnown = [] {
        auto numbered = [](const google::protobuf::Descriptor* type, int count) {
            if (type->field_count() != count) return false;
            for (int i = 0; i < count; ++i)
                if (type->field(i)->number() != i + 1) return false;
            return true;
        };
        return numbered(pb::PBMsgChatBroadcast::descriptor(), 3) && numbered(pb::PBChatSpeaker::descriptor(), 2) &&
               numbered(pb::PBPlayerMainData::descriptor(), 25);
    }();
    // The hand-written form would silently lose unknown fields, so such a line goes through the
    // library.
    return shapesKnown && line.unknown_fields().empty() && line.speaker().unknown_fields().empty() &&
           line.speaker().speaker_data().unknown_fields().empty();
}

// The strings are scratch space reused from line to line. A nested message needs its length
// written ahead of its bytes, so each level is built in its own buffer before it is appended to
// the one around it.
struct LineEncoder {
    std::string speaker, player, part;

    // Fields go out in rising number, and only when set, to match the library's bytes; a field set
    // to 0 is still written.
    void Player(const pb::PBPlayerMainData& p) {
        player.clear();
        if (p.has_name()) PutBytesField(player, 1, p.name());
        if (p.has_role_id()) PutInt32Field(player, 2, p.role_id());
        if (p.has_role_level()) PutInt32Field(player, 3, p.role_level());
        if (p.has_combat_power()) PutInt32Field(player, 4, p.combat_power());
        if (p.has_occupation()) PutInt32Field(player, 5, p.occupation());
        if (p.has_vip()) PutInt32Field(player, 6, p.vip());
        if (p.has_role_face()) PutInt32Field(player, 7, p.role_face());
        if (p.has_gender()) PutInt32Field(player, 8, p.gender());
        if (p.has_guild_id()) PutInt32Field(player, 9, p.guild_id());
        if (p.has_guild_name()) PutBytesField(player, 10, p.guild_name());
        if (p.has_guild_title()) PutInt32Field(player, 11, p.guild_title());
        if (p.has_team_id()) PutInt32Field(player, 12, p.team_id());
        if (p.has_gateway_id()) PutInt32Field(player, 13, p.gateway_id());
        if (p.has_star_sign()) PutInt32Field(player, 14, p.star_sign());
        if (p.has_user_cp()) PutInt32Field(player, 15, p.user_cp());
        if (p.has_camp_id()) PutInt32Field(player, 16, p.camp_id());
        if (p.has_week_user_cp()) PutInt32Field(player, 17, p.week_user_cp());
        if (p.has_guild_nickname()) PutBytesField(player, 18, p.guild_nickname());
        if (p.has_charm_title_id()) PutInt32Field(player, 19, p.charm_title_id());
        if (p.has_red_name()) PutVarintField(player, 20, p.red_name() ? 1 : 0);
        if (p.has_kill_point()) PutInt32Field(player, 21, p.kill_point());
        if (p.has_portrait_id()) PutBytesField(player, 22, p.portrait_id());
        if (p.has_marry_base()) Nested(player, 23, p.marry_base());
        if (p.has_sent_flower()) PutInt32Field(player, 24, p.sent_flower());
        if (p.has_lbs_info()) Nested(player, 25, p.lbs_info());
    }
    // Rare parts, and the parts generated for speed, go through the library.
    void Nested(std::string& out, std::uint32_t number, const google::protobuf::MessageLite& message) {
        part.clear();
        // The partial form skips the check for missing required fields, so this path has no
        // failure to report.
        message.AppendPartialToString(&part);
        PutBytesField(out, number, part);
    }
    // Appends to out without clearing it and without a length of its own; AppendEncoding adds the
    // length.
    void Line(const pb::PBMsgChatBroadcast& line, std::string& out) {
        if (line.has_speaker()) {
            const pb::PBChatSpeaker& s = line.speaker();
            speaker.clear();
            if (s.has_speaker_type()) PutInt32Field(speaker, 1, s.speaker_type());
            if (s.has_speaker_data()) {
                Player(s.speaker_data());
                PutBytesField(speaker, 2, player);
            }
            PutBytesField(out, 1, speaker);
        }
        if (line.has_channel()) Nested(out, 2, line.channel());
        if (line.has_content()) Nested(out, 3, line.content());
    }
};

// One line's saved form; false when it does not encode.
bool EncodeLine(const pb::PBMsgChatBroadcast& line, std::string& out) {
    // Only the library path can fail, for instance on a missing required field.
    if (!EncodableByHand(line)) return line.AppendToString(&out);
    thread_local LineEncoder encoder;
    encoder.Line(line, out);
    return true;
}

// A played or playing voice reads as played after a restart.
pb::PBMsgChatBroadcast ForSaving(const pb::PBMsgChatBroadcast& line) {
    // Works on a copy, so the row on screen keeps its "1" while the voice plays. A row with one
    // param was never played and stays as it is.
    pb::PBMsgChatBroadcast copy = line;
    if (copy.content().param_size() >= 2 && copy.content().param(1) == "1")
        copy.mutable_content()->mutable_param(1)->assign(1, '0');
    return copy;
}

// The saved record decoded straight into the shared lines the conversations
// will hold, as ConfChatPrivateInfo reads it (its base's name is not kept).
struct SavedConversation : ConfRecord {
    NewChatPrivateContentController::SavedLines lines;

    bool MergeField(const WireField& f) override {
        // Takes just the tag that AppendEncoding writes for a line: field 1, length-delimited.
        if (f.number != 1 || f.wireType != 2) return false;
        auto line = std::make_shared<pb::PBMsgChatBroadcast>();
        // The exception leaves through both MergeFromBytes calls and is caught in DecodeSaved, so
        // one broken line rejects the whole record.
        if (!line->ParseFromArray(f.bytes.data(), static_cast<int>(f.bytes.size())))
            throw ConfigFormatException("Broken PBMsgChatBroadcast in a ConfChatPrivateBroadCasts row");
        lines.push_back(std::move(line));
        return true;
    }
};

// Field 11 collects the partner ids and field 12 the conversations; they belong together by
// position alone, and DecodeSaved pairs them.
struct SavedRecord : ConfRecord {
    std::vector<std::int32_t> ids;
    std::deque<SavedConversation> conversations;

    bool MergeField(const WireField& f) override {
        if (f.number == 11) return f.AppendInt32s(ids);
        if (f.number != 12 || f.wireType != 2) return false;
        conversations.emplace_back().MergeFromBytes(f.bytes);
        return true;
    }
};

}  // namespace

// FilePath builds on m_folder, so this must run before any load or save.
void NewChatPrivateContentController::OnInit() {
    m_folder = ChatPredefine::ReplacePlaceholders(ChatPredefine::PrivateFolderPattern,
                                                  {engine::Application::persistentDataPath()});
    CheckFolderExist();
}

// Failures come back as error codes and are logged, not thrown; the write that follows then
// reports its own failure.
void NewChatPrivateContentController::CheckFolderExist() const {
    std::error_code error;
    if (!std::filesystem::exists(m_folder, error)) std::filesystem::create_directories(m_folder, error);
    if (error) engine::Debug::LogWarning(std::string(Who) + "cannot make the folder: " + error.message());
}

// However many changes set m_dirty since the last update, they cost one save. The flag drops even
// when WriteFile gave up, so the next try waits for the next change.
void NewChatPrivateContentController::OnUpdate(float) {
    if (!m_dirty) return;
    if (Singleton<NewChatManager>::HasInstance()) WriteFile(Singleton<NewChatManager>::GetInstance()->m_privateChats);
    m_dirty = false;
}

void NewChatPrivateContentController::Clear() {
    // Role 0 matches no logged-in role, so the next LoadSaved reads the file again, even for the
    // same player.
    m_loadedRoleId = 0;
    m_saved.Clear();
    m_encoded.clear();
}

// 0 stands for no user entity, and both ReadFile and WriteFile stop on it.
int NewChatPrivateContentController::GetUserRoleId() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user ? user->get_role_id() : 0;
}

// A directory under that name, or an error while asking, counts as no file.
bool NewChatPrivateContentController::CheckFileExist(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string NewChatPrivateContentController::FilePath(int roleId) const {
    return m_folder + "/" + ChatPredefine::ReplacePlaceholders(ChatPredefine::PrivateFilePattern, {std::to_string(roleId)});
}

// Builds the record as objects, in the order WriteFile uses: live conversations first, each with
// its waiting history ahead of the new rows. Id and conversation are added in pairs, so that index
// i means the same partner in both lists.
ConfChatPrivateInfo NewChatPrivateContentController::ParseConfChatPrivateInfo(const Chats& chats) const {
    ConfChatPrivateInfo record;
    for (const auto& [roleId, info] : chats) {
        record.mutable_role_id()->push_back(roleId);
        ConfChatPrivateBroadCasts& lines = record.mutable_broad_casts()->emplace_back();
        if (const SavedLines* saved = m_saved.Find(roleId))
            for (const auto& line : *saved)
                if (line) lines.mutable_broad_cast()->push_back(ForSaving(*line));
        for (const NewChatItemPtr& row : info.list)
            if (row && row->broadcast) lines.mutable_broad_cast()->push_back(ForSaving(*row->broadcast));
    }
    // Partners who are not in the live conversations keep their history this way. They come last,
    // where PlanFit cuts first when ids must go.
    for (const auto& [roleId, saved] : m_saved) {
        if (chats.Contains(roleId)) continue;
        record.mutable_role_id()->push_back(roleId);
        ConfChatPrivateBroadCasts& lines = record.mutable_broad_casts()->emplace_back();
        for (const auto& line : saved)
            if (line) lines.mutable_broad_cast()->push_back(ForSaving(*line));
    }
    return record;
}

// Decides from sizes alone what to leave out so that the record takes at most limit bytes; nothing
// is encoded or removed here. The oldest line of the longest conversation goes first. With 3 and 5
// lines, the second loses two; at 3 each the tie goes to the earlier one, so the first loses the
// next.
NewChatPrivateContentController::Fit NewChatPrivateContentController::PlanFit(
    const std::vector<std::int32_t>& ids, const std::vector<std::vector<std::size_t>>& lineSizes, std::size_t limit) {
    Fit fit;
    fit.dropped.assign(lineSizes.size(), 0);
    std::vector<std::size_t> inner(lineSizes.size(), 0);
    // One tag byte, since 11 << 3 is 88 and fits seven bits, plus the id. A negative id takes 11
    // bytes in all.
    auto idSize = [](std::int32_t id) { return 1 + VarintSize(static_cast<std::uint64_t>(static_cast<std::int64_t>(id))); };
    std::size_t fixed = 0;
    for (std::int32_t id : ids) fixed += idSize(id);
    for (std::size_t c = 0; c < lineSizes.size(); ++c)
        for (std::size_t size : lineSizes[c]) inner[c] += LineEntrySize(size);
    std::size_t kept = lineSizes.size(), linesLeft = 0;
    // Full size of a conversation: tag, length of its content, content. An empty one still costs
    // two bytes.
    auto entry = [&](std::size_t c) { return 1 + VarintSize(inner[c]) + inner[c]; };
    std::size_t total = fixed;
    for (std::size_t c = 0; c < kept; ++c) {
        total += entry(c);
        linesLeft += lineSizes[c].size();
    }
    auto& dropped = fit.dropped;
    while (total > limit && linesLeft) {
        std::size_t longest = kept;
        for (std::size_t c = 0; c < kept; ++c) {
            const std::size_t left = lineSizes[c].size() - dropped[c];
            // The strict comparison keeps the earlier conversation on a tie, and a conversation
            // with no lines left is never picked.
            if (left && (longest == kept || left > lineSizes[longest].size() - dropped[longest])) longest = c;
        }
        // The whole entry is taken off and added again because its length prefix can shrink as
        // well. When inner falls from 130 to 120, the entry falls from 133 to 122, one byte more
        // than the line took.
        total -= entry(longest);
        inner[longest] -= LineEntrySize(lineSizes[longest][dropped[longest]]);
        total += entry(longest);
        ++dropped[longest];
        --linesLeft;
    }
    // No line is left and the partners alone are too many (some ten thousand):
    // the last partners go, those not met this log-in first.
    std::size_t keptIds = ids.size();
    while (total > limit && keptIds) {
        total -= idSize(ids[--keptIds]);
        // A conversation goes only when it would have no id left. With fewer conversations than
        // ids, the last ids go alone.
        if (kept > keptIds) total -= entry(--kept);
    }
    fit.keptIds = keptIds;
    fit.keptConversations = kept;
    return fit;
}

// Applies PlanFit to a record held as objects. ByteSizeLong gives the encoded size without
// encoding.
void NewChatPrivateContentController::FitRecord(ConfChatPrivateInfo& record, std::size_t limit) {
    auto& conversations = *record.mutable_broad_casts();
    std::vector<std::vector<std::size_t>> lineSizes(conversations.size());
    for (std::size_t c = 0; c < conversations.size(); ++c)
        for (const auto& line : conversations[c].broad_cast()) lineSizes[c].push_back(line.ByteSizeLong());
    auto& ids = *record.mutable_role_id();
    const Fit fit = PlanFit({ids.begin(), ids.end()}, lineSizes, limit);
    ids.resize(fit.keptIds);
    conversations.resize(fit.keptConversations);
    // Conversations are cut from the end, so the remaining indexes still match fit.dropped. The
    // dropped lines are the first ones, which are the oldest.
    for (std::size_t c = 0; c < fit.keptConversations; ++c) {
        auto& lines = *conversations[c].mutable_broad_cast();
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(fit.dropped[c]));
    }
}

// Writes the ids, then the conversations, leaving out what fit says; a null fit writes everything.
// Its sizes must match the sums in PlanFit byte for byte, or a record planned to fit would not.
void NewChatPrivateContentController::AppendEncoding(std::string& out, const std::vector<std::int32_t>& ids,
                                                     const std::vector<std::vector<std::string_view>>& conversations,
                                                     const Fit* fit) {
    const std::size_t idCount = fit ? fit->keptIds : ids.size();
    const std::size_t conversationCount = fit ? fit->keptConversations : conversations.size();
    for (std::size_t i = 0; i < idCount; ++i) {
        PutVarint(out, (11u << 3) | 0u);
        PutVarint(out, static_cast<std::uint64_t>(static_cast<std::int64_t>(ids[i])));
    }
    for (std::size_t c = 0; c < conversationCount; ++c) {
        const std::size_t first = fit ? fit->dropped[c] : 0;
        // The content length stands ahead of the lines, so it is summed over the kept lines first.
        std::size_t inner = 0;
        for (std::size_t l = first; l < conversations[c].size(); ++l) inner += LineEntrySize(conversations[c][l].size());
        PutVarint(out, (12u << 3) | 2u);
        PutVarint(out, inner);
        for (std::size_t l = first; l < conversations[c].size(); ++l) {
            PutVarint(out, (1u << 3) | 2u);
            PutVarint(out, conversations[c][l].size());
            out += conversations[c][l];
        }
    }
}

std::optional<std::string> NewChatPrivateContentController::Serialize(const ConfChatPrivateInfo& value) {
    std::vector<std::vector<std::string>> encoded;
    std::vector<std::vector<std::string_view>> views;
    for (const ConfChatPrivateBroadCasts& lines : value.broad_casts()) {
        auto& bytes = encoded.emplace_back();
        for (const pb::PBMsgChatBroadcast& message : lines.broad_cast())
            if (!message.SerializeToString(&bytes.emplace_back())) {
                engine::Debug::LogWarning(std::string(Who) + "the record does not encode: a chat line does not encode");
                // One line that does not encode gives up the whole record instead of saving a
                // conversation with a hole.
                return std::nullopt;
            }
    }
    // Views are taken once encoded has stopped growing: a growing vector moves its strings, and a
    // short string carries its bytes inside itself.
    for (const auto& bytes : encoded) views.emplace_back(bytes.begin(), bytes.end());
    std::string out;
    AppendEncoding(out, {value.role_id().begin(), value.role_id().end()}, views, nullptr);
    return out;
}

// Returns either the whole record or nothing; a partly merged value is discarded with the
// exception.
std::optional<ConfChatPrivateInfo> NewChatPrivateContentController::Deserialize(std::string_view bytes) {
    try {
        ConfChatPrivateInfo value;
        value.MergeFromBytes(bytes);
        return value;
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string(Who) + "the saved record does not decode: " + error.what());
        return std::nullopt;
    }
}

// Finds the saved bytes of a line in the last save's cache or encodes them, and leaves them in
// next, which becomes the new cache. The returned pointer leads into next. Null means the line
// does not encode.
const std::string* NewChatPrivateContentController::EncodedLineOf(const std::shared_ptr<pb::PBMsgChatBroadcast>& line,
                                                                  EncodedLines& next) {
    const int params = line->content().param_size();
    auto cached = m_encoded.find(line.get());
    // An address can be reused after a line is freed, so the weak pointer must still lead to this
    // very line. The param count shows a play marker added since. A marker that flips between "0"
    // and "1" needs no new encoding, as ForSaving stores "0" for both.
    if (cached != m_encoded.end() && cached->second.params == params && cached->second.line.lock() == line) {
        // The move empties the old entry's weak pointer. If the same line is asked for again in
        // this save, the test above fails and the try_emplace below finds the entry already in
        // next.
        auto [placed, fresh] = next.try_emplace(line.get(), std::move(cached->second));
        return &placed->second.bytes;
    }
    auto [placed, fresh] = next.try_emplace(line.get());
    if (!fresh) return &placed->second.bytes;  // a line held twice
    EncodedLine& encoded = placed->second;
    encoded.line = line;
    encoded.params = params;
    // The copy made by ForSaving is spent only on a line whose marker must change.
    const bool marked = params >= 2 && line->content().param(1) == "1";
    if (!(marked ? EncodeLine(ForSaving(*line), encoded.bytes) : EncodeLine(*line, encoded.bytes))) {
        // Removed so that empty bytes are not taken for this line's saved form; the next save
        // tries again.
        next.erase(placed);
        return nullptr;
    }
    return &encoded.bytes;
}

// Saves live and waiting conversations as one file: load what is there, gather the bytes of the
// lines, plan the fit, encode, then hand the file to a background write. It gives up without
// touching the file when a line does not encode.
void NewChatPrivateContentController::WriteFile(const Chats& chats) {
    const int roleId = GetUserRoleId();
    if (roleId == 0) return;
    // With no live chats there is something to write only if this role's history is loaded and
    // still waiting.
    if (chats.empty() && (m_loadedRoleId != roleId || m_saved.empty())) return;
    // A private line can come before the recent contacts: what the file holds
    // must be known before it is replaced.
    LoadSaved(roleId);
    // Each line's saved form comes from the last save unless it is new, so a
    // save costs little more than the copy of its bytes.
    EncodedLines next;
    next.reserve(m_encoded.size() + 16);
    std::vector<std::int32_t> ids;
    std::vector<std::vector<std::string_view>> conversations;
    std::vector<std::vector<std::size_t>> lineSizes;
    bool encodes = true;
    // Adds lines to the conversation opened last. lineOf returns the address of the shared pointer
    // held in the list, or null for an empty row, so saved lines and chat rows share this code and
    // no pointer is copied.
    auto add = [&](const auto& lines, auto lineOf) {
        auto& bytes = conversations.back();
        auto& sizes = lineSizes.back();
        for (const auto& entry : lines) {
            const std::shared_ptr<pb::PBMsgChatBroadcast>* held = lineOf(entry);
            if (!held || !*held) continue;
            const auto& line = *held;
            const std::string* encoded = EncodedLineOf(line, next);
            if (!encoded) {
                // Goes on after a failure so that the other lines still reach the cache, though
                // this save is lost.
                encodes = false;
                continue;
            }
            bytes.emplace_back(*encoded);
            sizes.push_back(encoded->size());
        }
    };
    // The parameter is a reference to the element in the list, so the returned address outlives
    // the call.
    auto savedLine = [](const std::shared_ptr<pb::PBMsgChatBroadcast>& line) { return &line; };
    auto conversation = [&](int partner) {
        ids.push_back(partner);
        conversations.emplace_back();
        lineSizes.emplace_back();
    };
    for (const auto& [partner, info] : chats) {
        conversation(partner);
        // A partner held back from the conversations who wrote again: his
        // saved lines are older than anything received since.
        if (const SavedLines* saved = m_saved.Find(partner)) add(*saved, savedLine);
        add(info.list, [](const NewChatItemPtr& row) { return row ? &row->broadcast : nullptr; });
    }
    // Waiting partners follow the live ones, so they are the first to go if PlanFit has to cut
    // ids.
    for (const auto& [partner, saved] : m_saved)
        if (!chats.Contains(partner)) {
            conversation(partner);
            add(saved, savedLine);
        }
    // The views in conversations point into the strings of next, and the swap hands these over
    // where they are. The old cache, with lines no longer held anywhere, goes when this function
    // returns.
    m_encoded.swap(next);
    if (!encodes) {
        engine::Debug::LogWarning(std::string(Who) + "the record does not encode: a chat line does not encode");
        return;
    }
    const Fit fit = PlanFit(ids, lineSizes, MaxRecordBytes);
    // Two bytes are kept for the length, which is known once the record has been appended.
    std::string file(2, '\0');
    file.reserve(2 + MaxRecordBytes);
    AppendEncoding(file, ids, conversations, &fit);
    const std::size_t size = file.size() - 2;
    if (size > MaxRecordBytes) {  // a record the u16 cannot count would not read back
        engine::Debug::LogWarning(std::string(Who) + "the private chats of role " + std::to_string(roleId) +
                                  " do not fit the file and were not saved");
        return;
    }
    // Low byte first, as RecordBytes reads it: a size of 1000, 0x03E8, is stored as 0xE8 0x03.
    file[0] = static_cast<char>(size & 0xFF);
    file[1] = static_cast<char>((size >> 8) & 0xFF);
    // The folder may have disappeared since OnInit.
    CheckFolderExist();
    // Saved again after every new private line, so the frame does not wait
    // for the disk; a crash that loses the last rename keeps the save before
    // it, whole, as a crash a moment earlier would.
    if (!FileUtility::SafelyWriteFileInBackground(FilePath(roleId), file, FileUtility::WriteDurability::Whole))
        engine::Debug::LogWarning(std::string(Who) + "the private chats of role " + std::to_string(roleId) +
                                  " were not saved");
}

void NewChatPrivateContentController::ReadFile(Chats& chats) {
    const int roleId = GetUserRoleId();
    if (roleId == 0) return;
    LoadSaved(roleId);
    PlaceSaved(chats);
}

// Reads the file once per role into m_saved. The role is noted before the read, so a missing or
// broken file counts as an empty history and is not read again at each save.
void NewChatPrivateContentController::LoadSaved(int roleId) {
    if (m_loadedRoleId != roleId) {
        m_loadedRoleId = roleId;
        m_saved.Clear();
        const std::string path = FilePath(roleId);
        FileUtility::FlushBackgroundWrites();  // the last save, renamed into place
        if (CheckFileExist(path)) {
            // The record is at most 2 + 65,535 bytes; what follows is ignored.
            // One read into a buffer kept for the next log-in: a fresh large
            // block (or a stream's) makes the allocator first merge every
            // small block freed before, which costs more than the read.
            m_readBuffer.resize(2 + MaxRecordBytes);
            std::size_t got = 0;
            if (const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
                // A read may return less than asked for, so it repeats until the buffer is full,
                // the file ends or an error comes. An interrupted call is simply repeated.
                while (got < m_readBuffer.size()) {
                    const ssize_t n = ::read(fd, m_readBuffer.data() + got, m_readBuffer.size() - got);
                    if (n < 0 && errno == EINTR) continue;
                    if (n <= 0) break;
                    got += static_cast<std::size_t>(n);
                }
                ::close(fd);
            }
            // The buffer can hold bytes of an earlier log-in past got, so the view stops there. It
            // must be decoded before the buffer is used again.
            const std::string_view head(m_readBuffer.data(), got);
            const auto record = RecordBytes(head, roleId);
            if (auto saved = record ? DecodeSaved(*record) : std::nullopt) {
                for (auto& [partner, read] : *saved) {
                    // An id that occurs twice in the record gets both sets of lines, in file
                    // order.
                    SavedLines& lines = m_saved.GetOrAdd(partner);
                    if (lines.empty())
                        lines.swap(read);
                    else
                        lines.insert(lines.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
                }
            }
        }
    }
}

// Returns pairs of partner and lines, or nothing if any part is broken.
std::optional<NewChatPrivateContentController::SavedConversations> NewChatPrivateContentController::DecodeSaved(
    std::string_view record) {
    SavedRecord saved;
    try {
        saved.MergeFromBytes(record);
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string(Who) + "the saved record does not decode: " + error.what());
        return std::nullopt;
    }
    SavedConversations conversations;
    conversations.reserve(saved.ids.size());
    // Ids lead: an id without a conversation gets an empty list, and conversations beyond the last
    // id are ignored.
    for (std::size_t i = 0; i < saved.ids.size(); ++i)
        conversations.emplace_back(saved.ids[i], i < saved.conversations.size() ? std::move(saved.conversations[i].lines)
                                                                                : SavedLines{});
    return conversations;
}

// Checks the length in front and returns the record behind it as a view into the caller's bytes,
// which must outlive it.
std::optional<std::string_view> NewChatPrivateContentController::RecordBytes(std::string_view bytes, int roleId) {
    const std::string where = " in the private chats of role " + std::to_string(roleId);
    if (bytes.size() < 2) {
        engine::Debug::LogWarning(std::string(Who) + "no length" + where);
        return std::nullopt;
    }
    // The casts keep bytes from 0x80 up from turning negative where char is signed. 0xE8 0x03
    // gives 232 + 768 = 1000, so at least 1002 bytes must be there.
    const std::size_t length = static_cast<std::uint8_t>(bytes[0]) | (static_cast<std::uint8_t>(bytes[1]) << 8);
    if (bytes.size() < 2 + length) {
        engine::Debug::LogWarning(std::string(Who) + "the record is cut short" + where);
        return std::nullopt;
    }
    // Bytes after the stated length are left out.
    return bytes.substr(2, length);
}

std::optional<ConfChatPrivateInfo> NewChatPrivateContentController::ParseFile(std::string_view bytes, int roleId) {
    const auto record = RecordBytes(bytes, roleId);
    if (!record) return std::nullopt;
    return Deserialize(*record);
}

// Takes its lines from a decoded record instead of the file. They are moved out, so the caller's
// record is left with emptied messages.
void NewChatPrivateContentController::ParseChatPrivateDic(Chats& chats, ConfChatPrivateInfo& saved) {
    auto& conversations = *saved.mutable_broad_casts();
    for (std::size_t i = 0; i < saved.role_id().size(); ++i) {
        // The entry is made before the check below, so a partner without a conversation is still
        // known to PlaceSaved.
        SavedLines& lines = m_saved.GetOrAdd(saved.role_id()[i]);
        if (i >= conversations.size()) continue;
        for (pb::PBMsgChatBroadcast& line : *conversations[i].mutable_broad_cast())
            lines.push_back(std::make_shared<pb::PBMsgChatBroadcast>(std::move(line)));
    }
    PlaceSaved(chats);
}

// Moves waiting history into the live conversations of partners who are private targets; the
// others stay in m_saved, where WriteFile still finds them. Lines are pushed to the front from
// newest to oldest, so saved a, b ahead of a received c reads a, b, c. Beyond MaxRows the oldest
// rows go.
void NewChatPrivateContentController::PlaceSaved(Chats& chats) {
    NewChatManager* chat = Singleton<NewChatManager>::GetInstance();
    std::vector<int> placed;
    for (auto& [roleId, lines] : m_saved) {
        if (!chat->CheckContainsPrivateTarget(roleId)) continue;
        ChatPrivateInfo& info = chats.GetOrAdd(roleId, ChatPrivateInfo(roleId));
        // Saved history is older than anything received since the log-in.
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            info.list.push_front(std::make_shared<NewChatItem>(*line));
        while (info.list.size() > static_cast<std::size_t>(NewChatManager::MaxRows)) info.list.pop_front();
        placed.push_back(roleId);
    }
    // Erased after the loop, because erasing inside would disturb the iteration. A partner left in
    // both places would have his history written twice at the next save.
    for (int roleId : placed) m_saved.Erase(roleId);
}

}  // namespace zt
