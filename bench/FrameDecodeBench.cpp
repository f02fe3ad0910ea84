// Receive path of one 30-byte move message, from received bytes to the
// registered callback: frame cut, pooled block, decode by the protocol's
// rules, dispatch. Baseline in the same run: a bare ParseFromArray of the
// same body. Allocations per message are counted by a global operator new.
// The callbacks are bound methods, as features bind theirs; a second row
// binds lambdas.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "net/FixedMemoryStream.h"
#include "bench/AllocationCounter.h"
#include "net/MessageDataFactory.h"
#include "net/MessageProtocal.h"
#include "net/MessageUtils.h"
#include "protocol/RecordCodec.h"
#include "protocol/records/position.pb.h"

using zt::bench::allocations;

namespace {

constexpr int MoveId = 518;
constexpr int FramesPerChunk = 100;

std::string MoveBody() {
    zt::pb::PBPositionData move;
    move.set_scene_id(1001);
    move.mutable_position()->set_x(101.5f);
    move.mutable_position()->set_y(3.25f);
    move.mutable_position()->set_z(-48.75f);
    move.set_layer(zt::pb::LAYER_LOW_SKY);
    move.set_line_id(2);
    move.set_instance_id(std::int64_t{1} << 30);
    std::string body = zt::RecordCodec::EncodeToString(move);
    if (body.size() != 30) throw std::logic_error("the move body is " + std::to_string(body.size()) + " bytes");
    return body;
}

std::vector<std::uint8_t> Chunk(const std::string& body) {
    std::vector<std::uint8_t> chunk;
    for (int i = 0; i < FramesPerChunk; ++i) {
        std::uint8_t header[8];
        zt::MessageUtils::writeIntToBuffer(header, 8 + static_cast<int>(body.size()), 0);
        zt::MessageUtils::writeIntToBuffer(header, MoveId, 4);
        chunk.insert(chunk.end(), header, header + 8);
        chunk.insert(chunk.end(), body.begin(), body.end());
    }
    return chunk;
}

// The frame notification's work and the feature's callback.
struct MoveReceiver {
    long long delivered = 0;
    float sum = 0;

    void OnMove(int, const std::shared_ptr<zt::pb::PBPositionData>& record) {
        ++delivered;
        sum += record->position().x();
    }
    void OnFrame(int id, zt::MessageDataBlockPtr& block) {
        zt::FixedMemoryStream body(block->Buffer(), block->DataSize());
        body.SetLength(block->DataSize());
        auto record = zt::MessageDataFactory::DeserializeMessageData(id, &body);
        zt::MessageDataFactory::DispatcherMessageData(id, record);
        // As the frame update does after its dispatch: a record nobody kept is decoded into again.
        zt::MessageDataFactory::RecycleRecord(id, std::move(record));
    }
};

void RunDecodePath(benchmark::State& state, zt::MessageProtocal& codec, MoveReceiver& receiver) {
    const auto chunk = Chunk(MoveBody());
    // Warm the pools and the first-use paths.
    codec.ReceiveData(chunk.data(), static_cast<int>(chunk.size()));
    const long long before = allocations.load();
    for (auto _ : state) {
        codec.ReceiveData(chunk.data(), static_cast<int>(chunk.size()));
    }
    const long long messages = static_cast<long long>(state.iterations()) * FramesPerChunk;
    state.SetItemsProcessed(messages);
    state.counters["allocs/msg"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(messages));
    benchmark::DoNotOptimize(receiver.sum);
    if (receiver.delivered != messages + FramesPerChunk) state.SkipWithError("messages were lost");
}

// Bound methods, as features register their callbacks and the processing
// helper its frame notification.
void DecodePathToCallback(benchmark::State& state) {
    MoveReceiver receiver;
    zt::MessageDataFactory::RegisterDeserializeDataType<zt::pb::PBPositionData>(
        MoveId, ZT_DELEGATE(&receiver, &MoveReceiver::OnMove));
    zt::MessageProtocal codec;
    codec.SetOnReceiveMessageData(ZT_DELEGATE(&receiver, &MoveReceiver::OnFrame));
    RunDecodePath(state, codec, receiver);
}
BENCHMARK(DecodePathToCallback);

// The same through lambda delegates, whose every call copies its shared closure.
void DecodePathToLambdaCallback(benchmark::State& state) {
    MoveReceiver receiver;
    zt::MessageDataFactory::RegisterDeserializeDataType<zt::pb::PBPositionData>(
        MoveId, [&receiver](int id, const std::shared_ptr<zt::pb::PBPositionData>& record) {
            receiver.OnMove(id, record);
        });
    zt::MessageProtocal codec;
    codec.SetOnReceiveMessageData(
        [&receiver](int id, zt::MessageDataBlockPtr& block) { receiver.OnFrame(id, block); });
    RunDecodePath(state, codec, receiver);
}
BENCHMARK(DecodePathToLambdaCallback);

void BareParseFromArray(benchmark::State& state) {
    const std::string body = MoveBody();
    zt::pb::PBPositionData record;
    const long long before = allocations.load();
    for (auto _ : state) {
        for (int i = 0; i < FramesPerChunk; ++i) {
            record.ParseFromArray(body.data(), static_cast<int>(body.size()));
            benchmark::DoNotOptimize(record);
        }
    }
    const long long messages = static_cast<long long>(state.iterations()) * FramesPerChunk;
    state.SetItemsProcessed(messages);
    state.counters["allocs/msg"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(messages));
}
BENCHMARK(BareParseFromArray);

}  // namespace

BENCHMARK_MAIN();
