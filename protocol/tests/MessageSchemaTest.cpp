/*
 * Holds the generated message records and zt::RecordCodec to one wire form by walking the
 * descriptors, so a record type that the catalogue gains is tested without a new line here.
 * AllMessageRecords collects the types, NewRecord makes instances, and the SetTo functions fill
 * fields through reflection. The tests encode, decode and compare records and bytes, some of them
 * against bytes that PutVarint and PutKey build independently of the codec. Together they fix what
 * a peer can rely on: defaults left out, fields in tag order, integer lists written unpacked and
 * unknown fields kept.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include "protocol/MessageCatalogue.h"
#include "protocol/RecordCodec.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

void PutVarint(std::string& out, std::uint64_t value) {
    // Seven bits per byte, lowest first, with 0x80 on all but the last. 300 gives 0xAC 0x02: its
    // low seven bits are 0x2C, and 300 >> 7 is 2. Zero skips the loop and still takes one byte.
    while (value >= 0x80) {
        out.push_back(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
}

void PutKey(std::string& out, int number, int wireType) {
    // Field 5 with wire type 2 gives 5 << 3 | 2 = 42, the byte 0x2A. From field 16 on the key
    // reaches 128 and takes two bytes, hence the varint.
    PutVarint(out, static_cast<std::uint64_t>(number) << 3 | static_cast<std::uint64_t>(wireType));
}

std::vector<const Descriptor*> AllMessageRecords() {
    std::vector<const Descriptor*> records;
    for (const auto* file : zt::MessageCatalogue::MessageFiles()) {
        for (int i = 0; i < file->message_type_count(); ++i) records.push_back(file->message_type(i));
    }
    return records;
}

std::unique_ptr<Message> NewRecord(const Descriptor* descriptor) {
    // The prototype belongs to the factory and must not be deleted, while New() hands over a fresh
    // object for the unique_ptr to own. The descriptor has to be that of a generated type.
    const Message* prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor);
    return std::unique_ptr<Message>(prototype->New());
}

// Picks the fields that the tests fill. Lists, nested records and bytes fields stay unset there.
bool IsSingularValue(const FieldDescriptor* field) {
    return !field->is_repeated() && field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE &&
           field->type() != FieldDescriptor::TYPE_BYTES;
}

// The setter has to match the field's C++ type, as reflection aborts on a mismatch. In proto2 the
// call also marks the field as present although the value is its default, which is the state the
// defaults test needs.
void SetToDefault(Message& record, const FieldDescriptor* field) {
    const Reflection& r = *record.GetReflection();
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: r.SetInt32(&record, field, field->default_value_int32()); break;
        case FieldDescriptor::CPPTYPE_INT64: r.SetInt64(&record, field, field->default_value_int64()); break;
        case FieldDescriptor::CPPTYPE_UINT32: r.SetUInt32(&record, field, field->default_value_uint32()); break;
        case FieldDescriptor::CPPTYPE_UINT64: r.SetUInt64(&record, field, field->default_value_uint64()); break;
        case FieldDescriptor::CPPTYPE_FLOAT: r.SetFloat(&record, field, field->default_value_float()); break;
        case FieldDescriptor::CPPTYPE_DOUBLE: r.SetDouble(&record, field, field->default_value_double()); break;
        case FieldDescriptor::CPPTYPE_BOOL: r.SetBool(&record, field, field->default_value_bool()); break;
        case FieldDescriptor::CPPTYPE_ENUM: r.SetEnum(&record, field, field->default_value_enum()); break;
        case FieldDescriptor::CPPTYPE_STRING: r.SetString(&record, field, field->default_value_string()); break;
        case FieldDescriptor::CPPTYPE_MESSAGE: break;
    }
}

// Any value other than the default, different per field so that swapped tags would show.
void SetToOther(Message& record, const FieldDescriptor* field) {
    const Reflection& r = *record.GetReflection();
    const int n = field->number();
    switch (field->cpp_type()) {
        // The default less 1000 * n: field 3 with default 0 gets -3000. A negative int32 is
        // sign-extended and takes a ten-byte varint.
        case FieldDescriptor::CPPTYPE_INT32: r.SetInt32(&record, field, field->default_value_int32() - 1000 * n); break;
        // Needs more than 32 bits, so a cut to int32 on the way would show.
        case FieldDescriptor::CPPTYPE_INT64: r.SetInt64(&record, field, (std::int64_t{1} << 40) + n); break;
        case FieldDescriptor::CPPTYPE_UINT32: r.SetUInt32(&record, field, 70000u + n); break;
        case FieldDescriptor::CPPTYPE_UINT64: r.SetUInt64(&record, field, (std::uint64_t{1} << 63) + n); break;
        case FieldDescriptor::CPPTYPE_FLOAT: r.SetFloat(&record, field, 0.5f + n); break;
        case FieldDescriptor::CPPTYPE_DOUBLE: r.SetDouble(&record, field, 0.25 + n); break;
        case FieldDescriptor::CPPTYPE_BOOL: r.SetBool(&record, field, !field->default_value_bool()); break;
        case FieldDescriptor::CPPTYPE_ENUM: {
            const auto* type = field->enum_type();
            // Takes the first member whose number differs from the default; an enumeration with a
            // single member leaves the field unset. The inner break ends the loop, the outer one
            // the case.
            for (int i = 0; i < type->value_count(); ++i) {
                if (type->value(i)->number() != field->default_value_enum()->number()) {
                    r.SetEnum(&record, field, type->value(i));
                    break;
                }
            }
            break;
        }
        // The two escapes are one letter in UTF-8, so a length counted in characters would come
        // out short: field 4 gets 3 characters in 4 bytes.
        case FieldDescriptor::CPPTYPE_STRING: r.SetString(&record, field, "t\xC3\xA9" + std::to_string(n)); break;
        case FieldDescriptor::CPPTYPE_MESSAGE: break;
    }
}

// The field numbers of a body's keys, in the order written.
std::vector<int> FieldNumbers(const std::string& body) {
    std::vector<int> numbers;
    google::protobuf::io::CodedInputStream in(reinterpret_cast<const std::uint8_t*>(body.data()),
                                              static_cast<int>(body.size()));
    // ReadTag returns 0 at the end of the body. The low three bits of a tag are the wire type, so
    // 42 >> 3 gives field 5. SkipField then steps over the value, whose bytes would otherwise be
    // read as the next key.
    while (const std::uint32_t tag = in.ReadTag()) {
        numbers.push_back(static_cast<int>(tag >> 3));
        if (!google::protobuf::internal::WireFormatLite::SkipField(&in, tag)) break;
    }
    return numbers;
}

class MessageSchemaTest : public ::testing::Test {
protected:
    const std::vector<const Descriptor*> records = AllMessageRecords();
};

TEST_F(MessageSchemaTest, EveryRecordFollowsTheRecordForm) {
    // With no records the loop below would pass without checking anything.
    ASSERT_FALSE(records.empty());
    for (const Descriptor* d : records) {
        SCOPED_TRACE(d->full_name());
        EXPECT_EQ(d->file()->package(), "zt.pb");
        // Small code everywhere but where lines arrive, are stored and saved in bulk.
        const bool bulk = d->file()->name() == "protocol/messages/chat.proto" ||
                          d->file()->name() == "protocol/records/chat_social.proto" ||
                          d->file()->name() == "protocol/messages/mail.proto";
        EXPECT_EQ(d->file()->options().optimize_for(),
                  bulk ? google::protobuf::FileOptions::SPEED : google::protobuf::FileOptions::CODE_SIZE);
        for (int i = 0; i < d->field_count(); ++i) {
            const FieldDescriptor* f = d->field(i);
            SCOPED_TRACE(f->name());
            // The codec leaves out defaults, so a required field holding its default would look
            // missing to a proto2 reader.
            EXPECT_FALSE(f->is_required());
            EXPECT_FALSE(f->is_packed());
            // Plain varints only: the peer writes no zig-zag or fixed-width integers.
            EXPECT_NE(f->type(), FieldDescriptor::TYPE_SINT32);
            EXPECT_NE(f->type(), FieldDescriptor::TYPE_SINT64);
            EXPECT_NE(f->type(), FieldDescriptor::TYPE_FIXED32);
            EXPECT_NE(f->type(), FieldDescriptor::TYPE_FIXED64);
            EXPECT_NE(f->type(), FieldDescriptor::TYPE_SFIXED32);
            EXPECT_NE(f->type(), FieldDescriptor::TYPE_SFIXED64);
            EXPECT_NE(f->type(), FieldDescriptor::TYPE_DOUBLE);
            if (f->cpp_type() == FieldDescriptor::CPPTYPE_ENUM && !f->is_repeated()) {
                // Proto2 would otherwise start the field at the first member.
                EXPECT_TRUE(f->has_default_value() || f->enum_type()->FindValueByNumber(0) != nullptr);
            }
        }
    }
}

// Protobuf's own proto2 serializer writes a field that was set, default or not, so dropping it is
// the codec's work. A set default therefore comes back as an unset field: the value survives, the
// presence does not.
TEST_F(MessageSchemaTest, DefaultsAreNeverWrittenWhetherSetOrNot) {
    for (const Descriptor* d : records) {
        SCOPED_TRACE(d->full_name());
        auto record = NewRecord(d);
        EXPECT_EQ(zt::RecordCodec::EncodeToString(*record), "");
        for (int i = 0; i < d->field_count(); ++i) {
            if (IsSingularValue(d->field(i))) SetToDefault(*record, d->field(i));
        }
        EXPECT_EQ(zt::RecordCodec::EncodeToString(*record), "");
        // An empty body reads back as the fresh record, declared defaults included.
        auto back = NewRecord(d);
        ASSERT_TRUE(zt::RecordCodec::Decode(*back, "", 0));
        for (int i = 0; i < d->field_count(); ++i) {
            const FieldDescriptor* f = d->field(i);
            if (f->cpp_type() == FieldDescriptor::CPPTYPE_ENUM && !f->is_repeated()) {
                EXPECT_EQ(back->GetReflection()->GetEnumValue(*back, f), f->default_value_enum()->number())
                    << f->name();
            }
        }
    }
}

TEST_F(MessageSchemaTest, OtherValuesRoundTripInTagOrder) {
    for (const Descriptor* d : records) {
        SCOPED_TRACE(d->full_name());
        auto record = NewRecord(d);
        // Set in descending tag order: the body must still come out ascending.
        for (int i = d->field_count() - 1; i >= 0; --i) {
            if (IsSingularValue(d->field(i))) SetToOther(*record, d->field(i));
        }
        const std::string body = zt::RecordCodec::EncodeToString(*record);
        auto back = NewRecord(d);
        ASSERT_TRUE(zt::RecordCodec::Decode(*back, body.data(), body.size()));
        // Equals tells a set field from an absent one, which works here because the values differ
        // from the defaults that the codec leaves out. Encoding the copy again must then give the
        // same bytes.
        EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*record, *back));
        EXPECT_EQ(zt::RecordCodec::EncodeToString(*back), body);
        const std::vector<int> numbers = FieldNumbers(body);
        EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    }
}

// Presence of a nested record carries meaning, so the omission of defaults does not extend to it.
// For field 5 the body is 0x2A 0x00, and reading these two bytes must bring the field back as
// present.
TEST_F(MessageSchemaTest, APresentEmptyNestedRecordIsWrittenAsKeyAndZeroLength) {
    int seen = 0;
    for (const Descriptor* d : records) {
        for (int i = 0; i < d->field_count(); ++i) {
            const FieldDescriptor* f = d->field(i);
            if (f->is_repeated() || f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;
            SCOPED_TRACE(d->full_name() + "." + f->name());
            ++seen;
            auto record = NewRecord(d);
            record->GetReflection()->MutableMessage(record.get(), f);
            std::string expected;
            PutKey(expected, f->number(), 2);
            expected.push_back('\0');
            EXPECT_EQ(zt::RecordCodec::EncodeToString(*record), expected);
            auto back = NewRecord(d);
            ASSERT_TRUE(zt::RecordCodec::Decode(*back, expected.data(), expected.size()));
            EXPECT_TRUE(back->GetReflection()->HasField(*back, f));
        }
    }
    // Guards against a pass in which no field fitted the filter.
    EXPECT_GT(seen, 0);
}

// For field 1 the payload is 1 + 10 + 2 = 13 bytes, as -1 becomes a ten-byte varint. Unpacked,
// three one-byte keys make it 16 bytes; packed, one key and one length byte make it 15. Both
// bodies must read as the same list, and both are written again in the unpacked form.
TEST_F(MessageSchemaTest, IntegerListsReadBothFormsAndAreWrittenOneFieldPerElement) {
    const std::vector<std::int64_t> values{7, -1, 300};
    int seen = 0;
    for (const Descriptor* d : records) {
        for (int i = 0; i < d->field_count(); ++i) {
            const FieldDescriptor* f = d->field(i);
            if (!f->is_repeated() || f->cpp_type() != FieldDescriptor::CPPTYPE_INT32) continue;
            SCOPED_TRACE(d->full_name() + "." + f->name());
            ++seen;
            std::string unpacked, payload, packed;
            for (std::int64_t v : values) {
                PutKey(unpacked, f->number(), 0);
                PutVarint(unpacked, static_cast<std::uint64_t>(v));
                PutVarint(payload, static_cast<std::uint64_t>(v));
            }
            PutKey(packed, f->number(), 2);
            PutVarint(packed, payload.size());
            packed += payload;
            for (const std::string* body : {&unpacked, &packed}) {
                auto record = NewRecord(d);
                ASSERT_TRUE(zt::RecordCodec::Decode(*record, body->data(), body->size()));
                const Reflection& r = *record->GetReflection();
                ASSERT_EQ(r.FieldSize(*record, f), 3);
                for (int k = 0; k < 3; ++k) EXPECT_EQ(r.GetRepeatedInt32(*record, f, k), values[k]);
                EXPECT_EQ(zt::RecordCodec::EncodeToString(*record), unpacked);
            }
        }
    }
    EXPECT_GT(seen, 0);
}

// A record that is read, changed and written again must not lose fields this schema does not know.
// With a highest number of 4 the unknown part is 0x28 0x96 0x01, field 5 holding 150, and then
// 0x3A 0x02 0xAB 0xCD for field 7.
TEST_F(MessageSchemaTest, UnknownFieldsSurviveAChangeAndComeBackAfterTheKnownOnes) {
    for (const Descriptor* d : records) {
        SCOPED_TRACE(d->full_name());
        int highest = 0;
        const FieldDescriptor* changed = nullptr;
        for (int i = 0; i < d->field_count(); ++i) {
            // Lists and nested records count here too, so highest + 1 and highest + 3 cannot meet
            // a declared number. A record without fields uses 1 and 3.
            highest = std::max(highest, d->field(i)->number());
            if (changed == nullptr && IsSingularValue(d->field(i))) changed = d->field(i);
        }
        // A varint and a length-delimited field of numbers only a newer peer knows.
        std::string unknown;
        PutKey(unknown, highest + 1, 0);
        PutVarint(unknown, 150);
        PutKey(unknown, highest + 3, 2);
        // A length of 2 and two bytes that are not valid UTF-8, which have to come through
        // unchanged.
        unknown += std::string("\x02\xAB\xCD", 3);
        auto record = NewRecord(d);
        ASSERT_TRUE(zt::RecordCodec::Decode(*record, unknown.data(), unknown.size()));
        if (changed != nullptr) SetToOther(*record, changed);
        const std::string body = zt::RecordCodec::EncodeToString(*record);
        // Has to come before the substr: the sizes are unsigned, and a shorter body would wrap the
        // start position.
        ASSERT_GE(body.size(), unknown.size());
        EXPECT_EQ(body.substr(body.size() - unknown.size()), unknown);
        if (changed == nullptr) {
            EXPECT_EQ(body, unknown);
        }
    }
}

}  // namespace
