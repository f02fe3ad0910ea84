#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zt {

// Who uses a message identifier. The server's names sometimes say otherwise;
// this is what the client does with it.
enum class MessageDirection {
    C2S,     // sent by the client
    S2C,     // bound by the client to a record type and a callback
    None,    // neither sent nor bound
    Marker,  // marks a module's range; never travels
};

// One member of the MSGID_MODULE_... enumerations with its use.
struct MessageIdEntry {
    std::int32_t id;
    std::string_view name;
    std::string_view enumeration;
    // The protocol module. Usually id / 256, but not for ID_S2C_TIANMING_INIT.
    int module;
    MessageDirection direction;
    // Empty for None and Marker.
    std::string_view record;
    // "Class::Method": the handler (S2C) or the senders (C2S); the second is
    // empty unless two methods send it. Two overloads of one name count twice.
    std::array<std::string_view, 2> methods;

    // The class of the first method, empty when there is none.
    std::string_view MethodClass() const;
    int MethodCount() const { return methods[0].empty() ? 0 : (methods[1].empty() ? 1 : 2); }
};

// Every message identifier the protocol names, with what travels under it and
// who handles or sends it. Record types and methods are kept as names, so the
// table stands before the records and handlers exist; a feature reads its own
// entries as the list of what it must bind and send.
class MessageIdTable {
public:
    // In declaration order of the enumerations.
    static std::span<const MessageIdEntry> All();

    static const MessageIdEntry* FindByName(std::string_view name);
    // All entries of the value: none when it is not assigned, two for 5121.
    static std::vector<const MessageIdEntry*> Find(std::int32_t id);
    static const MessageIdEntry* Find(std::int32_t id, MessageDirection direction);
    // Entries whose handler or a sender belongs to the class.
    static std::vector<const MessageIdEntry*> OfClass(std::string_view className);
};

}  // namespace zt
