#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/message.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/RecordTypeRegistry.h"
#include "config/records/bases.pb.h"
#include "config/records/cfg_options.pb.h"
#include "config/records/character.pb.h"
#include "config/records/preload_teleport.pb.h"
#include "config/records/scene_map.pb.h"
#include "config/records/skill.pb.h"
#include "config/records/skill_logic.pb.h"
#include "config/records/ui.pb.h"
#include "protocol/enums/entity.pb.h"
#include "protocol/enums/item.pb.h"

// Checks over every record message of the configuration schema against the
// record classes that decode its rows.
namespace zt {
namespace {

namespace pb = google::protobuf;

std::vector<const pb::FileDescriptor*> SchemaFiles() {
    // Naming one message per file links that file's descriptors in.
    return {cfg::PBEntityXml::descriptor()->file(),     cfg::ConfUIInfo::descriptor()->file(),
            cfg::ConfScene::descriptor()->file(),       cfg::ConfPreloadAnimation::descriptor()->file(),
            cfg::ConfCharacterSheet::descriptor()->file(), cfg::ConfSkill::descriptor()->file(),
            cfg::ConfSkillLogic::descriptor()->file()};
}

std::vector<const pb::Descriptor*> RecordMessages() {
    // The protocol enumerations the schema names by enum_type must be in the pool too.
    (void)pb::GetEnumDescriptor<zt::pb::PBCreatureType>();
    (void)pb::GetEnumDescriptor<zt::pb::EItemColor>();
    std::vector<const pb::Descriptor*> out;
    for (const auto* file : SchemaFiles())
        for (int i = 0; i < file->message_type_count(); ++i) {
            const auto* m = file->message_type(i);
            if (m->options().HasExtension(cfg::kind) && m->options().GetExtension(cfg::kind) != cfg::RECORD_KIND_BASE)
                out.push_back(m);
        }
    return out;
}

std::unique_ptr<ConfRecord> FreshRecord(const pb::Descriptor* m) {
    const RecordClass* type = RecordTypeRegistry::Instance().Find(m->name());
    return type ? type->create() : nullptr;
}

std::string DecodedText(const pb::Descriptor* m, const pb::Message& row) {
    auto record = FreshRecord(m);
    record->MergeFromBytes(row.SerializeAsString());
    return record->ToString();
}

std::unique_ptr<pb::Message> NewMessage(const pb::Descriptor* m) {
    return std::unique_ptr<pb::Message>(pb::MessageFactory::generated_factory()->GetPrototype(m)->New());
}

TEST(ConfigSchemaTest, FilesFollowTheSchemaConventions) {
    for (const auto* file : SchemaFiles()) {
        SCOPED_TRACE(file->name());
        EXPECT_EQ(file->package(), "zt.cfg");
        EXPECT_EQ(file->options().optimize_for(), pb::FileOptions::CODE_SIZE);
        EXPECT_EQ(file->syntax(), pb::FileDescriptor::SYNTAX_PROTO2);
    }
    EXPECT_GT(RecordMessages().size(), 40u);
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
        if (kind == cfg::RECORD_KIND_NESTED) {
            EXPECT_TRUE(base.empty());
            EXPECT_EQ(type->parent, &ConfRecord::StaticClass());
        } else {
            const RecordClass* baseType = registry.Find(base);
            ASSERT_TRUE(baseType) << base;
            EXPECT_TRUE(type->IsA(*baseType));
            EXPECT_EQ(kind == cfg::RECORD_KIND_XML_ENTITY, type->IsA(PBEntityXml::StaticClass()));
            EXPECT_EQ(kind == cfg::RECORD_KIND_SHEET_ROW, type->IsA(PBIEntitySheet::StaticClass()));
        }
        // Every record class a field holds is itself a registered record.
        for (const RecordClass* held : type->fieldClasses()) EXPECT_EQ(registry.Find(held->name), held);
    }
}

TEST(ConfigSchemaTest, NoOwnTagReusesABaseTag) {
    const auto* pool = pb::DescriptorPool::generated_pool();
    for (const auto* m : RecordMessages()) {
        const std::string& base = m->options().GetExtension(cfg::base);
        if (base.empty()) continue;
        SCOPED_TRACE(m->name());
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
            for (const auto* vec : {&o.GetExtension(cfg::vec2), &o.GetExtension(cfg::vec3)}) {
                if (vec->empty()) continue;
                EXPECT_EQ(f->type(), pb::FieldDescriptor::TYPE_FLOAT);
                EXPECT_TRUE(f->is_repeated());
                EXPECT_EQ(f->name(), "_" + *vec);
            }
            if (o.HasExtension(cfg::color32)) {
                EXPECT_EQ(f->type(), pb::FieldDescriptor::TYPE_INT32);
                EXPECT_EQ(f->name(), "_" + o.GetExtension(cfg::color32));
            }
            if (o.HasExtension(cfg::enum_type)) {
                EXPECT_EQ(f->type(), pb::FieldDescriptor::TYPE_INT32);
                EXPECT_TRUE(pool->FindEnumTypeByName(o.GetExtension(cfg::enum_type))) << o.GetExtension(cfg::enum_type);
            }
            if (o.GetExtension(cfg::byte)) {
                EXPECT_EQ(f->type(), pb::FieldDescriptor::TYPE_UINT32);
            }
            // Enumerations are stored as int32 so that any stored value survives.
            EXPECT_NE(f->type(), pb::FieldDescriptor::TYPE_ENUM);
        }
}

// Sets a field to its declared default explicitly (zero where none is declared).
void SetDeclaredDefault(pb::Message& msg, const pb::FieldDescriptor* f) {
    const auto* r = msg.GetReflection();
    switch (f->cpp_type()) {
    case pb::FieldDescriptor::CPPTYPE_INT32: r->SetInt32(&msg, f, f->default_value_int32()); break;
    case pb::FieldDescriptor::CPPTYPE_UINT32: r->SetUInt32(&msg, f, f->default_value_uint32()); break;
    case pb::FieldDescriptor::CPPTYPE_INT64: r->SetInt64(&msg, f, f->default_value_int64()); break;
    case pb::FieldDescriptor::CPPTYPE_BOOL: r->SetBool(&msg, f, f->default_value_bool()); break;
    case pb::FieldDescriptor::CPPTYPE_FLOAT: r->SetFloat(&msg, f, f->default_value_float()); break;
    case pb::FieldDescriptor::CPPTYPE_DOUBLE: r->SetDouble(&msg, f, f->default_value_double()); break;
    case pb::FieldDescriptor::CPPTYPE_STRING: r->SetString(&msg, f, f->default_value_string()); break;
    default: break;
    }
}

TEST(ConfigSchemaTest, EveryRecordConstructsWithItsDeclaredDefaults) {
    for (const auto* m : RecordMessages()) {
        SCOPED_TRACE(m->name());
        auto fresh = FreshRecord(m);
        ASSERT_TRUE(fresh);
        const std::string freshText = fresh->ToString();
        EXPECT_EQ(freshText.rfind(m->name() + "{", 0), 0u) << freshText;
        // A row carrying every single scalar at its declared default must read
        // exactly like a fresh record: catches constructor defaults that differ
        // from the schema in either direction.
        auto row = NewMessage(m);
        for (int i = 0; i < m->field_count(); ++i)
            if (!m->field(i)->is_repeated()) SetDeclaredDefault(*row, m->field(i));
        EXPECT_EQ(DecodedText(m, *row), freshText);
    }
}

TEST(ConfigSchemaTest, EveryStoredFieldIsTakenByItsRecordClass) {
    for (const auto* m : RecordMessages()) {
        const std::string freshText = FreshRecord(m)->ToString();
        for (int i = 0; i < m->field_count(); ++i) {
            const auto* f = m->field(i);
            SCOPED_TRACE(m->name() + "." + f->name());
            auto row = NewMessage(m);
            const auto* r = row->GetReflection();
            int count = 1;
            if (f->options().HasExtension(cfg::vec2)) count = 2;
            if (f->options().HasExtension(cfg::vec3)) count = 3;
            for (int n = 0; n < count; ++n) {
                switch (f->cpp_type()) {
                case pb::FieldDescriptor::CPPTYPE_INT32:
                    f->is_repeated() ? r->AddInt32(row.get(), f, 7) : r->SetInt32(row.get(), f, f->default_value_int32() + 7);
                    break;
                case pb::FieldDescriptor::CPPTYPE_UINT32: r->SetUInt32(row.get(), f, f->default_value_uint32() + 7); break;
                case pb::FieldDescriptor::CPPTYPE_BOOL: r->SetBool(row.get(), f, !f->default_value_bool()); break;
                case pb::FieldDescriptor::CPPTYPE_FLOAT:
                    f->is_repeated() ? r->AddFloat(row.get(), f, 1.5f + n)
                                     : r->SetFloat(row.get(), f, f->default_value_float() + 1.5f);
                    break;
                case pb::FieldDescriptor::CPPTYPE_STRING:
                    f->is_repeated() ? r->AddString(row.get(), f, "v") : r->SetString(row.get(), f, f->default_value_string() + "v");
                    break;
                case pb::FieldDescriptor::CPPTYPE_MESSAGE:
                    f->is_repeated() ? (void)r->AddMessage(row.get(), f) : (void)r->MutableMessage(row.get(), f);
                    break;
                default: FAIL() << "type without a record form";
                }
            }
            EXPECT_NE(DecodedText(m, *row), freshText);
        }
    }
}

}  // namespace
}  // namespace zt
