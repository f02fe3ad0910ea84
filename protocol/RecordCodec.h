#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace google::protobuf {
class Descriptor;
class Message;
}

namespace zt {

// A record that cannot be encoded into the space it was given.
class RecordEncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Encoding and decoding of protocol records by the protocol's own rules,
// where protobuf's C++ library behaves differently:
// - a singular field set explicitly to its default is still written by
//   protobuf; the protocol never writes a field that equals its default;
// - a received enumeration value that is no member, or a known field number
//   with the wrong wire type, lands silently among protobuf's unknown fields;
//   the protocol fails the whole message.
// An enumeration field can never hold a non-member in memory (the generated
// setters refuse one, reflection moves it to the unknown fields), so an
// encode never meets one.
class RecordCodec {
public:
    // What the decoder's check needs to know of a record type, worked out
    // once per type: reflection lookups are costly on the receive path.
    class RecordShape;
    static const RecordShape& ShapeOf(const google::protobuf::Descriptor* descriptor);

    // Whether the record, or a record nested in it, has a singular field set
    // to exactly its default (a present bytes field does not count: like a
    // nested record, it is written when present).
    static bool HasExplicitDefaults(const google::protobuf::Message& record);
    // Clears every such field, recursively.
    static void ClearDefaults(google::protobuf::Message& record);
    // Whether a field number that the record (or a nested record) declares
    // sits among its unknown fields: the value could not be read as declared.
    static bool HasMisreadFields(const google::protobuf::Message& record);
    // The same, for a record of the given shape.
    static bool HasMisreadFields(const google::protobuf::Message& record, const RecordShape& shape);

    // The encoded length by the protocol's rules.
    static std::size_t EncodedSize(const google::protobuf::Message& record);
    // Writes the body into [out, out + capacity) and returns its length;
    // throws RecordEncodeError when it does not fit. The record is only read.
    static std::size_t Encode(const google::protobuf::Message& record, std::uint8_t* out, std::size_t capacity);
    static std::string EncodeToString(const google::protobuf::Message& record);

    // Fills `record` from one body; false when the body is no valid encoding
    // of the record's type (the record's content is then unspecified).
    static bool Decode(google::protobuf::Message& record, const void* data, std::size_t size);
    static bool Decode(google::protobuf::Message& record, const RecordShape& shape, const void* data,
                       std::size_t size);
    // The same for a record of a generated class, whose own unknown fields
    // are looked at without reflection.
    template <class Generated>
    static bool DecodeGenerated(Generated& record, const RecordShape& shape, const void* data, std::size_t size) {
        if (size == 0) {
            record.Clear();
            return true;
        }
        if (size > static_cast<std::size_t>(INT32_MAX)) return false;
        if (!record.ParseFromArray(data, static_cast<int>(size))) return false;
        if (record.unknown_fields().field_count() != 0) return !HasMisreadFields(record, shape);
        static const NestedRecords& nested = NestedRecordsOf(Generated::default_instance(), sizeof(Generated));
        return !HasMisreadNestedFields(record, nested);
    }

private:
    // Where the records nested in a generated class are reached, worked out
    // once per class.
    struct NestedRecords;
    static const NestedRecords& NestedRecordsOf(const google::protobuf::Message& prototype, std::size_t objectSize);
    // Whether a record nested in `record` has misread fields; `record`'s own are not looked at.
    static bool HasMisreadNestedFields(const google::protobuf::Message& record, const RecordShape& shape);
    static bool HasMisreadNestedFields(const google::protobuf::Message& record, const NestedRecords& nested);
};

}  // namespace zt
