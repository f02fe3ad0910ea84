#include "features/chat/NewChatPrivateContentController.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "config/DatabaseStreamReader.h"
#include "core/FileUtility.h"
#include "features/chat/ChatPredefine.h"
#include "features/chat/NewChatManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "world/entities/EntityManager.h"

namespace zt {

namespace {

constexpr const char* Who = "NewChatPrivateContentController: ";

std::size_t VarintSize(std::uint64_t value) {
    std::size_t size = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++size;
    }
    return size;
}

void PutVarint(std::string& out, std::uint64_t value) {
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

std::size_t LineEntrySize(std::size_t lineBytes) { return 1 + VarintSize(lineBytes) + lineBytes; }

// A played or playing voice reads as played after a restart.
pb::PBMsgChatBroadcast ForSaving(const pb::PBMsgChatBroadcast& line) {
    pb::PBMsgChatBroadcast copy = line;
    if (copy.content().param_size() >= 2 && copy.content().param(1) == "1")
        copy.mutable_content()->mutable_param(1)->assign(1, '0');
    return copy;
}

}  // namespace

void NewChatPrivateContentController::OnInit() {
    m_folder = ChatPredefine::ReplacePlaceholders(ChatPredefine::PrivateFolderPattern,
                                                  {engine::Application::persistentDataPath()});
    CheckFolderExist();
}

void NewChatPrivateContentController::CheckFolderExist() const {
    std::error_code error;
    if (!std::filesystem::exists(m_folder, error)) std::filesystem::create_directories(m_folder, error);
    if (error) engine::Debug::LogWarning(std::string(Who) + "cannot make the folder: " + error.message());
}

void NewChatPrivateContentController::OnUpdate(float) {
    if (!m_dirty) return;
    if (Singleton<NewChatManager>::HasInstance()) WriteFile(Singleton<NewChatManager>::GetInstance()->m_privateChats);
    m_dirty = false;
}

void NewChatPrivateContentController::Clear() {
    m_loadedRoleId = 0;
    m_saved.Clear();
}

int NewChatPrivateContentController::GetUserRoleId() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user ? user->get_role_id() : 0;
}

bool NewChatPrivateContentController::CheckFileExist(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string NewChatPrivateContentController::FilePath(int roleId) const {
    return m_folder + "/" + ChatPredefine::ReplacePlaceholders(ChatPredefine::PrivateFilePattern, {std::to_string(roleId)});
}

ConfChatPrivateInfo NewChatPrivateContentController::ParseConfChatPrivateInfo(const Chats& chats) const {
    ConfChatPrivateInfo record;
    for (const auto& [roleId, info] : chats) {
        record.mutable_role_id()->push_back(roleId);
        ConfChatPrivateBroadCasts& lines = record.mutable_broad_casts()->emplace_back();
        for (const NewChatItemPtr& row : info.list)
            if (row && row->broadcast) lines.mutable_broad_cast()->push_back(ForSaving(*row->broadcast));
    }
    for (const auto& [roleId, saved] : m_saved) {
        if (chats.Contains(roleId)) continue;
        record.mutable_role_id()->push_back(roleId);
        ConfChatPrivateBroadCasts& lines = record.mutable_broad_casts()->emplace_back();
        for (const auto& line : saved)
            if (line) lines.mutable_broad_cast()->push_back(ForSaving(*line));
    }
    return record;
}

void NewChatPrivateContentController::FitRecord(ConfChatPrivateInfo& record, std::size_t limit) {
    auto& conversations = *record.mutable_broad_casts();
    std::vector<std::vector<std::size_t>> lineSizes(conversations.size());
    std::vector<std::size_t> inner(conversations.size(), 0);
    std::vector<std::size_t> dropped(conversations.size(), 0);
    auto idSize = [](std::int32_t id) { return 1 + VarintSize(static_cast<std::uint64_t>(static_cast<std::int64_t>(id))); };
    std::size_t fixed = 0;
    for (std::int32_t id : record.role_id()) fixed += idSize(id);
    for (std::size_t c = 0; c < conversations.size(); ++c)
        for (const auto& line : conversations[c].broad_cast()) {
            lineSizes[c].push_back(line.ByteSizeLong());
            inner[c] += LineEntrySize(lineSizes[c].back());
        }
    std::size_t kept = conversations.size(), linesLeft = 0;
    auto entry = [&](std::size_t c) { return 1 + VarintSize(inner[c]) + inner[c]; };
    std::size_t total = fixed;
    for (std::size_t c = 0; c < kept; ++c) {
        total += entry(c);
        linesLeft += lineSizes[c].size();
    }
    auto& ids = *record.mutable_role_id();
    while (total > limit && linesLeft) {
        std::size_t longest = kept;
        for (std::size_t c = 0; c < kept; ++c) {
            const std::size_t left = lineSizes[c].size() - dropped[c];
            if (left && (longest == kept || left > lineSizes[longest].size() - dropped[longest])) longest = c;
        }
        total -= entry(longest);
        inner[longest] -= LineEntrySize(lineSizes[longest][dropped[longest]]);
        total += entry(longest);
        ++dropped[longest];
        --linesLeft;
    }
    // No line is left and the partners alone are too many (some ten thousand):
    // the last partners go, those not met this log-in first.
    while (total > limit && !ids.empty()) {
        total -= idSize(ids.back());
        ids.pop_back();
        if (kept > ids.size()) total -= entry(--kept);
    }
    conversations.resize(kept);
    for (std::size_t c = 0; c < kept; ++c) {
        auto& lines = *conversations[c].mutable_broad_cast();
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(dropped[c]));
    }
}

