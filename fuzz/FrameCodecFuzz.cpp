// The game connection's receive path: frames cut from a byte stream, decoded
// through the identifier registry and dispatched. Whole and split delivery of
// the same stream must announce the same frames.
#include <memory>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>

#include "fuzz/FuzzInput.h"
#include "net/MessageDataFactory.h"
#include "net/MessageProtocal.h"
#include "protocol/MessageCatalogue.h"
#include "protocol/RecordCodec.h"
#include "protocol/records/position.pb.h"

namespace {

using zt::fuzz::FuzzInput;

// Outside the catalogue: the typed binding below is reached through it.
constexpr int TypedId = 0x7F000001;

// Equality covers the id and the full body, so comparing two lists also compares the order of the
// frames.
struct Frame {
    int id;
    std::vector<std::uint8_t> body;
    bool operator==(const Frame&) const = default;
};

// Frames announced before a refusal stay in the list, so two deliveries must agree on those too.
struct Delivery {
    std::vector<Frame> frames;
    bool refused = false;
};

void BindCatalogue() {
    // The bindings outlive a single input. The typed one is registered last, so finding it means
    // the loop below has already run to its end.
    if (zt::MessageDataFactory::IsRegistered(TypedId)) return;
    for (const auto& entry : zt::MessageCatalogue::All()) {
        if (entry.id->direction != zt::MessageDirection::S2C) continue;
        const int id = entry.id->id;
        zt::MessageDataFactory::SetBinding(
            id,
            zt::DoMsgDeserialDelegate([id](const zt::FixedMemoryStream* stream) -> zt::RecordPtr {
                zt::RecordPtr record = zt::MessageCatalogue::NewRecord(id, zt::MessageDirection::S2C);
                if (!record || stream == nullptr) return record;
                // A position past the length is cut back to it, so the subtraction below cannot go
                // negative and the decoder gets zero bytes.
                const int offset = std::min(stream->Position(), stream->Length());
                if (!zt::RecordCodec::Decode(*record, stream->GetBuffer() + offset,
                                             static_cast<std::size_t>(stream->Length() - offset)))
                    return nullptr;
                return record;
            }),
            zt::DoMsgCallbackDelegate([](const zt::RecordPtr&) {}));
    }
    zt::MessageDataFactory::RegisterDeserializeDataType<zt::pb::PBPositionData>(
        TypedId, zt::MsgPBCallbackDelegate<zt::pb::PBPositionData>(
                     [](int, const std::shared_ptr<zt::pb::PBPositionData>& record) {
                         // Computing the size makes the callback walk the decoded record instead
                         // of merely receiving it.
                         if (record) (void)zt::RecordCodec::EncodedSize(*record);
                     }));
}

// Uses a new codec for each delivery, so no half-received frame carries over. The cuts must be in
// ascending order: for 8 bytes and cuts 3, 3 and 9, the pieces are bytes 0 to 2 and 3 to 7, as the
// repeated and the too large cut are skipped.
Delivery Deliver(const std::vector<std::uint8_t>& stream, const std::vector<std::size_t>& cuts) {
    Delivery delivery;
    zt::MessageProtocal codec;
    codec.SetOnReceiveMessageData([&delivery](int id, zt::MessageDataBlockPtr& block) {
        delivery.frames.push_back({id, std::vector<std::uint8_t>(block->Buffer(), block->Buffer() + block->DataSize())});
    });
    std::size_t start = 0;
    try {
        for (std::size_t cut : cuts) {
            if (cut <= start || cut >= stream.size()) continue;
            codec.ReceiveData(stream.data() + start, static_cast<int>(cut - start));
            start = cut;
        }
        if (start < stream.size()) codec.ReceiveData(stream.data() + start, static_cast<int>(stream.size() - start));
    } catch (const std::exception&) {
        // The exception leaves the loop, so nothing after the refused piece is delivered.
        delivery.refused = true;
    }
    return delivery;
}

}  // namespace

ZT_FUZZ_TARGET(FrameCodecFuzz) {
    FuzzInput in(input);
    std::vector<std::size_t> cuts(in.Byte() % 8);
    // Each cut takes two bytes of input, and bytes cut from an input that has run out are zero,
    // which the delivery skips.
    for (auto& cut : cuts) cut = in.Value<std::uint16_t>();
    std::sort(cuts.begin(), cuts.end());
    auto stream = in.Rest();
    // More than the window holds is refused whole but may fit in pieces.
    if (stream.size() > static_cast<std::size_t>(zt::MessageProtocal::ReceiveWindowSize))
        stream.resize(zt::MessageProtocal::ReceiveWindowSize);

    const Delivery whole = Deliver(stream, {});
    const Delivery split = Deliver(stream, cuts);
    ZT_FUZZ_CHECK(whole.frames == split.frames);
    ZT_FUZZ_CHECK(whole.refused == split.refused);

    BindCatalogue();
    for (const Frame& frame : whole.frames) {
        zt::RecordPtr record;
        // A frame without a body goes in as a null stream, for which the catalogue's bindings
        // return a new, undecoded record.
        if (frame.body.empty()) {
            record = zt::MessageDataFactory::DeserializeMessageData(frame.id, nullptr);
        } else {
            std::vector<std::uint8_t> body = frame.body;
            zt::FixedMemoryStream bodyStream(body.data(), static_cast<int>(body.size()));
            // A new stream has length zero whatever its capacity, so without this call the body
            // would look empty.
            bodyStream.SetLength(static_cast<int>(body.size()));
            record = zt::MessageDataFactory::DeserializeMessageData(frame.id, &bodyStream);
        }
        // A body that failed to decode arrives here as a null record, so the dispatcher is driven
        // with null as well.
        zt::MessageDataFactory::DispatcherMessageData(frame.id, record);
    }
}
