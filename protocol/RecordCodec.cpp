#include "protocol/RecordCodec.h"

#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>
#include <type_traits>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

namespace zt {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

bool EqualsDefault(const Message& record, const Reflection& reflection, const FieldDescriptor& field) {
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return reflection.GetInt32(record, &field) == field.default_value_int32();
        case FieldDescriptor::CPPTYPE_INT64: return reflection.GetInt64(record, &field) == field.default_value_int64();
        case FieldDescriptor::CPPTYPE_UINT32:
            return reflection.GetUInt32(record, &field) == field.default_value_uint32();
        case FieldDescriptor::CPPTYPE_UINT64:
            return reflection.GetUInt64(record, &field) == field.default_value_uint64();
        // By value, as the protocol compares: -0 equals a default of 0, NaN equals nothing.
        case FieldDescriptor::CPPTYPE_FLOAT: return reflection.GetFloat(record, &field) == field.default_value_float();
        case FieldDescriptor::CPPTYPE_DOUBLE:
            return reflection.GetDouble(record, &field) == field.default_value_double();
        case FieldDescriptor::CPPTYPE_BOOL: return reflection.GetBool(record, &field) == field.default_value_bool();
        case FieldDescriptor::CPPTYPE_ENUM:
            return reflection.GetEnumValue(record, &field) == field.default_value_enum()->number();
        case FieldDescriptor::CPPTYPE_STRING: {
            if (field.type() == FieldDescriptor::TYPE_BYTES) return false;
            std::string scratch;
            return reflection.GetStringReference(record, &field, &scratch) == field.default_value_string();
        }
        case FieldDescriptor::CPPTYPE_MESSAGE: return false;
    }
    return false;
}

// Visits every record nested in `record` (present singular ones and list elements).
template <class Record, class Visit>
bool AnyNested(Record& record, const Reflection& reflection, const FieldDescriptor& field, Visit&& visit) {
    if (field.is_repeated()) {
        const int size = reflection.FieldSize(record, &field);
        for (int i = 0; i < size; ++i) {
            if constexpr (std::is_const_v<Record>) {
                if (visit(reflection.GetRepeatedMessage(record, &field, i))) return true;
            } else {
                if (visit(*reflection.MutableRepeatedMessage(&record, &field, i))) return true;
            }
        }
        return false;
    }
    if (!reflection.HasField(record, &field)) return false;
    if constexpr (std::is_const_v<Record>) {
        return visit(reflection.GetMessage(record, &field));
    } else {
        return visit(*reflection.MutableMessage(&record, &field));
    }
}

}  // namespace

bool RecordCodec::HasExplicitDefaults(const Message& record) {
    const auto* descriptor = record.GetDescriptor();
    const auto* reflection = record.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor& field = *descriptor->field(i);
        if (field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (AnyNested(record, *reflection, field, [](const Message& nested) { return HasExplicitDefaults(nested); }))
                return true;
        } else if (!field.is_repeated() && reflection->HasField(record, &field) &&
                   EqualsDefault(record, *reflection, field)) {
            return true;
        }
    }
    return false;
}

void RecordCodec::ClearDefaults(Message& record) {
    const auto* descriptor = record.GetDescriptor();
    const auto* reflection = record.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor& field = *descriptor->field(i);
        if (field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            AnyNested(record, *reflection, field, [](Message& nested) {
                ClearDefaults(nested);
                return false;
            });
        } else if (!field.is_repeated() && reflection->HasField(record, &field) &&
                   EqualsDefault(record, *reflection, field)) {
            reflection->ClearField(&record, &field);
        }
    }
}

class RecordCodec::RecordShape {
public:
    const google::protobuf::Descriptor* descriptor = nullptr;
    const Reflection* reflection = nullptr;
    // The type's default instance: what reflection hands out for an unset
    // record field, so that field needs no presence test of its own.
    const Message* prototype = nullptr;
    // The fields holding records, with the shape of the record they hold.
    std::vector<std::pair<const FieldDescriptor*, const RecordShape*>> nested;
};

const RecordCodec::RecordShape& RecordCodec::ShapeOf(const google::protobuf::Descriptor* descriptor) {
    static std::mutex lock;
    // Shapes live for the process, like the descriptors they describe.
    static auto* shapes = new std::unordered_map<const google::protobuf::Descriptor*, std::unique_ptr<RecordShape>>();
    std::lock_guard guard(lock);
    // Built iteratively so that a record type that holds itself terminates.
    std::vector<RecordShape*> pending;
    auto shapeFor = [&](const google::protobuf::Descriptor* type) -> RecordShape* {
        auto& slot = (*shapes)[type];
        if (!slot) {
            slot = std::make_unique<RecordShape>();
            slot->descriptor = type;
            // Types outside the generated pool (dynamic records) use each record's own reflection.
            if (type->file()->pool() == google::protobuf::DescriptorPool::generated_pool()) {
                const Message* prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
                if (prototype != nullptr) {
                    slot->reflection = prototype->GetReflection();
                    slot->prototype = prototype;
                }
            }
            pending.push_back(slot.get());
        }
        return slot.get();
    };
    RecordShape* root = shapeFor(descriptor);
    while (!pending.empty()) {
        RecordShape* shape = pending.back();
        pending.pop_back();
        for (int i = 0; i < shape->descriptor->field_count(); ++i) {
            const FieldDescriptor* field = shape->descriptor->field(i);
            if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
                shape->nested.emplace_back(field, shapeFor(field->message_type()));
        }
    }
    return *root;
}

