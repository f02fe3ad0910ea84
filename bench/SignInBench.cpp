// The sign-in road's hot spots.
// 1. The headline, scene entry: an enter-game answer with 1,000 entities
//    applied through the core message handler into the real world, as the
//    game enters it (the world the role selection left empty, the bodies
//    from the pool). Target: at most 8 ms, half a frame at 60 Hz, so entering
//    with a full view fits one frame. The same answer into a world that is
//    already full (back to back, and with a frame between two answers as in
//    the game) shows what the removal of the old entities adds.
// 2. The handler's own decode and dispatch: every step runs and the player is
//    built, while a recording entity manager in the real one's place takes
//    the others, against decoding the same answer alone in the same run.
//    Target: 2 ms, ratio 1.5.
// 3. A static text looked up in a group of 2,000 entries through the
//    per-group index, against the entry-by-entry scan of the group's list.
//    Target: 100 ns, at least 20 times faster than the scan.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "config/BinaryFileConfigManager.h"
#include "core/ComponentPool.h"
#include "config/ConfStaticString.h"
#include "config/XmlConfigManager.h"
#include "login/flow/LoginMsgHandler.h"
#include "platform/engine/StaticState.h"
#include "protocol/ids/core.pb.h"
#include "resources/HotfixManager.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameStateManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/ProcessReset.h"
#include "testing/RecordingEntityManager.h"
#include "testing/TempDataRoot.h"
#include "world/ActorAssembleMgr.h"
#include "world/entities/EntityManager.h"
#include "world/entities/tests/EntityFixtures.h"

