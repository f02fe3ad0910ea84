/*
 * Answers two questions from the conflict configuration: the texts shown for each sign and how the
 * player's sign rates another. Both go through one shared state that caches the configuration and
 * a table for each question, every part filled by the first call that finds its source. A call
 * made too early stores nothing, so the next one tries again. A reset hook empties the whole state
 * at once.
 */
#include "features/growth/starsign/XingzuoModel.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "config/ConfOpenFunctionConfig.h"
#include "config/XmlConfigManager.h"
#include "platform/engine/StaticState.h"
#include "protocol/records/entity.pb.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {

// listBuilt and the optional tell "not built yet" from "built but empty", so an empty
// configuration is not read again at every call.
struct ModelState {
    const ConfXingzuoConflict* conf = nullptr;
    std::vector<std::vector<std::string>> listShuxing;
    bool listBuilt = false;
    std::optional<std::vector<std::vector<std::int32_t>>> conflictList;
};

// The hook is added once, at the first call. It assigns over the same object, so references to it
// stay valid while the cached pointer and both tables go together.
ModelState& State() {
    static ModelState state;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { State() = ModelState(); });
        return true;
    }();
    (void)hooked;
    return state;
}

// A piece that is not a number counts as no conflict.
std::int32_t ParsePiece(std::string_view piece) {
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    std::int32_t value = 0;
    // Parsing stops at the first character that is no digit, so "2x" gives 2, while an empty
    // piece, "+2" or a number beyond 32 bits gives 0.
    if (std::from_chars(piece.data(), piece.data() + piece.size(), value).ec != std::errc()) return 0;
    return value;
}

// Pieces 0 to 11 of des, as far as the text and the entry count reach.
std::vector<std::int32_t> ParseRow(std::string_view des, std::size_t entryCount) {
    std::vector<std::int32_t> row;
    const std::size_t limit = std::min<std::size_t>(XingzuoModel::SignCount, entryCount);
    std::size_t start = 0;
    // The <= lets a trailing comma yield one last empty piece: "1,2," becomes 1, 2, 0.
    while (row.size() < limit && start <= des.size()) {
        const std::size_t comma = des.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? des.size() : comma;
        row.push_back(ParsePiece(des.substr(start, end - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // An empty text still runs the loop once and pushes a 0, which is dropped here.
    if (des.empty()) row.clear();
    return row;
}

}  // namespace

const ConfXingzuoConflict* XingzuoModel::confXingzuoConflict() {
    ModelState& s = State();
    if (!s.conf) s.conf = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfXingzuoConflict>(ConfigName, "XingzuoModel");
    return s.conf;
}

std::vector<std::vector<std::string>>& XingzuoModel::get_listShuxing() {
    ModelState& s = State();
    if (!s.listBuilt) {
        if (const ConfXingzuoConflict* conf = confXingzuoConflict()) {
            const auto& entries = conf->xingzuoconflictdetail();
            s.listShuxing.clear();
            for (std::size_t i = 0; i < entries.size() && i < static_cast<std::size_t>(SignCount); ++i)
                s.listShuxing.push_back({entries[i].name(), entries[i].time(), entries[i].shuxing()});
            s.listBuilt = true;
        }
    }
    return s.listShuxing;
}

std::int32_t XingzuoModel::getConflict(std::int32_t otherStarSign) {
    ModelState& s = State();
    if (!s.conflictList) {
        if (const ConfXingzuoConflict* conf = confXingzuoConflict()) {
            const auto& entries = conf->xingzuoconflictdetail();
            s.conflictList.emplace();
            // Only the columns are cut to twelve; each entry gets its row, even an empty one, so
            // that row indexes keep matching the signs.
            for (const XingzuoConflct& entry : entries) s.conflictList->push_back(ParseRow(entry.des(), entries.size()));
        }
    }
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    const pb::PBEntity* record = user ? user->get_pbEntity() : nullptr;
    if (!record || !s.conflictList) return 0;
    // Widened before subtracting, so the lowest 32-bit value cannot overflow. Own sign 3 toward
    // sign 5 reads table[2][4]; sign 0 becomes -1 and ends in 0.
    const std::int64_t own = static_cast<std::int64_t>(record->star_sign()) - 1;
    const std::int64_t other = static_cast<std::int64_t>(otherStarSign) - 1;
    const auto& table = *s.conflictList;
    if (own < 0 || own >= static_cast<std::int64_t>(table.size())) return 0;
    const auto& row = table[static_cast<std::size_t>(own)];
    if (other < 0 || other >= static_cast<std::int64_t>(row.size())) return 0;
    return row[static_cast<std::size_t>(other)];
}

}  // namespace zt