std::optional<std::string> NewChatPrivateContentController::Serialize(const ConfChatPrivateInfo& value) {
    try {
        std::string out;
        for (std::int32_t id : value.role_id()) {
            PutVarint(out, (11u << 3) | 0u);
            PutVarint(out, static_cast<std::uint64_t>(static_cast<std::int64_t>(id)));
        }
        std::string conversation, line;
        for (const ConfChatPrivateBroadCasts& lines : value.broad_casts()) {
            conversation.clear();
            for (const pb::PBMsgChatBroadcast& message : lines.broad_cast()) {
                if (!message.SerializeToString(&line)) throw std::runtime_error("a chat line does not encode");
                PutVarint(conversation, (1u << 3) | 2u);
                PutVarint(conversation, line.size());
                conversation += line;
            }
            PutVarint(out, (12u << 3) | 2u);
            PutVarint(out, conversation.size());
            out += conversation;
        }
        return out;
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string(Who) + "the record does not encode: " + error.what());
        return std::nullopt;
    }
}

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

void NewChatPrivateContentController::WriteFile(const Chats& chats) {
    const int roleId = GetUserRoleId();
    if (roleId == 0) return;
    if (chats.empty() && m_saved.empty()) return;
    ConfChatPrivateInfo record = ParseConfChatPrivateInfo(chats);
    FitRecord(record, MaxRecordBytes);
    const std::optional<std::string> bytes = Serialize(record);
    if (!bytes) return;
    if (bytes->size() > MaxRecordBytes) {  // a record the u16 cannot count would not read back
        engine::Debug::LogWarning(std::string(Who) + "the private chats of role " + std::to_string(roleId) +
                                  " do not fit the file and were not saved");
        return;
    }
    std::string file;
    file.reserve(bytes->size() + 2);
    file += static_cast<char>(bytes->size() & 0xFF);
    file += static_cast<char>((bytes->size() >> 8) & 0xFF);
    file += *bytes;
    CheckFolderExist();
    if (!FileUtility::SafelyWriteFile(FilePath(roleId), file))
        engine::Debug::LogWarning(std::string(Who) + "the private chats of role " + std::to_string(roleId) +
                                  " were not saved");
}

void NewChatPrivateContentController::ReadFile(Chats& chats) {
    const int roleId = GetUserRoleId();
    if (roleId == 0) return;
    if (m_loadedRoleId != roleId) {
        m_loadedRoleId = roleId;
        m_saved.Clear();
        const std::string path = FilePath(roleId);
        if (CheckFileExist(path)) {
            std::ifstream in(path, std::ios::binary);
            // The record is at most 2 + 65,535 bytes; what follows is ignored.
            std::string head(2 + MaxRecordBytes, '\0');
            in.read(head.data(), static_cast<std::streamsize>(head.size()));
            head.resize(static_cast<std::size_t>(in.gcount()));
            if (auto saved = ParseFile(head, roleId)) ParseChatPrivateDic(chats, *saved);
        }
    }
    PlaceSaved(chats);
}

std::optional<ConfChatPrivateInfo> NewChatPrivateContentController::ParseFile(std::string_view bytes, int roleId) {
    const std::string where = " in the private chats of role " + std::to_string(roleId);
    if (bytes.size() < 2) {
        engine::Debug::LogWarning(std::string(Who) + "no length" + where);
        return std::nullopt;
    }
    const std::size_t length = static_cast<std::uint8_t>(bytes[0]) | (static_cast<std::uint8_t>(bytes[1]) << 8);
    if (bytes.size() < 2 + length) {
        engine::Debug::LogWarning(std::string(Who) + "the record is cut short" + where);
        return std::nullopt;
    }
    return Deserialize(bytes.substr(2, length));
}

void NewChatPrivateContentController::ParseChatPrivateDic(Chats& chats, ConfChatPrivateInfo& saved) {
    auto& conversations = *saved.mutable_broad_casts();
    for (std::size_t i = 0; i < saved.role_id().size(); ++i) {
        SavedLines& lines = m_saved.GetOrAdd(saved.role_id()[i]);
        if (i >= conversations.size()) continue;
        for (pb::PBMsgChatBroadcast& line : *conversations[i].mutable_broad_cast())
            lines.push_back(std::make_shared<pb::PBMsgChatBroadcast>(std::move(line)));
    }
    PlaceSaved(chats);
}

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
    for (int roleId : placed) m_saved.Erase(roleId);
}

}  // namespace zt
