// The saved private-chat file as found on disk. Whatever it held, a record
// read from it is saved to bytes that read back to the same record, and the
// client's own reader, where it takes the record too, finds the same lines.
#include <string>
#include <string_view>

#include "features/chat/NewChatPrivateContentController.h"
#include "fuzz/FuzzInput.h"

namespace {

std::string Lines(const zt::ConfChatPrivateInfo& record) {
    std::string out;
    for (std::int32_t id : record.role_id()) out += std::to_string(id) + ";";
    for (const auto& conversation : record.broad_casts()) {
        out += "|";
        for (const auto& line : conversation.broad_cast()) out += line.SerializeAsString() + "/";
    }
    return out;
}

}  // namespace

ZT_FUZZ_TARGET(PrivateChatFileFuzz) {
    const std::string_view bytes(reinterpret_cast<const char*>(input.data()), input.size());
    const auto record = zt::NewChatPrivateContentController::ParseFile(bytes, 1);
    if (!record) return;
    const auto saved = zt::NewChatPrivateContentController::Serialize(*record);
    ZT_FUZZ_CHECK(saved.has_value());
    const auto again = zt::NewChatPrivateContentController::Deserialize(*saved);
    ZT_FUZZ_CHECK(again.has_value());
    ZT_FUZZ_CHECK(Lines(*again) == Lines(*record));

    using Controller = zt::NewChatPrivateContentController;
    const auto held = Controller::DecodeSaved(*Controller::RecordBytes(bytes, 1));
    if (!held) return;
    // Partner by partner: the partner's id, then his conversation's lines (none past the last conversation).
    std::string read, parsed;
    for (std::size_t i = 0; i < held->size(); ++i) {
        read += std::to_string((*held)[i].first) + ":";
        for (const auto& line : (*held)[i].second) read += line->SerializeAsString() + "/";
        read += "|";
    }
    for (std::size_t i = 0; i < record->role_id().size(); ++i) {
        parsed += std::to_string(record->role_id()[i]) + ":";
        if (i < static_cast<std::size_t>(record->broad_casts().size()))
            for (const auto& line : record->broad_casts()[i].broad_cast()) parsed += line.SerializeAsString() + "/";
        parsed += "|";
    }
    ZT_FUZZ_CHECK(read == parsed);
}