bool RecordCodec::HasMisreadFields(const Message& record) {
    return HasMisreadFields(record, ShapeOf(record.GetDescriptor()));
}

bool RecordCodec::HasMisreadFields(const Message& record, const RecordShape& shape) {
    const Reflection& reflection = shape.reflection != nullptr ? *shape.reflection : *record.GetReflection();
    const auto& unknown = reflection.GetUnknownFields(record);
    for (int i = 0; i < unknown.field_count(); ++i) {
        if (shape.descriptor->FindFieldByNumber(unknown.field(i).number()) != nullptr) return true;
    }
    return HasMisreadNestedFields(record, shape);
}

namespace {

using NestedFields = std::vector<std::pair<const FieldDescriptor*, const RecordCodec::RecordShape*>>;

// Where a generated class keeps its pointer to a singular nested record:
// the one pointer-aligned place in a fresh object that is empty before the
// field is set and holds the address reflection hands out after. None when
// the class keeps the field otherwise.
std::optional<std::size_t> StoredPointerOffset(const Message& prototype, const FieldDescriptor* field,
                                               std::size_t objectSize) {
    if (field->is_repeated() || field->real_containing_oneof() != nullptr || field->options().lazy() ||
        field->options().weak())
        return std::nullopt;
    std::unique_ptr<Message> probe(prototype.New());
    const auto* bytes = reinterpret_cast<const unsigned char*>(probe.get());
    std::vector<const void*> before(objectSize / sizeof(void*));
    for (std::size_t i = 0; i < before.size(); ++i) std::memcpy(&before[i], bytes + i * sizeof(void*), sizeof(void*));
    const Message* set = probe->GetReflection()->MutableMessage(probe.get(), field);
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const void* word;
        std::memcpy(&word, bytes + i * sizeof(void*), sizeof(void*));
        if (word != set) continue;
        if (found || before[i] != nullptr) return std::nullopt;
        found = i * sizeof(void*);
    }
    return found;
}

// Whether a record in one of `fields` of `record` has misread fields, reached through reflection.
bool AnyMisreadNested(const Message& record, const Reflection& reflection, const NestedFields& fields) {
    for (const auto& [field, nestedShape] : fields) {
        if (field->is_repeated()) {
            const int size = reflection.FieldSize(record, field);
            for (int i = 0; i < size; ++i) {
                if (RecordCodec::HasMisreadFields(reflection.GetRepeatedMessage(record, field, i), *nestedShape)) return true;
            }
        } else {
            const Message& nested = reflection.GetMessage(record, field);
            if (&nested != nestedShape->prototype && RecordCodec::HasMisreadFields(nested, *nestedShape)) return true;
        }
    }
    return false;
}

// Where in the common base of records a class keeps the word whose lowest
// bit is set once a record has had unknown fields, found once per class on a
// probe; NoTag when no such word was found, and the unknown fields are then
// always asked for. Asking costs calls into the library on every message.
constexpr std::size_t NoTag = ~std::size_t{0};

std::size_t UnknownFieldsTagOffset(const Message& prototype) {
    std::unique_ptr<Message> probe(prototype.New());
    constexpr std::size_t Words = sizeof(Message) / sizeof(std::uintptr_t);
    auto wordsOf = [&probe] {
        std::array<std::uintptr_t, Words> words;
        std::memcpy(words.data(), static_cast<const void*>(probe.get()), sizeof(words));
        return words;
    };
    const auto before = wordsOf();
    probe->GetReflection()->MutableUnknownFields(probe.get())->AddVarint(536870911, 1);
    const auto after = wordsOf();
    std::size_t found = NoTag;
    for (std::size_t i = 0; i < Words; ++i) {
        if (before[i] == after[i]) continue;
        if (found != NoTag || (before[i] & 1u) != 0 || (after[i] & 1u) == 0) return NoTag;
        found = i * sizeof(std::uintptr_t);
    }
    return found;
}

