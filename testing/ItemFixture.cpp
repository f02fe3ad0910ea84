/*
 * Collects item rows, item groups, exchange rates, return codes and free-form records, then writes
 * them as two configuration containers for the managers to load. The chained calls merely store
 * their arguments; nothing reaches the disk until Install encodes the specs by schema field
 * number, writes the object file and the sheet file, and initialises the managers. The free
 * functions at the end do not touch the builder: they turn plain specs into bag records and
 * serialized message bodies, with MakeGrid feeding MakePack, and packs or updates feeding the body
 * functions.
 */
#include "testing/ItemFixture.h"

#include <algorithm>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "net/MsgCodeManager.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

namespace {
// Tags of the configuration schema the rows are written in.
RowMessage Basics(const ItemRowSpec& r) {
    // The numbers and the saleable and shortcut flags are written even when zero or false. The
    // valuable flag and the occupations are left out at their defaults, so a reader meets those as
    // absent fields.
    RowMessage m;
    m.Int32(1, r.family).Int32(2, r.type).Bool(4, r.saleable).Int32(9, r.level).Int32(10, r.cdId).Int32(11, r.cdValue);
    m.Int32(12, r.itemClass).Int32(14, r.price).Int32(18, r.weight).Bool(22, r.shortcut);
    if (r.valuable) m.Bool(20, true);
    if (!r.occupations.empty()) m.String(21, r.occupations);
    return m;
}

RowMessage Client(const ItemRowSpec& r) {
    RowMessage m;
    // A row without a name takes one from its id, so id 42 becomes "item42" and unnamed rows stay
    // distinct as long as their ids do.
    m.String(1, r.name.empty() ? "item" + std::to_string(r.id) : r.name);
    if (!r.icon.empty()) m.String(3, r.icon);
    if (!r.iconAtlas.empty()) m.String(4, r.iconAtlas);
    m.Int32(20, r.clientType);
    if (!r.tipsButton.empty()) m.String(17, r.tipsButton);
    if (!r.dropMesh.empty()) m.String(8, r.dropMesh);
    if (!r.dropFx.empty()) m.String(10, r.dropFx);
    if (!r.dropAudio.empty()) m.String(11, r.dropAudio);
    // Zero stands for no pick-up sound and leaves the field out, as an empty string does for the
    // drop fields above.
    if (r.pickSound) m.Int32(21, r.pickSound);
    return m;
}

RowMessage Exchange(const ExchangeSpec& e) {
    RowMessage m;
    // The message does not say which currency it is for; Install decides that by the field it
    // stores the result in.
    m.Int32(1, e.baseId).Int32(2, e.exchangeId).Float(3, e.rate);
    if (!e.staticStr.empty()) m.String(4, e.staticStr);
    return m;
}
}  // namespace

ItemFixtureBuilder& ItemFixtureBuilder::Item(ItemRowSpec row) {
    rows_.push_back(std::move(row));
    return *this;
}
ItemFixtureBuilder& ItemFixtureBuilder::Group(ItemGroupSpec group) {
    groups_.push_back(group);
    return *this;
}
ItemFixtureBuilder& ItemFixtureBuilder::SilverExchange(ExchangeSpec spec) {
    // One spec is kept per currency, so a second call replaces the first. A currency that is never
    // given stays out of the settings.
    silver_ = std::move(spec);
    return *this;
}
ItemFixtureBuilder& ItemFixtureBuilder::YuanBaoExchange(ExchangeSpec spec) {
    yuanbao_ = std::move(spec);
    return *this;
}
ItemFixtureBuilder& ItemFixtureBuilder::AwardIds(std::int32_t silver, std::int32_t silverBind, std::int32_t yuanbao,
                                                 std::int32_t yuanbaoBind) {
    // The order of these four is part of the format: Install turns the position in the vector into
    // the field number.
    awardIds_ = std::vector<std::int32_t>{silver, silverBind, yuanbao, yuanbaoBind};
    return *this;
}

ItemFixtureBuilder& ItemFixtureBuilder::MsgCode(std::int32_t code, std::string content, std::string events) {
    // Adding at least one code also makes Install write the notice channel and the message sheet
    // and initialise MsgCodeManager.
    codes_.emplace_back(code, std::move(content), std::move(events));
    return *this;
}

ItemFixtureBuilder& ItemFixtureBuilder::SheetRow(std::int32_t id, std::string typeName, std::string message,
                                                 std::string sheet) {
    sheetRows_.emplace_back(id, std::move(typeName), std::move(message), std::move(sheet));
    return *this;
}

ItemFixtureBuilder& ItemFixtureBuilder::Object(std::string name, std::string typeName, std::string message) {
    objects_.push_back({std::move(name), std::move(typeName), std::move(message)});
    return *this;
}