namespace {

constexpr int Others = 1000;
constexpr int Strings = 2000;

std::string EnterGameBytes() {
    zt::pb::PBMsgS2CEnterGameResponse answer;
    *answer.mutable_user_entity() = zt::testing::EntityRecord(1, 0, 10.0f, 10.0f);
    for (int i = 0; i < Others; ++i) {
        const int kind = i % 3;
        *answer.add_entity() = zt::testing::EntityRecord(100 + i, kind == 0 ? 1 : kind == 1 ? 2 : 3,
                                                         static_cast<float>(i % 100), static_cast<float>(i / 100), 501);
    }
    answer.mutable_numericals();
    answer.mutable_title_list();
    answer.set_server_time(1767000000);
    answer.set_msg_recv_reset(3);
    return answer.SerializeAsString();
}

struct World {
    // Recording: the entity manager builds the user's own entity and keeps
    // copies of the others' records instead of building them.
    explicit World(bool recording = false) {
        zt::testing::ResetProcessState();
        root = std::make_unique<zt::testing::TempDataRoot>();
        if (recording) {
            auto made = std::make_unique<zt::testing::RecordingEntityManager>();
            recorder = made.get();
            zt::Singleton<zt::EntityManager>::Install(std::move(made));
        }
        zt::testing::WriteEntitySheets();
        zt::Singleton<zt::EntityManager>::GetInstance()->set_maxPlayerCount(Others + 10);
        zt::SingleBase<zt::GameStateManager>::GetInstance()->Init();
    }
    ~World() {
        engine::StaticState::ResetAll();
        root.reset();
    }
    std::unique_ptr<zt::testing::TempDataRoot> root;
    zt::testing::RecordingEntityManager* recorder = nullptr;
};

// The answer decoded and handed to the core message handler, as it arrives.
void Apply(const std::string& bytes) {
    auto record = std::make_shared<zt::pb::PBMsgS2CEnterGameResponse>();
    record->ParseFromString(bytes);
    zt::LoginMsgHandler::OnEnterGameResponse(zt::pb::ID_CORE_ENTER_GAME_RESPONSE, record);
}

// A frame, untimed, as the game has between two answers: what one answer
// released is settled before the next (the objects it destroyed are gone,
// the bodies it handed back are in the pool again and the bodies it asked
// for are assembled), so the world does not grow and the bodies come from
// the pool.
void Settle(zt::testing::FrameStepper& frames) {
    frames.Step();
    zt::SingleBase<zt::ComponentPool>::GetInstance()->DoUpdate(0.0f);
    zt::SingleBase<zt::ActorAssembleMgr>::GetInstance()->DoUpdate(0.0f);
}

double EntitiesInView() {
    return static_cast<double>(zt::Singleton<zt::EntityManager>::GetInstance()->get_entityIdList().size());
}

// Answers with a frame between two, as in the game; emptied: the previous
// answer's entities are removed and settled too, untimed.
void AnswersFrameByFrame(benchmark::State& state, bool emptied) {
    World world;
    const std::string bytes = EnterGameBytes();
    zt::testing::FrameStepper frames;
    for (auto _ : state) {
        Apply(bytes);
        state.PauseTiming();
        Settle(frames);
        if (emptied) {
            zt::Singleton<zt::EntityManager>::GetInstance()->RemoveAllEntityNoUser();
            Settle(frames);
        }
        state.ResumeTiming();
    }
    if (!emptied) state.counters["entities"] = EntitiesInView();
}

// The headline, scene entry as the game makes it: the answer arrives in a
// world the role selection left empty, so it only builds; the bodies still
// come from the pool. Target: at most 8 ms.
void BM_EnterGameAnswerIntoEmptyWorld(benchmark::State& state) { AnswersFrameByFrame(state, true); }
BENCHMARK(BM_EnterGameAnswerIntoEmptyWorld)->Unit(benchmark::kMillisecond);

// Into a full world: each answer first removes the entities the last one built.
void BM_EnterGameAnswerApplied(benchmark::State& state) {
    World world;
    const std::string bytes = EnterGameBytes();
    for (auto _ : state) Apply(bytes);
    state.counters["entities"] = EntitiesInView();
}
BENCHMARK(BM_EnterGameAnswerApplied)->Unit(benchmark::kMillisecond);

void BM_EnterGameAnswerAppliedFrameByFrame(benchmark::State& state) { AnswersFrameByFrame(state, false); }
BENCHMARK(BM_EnterGameAnswerAppliedFrameByFrame)->Unit(benchmark::kMillisecond);

// The handler's own part, decode and dispatch: every step of the answer runs
// and the user's entity is built, while the entity manager records the
// 1,000 others it is handed instead of building them (their build is the
// world's cost, which the cases above include).
void BM_EnterGameAnswerDispatched(benchmark::State& state) {
    World world(true);
    const std::string bytes = EnterGameBytes();
    for (auto _ : state) Apply(bytes);
    state.counters["entities"] = static_cast<double>(world.recorder->added.size());
}
BENCHMARK(BM_EnterGameAnswerDispatched)->Unit(benchmark::kMillisecond);

void BM_EnterGameAnswerDecodeOnly(benchmark::State& state) {
    const std::string bytes = EnterGameBytes();
    for (auto _ : state) {
        auto record = std::make_shared<zt::pb::PBMsgS2CEnterGameResponse>();
        record->ParseFromString(bytes);
        benchmark::DoNotOptimize(record.get());
    }
}
BENCHMARK(BM_EnterGameAnswerDecodeOnly)->Unit(benchmark::kMillisecond);

struct TextGroup {
    TextGroup() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        zt::testing::RowMessage group;
        for (int i = 0; i < Strings; ++i) {
            keys.push_back("static_text_key_" + std::to_string(i));
            group.Message(11, zt::testing::RowMessage().String(1, keys.back()).String(2, "text " + std::to_string(i)));
        }
        zt::testing::ObjectContainerBuilder objects(zt::BinaryFileConfigManager::FileName);
        objects.Add("Common", "ConfStaticString", group.bytes());
        objects.Build().WriteTo(zt::HotfixManager::GetConfigPath(zt::BinaryFileConfigManager::FileName));
        zt::XmlConfigManager::GetInstance()->Init();
        entity = zt::XmlConfigManager::GetInstance()->GetEntityXmlByName<zt::ConfStaticString>("Common");
    }
    ~TextGroup() {
        engine::StaticState::ResetAll();
        root.reset();
    }
    std::unique_ptr<zt::testing::TempDataRoot> root;
    std::vector<std::string> keys;
    const zt::ConfStaticString* entity = nullptr;
};

void BM_StaticStringIndexed(benchmark::State& state) {
    TextGroup texts;
    auto* manager = zt::StaticStringMgr::GetInstance();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager->GetStaticString(zt::EStaticStringType::Common, texts.keys[i]));
        i = (i + 7) % texts.keys.size();
    }
}
BENCHMARK(BM_StaticStringIndexed);

void BM_StaticStringLinearScanBaseline(benchmark::State& state) {
    TextGroup texts;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zt::StaticStringMgr::ScanStaticString(texts.entity, texts.keys[i]));
        i = (i + 7) % texts.keys.size();
    }
}
BENCHMARK(BM_StaticStringLinearScanBaseline);

}  // namespace

BENCHMARK_MAIN();
