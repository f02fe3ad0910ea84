// Throughput of the processing thread: a socket thread cuts 4,096-byte chunks
// of 30-byte move messages into queued blocks, the processing thread decodes
// them, and this (main) thread dispatches them frame by frame to the
// registered callback.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "net/ISocketSender.h"
#include "net/MessageDataFactory.h"
#include "net/MessageProcessHelper.h"
#include "net/MessageProtocal.h"
#include "net/MessageUtils.h"
#include "protocol/RecordCodec.h"
#include "protocol/records/position.pb.h"

namespace {

constexpr int MoveId = 518;
constexpr int MessagesPerRun = 100000;
// A message takes 38 bytes with its header, so chunks do not end on message borders: 107 messages
// fill 4,066 bytes, and the next one has 30 bytes in this chunk and 8 in the following one. The
// codec therefore has to join split messages throughout the run.
constexpr int ChunkBytes = 4096;

// Stands in for the sending side, which the helper takes in its constructor. It drops what it is
// given, so only receiving is measured.
class IdleSender : public zt::ISocketSender {
public:
    bool IsSending() const override { return false; }
    void SendData(const std::uint8_t*, int) override {}
};

std::vector<std::uint8_t> Stream() {
    zt::pb::PBPositionData move;
    move.set_scene_id(1001);
    move.mutable_position()->set_x(101.5f);
    move.mutable_position()->set_y(3.25f);
    move.mutable_position()->set_z(-48.75f);
    move.set_layer(zt::pb::LAYER_LOW_SKY);
    move.set_line_id(2);
    move.set_instance_id(std::int64_t{1} << 30);
    const std::string body = zt::RecordCodec::EncodeToString(move);
    // The throughput figures assume this size. A change to the record that alters its encoded
    // length stops the run here.
    if (body.size() != 30) throw std::logic_error("the move body is not 30 bytes");
    std::vector<std::uint8_t> stream;
    for (int i = 0; i < MessagesPerRun; ++i) {
        std::uint8_t header[8];
        // The length field counts the header too: 8 + 30 = 38.
        zt::MessageUtils::writeIntToBuffer(header, 8 + static_cast<int>(body.size()), 0);
        zt::MessageUtils::writeIntToBuffer(header, MoveId, 4);
        stream.insert(stream.end(), header, header + 8);
        stream.insert(stream.end(), body.begin(), body.end());
    }
    return stream;
}

// The count is a plain integer because the callback runs inside OnFrameUpdate, on the same thread
// that reads it. A null record is not counted, and the wait loop would then never reach its
// target.
struct MoveCounter {
    long long delivered = 0;
    void OnMove(int, const std::shared_ptr<zt::pb::PBPositionData>& record) {
        if (record) ++delivered;
    }
};

// The callback is a bound method, as features bind theirs, or a lambda.
void ProcessingThreadThroughput(benchmark::State& state, bool lambdaCallback) {
    const auto stream = Stream();
    MoveCounter counter;
    long long& delivered = counter.delivered;
    if (lambdaCallback) {
        zt::MessageDataFactory::RegisterDeserializeDataType<zt::pb::PBPositionData>(
            MoveId, [&counter](int id, const std::shared_ptr<zt::pb::PBPositionData>& record) {
                counter.OnMove(id, record);
            });
    } else {
        zt::MessageDataFactory::RegisterDeserializeDataType<zt::pb::PBPositionData>(
            MoveId, ZT_DELEGATE(&counter, &MoveCounter::OnMove));
    }
    IdleSender sender;
    zt::MessageProtocal codec;
    zt::MessageProcessHelper helper(&sender, &codec);
    // The codec is connected to the helper, and the helper started, before the first socket thread
    // exists, so no chunk arrives ahead of its receiver.
    codec.SetOnReceiveMessageData(ZT_DELEGATE(&helper, &zt::MessageProcessHelper::OnReceiveMessageData));
    helper.Init();
    long long frames = 0;
    long long allocated = 0;
    for (auto _ : state) {
        // The count is never set back, so the target moves on: 100,000 for the first iteration,
        // 200,000 for the second.
        const long long target = delivered + MessagesPerRun;
        // Every thread's allocations count, the pools' first fill included.
        const long long allocationsBefore = zt::bench::allocations.load();
        std::thread socket([&] {
            for (std::size_t at = 0; at < stream.size(); at += ChunkBytes) {
                // The stream is 3,800,000 bytes, which makes 928 chunks, the last of 3,008 bytes.
                const std::size_t n = std::min<std::size_t>(ChunkBytes, stream.size() - at);
                codec.ReceiveData(stream.data() + at, static_cast<int>(n));
            }
        });
        // The main thread's frames; a frame that found nothing lets the
        // others run, as the frame pacing of the game would.
        while (delivered < target) {
            const long long before = delivered;
            helper.OnFrameUpdate();
            ++frames;
            if (delivered == before) std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        // The thread must be joined before its object is destroyed at the end of the iteration,
        // and before the next one feeds the same codec.
        socket.join();
        allocated += zt::bench::allocations.load() - allocationsBefore;
    }
    helper.Dispose();
    state.SetItemsProcessed(static_cast<long long>(state.iterations()) * MessagesPerRun);
    // kAvgIterations divides the total, so this is frames per iteration.
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["allocs/msg"] = benchmark::Counter(
        static_cast<double>(allocated) / (static_cast<double>(state.iterations()) * MessagesPerRun));
}
// Real time is used because much of the work is on other threads and the main thread sleeps; its
// CPU time alone would look too short.
BENCHMARK_CAPTURE(ProcessingThreadThroughput, BoundCallback, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ProcessingThreadThroughput, LambdaCallback, true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