// Works from the stored lists without consuming them, so each call rebuilds both files in full.
// The paths are asked for during the call, so the data root has to be set before it.
void ItemFixtureBuilder::Install() const {
    ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    for (const auto& [name, type, message] : objects_) objects.Add(name, type, message);
    // The channel is named "notice", and the message rows written further down carry the same
    // string in field 11. Change both together, or the rows name a channel that this object does
    // not define.
    if (!codes_.empty())
        objects.Add(MsgCodeManager::ChannelConfigName, "ConfChannelConfig",
                    RowMessage().Message(11, RowMessage().String(1, "notice").Message(2, RowMessage().Int32(1, 4))).bytes());
    // The groups share one object as repeats of field 11, in the order they were added. The object
    // is written without groups too, as an empty message.
    RowMessage group;
    for (const ItemGroupSpec& g : groups_)
        group.Message(11, RowMessage()
                              .Int32(1, g.id)
                              .Int32(3, g.type)
                              .Int32(4, g.itemClass)
                              .Int32(5, g.level)
                              .Int32(6, g.slot));
    objects.Add("ConfItemGroup", "ConfItemGroup", group.bytes());
    // The settings object appears when at least one of its sections has data, and each section is
    // added on its own condition, so a test with award ids alone gets no currency section.
    if (silver_ || yuanbao_ || awardIds_) {
        RowMessage setting;
        if (silver_ || yuanbao_) {
            RowMessage currency;
            if (silver_) currency.Message(1, Exchange(*silver_));
            if (yuanbao_) currency.Message(2, Exchange(*yuanbao_));
            setting.Message(20, currency);
        }
        if (awardIds_) {
            RowMessage award;
            // Position i goes to field i + 2: silver to 2, bound silver to 3, yuanbao to 4 and
            // bound yuanbao to 5.
            for (std::size_t i = 0; i < awardIds_->size(); ++i)
                award.Int32(static_cast<std::uint32_t>(i + 2), (*awardIds_)[i]);
            setting.Message(28, award);
        }
        objects.Add("ConfClientSetting", "ConfClientSetting", setting.bytes());
    }
    objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));

    SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
    // Rows go to the sheet opened last, so the item rows and the unnamed extra rows must be added
    // before another IdSheet call.
    sheets.IdSheet("ConfItemBase");
    for (const ItemRowSpec& r : rows_) {
        RowMessage row;
        row.Int32(1, r.id).Message(11, Basics(r)).Message(12, Client(r));
        // The function flag adds no value of its own; it forces the part to be present with zeros.
        // Award tips are tested for being set, not for their value, so an explicit 0 writes the
        // part as well.
        if (r.showAwardTips || r.useSound || r.usingTime > 0 || !r.useConsume.empty() || r.taskId || r.function) {
            RowMessage function;
            function.Int32(4, r.useSound).Int32(8, r.showAwardTips.value_or(0)).Int32(12, r.taskId);
            if (r.usingTime > 0) function.Float(2, r.usingTime);
            if (!r.useConsume.empty()) function.String(11, r.useConsume);
            row.Message(13, function);
        }
        if (r.digPlace)
            row.Message(16, RowMessage().Int32(1, r.digScene).Float(2, r.digPlace->first).Float(4, r.digPlace->second));
        std::string type = "ConfItemBase";
        // Equipment is tested first, so a row that also sets gem becomes a ConfEquip row and its
        // gem values are ignored. Either optional is enough; the other falls back to type 0 or
        // slot 11. Stamping and stages are read in this branch alone.
        if (r.equipType || r.equipSlot) {
            RowMessage basics;
            basics.Int32(2, r.equipType.value_or(0)).Int32(3, r.equipSlot.value_or(11));
            if (r.canStamp) basics.Bool(4, true);
            row.Message(30, basics);
            if (!r.stageRefineLibraries.empty()) {
                RowMessage stages;
                // Fields 1 and 2 hold the first and last stage. Three libraries give 0 and 2,
                // followed by entries for stages 0, 1 and 2. The enclosing check for an empty list
                // keeps the last stage from becoming -1.
                stages.Int32(1, 0).Int32(2, static_cast<std::int32_t>(r.stageRefineLibraries.size()) - 1);
                for (std::size_t i = 0; i < r.stageRefineLibraries.size(); ++i)
                    stages.Message(3, RowMessage().Int32(1, static_cast<std::int32_t>(i)).Int32(2, r.stageRefineLibraries[i]));
                row.Message(33, stages);
            }
            type = "ConfEquip";
        } else if (r.gem) {
            // Field 30 holds the gem part here and the equipment part above. The two layouts
            // differ, so the type name passed with the row must match the branch that filled it.
            RowMessage gem;
            gem.Int32(1, r.gemLevel).Int32(2, r.gemType);
            for (const auto& [propertyType, value] : r.gemProperties)
                gem.Message(3, RowMessage().Int32(1, propertyType).Int32(2, value));
            row.Message(30, gem);
            type = "ConfItemGem";
        }
        sheets.Row(r.id, type, row.bytes());
    }
    for (const auto& [id, type, message, sheet] : sheetRows_)
        if (sheet.empty()) sheets.Row(id, type, message);
    // One sheet per name: a second sheet of the same name would hide its rows.
    std::vector<std::string> named;
    // Gathers the distinct sheet names in order of first use: rows for "a", "b", "a" give the
    // sheets "a" and "b", and the loop below puts both "a" rows into the first.
    for (const auto& row : sheetRows_)
        if (const std::string& sheet = std::get<3>(row);
            !sheet.empty() && std::find(named.begin(), named.end(), sheet) == named.end())
            named.push_back(sheet);
    for (const std::string& name : named) {
        sheets.IdSheet(name);
        for (const auto& [id, type, message, sheet] : sheetRows_)
            if (sheet == name) sheets.Row(id, type, message);
    }
    if (!codes_.empty()) {
        sheets.IdSheet(MsgCodeManager::MsgCodeSheetName);
        for (const auto& [code, content, events] : codes_) {
            RowMessage row;
            // The code is both the row's key and its field 1, so the two agree.
            row.Int32(1, code).String(11, "notice").String(15, content);
            if (!events.empty()) row.String(21, events);
            sheets.Row(code, "ConfMsgCodeEx", row.bytes());
        }
    }
    sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    // Both files are written by now, so the managers start from the new contents. MsgCodeManager
    // comes last because its channel and sheet lie in those two files.
    XmlConfigManager::GetInstance()->Init();
    XmlSheetConfigManager::GetInstance()->Init();
    if (!codes_.empty()) SingleBase<MsgCodeManager>::GetInstance()->Init();
}

