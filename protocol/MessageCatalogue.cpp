/*
 * Links message ids to the protobuf records that carry them and creates empty records by id. On
 * first use it builds one catalogue from the id table and the generated descriptor pool, and the
 * look-ups by id read from that. NewRecord goes through RecordOf to find the descriptor and then
 * asks the generated factory for a message of that type. FindRecord goes straight to the pool,
 * because the catalogue needs it while it is being built.
 */
#include "protocol/MessageCatalogue.h"

#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "protocol/messages/activity.pb.h"
#include "protocol/messages/auction.pb.h"
#include "protocol/messages/battlefield.pb.h"
#include "protocol/messages/camp.pb.h"
#include "protocol/messages/charge_activity.pb.h"
#include "protocol/messages/chat.pb.h"
#include "protocol/messages/core.pb.h"
#include "protocol/messages/core_messages.pb.h"
#include "protocol/messages/duel.pb.h"
#include "protocol/messages/equip_improve.pb.h"
#include "protocol/messages/fashion.pb.h"
#include "protocol/messages/fight.pb.h"
#include "protocol/messages/friend.pb.h"
#include "protocol/messages/guide_achievement.pb.h"
#include "protocol/messages/guild.pb.h"
#include "protocol/messages/guild_admin.pb.h"
#include "protocol/messages/guild_battle.pb.h"
#include "protocol/messages/guild_building.pb.h"
#include "protocol/messages/guild_challenge.pb.h"
#include "protocol/messages/guild_chuangong.pb.h"
#include "protocol/messages/hold.pb.h"
#include "protocol/messages/hot_pot.pb.h"
#include "protocol/messages/item.pb.h"
#include "protocol/messages/jianmen.pb.h"
#include "protocol/messages/ladder.pb.h"
#include "protocol/messages/mail.pb.h"
#include "protocol/messages/marry.pb.h"
#include "protocol/messages/mount.pb.h"
#include "protocol/messages/newserver_rank.pb.h"
#include "protocol/messages/pet.pb.h"
#include "protocol/messages/pet_skill.pb.h"
#include "protocol/messages/player_data.pb.h"
#include "protocol/messages/player_view.pb.h"
#include "protocol/messages/rank.pb.h"
#include "protocol/messages/robot_record.pb.h"
#include "protocol/messages/scene_entity.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "protocol/messages/shop.pb.h"
#include "protocol/messages/signin_award.pb.h"
#include "protocol/messages/star_sign.pb.h"
#include "protocol/messages/task.pb.h"
#include "protocol/messages/team.pb.h"
#include "protocol/messages/team_captain.pb.h"
#include "protocol/messages/team_match.pb.h"
#include "protocol/messages/tianming.pb.h"
#include "protocol/messages/treasure.pb.h"
#include "protocol/messages/world_level.pb.h"

namespace zt {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using DescriptorTable = google::protobuf::internal::DescriptorTable;

// Naming each file's table links its generated code in, and with it the files
// it imports, so the generated pool knows every record from the start.
const DescriptorTable* const kMessageFiles[] = {
    &descriptor_table_protocol_2fmessages_2factivity_2eproto,
    &descriptor_table_protocol_2fmessages_2fauction_2eproto,
    &descriptor_table_protocol_2fmessages_2fbattlefield_2eproto,
    &descriptor_table_protocol_2fmessages_2fcamp_2eproto,
    &descriptor_table_protocol_2fmessages_2fcharge_5factivity_2eproto,
    &descriptor_table_protocol_2fmessages_2fchat_2eproto,
    &descriptor_table_protocol_2fmessages_2fcore_2eproto,
    &descriptor_table_protocol_2fmessages_2fcore_5fmessages_2eproto,
    &descriptor_table_protocol_2fmessages_2fduel_2eproto,
    &descriptor_table_protocol_2fmessages_2fequip_5fimprove_2eproto,
    &descriptor_table_protocol_2fmessages_2ffashion_2eproto,
    &descriptor_table_protocol_2fmessages_2ffight_2eproto,
    &descriptor_table_protocol_2fmessages_2ffriend_2eproto,
    &descriptor_table_protocol_2fmessages_2fguide_5fachievement_2eproto,
    &descriptor_table_protocol_2fmessages_2fguild_2eproto,
    &descriptor_table_protocol_2fmessages_2fguild_5fadmin_2eproto,
    &descriptor_table_protocol_2fmessages_2fguild_5fbattle_2eproto,
    &descriptor_table_protocol_2fmessages_2fguild_5fbuilding_2eproto,
    &descriptor_table_protocol_2fmessages_2fguild_5fchallenge_2eproto,
    &descriptor_table_protocol_2fmessages_2fguild_5fchuangong_2eproto,
    &descriptor_table_protocol_2fmessages_2fhold_2eproto,
    &descriptor_table_protocol_2fmessages_2fhot_5fpot_2eproto,
    &descriptor_table_protocol_2fmessages_2fitem_2eproto,
    &descriptor_table_protocol_2fmessages_2fjianmen_2eproto,
    &descriptor_table_protocol_2fmessages_2fladder_2eproto,
    &descriptor_table_protocol_2fmessages_2fmail_2eproto,
    &descriptor_table_protocol_2fmessages_2fmarry_2eproto,
    &descriptor_table_protocol_2fmessages_2fmount_2eproto,
    &descriptor_table_protocol_2fmessages_2fnewserver_5frank_2eproto,
    &descriptor_table_protocol_2fmessages_2fpet_2eproto,
    &descriptor_table_protocol_2fmessages_2fpet_5fskill_2eproto,
    &descriptor_table_protocol_2fmessages_2fplayer_5fdata_2eproto,
    &descriptor_table_protocol_2fmessages_2fplayer_5fview_2eproto,
    &descriptor_table_protocol_2fmessages_2frank_2eproto,
    &descriptor_table_protocol_2fmessages_2frobot_5frecord_2eproto,
    &descriptor_table_protocol_2fmessages_2fscene_5fentity_2eproto,
    &descriptor_table_protocol_2fmessages_2fscene_5fworld_2eproto,
    &descriptor_table_protocol_2fmessages_2fshop_2eproto,
    &descriptor_table_protocol_2fmessages_2fsignin_5faward_2eproto,
    &descriptor_table_protocol_2fmessages_2fstar_5fsign_2eproto,
    &descriptor_table_protocol_2fmessages_2ftask_2eproto,
    &descriptor_table_protocol_2fmessages_2fteam_2eproto,
    &descriptor_table_protocol_2fmessages_2fteam_5fcaptain_2eproto,
    &descriptor_table_protocol_2fmessages_2fteam_5fmatch_2eproto,
    &descriptor_table_protocol_2fmessages_2ftianming_2eproto,
    &descriptor_table_protocol_2fmessages_2ftreasure_2eproto,
    &descriptor_table_protocol_2fmessages_2fworld_5flevel_2eproto,
};

// Built once and read-only afterwards. The entries hold pointers to rows of the id table, not
// copies, so those rows must stay where they are for as long as the program uses the catalogue.
struct Catalogue {
    // In the order of the id table, without the rows that name no record.
    std::vector<MessageCatalogueEntry> entries;
    // In the order of kMessageFiles and free of null pointers.
    std::vector<const google::protobuf::FileDescriptor*> files;

