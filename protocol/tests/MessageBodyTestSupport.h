/*
 * Converts records to byte vectors and back through RecordCodec. The helpers are inline, so
 * several test sources can include them without duplicate definitions at link time.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "protocol/RecordCodec.h"

namespace zt::testing::messagebody {

using Bytes = std::vector<std::uint8_t>;

inline Bytes Encode(const google::protobuf::Message& record) {
    const std::string text = RecordCodec::EncodeToString(record);
    return Bytes(text.begin(), text.end());
}

inline bool Decode(google::protobuf::Message& record, const Bytes& body) {
    return RecordCodec::Decode(record, body.data(), body.size());
}

}  // namespace zt::testing::messagebody