pb::PBPropsGrid MakeGrid(const GridSpec& spec) {
    pb::PBPropsGrid grid;
    grid.set_pos(spec.pos);
    pb::PBItem* item = grid.mutable_props();
    // The serial id follows from the position, so position 3 gives 1003. Grids at different
    // positions get different ids, and position 0 still gets a nonzero one.
    item->set_serial_id(spec.pos + 1000);
    item->set_gain_time(spec.gainTime);
    pb::PBPropsInfo* base = item->mutable_item_base();
    base->set_tpl_id(spec.tpl);
    base->set_item_num(spec.num);
    base->set_item_bind(spec.bind ? 1 : 0);
    // Asking for the mutable equip part creates it, so equipment at stage 0 still carries one. For
    // other items the stage is ignored.
    if (spec.equip) item->mutable_item_extend()->mutable_equip()->set_stage(spec.stage);
    return grid;
}

pb::PBPropsGrid EmptyGrid(std::int32_t pos) {
    pb::PBPropsGrid grid;
    // The props part is never touched, so it stays absent from the message instead of being
    // present with an item number of zero.
    grid.set_pos(pos);
    return grid;
}

pb::PBItemPack MakePack(std::int32_t type, std::int32_t capacity, const std::vector<GridSpec>& grids) {
    pb::PBItemPack pack;
    pack.set_pack_type(static_cast<pb::EPackType>(type));
    pack.set_pack_capacity(capacity);
    // Grids keep the order given. Neither their number nor their positions are checked against the
    // capacity.
    for (const GridSpec& g : grids) *pack.add_grid_list() = MakeGrid(g);
    return pack;
}

pb::PBItemUpdate MakeUpdate(std::int32_t packType, std::int32_t notifyType, const pb::PBPropsGrid& grid, bool isNew) {
    pb::PBItemUpdate update;
    update.set_pack_type(static_cast<pb::EPackType>(packType));
    // The type numbers are cast without a check, so the caller must pass values that the protocol
    // enums define.
    update.set_notify_type(static_cast<pb::EPackUpdate>(notifyType));
    *update.mutable_grid() = grid;
    update.set_isnew(isNew);
    return update;
}

std::string PackInitBody(const std::vector<pb::PBItemPack>& packs) {
    pb::PBMsgS2CItemPackInit message;
    // Copies each pack, so the caller's records stay usable. The result is the bare message body,
    // without a message id or length in front.
    for (const auto& pack : packs) *message.add_item_pack() = pack;
    return message.SerializeAsString();
}

std::string PackUpdateBody(const std::vector<pb::PBItemUpdate>& updates, std::int32_t reason,
                           std::int32_t reasonParam) {
    pb::PBMsgS2CItemPackUpdate message;
    for (const auto& update : updates) *message.add_item_list() = update;
    // The reason belongs to the message as a whole; updates with different reasons need separate
    // bodies.
    message.set_reason(reason);
    message.set_reason_param(reasonParam);
    return message.SerializeAsString();
}

std::string ItemUseAnswerBody(std::int32_t retCode, std::int32_t packType, std::int32_t pos) {
    pb::PBMsgS2CItemUseRespone message;
    message.set_ret_code(retCode);
    message.set_pack_type(static_cast<pb::EPackType>(packType));
    message.set_pack_pos(pos);
    return message.SerializeAsString();
}

std::string ItemSellAnswerBody(std::int32_t retCode, std::int32_t price) {
    pb::PBMsgS2CItemSellResonse message;
    message.set_ret_code(retCode);
    message.set_price(price);
    return message.SerializeAsString();
}

std::string HandInAnswerBody(std::int32_t ret) {
    pb::PBMsgS2CItemHandInResponse message;
    message.set_ret(ret);
    return message.SerializeAsString();
}

}  // namespace zt::testing
