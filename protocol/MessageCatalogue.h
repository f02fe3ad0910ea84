#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "protocol/MessageIdTable.h"

namespace google::protobuf {
class Descriptor;
class FileDescriptor;
class Message;
}

namespace zt {

// A message identifier together with the record type that travels under it.
struct MessageCatalogueEntry {
    const MessageIdEntry* id;
    const google::protobuf::Descriptor* record;
};

// The identifier table joined with the compiled message schema: which record
// type a body is read as or written from. Decoding goes by direction, since
// 5121 carries one record from the server and another to it.
class MessageCatalogue {
public:
    // Every identifier that carries a record, in the identifier table's order.
    static std::span<const MessageCatalogueEntry> All();

    // The record type of the identifier in that direction; null when the
    // identifier carries none that way.
    static const google::protobuf::Descriptor* RecordOf(std::int32_t id, MessageDirection direction);
    // A new, empty record of that type; null as above.
    static std::unique_ptr<google::protobuf::Message> NewRecord(std::int32_t id, MessageDirection direction);

    // A protocol record type by its name without the package (message
    // records and the shared records alike); null when there is none.
    static const google::protobuf::Descriptor* FindRecord(std::string_view name);
    // Every file of request and response records; the shared records are
    // reached through their imports.
    static std::span<const google::protobuf::FileDescriptor* const> MessageFiles();
};

}  // namespace zt
