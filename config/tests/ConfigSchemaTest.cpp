/*
 * Walks the protobuf descriptors of the record schema and compares each record message with the
 * class that RecordTypeRegistry holds under the same name. SchemaFiles supplies the files,
 * RecordMessages picks the record messages out of them, and the tests loop over these lists. The
 * earlier tests look at descriptors and registry entries alone. The last two build rows by
 * reflection, serialize them, let the record class decode the bytes and compare its text with that
 * of a fresh record.
 */
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/message.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/RecordTypeRegistry.h"
#include "config/records/achievement.pb.h"
#include "config/records/activities_config.pb.h"
#include "config/records/animation_fx_set.pb.h"
#include "config/records/animation_speed.pb.h"
#include "config/records/atlas_group_config.pb.h"
#include "config/records/audio.pb.h"
#include "config/records/audio_config.pb.h"
#include "config/records/auto_fight_setting.pb.h"
#include "config/records/award.pb.h"
#include "config/records/bases.pb.h"
#include "config/records/bubble_talk.pb.h"
#include "config/records/cfg_options.pb.h"
#include "config/records/change_camp.pb.h"
#include "config/records/channel_config.pb.h"
#include "config/records/character.pb.h"
#include "config/records/chat_channel_data.pb.h"
#include "config/records/chat_private_info.pb.h"
#include "config/records/client_setting.pb.h"
#include "config/records/common_interactive.pb.h"
#include "config/records/common_progress.pb.h"
#include "config/records/common_tips.pb.h"
#include "config/records/constellation_config.pb.h"
#include "config/records/currency_exchange_setting.pb.h"
#include "config/records/cutscene.pb.h"
#include "config/records/device_info_config.pb.h"
#include "config/records/equip.pb.h"
#include "config/records/equip_engrave_data.pb.h"
#include "config/records/equip_gem.pb.h"
#include "config/records/evolution_config.pb.h"
#include "config/records/exp_add.pb.h"
#include "config/records/exp_info.pb.h"
#include "config/records/fashion.pb.h"
#include "config/records/fly_animation_fx_set.pb.h"
#include "config/records/friend.pb.h"
#include "config/records/gmlist.pb.h"
#include "config/records/guides.pb.h"
#include "config/records/guild.pb.h"
#include "config/records/guild_activity.pb.h"
#include "config/records/head_info_config.pb.h"
#include "config/records/item_base.pb.h"
#include "config/records/item_digit.pb.h"
#include "config/records/jian_hun_config.pb.h"
#include "config/records/mail.pb.h"
#include "config/records/mount_config.pb.h"
#include "config/records/mount_sheet.pb.h"
#include "config/records/msg_code.pb.h"
#include "config/records/new_server.pb.h"
#include "config/records/npcbehaviour_config.pb.h"
#include "config/records/offline_arena_config.pb.h"
#include "config/records/open_function_config.pb.h"
#include "config/records/personal_shop_list_ui.pb.h"
#include "config/records/pet.pb.h"
#include "config/records/pet_common.pb.h"
#include "config/records/pet_skill.pb.h"
#include "config/records/player_templete_list.pb.h"
#include "config/records/portrait.pb.h"
#include "config/records/preload_teleport.pb.h"
#include "config/records/present_gifts_root.pb.h"
#include "config/records/property_rule.pb.h"
#include "config/records/quality.pb.h"
#include "config/records/rank_list_ui.pb.h"
#include "config/records/scene_map.pb.h"
#include "config/records/skill.pb.h"
#include "config/records/skill_id_list.pb.h"
#include "config/records/skill_logic.pb.h"
#include "config/records/soul_star_config.pb.h"
#include "config/records/static_string.pb.h"
#include "config/records/story_config.pb.h"
#include "config/records/system_setting.pb.h"
#include "config/records/task_info.pb.h"
#include "config/records/team_hud_func_list.pb.h"
#include "config/records/tian_ming.pb.h"
#include "config/records/title.pb.h"
#include "config/records/title_item.pb.h"
#include "config/records/treasure.pb.h"
#include "config/records/ui.pb.h"
#include "config/records/world_level.pb.h"
#include "config/records/xinmo_config.pb.h"
#include "protocol/enums/entity.pb.h"
#include "protocol/enums/item.pb.h"

