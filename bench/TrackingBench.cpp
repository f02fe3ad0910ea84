// Building one tracking event's value, and draining the local event queue.
#include <benchmark/benchmark.h>

#include "native/sdk/common/RvEncryptHelper.h"
#include "native/sdk/tracking/RvEventsDB.h"
#include "native/sdk/tracking/RvTrack.h"
#include "native/sdk/tracking/RvTrackDeviceMessage.h"
#include "native/sdk/tracking/RvTrackMessages.h"
#include "platform/ios/FileManager.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

constexpr const char* Key = "0123456789abcdef";

// The login event's value: game, device, user and package records merged, JSON, AES.
std::string LoginBody(const TextMap& device) {
    TextMap value = RvTrackGameMessage::currentGame().dic();
    for (const auto& entry : device) value.insert_or_assign(entry.first, entry.second);
    for (const auto& entry : RvTrackUserMessage::currentUser().dic()) value.insert_or_assign(entry.first, entry.second);
    for (const auto& entry : RvTrackPackageMessage::currentPackage().dic())
        value.insert_or_assign(entry.first, entry.second);
    return *AESEncryptor::AES128Encrypt_withKey_andGIv(*RvTrack::toJSONData(value), Key, Key);
}

// Every value read from the platform as it is asked for (two keychain reads).
void BM_EventValueDeviceReadPerValue(benchmark::State& state) {
    testing::TempDataRoot root;
    auto& device = RvTrackDeviceMessage::currentDevice();
    for (auto _ : state) {
        TextMap dic = device.dic();
        dic["dvid"] = device.idfa();  // the second keychain read of the per-value form
        benchmark::DoNotOptimize(LoginBody(dic));
    }
}
BENCHMARK(BM_EventValueDeviceReadPerValue);

// The device record computed once for the event (one keychain read).
void BM_EventValueDeviceOncePerEvent(benchmark::State& state) {
    testing::TempDataRoot root;
    auto& device = RvTrackDeviceMessage::currentDevice();
    for (auto _ : state) benchmark::DoNotOptimize(LoginBody(device.dic()));
}
BENCHMARK(BM_EventValueDeviceOncePerEvent);

void FillQueue(int rows) {
    RvEventsDBController db;
    db.eventsDB->beginTransaction();
    for (int i = 0; i < rows; ++i) {
        RvTrackEvent event;
        char time[16];
        std::snprintf(time, sizeof time, "%013d", 1000000 + i);
        event.eventId = "id-" + std::to_string(i);
        event.eventTime = time;
        event.eventType = "rv_sdk_reward";
        event.eventValue = std::string(600, 'v');
        db.insertEventsWith(event);
    }
    db.eventsDB->commit();
}

// Draining 1,000 rows: the whole queue read for every step.
void BM_DrainReadingWholeQueue(benchmark::State& state) {
    testing::TempDataRoot root;
    iOS::FileManager::createDirectoryAtPath(iOS::FileManager::documentsDirectory(), true);
    for (auto _ : state) {
        state.PauseTiming();
        FillQueue(1000);
        state.ResumeTiming();
        RvEventsDBController db;
        for (;;) {
            auto events = db.queryAllEvents();
            if (events.empty()) break;
            db.deleteEventWithId(*events.back().eventId);
        }
    }
}
BENCHMARK(BM_DrainReadingWholeQueue)->Unit(benchmark::kMillisecond);

// The same drain with the oldest row read alone.
void BM_DrainOldestRowOnly(benchmark::State& state) {
    testing::TempDataRoot root;
    iOS::FileManager::createDirectoryAtPath(iOS::FileManager::documentsDirectory(), true);
    for (auto _ : state) {
        state.PauseTiming();
        FillQueue(1000);
        state.ResumeTiming();
        RvEventsDBController db;
        while (auto oldest = db.oldestEvent()) db.deleteEventWithId(*oldest->eventId);
    }
}
BENCHMARK(BM_DrainOldestRowOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zt

BENCHMARK_MAIN();
