/*
 * Plays the server's side of the bag: it keeps packs and silver, and answers requests to expand,
 * use, equip, sell, melt and hand in. Install binds each request id to a handler, which decodes
 * the body, changes the packs mostly through TakeUnits and returns the frames in sending order.
 * Handlers that touch the state hold lock_ throughout, as do the setters and getters, so tests can
 * look in while the server runs. FindPack, TakeUnits and SilverChange do not lock and expect the
 * caller to hold it.
 */
#include "testing/BagServerScript.h"

#include <algorithm>
#include <limits>

#include "protocol/ids/possessions.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/item.pb.h"
#include "protocol/messages/player_data.pb.h"
#include "testing/ItemFixture.h"

namespace zt::testing {

namespace {
template <class T>
T Decode(const std::string& body) {
    T record;
    record.ParseFromString(body);
    return record;
}

// A slot without props counts as empty and is not found, even though its grid stays in the list
// after TakeUnits cleared it. The pointer leads into the pack and is good only while the pack's
// grid list is left alone.
pb::PBPropsGrid* FindGrid(pb::PBItemPack& pack, int pos) {
    for (auto& grid : *pack.mutable_grid_list())
        if (grid.pos() == pos && grid.has_props()) return &grid;
    return nullptr;
}
}  // namespace

// The list covers the templates that DemoMainPack puts into the bag, so an item added there needs
// its row here. It is built once, on the first call.
const std::vector<BagServerScript::DemoTemplate>& BagServerScript::DemoTemplates() {
    static const std::vector<DemoTemplate> templates{
        {1001, 1, 100, 2, 10, "Iron sword"},       {1002, 1, 101, 1, 5, "Leather cap"},
        {1003, 1, 105, 4, 20, "Jade ring"},        {DemoPotion, 2, 301, 1, 1, "Healing potion"},
        {2002, 2, 302, 1, 1, "Mana potion"},       {2003, 2, 301, 3, 30, "Greater healing potion"},
        {3001, 3, 607, 2, 1, "Loudspeaker"},       {3002, 3, 601, 1, 1, "Return scroll"},
        {4001, 4, 401, 1, 1, "Wolf pelt"},         {DemoRuby, 5, 501, 3, 1, "Ruby"},
        {6001, 6, 600, 1, 1, "Old coin"},
    };
    return templates;
}

pb::PBItemPack BagServerScript::DemoMainPack() {
    // Arrival order, deliberately not the bag's: the client sorts.
    pb::PBItemPack pack = MakePack(pb::E_PACK_MAIN, 40,
                    {{.pos = 1, .tpl = 6001, .num = 3},
                     {.pos = 2, .tpl = 4001, .num = 4},
                     {.pos = 3, .tpl = 1002, .equip = true},
                     {.pos = 4, .tpl = 2002, .num = 8},
                     {.pos = DemoRubyPosition, .tpl = DemoRuby, .bind = true},
                     {.pos = 6, .tpl = 3002, .num = 2},
                     {.pos = DemoPotionPosition, .tpl = DemoPotion, .num = DemoPotionCount, .bind = true},
                     {.pos = 8, .tpl = 1001, .equip = true},
                     {.pos = 9, .tpl = 3001},
                     {.pos = 10, .tpl = 2003, .num = 2},
                     {.pos = 11, .tpl = 4001, .num = 2, .gainTime = 10},
                     {.pos = 12, .tpl = 1003, .equip = true}});
    // The sword outpowers the worn training sword, so the bag offers it.
    for (pb::PBPropsGrid& grid : *pack.mutable_grid_list())
        if (grid.props().item_base().tpl_id() == DemoSword) {
            // The mutable calls create the extension and its equip part if the grid has none yet.
            pb::PBEquipObj* equip = grid.mutable_props()->mutable_item_extend()->mutable_equip();
            const int power = DemoSwordPower;
            // Ten occupations, so the piece has its power whatever the role is.
            for (int occupation = 1; occupation <= 10; ++occupation) {
                // Each pass adds one power entry with a single stage, the one the piece is at now.
                // The occupation number itself is not stored, so the ten entries are equal and
                // differ only in their place.
                pb::PBStagePower* stage = equip->add_base_power()->add_stage_power();
                stage->set_stage(equip->stage());
                stage->set_base_power(power);
            }
        }
    return pack;
}

void BagServerScript::SetPacks(std::vector<pb::PBItemPack> packs) {
    std::lock_guard guard(lock_);
    packs_ = std::move(packs);
}

void BagServerScript::SetSilver(std::int64_t silver) {
    std::lock_guard guard(lock_);
    silver_ = silver;
}

// The amount is per unit: with 50 set, using 3 units at once brings 150.
void BagServerScript::SetUseSilver(int tplId, std::int64_t silver) {
    std::lock_guard guard(lock_);
    useSilver_[tplId] = silver;
}

// These frames go out once per successful use request, whatever the number of units, after the
// script's own frames.
void BagServerScript::SetUseFollowUp(int tplId, std::vector<FakeGameServer::OutFrame> frames) {
    std::lock_guard guard(lock_);
    useFollowUp_[tplId] = std::move(frames);
}

// The price is per unit. A template without a price can still be sold and brings nothing.
void BagServerScript::SetSellPrice(int tplId, std::int32_t price) {
    std::lock_guard guard(lock_);
    sellPrice_[tplId] = price;
}

bool BagServerScript::HasBag() const {
    std::lock_guard guard(lock_);
    return !packs_.empty();
}

std::string BagServerScript::InitBody() const {
    std::lock_guard guard(lock_);
    return PackInitBody(packs_);
}

// Returns a copy, so the caller can inspect it without the lock while handlers go on changing the
// original. An unknown type gives a default, empty pack.
pb::PBItemPack BagServerScript::Pack(int packType) const {
    std::lock_guard guard(lock_);
    for (const auto& pack : packs_)
        if (pack.pack_type() == packType) return pack;
    return {};
}

std::int64_t BagServerScript::Silver() const {
    std::lock_guard guard(lock_);
    return silver_;
}

// The handlers capture this, so the script has to outlive any request the server may still answer
// with them.
void BagServerScript::Install(FakeGameServer& server) {
    server.AnswerRequest(pb::ID_ITEM_PACK_EXPAND_REQUEST, [this](const auto& r) { return OnExpand(r.body); });
    server.AnswerRequest(pb::ID_ITEM_USE_REQUEST, [this](const auto& r) { return OnUse(r.body); });
    server.AnswerRequest(pb::ID_EQUIP_UP_REQUEST, [this](const auto& r) { return OnEquipUp(r.body); });
    server.AnswerRequest(pb::ID_EQUIP_DOWN_REQUEST, [this](const auto& r) { return OnEquipDown(r.body); });
    server.AnswerRequest(pb::ID_ITEM_SELL_REQUEST, [this](const auto& r) { return OnSell(r.body); });
    server.AnswerRequest(pb::ID_C2S_ITEM_HAND_IN_REQUEST, [this](const auto& r) { return OnHandIn(r.body); });
    server.AnswerRequest(pb::ID_C2S_EQUIP_FUSE_REQUEST, [this](const auto& r) { return OnMelt(r.body); });
}

// The first pack of the type wins. The pointer leads into packs_, so it must not be kept once the
// lock is released, as SetPacks may replace the vector.
pb::PBItemPack* BagServerScript::FindPack(int packType) {
    for (auto& pack : packs_)
        if (pack.pack_type() == packType) return &pack;
    return nullptr;
}

// Takes all the units asked for or none. It fails on an unknown pack, an empty slot, a count of
// zero or less, or more units than the stack holds, and then leaves both pack and entry as they
// were. Taking 3 of 8 leaves 5 and fills entry with an update that carries the remaining stack;
// taking all 8 empties the slot and fills it with a delete.
bool BagServerScript::TakeUnits(int packType, int pos, int count, pb::PBItemUpdate& entry) {
    pb::PBItemPack* pack = FindPack(packType);
    pb::PBPropsGrid* grid = pack ? FindGrid(*pack, pos) : nullptr;
    if (!grid || count <= 0 || grid->props().item_base().item_num() < count) return false;
    const int left = grid->props().item_base().item_num() - count;
    if (left > 0) {
        grid->mutable_props()->mutable_item_base()->set_item_num(left);
        entry = MakeUpdate(packType, pb::E_PACK_UPDATE, *grid);
    } else {
        // This destroys the props, so references a caller took into them are dead from here on.
        grid->clear_props();
        entry = MakeUpdate(packType, pb::E_PACK_DELETE, EmptyGrid(pos));
    }
    return true;
}

// The message carries the new total and not the gain: from 100 silver, a gain of 30 sends 130.
FakeGameServer::OutFrame BagServerScript::SilverChange(std::int64_t gain) {
    silver_ += gain;
    pb::PBMsgS2CPlayerNumericalData change;
    change.mutable_num_data()->set_silver(silver_);
    change.set_reason(SilverReason);
    return {pb::ID_PLAYER_NUMERICAL_DATA, change.SerializeAsString()};
}

BagServerScript::Out BagServerScript::OnExpand(const std::string& body) {
    const auto asked = Decode<pb::PBMsgC2SPackExpandRequest>(body);
    std::lock_guard guard(lock_);
    if (pb::PBItemPack* main = FindPack(pb::E_PACK_MAIN))
        main->set_pack_capacity(main->pack_capacity() + std::max(0, asked.expand_num()));
    pb::PBMsgS2CPackExpandResponse answer;
    answer.set_expand_num(asked.expand_num());
    return {{pb::ID_ITEM_PACK_EXPAND_RESPONSE, answer.SerializeAsString()}};
}

BagServerScript::Out BagServerScript::OnUse(const std::string& body) {
    const auto asked = Decode<pb::PBMsgC2SItemUseRequest>(body);
    std::lock_guard guard(lock_);
    pb::PBMsgS2CItemUseRespone answer;
    answer.set_pack_type(asked.pack_type());
    answer.set_pack_pos(asked.pack_pos());
    pb::PBItemPack* pack = FindPack(asked.pack_type());
    const pb::PBPropsGrid* grid = pack ? FindGrid(*pack, asked.pack_pos()) : nullptr;
    // Read before TakeUnits, because using up the stack clears the props and the template id with
    // them. The silver and follow-up lookups below still need it.
    const int tpl = grid ? static_cast<int>(grid->props().item_base().tpl_id()) : 0;
    pb::PBItemUpdate entry;
    if (!TakeUnits(asked.pack_type(), asked.pack_pos(), asked.use_num(), entry)) {
        answer.set_ret_code(NotHeldCode);
        return {{pb::ID_ITEM_USE_RESPONSE, answer.SerializeAsString()}};
    }
    // The response goes first here, then the pack change, then silver and follow-ups. Equipping
    // and handing in send the pack change before the response.
    Out out{{pb::ID_ITEM_USE_RESPONSE, answer.SerializeAsString()}, {pb::ID_ITEM_PACK_UPDATE, PackUpdateBody({entry}, UseReason)}};
    if (auto silver = useSilver_.find(tpl); silver != useSilver_.end())
        out.push_back(SilverChange(silver->second * asked.use_num()));
    if (auto more = useFollowUp_.find(tpl); more != useFollowUp_.end())
        out.insert(out.end(), more->second.begin(), more->second.end());
    return out;
}

BagServerScript::Out BagServerScript::OnEquipUp(const std::string& body) {
    const auto asked = Decode<pb::PBMsgC2SEquipUpRequest>(body);
    std::lock_guard guard(lock_);
    pb::PBMsgS2CEquipUpResponse answer;
    answer.set_pos(asked.pos());
    pb::PBItemUpdate entry;
    pb::PBItemPack* main = FindPack(pb::E_PACK_MAIN);
    // The whole stack leaves the slot. An empty slot or a missing pack gives a count of 0, which
    // TakeUnits refuses, so one failure path covers these cases.
    const int count = main && FindGrid(*main, asked.pos()) ? FindGrid(*main, asked.pos())->props().item_base().item_num() : 0;
    if (!TakeUnits(pb::E_PACK_MAIN, asked.pos(), count, entry)) {
        answer.set_ret_code(NotHeldCode);
        return {{pb::ID_EQUIP_UP_RESPONSE, answer.SerializeAsString()}};
    }
    return {{pb::ID_ITEM_PACK_UPDATE, PackUpdateBody({entry}, UseReason)},
            {pb::ID_EQUIP_UP_RESPONSE, answer.SerializeAsString()}};
}

// Only echoes the slot. No pack is read or changed, which is why this handler takes no lock.
BagServerScript::Out BagServerScript::OnEquipDown(const std::string& body) {
    const auto asked = Decode<pb::PBMsgC2SEquipDownRequest>(body);
    pb::PBMsgS2CEquipDownResponse answer;
    answer.set_slot_id(asked.slot_id());
    return {{pb::ID_EQUIP_DOWN_RESPONSE, answer.SerializeAsString()}};
}

// Works position by position and skips what is not held, so one bad position does not stop the
// rest. A position listed twice counts once, since its slot is empty the second time. NotHeldCode
// is sent only when nothing at all was taken; otherwise one update carries the whole batch.
BagServerScript::Out BagServerScript::OnMelt(const std::string& body) {
    const auto asked = Decode<pb::PBMsgC2SEquipFuseRequest>(body);
    std::lock_guard guard(lock_);
    pb::PBItemPack* pack = FindPack(asked.pack_type());
    std::vector<pb::PBItemUpdate> entries;
    for (int pos : asked.pos()) {
        const pb::PBPropsGrid* grid = pack ? FindGrid(*pack, pos) : nullptr;
        pb::PBItemUpdate entry;
        if (grid && TakeUnits(asked.pack_type(), pos, grid->props().item_base().item_num(), entry))
            entries.push_back(entry);
    }
    pb::PBMsgS2CEquipFuseResponse answer;
    if (entries.empty()) answer.set_retcode(NotHeldCode);
    Out out{{pb::ID_S2C_EQUIP_FUSE_RESPONSE, answer.SerializeAsString()}};
    if (!entries.empty()) out.push_back({pb::ID_ITEM_PACK_UPDATE, PackUpdateBody(entries, MeltReason)});
    return out;
}

BagServerScript::Out BagServerScript::OnSell(const std::string& body) {
    const auto asked = Decode<pb::PBMsgC2SItemSellRequest>(body);
    std::lock_guard guard(lock_);
    pb::PBItemPack* pack = FindPack(asked.pack_type());
    std::vector<pb::PBItemUpdate> entries;
    std::int64_t price = 0;
    for (int pos : asked.item_sell_list()) {
        const pb::PBPropsGrid* grid = pack ? FindGrid(*pack, pos) : nullptr;
        if (!grid) continue;
        const auto& base = grid->props().item_base();
        const auto unit = sellPrice_.find(static_cast<int>(base.tpl_id()));
        // Priced before the units are taken, because base refers to props that TakeUnits clears.
        // Widening to 64 bits before multiplying avoids overflow; 4 units at 25 add 100.
        price += static_cast<std::int64_t>(unit == sellPrice_.end() ? 0 : unit->second) * base.item_num();
        pb::PBItemUpdate entry;
        if (TakeUnits(asked.pack_type(), pos, base.item_num(), entry)) entries.push_back(entry);
    }
    pb::PBMsgS2CItemSellResonse answer;
    if (entries.empty()) answer.set_ret_code(NotHeldCode);
    // The response field has 32 bits, so a larger sum is capped there: 3000000000 is reported as
    // 2147483647, while the silver below still grows by the full amount.
    answer.set_price(static_cast<std::int32_t>(std::min<std::int64_t>(price, std::numeric_limits<std::int32_t>::max())));
    Out out{{pb::ID_ITEM_SELL_RESPONSE, answer.SerializeAsString()}};
    if (entries.empty()) return out;
    out.push_back({pb::ID_ITEM_PACK_UPDATE, PackUpdateBody(entries, SellReason)});
    // A sale worth nothing changes the pack but sends no silver frame.
    if (price > 0) out.push_back(SilverChange(price));
    return out;
}

// Hands in exactly the count asked for, so part of a stack may stay behind. A count above what the
// slot holds is refused as a whole, with NotHeldCode and no pack update.
BagServerScript::Out BagServerScript::OnHandIn(const std::string& body) {
    const auto asked = Decode<pb::PBMsgC2SItemHandInRequest>(body);
    std::lock_guard guard(lock_);
    pb::PBMsgS2CItemHandInResponse answer;
    pb::PBItemUpdate entry;
    if (!TakeUnits(asked.pack_type(), asked.pos(), asked.count(), entry)) {
        answer.set_ret(NotHeldCode);
        return {{pb::ID_S2C_ITEM_HAND_IN_RESPONSE, answer.SerializeAsString()}};
    }
    return {{pb::ID_ITEM_PACK_UPDATE, PackUpdateBody({entry}, HandInReason)},
            {pb::ID_S2C_ITEM_HAND_IN_RESPONSE, answer.SerializeAsString()}};
}

}  // namespace zt::testing