bool MayHaveUnknownFields(const Message& record, std::size_t tag) {
    if (tag == NoTag) return true;
    std::uintptr_t word;
    std::memcpy(&word, reinterpret_cast<const unsigned char*>(&record) + tag, sizeof(word));
    return (word & 1u) != 0;
}

}  // namespace

struct RecordCodec::NestedRecords {
    struct Stored {
        std::size_t offset;
        const RecordShape* shape;
        // The nested class's unknown-fields tag (UnknownFieldsTagOffset).
        std::size_t tag;
    };
    // Read through the pointer in the object: reflection's look-up of the
    // field costs more than the check of a small record.
    std::vector<Stored> stored;
    // The rest (lists, choices), through reflection.
    const Reflection* reflection = nullptr;
    NestedFields reflected;
};

const RecordCodec::NestedRecords& RecordCodec::NestedRecordsOf(const Message& prototype, std::size_t objectSize) {
    const RecordShape& shape = ShapeOf(prototype.GetDescriptor());
    // Lives for the process, like the shapes; made once per class by the caller's static.
    auto* nested = new NestedRecords;
    nested->reflection = prototype.GetReflection();
    for (const auto& [field, nestedShape] : shape.nested) {
        if (auto offset = StoredPointerOffset(prototype, field, objectSize)) {
            nested->stored.push_back(
                {*offset, nestedShape, UnknownFieldsTagOffset(*nestedShape->prototype)});
        } else {
            nested->reflected.emplace_back(field, nestedShape);
        }
    }
    return *nested;
}

bool RecordCodec::HasMisreadNestedFields(const Message& record, const NestedRecords& nested) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    for (const NestedRecords::Stored& stored : nested.stored) {
        const Message* inner;
        std::memcpy(&inner, bytes + stored.offset, sizeof(inner));
        // Empty until the field was first set; a cleared record keeps its cleared nested one.
        if (inner == nullptr) continue;
        if (MayHaveUnknownFields(*inner, stored.tag)) {
            if (HasMisreadFields(*inner, *stored.shape)) return true;
        } else if (!stored.shape->nested.empty() && HasMisreadNestedFields(*inner, *stored.shape)) {
            return true;
        }
    }
    return !nested.reflected.empty() && AnyMisreadNested(record, *nested.reflection, nested.reflected);
}

bool RecordCodec::HasMisreadNestedFields(const Message& record, const RecordShape& shape) {
    if (shape.nested.empty()) return false;
    const Reflection& reflection = shape.reflection != nullptr ? *shape.reflection : *record.GetReflection();
    return AnyMisreadNested(record, reflection, shape.nested);
}


std::size_t RecordCodec::EncodedSize(const Message& record) {
    if (!HasExplicitDefaults(record)) return record.ByteSizeLong();
    std::unique_ptr<Message> normal(record.New());
    normal->CopyFrom(record);
    ClearDefaults(*normal);
    return normal->ByteSizeLong();
}

namespace {

std::size_t EncodeNormal(const Message& record, std::uint8_t* out, std::size_t capacity) {
    const std::size_t size = record.ByteSizeLong();
    if (size > capacity) {
        throw RecordEncodeError("record " + record.GetTypeName() + " of " + std::to_string(size) +
                                " bytes does not fit into " + std::to_string(capacity) + " bytes");
    }
    record.SerializeWithCachedSizesToArray(out);
    return size;
}

}  // namespace

std::size_t RecordCodec::Encode(const Message& record, std::uint8_t* out, std::size_t capacity) {
    // A value outside its closed enumeration can only be put in through
    // reflection, which parks it among the unknown fields under the known
    // number; such a record must not reach the wire.
    if (HasMisreadFields(record))
        throw RecordEncodeError("record " + record.GetTypeName() + " holds a value outside its enumeration");
    // The sender may still read its record, so explicit defaults are cleared
    // on a copy, never on the record itself.
    if (!HasExplicitDefaults(record)) return EncodeNormal(record, out, capacity);
    std::unique_ptr<Message> normal(record.New());
    normal->CopyFrom(record);
    ClearDefaults(*normal);
    return EncodeNormal(*normal, out, capacity);
}

std::string RecordCodec::EncodeToString(const Message& record) {
    std::string bytes(EncodedSize(record), '\0');
    if (!bytes.empty()) Encode(record, reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
    return bytes;
}

bool RecordCodec::Decode(Message& record, const void* data, std::size_t size) {
    return Decode(record, ShapeOf(record.GetDescriptor()), data, size);
}

bool RecordCodec::Decode(Message& record, const RecordShape& shape, const void* data, std::size_t size) {
    if (size == 0) {
        record.Clear();
        return true;
    }
    if (size > static_cast<std::size_t>(INT32_MAX)) return false;
    if (!record.ParseFromArray(data, static_cast<int>(size))) return false;
    return !HasMisreadFields(record, shape);
}

}  // namespace zt
