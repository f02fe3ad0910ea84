/*
 * Produces an encoded sample body for each server message that has a binding. Identifiers are
 * probed one by one, the factory supplies an empty record of the bound type, FillRecord sets its
 * fields through protobuf reflection, and RecordCodec encodes the result. No message type is named
 * here, so a new binding is covered without a change, but the handlers must be registered before
 * the calls or the lists come back without them.
 */
#include "testing/BoundServerMessages.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/reflection.h>

#include "net/MessageDataFactory.h"
#include "protocol/RecordCodec.h"

namespace zt::testing {

using google::protobuf::FieldDescriptor;

std::vector<int> BoundServerMessages() {
    std::vector<int> ids;
    for (int id = 0; id < ServerMessageIdLimit; ++id)
        if (MessageDataFactory::IsRegistered(id)) ids.push_back(id);
    return ids;
}

// Singular fields are overwritten, while repeated ones gain one element per call, so filling the
// same record twice leaves two elements in its lists.
void FillRecord(google::protobuf::Message& record, int depth, std::int32_t int32Value) {
    const auto* descriptor = record.GetDescriptor();
    const auto* reflection = record.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        // Setting one member of a oneof clears the others, so only the first is filled. A proto3
        // `optional` field sits alone in a oneof of its own at index 0 and is therefore still set.
        if (field->containing_oneof() != nullptr && field->index_in_oneof() != 0) continue;
        const bool repeated = field->is_repeated();
        switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
                repeated ? reflection->AddInt32(&record, field, int32Value) : reflection->SetInt32(&record, field, int32Value);
                break;
            case FieldDescriptor::CPPTYPE_INT64:
                // Needs more than 32 bits, so a decoder that cuts the value short yields 0
                // instead.
                repeated ? reflection->AddInt64(&record, field, 1LL << 40) : reflection->SetInt64(&record, field, 1LL << 40);
                break;
            case FieldDescriptor::CPPTYPE_UINT32:
                // As varints, 300 takes two bytes and 70000 below takes three, so multi-byte
                // reading is exercised.
                repeated ? reflection->AddUInt32(&record, field, 300) : reflection->SetUInt32(&record, field, 300);
                break;
            case FieldDescriptor::CPPTYPE_UINT64:
                repeated ? reflection->AddUInt64(&record, field, 70000) : reflection->SetUInt64(&record, field, 70000);
                break;
            case FieldDescriptor::CPPTYPE_FLOAT:
                repeated ? reflection->AddFloat(&record, field, 1.5f) : reflection->SetFloat(&record, field, 1.5f);
                break;
            case FieldDescriptor::CPPTYPE_DOUBLE:
                repeated ? reflection->AddDouble(&record, field, -2.25) : reflection->SetDouble(&record, field, -2.25);
                break;
            case FieldDescriptor::CPPTYPE_BOOL:
                repeated ? reflection->AddBool(&record, field, true) : reflection->SetBool(&record, field, true);
                break;
            case FieldDescriptor::CPPTYPE_STRING:
                repeated ? reflection->AddString(&record, field, "seed") : reflection->SetString(&record, field, "seed");
                break;
            case FieldDescriptor::CPPTYPE_ENUM: {
                // The first declared value is normally the default, so the second is taken. An
                // enum with a single value has to use that one.
                const auto* enumeration = field->enum_type();
                const auto* value = enumeration->value(enumeration->value_count() > 1 ? 1 : 0);
                repeated ? reflection->AddEnum(&record, field, value) : reflection->SetEnum(&record, field, value);
                break;
            }
            case FieldDescriptor::CPPTYPE_MESSAGE:
                // Ends the recursion, which types that contain themselves would otherwise never
                // leave. With depth 2 the record, its children and their children get values, and
                // message fields below those stay unset.
                if (depth <= 0) break;
                FillRecord(repeated ? *reflection->AddMessage(&record, field) : *reflection->MutableMessage(&record, field),
                           depth - 1, int32Value);
                break;
        }
    }
}

std::vector<BoundMessageBody> BoundServerMessageBodies() {
    std::vector<BoundMessageBody> bodies;
    for (int id : BoundServerMessages()) {
        BoundMessageBody& message = bodies.emplace_back();
        message.id = id;
        // A binding decodes an absent body into an empty record of its type.
        if (auto record = MessageDataFactory::DeserializeMessageData(id, nullptr)) {
            FillRecord(*record, 2, 1);
            message.body = RecordCodec::EncodeToString(*record);
        }
    }
    return bodies;
}

}  // namespace zt::testing