// Checks over every record message of the configuration schema against the
// record classes that decode its rows.
namespace zt {
namespace {

namespace pb = google::protobuf;

// This list is the only source of messages for the tests below, so a schema file without an entry
// here is checked by none of them. An entry must be a message, even where its name reads like an
// enumeration, because generated enums have no static descriptor().
std::vector<const pb::FileDescriptor*> SchemaFiles() {
    // Naming one message per file links that file's descriptors in.
    return {cfg::ConfAchievementInfo::descriptor()->file(),
            cfg::EActivityType::descriptor()->file(),
            cfg::eActionParamsType::descriptor()->file(),
            cfg::PBAtlasLevel::descriptor()->file(),
            cfg::EConfShopType::descriptor()->file(),
            cfg::ModelType::descriptor()->file(),
            cfg::PBEntityXml::descriptor()->file(),
            cfg::Comment::descriptor()->file(),
            cfg::Confchange_camp::descriptor()->file(),
            cfg::EAttackType::descriptor()->file(),
            cfg::ConfChatConsumeData::descriptor()->file(),
            cfg::ConfBroadcastSetting::descriptor()->file(),
            cfg::InteractiveBtnType::descriptor()->file(),
            cfg::ConfCountDownEffect::descriptor()->file(),
            cfg::DropOutTipsType::descriptor()->file(),
            cfg::ConfComment::descriptor()->file(),
            cfg::ConfCurrencyExchangeInfo::descriptor()->file(),
            cfg::ECinemaAction::descriptor()->file(),
            cfg::ConfDeviceInfo::descriptor()->file(),
            cfg::eItemEquipType::descriptor()->file(),
            cfg::ConfEngraveResonate::descriptor()->file(),
            cfg::GemResonant::descriptor()->file(),
            cfg::ConfEvolutionItem::descriptor()->file(),
            cfg::EShopHandleType::descriptor()->file(),
            cfg::Exp_info::descriptor()->file(),
            cfg::ConfFashionBaseInfo::descriptor()->file(),
            cfg::ConfFlyAnimationFxSet::descriptor()->file(),
            cfg::ConfFriendApplyAutoDelete::descriptor()->file(),
            cfg::ConfGMPartInfo::descriptor()->file(),
            cfg::ETriggerType::descriptor()->file(),
            cfg::ConfGuildBase::descriptor()->file(),
            cfg::GuildActivityType::descriptor()->file(),
            cfg::eHudButtonType::descriptor()->file(),
            cfg::eUseRequire::descriptor()->file(),
            cfg::eItemFashionType::descriptor()->file(),
            cfg::Jianhun::descriptor()->file(),
            cfg::ConfMailInfo::descriptor()->file(),
            cfg::ConfMountEquipShowItem::descriptor()->file(),
            cfg::ConfMountClientInfo::descriptor()->file(),
            cfg::ConfNewServerDetailItem::descriptor()->file(),
            cfg::ELimitType::descriptor()->file(),
            cfg::ConfRankAwardItem::descriptor()->file(),
            cfg::EConditionType::descriptor()->file(),
            cfg::ConfPersonalShopServerID::descriptor()->file(),
            cfg::ConfZiZhiRandSegment::descriptor()->file(),
            cfg::ConfPetDuanDan::descriptor()->file(),
            cfg::ConfPetSkillFamily::descriptor()->file(),
            cfg::ConfPlayerGenderInfo::descriptor()->file(),
            cfg::ConfPortraitBasic::descriptor()->file(),
            cfg::ConfPreloadAnimation::descriptor()->file(),
            cfg::ConfPresentGiftsRoot::descriptor()->file(),
            cfg::ConfPropertyRuleInfo::descriptor()->file(),
            cfg::ConfServerID::descriptor()->file(),
            cfg::EMapType::descriptor()->file(),
            cfg::ConfSkill::descriptor()->file(),
            cfg::ConfSkillIDInfo::descriptor()->file(),
            cfg::ConfSkillLogic::descriptor()->file(),
            cfg::ConfPropertyShow::descriptor()->file(),
            cfg::ConfStringInfo::descriptor()->file(),
            cfg::ConfStoryBranch::descriptor()->file(),
            cfg::ETaskLevelType::descriptor()->file(),
            cfg::eTeamHudFuncType::descriptor()->file(),
            cfg::ConfTianMingStar::descriptor()->file(),
            cfg::TITLE_NAME_TYPE::descriptor()->file(),
            cfg::ConfTitleItem::descriptor()->file(),
            cfg::ConfTreasureLevel::descriptor()->file(),
            cfg::ConfUIPanelInfo::descriptor()->file(),
            cfg::ConfWorldLevelExpAdditionItem::descriptor()->file(),
            cfg::ConfXinmoBoss::descriptor()->file(),
            cfg::ConfAnimationFxSet::descriptor()->file(),
            cfg::ConfAudio::descriptor()->file(),
            cfg::ConfAudioConfig::descriptor()->file(),
            cfg::ConfChatPrivateInfo::descriptor()->file(),
            cfg::EMsgChannel::descriptor()->file(),
            cfg::ConfMsgCodeEx::descriptor()->file(),
            cfg::ConfQuality::descriptor()->file(),
            cfg::ConfSystemSetting::descriptor()->file()};
}

std::vector<const pb::Descriptor*> RecordMessages() {
    // The protocol enumerations the schema names by enum_type must be in the pool too.
    (void)pb::GetEnumDescriptor<zt::pb::PBCreatureType>();
    (void)pb::GetEnumDescriptor<zt::pb::EItemColor>();
    std::vector<const pb::Descriptor*> out;
    for (const auto* file : SchemaFiles())
        for (int i = 0; i < file->message_type_count(); ++i) {
            const auto* m = file->message_type(i);
            // Messages without a kind are not records, and those of the base kind only lend their
            // fields to others; both are left out. Only top-level messages are visited, not those
            // declared inside another message.
            if (m->options().HasExtension(cfg::kind) && m->options().GetExtension(cfg::kind) != cfg::RECORD_KIND_BASE)
                out.push_back(m);
        }
    return out;
}

// Looks the class up by the message's short name, without the package. The result is null when
// nothing is registered under that name.
std::unique_ptr<ConfRecord> FreshRecord(const pb::Descriptor* m) {
    const RecordClass* type = RecordTypeRegistry::Instance().Find(m->name());
    return type ? type->create() : nullptr;
}

// Sends the row through its wire bytes, the form in which the record class takes it, and returns
// the record's own text. The class must be registered, since the record is used without a null
// check.
std::string DecodedText(const pb::Descriptor* m, const pb::Message& row) {
    auto record = FreshRecord(m);
    record->MergeFromBytes(row.SerializeAsString());
    return record->ToString();
}

// The factory keeps the prototype; New() makes a separate empty message that the caller owns.
std::unique_ptr<pb::Message> NewMessage(const pb::Descriptor* m) {
    return std::unique_ptr<pb::Message>(pb::MessageFactory::generated_factory()->GetPrototype(m)->New());
}

TEST(ConfigSchemaTest, FilesFollowTheSchemaConventions) {
    for (const auto* file : SchemaFiles()) {
        SCOPED_TRACE(file->name());
        EXPECT_EQ(file->package(), "zt.cfg");
        EXPECT_EQ(file->options().optimize_for(), pb::FileOptions::CODE_SIZE);
        // Proto2 tracks whether a scalar was set, so a field set to its default value is still
        // written to the wire. The test of declared defaults below relies on that.
        EXPECT_EQ(file->syntax(), pb::FileDescriptor::SYNTAX_PROTO2);
    }
    // A lower bound, so that a shortened or empty list cannot let the loops of the other tests
    // pass without checking much.
    EXPECT_GT(RecordMessages().size(), 600u);
}

TEST(ConfigSchemaTest, EveryRecordIsRegisteredUnderItsNameWithItsKind) {
    const auto& registry = RecordTypeRegistry::Instance();
    for (const auto* m : RecordMessages()) {
        SCOPED_TRACE(m->name());
        const RecordClass* type = registry.Find(m->name());
        ASSERT_TRUE(type);
        EXPECT_STREQ(type->name, m->name().c_str());
        auto kind = m->options().GetExtension(cfg::kind);
        const std::string& base = m->options().GetExtension(cfg::base);
        // A nested record names no base and hangs directly under ConfRecord; the other kinds must
        // name a base that is registered itself.
        if (kind == cfg::RECORD_KIND_NESTED) {
            EXPECT_TRUE(base.empty());
            EXPECT_EQ(type->parent, &ConfRecord::StaticClass());
        } else {
            const RecordClass* baseType = registry.Find(base);
            ASSERT_TRUE(baseType) << base;
            EXPECT_TRUE(type->IsA(*baseType));
            // Comparing two truth values checks both directions: an XML entity must descend from
            // PBEntityXml, and a record of another kind must not. The next check does the same for
            // the two row kinds and PBIEntitySheet.
            EXPECT_EQ(kind == cfg::RECORD_KIND_XML_ENTITY, type->IsA(PBEntityXml::StaticClass()));
            EXPECT_EQ(kind == cfg::RECORD_KIND_SHEET_ROW || kind == cfg::RECORD_KIND_ITEM_ROW, type->IsA(PBIEntitySheet::StaticClass()));
        }
        // Every record class a field holds is itself a registered record.
        for (const RecordClass* held : type->fieldClasses()) EXPECT_EQ(registry.Find(held->name), held);
    }
}

// A message declares only its own fields, while its class also inherits those of the base. If both
// used the same number, one tag in a row would stand for two fields.
TEST(ConfigSchemaTest, NoOwnTagReusesABaseTag) {
    const auto* pool = pb::DescriptorPool::generated_pool();
    for (const auto* m : RecordMessages()) {
        const std::string& base = m->options().GetExtension(cfg::base);
        if (base.empty()) continue;
        SCOPED_TRACE(m->name());
        // The base option holds a short name, but the pool is searched by full name. The fixed
        // prefix works because the schema files share the package checked above.
        const auto* baseMessage = pool->FindMessageTypeByName("zt.cfg." + base);
        ASSERT_TRUE(baseMessage);
        for (int i = 0; i < baseMessage->field_count(); ++i)
            EXPECT_EQ(m->FindFieldByNumber(baseMessage->field(i)->number()), nullptr) << baseMessage->field(i)->name();
    }
}

TEST(ConfigSchemaTest, FieldMarksSitOnFieldsOfTheirShape) {
    const auto* pool = pb::DescriptorPool::generated_pool();
    for (const auto* m : RecordMessages())
        for (int i = 0; i < m->field_count(); ++i) {
            const auto* f = m->field(i);
            SCOPED_TRACE(m->name() + "." + f->name());
            const auto& o = f->options();
            // The option names the public text and the field adds an underscore: a field marked
            // with "title" must be called "_title". The list form follows the same rule on a
            // repeated string.
            if (o.HasExtension(cfg::localized)) {
                EXPECT_EQ(f->type(), pb::FieldDescriptor::TYPE_STRING);
                EXPECT_FALSE(f->is_repeated());
                EXPECT_EQ(f->name(), "_" + o.GetExtension(cfg::localized));
            }
            if (o.HasExtension(cfg::localized_list)) {
                EXPECT_EQ(f->type(), pb::FieldDescriptor::TYPE_STRING);
                EXPECT_TRUE(f->is_repeated());
                EXPECT_EQ(f->name(), "_" + o.GetExtension(cfg::localized_list));
            }
            // Both options are plain strings that read as empty when not set, so one loop serves
            // the two. The pointers stay valid because the options belong to the descriptor.
            for (const auto* vec : {&o.GetExtension(cfg::vec2), &o.GetExtension(cfg::vec3)}) {
                if (vec->empty()) continue;
                EXPECT_EQ(f->type(), pb::FieldDescriptor::TYPE_FLOAT);
                EXPECT_TRUE(f->is_repeated());
                EXPECT_EQ(f->name(), "_" + *vec);
            }
            // A packed colour uses all 32 bits and is stored signed, so 0xFF0000FF is held as
            // -16776961.
            if (o.HasExtension(cfg::color32)) {
                EXPECT_EQ(f->type(), pb::FieldDescriptor::TYPE_INT32);
                EXPECT_EQ(f->name(), "_" + o.GetExtension(cfg::color32));
            }
            if (o.HasExtension(cfg::enum_type)) {
                EXPECT_EQ(f->type(), pb::FieldDescriptor::TYPE_INT32);
                // The option holds a full enum name, and the search finds only enums already in
                // the pool. RecordMessages has pulled the protocol ones in before this loop
                // starts.
                EXPECT_TRUE(pool->FindEnumTypeByName(o.GetExtension(cfg::enum_type))) << o.GetExtension(cfg::enum_type);
            }
            // No HasExtension test is needed, since an unset flag reads as its default. Protobuf
            // has no byte type, and uint32 is the form required here.
            if (o.GetExtension(cfg::byte)) {
                EXPECT_EQ(f->type(), pb::FieldDescriptor::TYPE_UINT32);
            }
            // Enumerations are stored as int32 so that any stored value survives.
            EXPECT_NE(f->type(), pb::FieldDescriptor::TYPE_ENUM);
        }
}

// Sets a field to its declared default explicitly (zero where none is declared).
void SetDeclaredDefault(pb::Message& msg, const pb::FieldDescriptor* f) {
    // A reflection setter marks the field as present even when the value equals the default, so
    // the field reaches the serialized row.
    const auto* r = msg.GetReflection();
    switch (f->cpp_type()) {
    case pb::FieldDescriptor::CPPTYPE_INT32: r->SetInt32(&msg, f, f->default_value_int32()); break;
    case pb::FieldDescriptor::CPPTYPE_UINT32: r->SetUInt32(&msg, f, f->default_value_uint32()); break;
    case pb::FieldDescriptor::CPPTYPE_INT64: r->SetInt64(&msg, f, f->default_value_int64()); break;
    case pb::FieldDescriptor::CPPTYPE_BOOL: r->SetBool(&msg, f, f->default_value_bool()); break;
    case pb::FieldDescriptor::CPPTYPE_FLOAT: r->SetFloat(&msg, f, f->default_value_float()); break;
    case pb::FieldDescriptor::CPPTYPE_DOUBLE: r->SetDouble(&msg, f, f->default_value_double()); break;
    case pb::FieldDescriptor::CPPTYPE_STRING: r->SetString(&msg, f, f->default_value_string()); break;
    // Message fields have no default value to set; they stay absent from the row.
    default: break;
    }
}

TEST(ConfigSchemaTest, EveryRecordConstructsWithItsDeclaredDefaults) {
    for (const auto* m : RecordMessages()) {
        SCOPED_TRACE(m->name());
        auto fresh = FreshRecord(m);
        ASSERT_TRUE(fresh);
        const std::string freshText = fresh->ToString();
        // Searching backwards from position 0 can only match at the very start, so this tests that
        // the text begins with the record's name and a brace.
        EXPECT_EQ(freshText.rfind(m->name() + "{", 0), 0u) << freshText;
        // A row carrying every single scalar at its declared default must read
        // exactly like a fresh record: catches constructor defaults that differ
        // from the schema in either direction.
        auto row = NewMessage(m);
        // Repeated fields have no declared default, and a single added element would already make
        // the row differ from a fresh record.
        for (int i = 0; i < m->field_count(); ++i)
            if (!m->field(i)->is_repeated()) SetDeclaredDefault(*row, m->field(i));
        EXPECT_EQ(DecodedText(m, *row), freshText);
    }
}

// Changes one field at a time in an otherwise empty row, so a record class that ignores a tag, or
// leaves the field out of its text, fails under the name of that field.
TEST(ConfigSchemaTest, EveryStoredFieldIsTakenByItsRecordClass) {
    for (const auto* m : RecordMessages()) {
        const std::string freshText = FreshRecord(m)->ToString();
        for (int i = 0; i < m->field_count(); ++i) {
            const auto* f = m->field(i);
            SCOPED_TRACE(m->name() + "." + f->name());
            auto row = NewMessage(m);
            const auto* r = row->GetReflection();
            // A vector field gets as many floats as it has components: 1.5 and 2.5 for vec2, then
            // 3.5 as well for vec3. Other fields are given one value.
            int count = 1;
            if (f->options().HasExtension(cfg::vec2)) count = 2;
            if (f->options().HasExtension(cfg::vec3)) count = 3;
            for (int n = 0; n < count; ++n) {
                switch (f->cpp_type()) {
                case pb::FieldDescriptor::CPPTYPE_INT32:
                    // The sum is done unsigned because signed overflow is undefined. A default of
                    // 2147483647 wraps to -2147483642, which still differs from the default.
                    f->is_repeated() ? r->AddInt32(row.get(), f, 7) : r->SetInt32(row.get(), f, static_cast<std::int32_t>(static_cast<std::uint32_t>(f->default_value_int32()) + 7u));
                    break;
                // The cases without a repeated branch expect single fields. Protobuf reflection
                // ends the process when a single-value setter is used on a repeated field, so a
                // repeated field of such a type needs its own branch here.
                case pb::FieldDescriptor::CPPTYPE_UINT32: r->SetUInt32(row.get(), f, f->default_value_uint32() + 7); break;
                case pb::FieldDescriptor::CPPTYPE_INT64: r->SetInt64(row.get(), f, f->default_value_int64() + 7); break;
                case pb::FieldDescriptor::CPPTYPE_DOUBLE: r->SetDouble(row.get(), f, f->default_value_double() + 1.5); break;
                // Adding an offset makes no sense for a bool; the opposite of the default is the
                // one value that differs.
                case pb::FieldDescriptor::CPPTYPE_BOOL: r->SetBool(row.get(), f, !f->default_value_bool()); break;
                case pb::FieldDescriptor::CPPTYPE_FLOAT:
                    f->is_repeated() ? r->AddFloat(row.get(), f, 1.5f + n)
                                     : r->SetFloat(row.get(), f, f->default_value_float() + 1.5f);
                    break;
                case pb::FieldDescriptor::CPPTYPE_STRING:
                    // Appending to the default instead of replacing it ensures a different text
                    // whatever the schema declares.
                    f->is_repeated() ? r->AddString(row.get(), f, "v") : r->SetString(row.get(), f, f->default_value_string() + "v");
                    break;
                // The submessage stays empty but is present, and is written as a tag with length
                // zero. The record's text must tell that apart from an absent one.
                case pb::FieldDescriptor::CPPTYPE_MESSAGE:
                    f->is_repeated() ? (void)r->AddMessage(row.get(), f) : (void)r->MutableMessage(row.get(), f);
                    break;
                // Ends the test for a type that the switch does not cover, such as uint64 or a
                // protobuf enum, instead of comparing a row in which nothing was set.
                default: FAIL() << "type without a record form";
                }
            }
            EXPECT_NE(DecodedText(m, *row), freshText);
        }
    }
}

}  // namespace
}  // namespace zt