    Catalogue() {
        for (const DescriptorTable* table : kMessageFiles) {
            // The table's filename is the path of the .proto file, which is the key the pool knows
            // it by.
            const auto* file = DescriptorPool::generated_pool()->FindFileByName(table->filename);
            if (file != nullptr) files.push_back(file);
        }
        for (const MessageIdEntry& id : MessageIdTable::All()) {
            // An id without a record name gets no entry, so RecordOf answers null for it just as
            // for an unknown id.
            if (id.record.empty()) continue;
            // A record name the pool does not know still makes an entry, with a null descriptor,
            // so users of All have to check record before using it.
            entries.push_back({&id, MessageCatalogue::FindRecord(id.record)});
        }
    }
};

// A local static is built on the first call, and only once even if several threads arrive
// together. Code that runs during static initialisation therefore finds it complete, whatever
// order the source files are initialised in.
const Catalogue& TheCatalogue() {
    static const Catalogue catalogue;
    return catalogue;
}

}  // namespace

// The span looks into the static catalogue, whose vector does not change after construction, so it
// stays valid until the program's statics are destroyed.
std::span<const MessageCatalogueEntry> MessageCatalogue::All() { return TheCatalogue().entries; }

// Searches from the front, and the first entry matching both id and direction wins. The direction
// has to be compared too, because a number on its own need not tell the two directions apart. Null
// can mean that the id is unknown in this direction, that it names no record, or that the pool
// lacks the record.
const Descriptor* MessageCatalogue::RecordOf(std::int32_t id, MessageDirection direction) {
    for (const MessageCatalogueEntry& entry : TheCatalogue().entries) {
        if (entry.id->id == id && entry.id->direction == direction) return entry.record;
    }
    return nullptr;
}

// Returns a new message with its fields at their defaults, or null when RecordOf finds no
// descriptor, so callers must check before parsing into it.
std::unique_ptr<google::protobuf::Message> MessageCatalogue::NewRecord(std::int32_t id,
                                                                       MessageDirection direction) {
    const Descriptor* record = RecordOf(id, direction);
    if (record == nullptr) return nullptr;
    // The prototype belongs to the factory and must not be deleted or changed. New makes a
    // separate object of the same type, and that one the caller owns.
    const auto* prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(record);
    if (prototype == nullptr) return nullptr;
    return std::unique_ptr<google::protobuf::Message>(prototype->New());
}

// Takes the name without its package: "Ping", for example, would be looked up as "zt.pb.Ping". The
// match is exact, and an unknown name gives null. It runs while the catalogue is being built, so
// it must not call TheCatalogue: entering a local static again during its own initialisation is
// undefined behaviour.
const Descriptor* MessageCatalogue::FindRecord(std::string_view name) {
    return DescriptorPool::generated_pool()->FindMessageTypeByName("zt.pb." + std::string(name));
}

// Covers just the files listed in kMessageFiles. A file that is merely imported by one of them is
// not in the span, though it can be reached through that file's dependencies.
std::span<const google::protobuf::FileDescriptor* const> MessageCatalogue::MessageFiles() {
    return TheCatalogue().files;
}

}  // namespace zt
