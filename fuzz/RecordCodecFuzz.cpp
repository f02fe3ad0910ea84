// Message bodies decoded by the protocol's rules as any catalogued record
// type. What decodes must encode back to a body that decodes to the same
// encoding, of the size the codec predicts.
#include <memory>
#include <string>

#include <google/protobuf/message.h>

#include "fuzz/FuzzInput.h"
#include "protocol/MessageCatalogue.h"
#include "protocol/RecordCodec.h"

ZT_FUZZ_TARGET(RecordCodecFuzz) {
    zt::fuzz::FuzzInput in(input);
    const auto entries = zt::MessageCatalogue::All();
    if (entries.empty()) return;
    const auto& entry = entries[in.Value<std::uint16_t>() % entries.size()];
    const std::string body = in.RestText();

    auto record = zt::MessageCatalogue::NewRecord(entry.id->id, entry.id->direction);
    if (!record) return;
    if (!zt::RecordCodec::Decode(*record, body.data(), body.size())) return;

    const std::string encoded = zt::RecordCodec::EncodeToString(*record);
    ZT_FUZZ_CHECK(zt::RecordCodec::EncodedSize(*record) == encoded.size());
    std::unique_ptr<google::protobuf::Message> again(record->New());
    ZT_FUZZ_CHECK(zt::RecordCodec::Decode(*again, encoded.data(), encoded.size()));
    ZT_FUZZ_CHECK(!zt::RecordCodec::HasExplicitDefaults(*again));
    ZT_FUZZ_CHECK(zt::RecordCodec::EncodeToString(*again) == encoded);
}
