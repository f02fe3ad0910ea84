// The fight replay with 100 monsters in view: reports of one applied skill,
// 30 damages and 5 buffs.
// - ParseReport of one report (its handlers then given back to their pools),
//   with the heap allocations per report after warm-up.
// - A frame of ActionReportManager::DoUpdate with 3,000 pending handlers:
//   none due, and 100 due (the list refilled outside the timing).
// - 3,000 due handlers taken out of the pending list by the manager's single
//   pass against erasing each due handler where it stands, same handlers,
//   same run; and the two walks with nothing run, the list's upkeep alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "combat/fight/AciontReportUnit.h"
#include "combat/fight/ActionHandlerFactory.h"
#include "combat/fight/ActionReportManager.h"
#include "combat/skills/tests/SkillTestSupport.h"
#include "core/ClientTime.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "protocol/records/fight.pb.h"
#include "testing/CombatConfigBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"

using zt::bench::allocations;

namespace {

constexpr int InView = 100;
constexpr int FirstMonster = 100;
constexpr int Logic = 8101;
constexpr int BuffId = 5001;
constexpr int Pending = 3000;
constexpr int HandlersPerReport = 36;

zt::pb::PBFightAction Action(zt::pb::EFightAction type, int src, std::initializer_list<int> params) {
    zt::pb::PBFightAction action;
    action.set_action_type(type);
    action.set_src(src);
    for (int p : params) action.add_param(p);
    return action;
}

struct Fight {
    Fight() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        zt::testing::CombatConfigBuilder tables;
        tables.Logic({.id = Logic, .skillId = 300}).Character({.id = 7000, .creatureType = 1}).Buff({.id = BuffId});
        tables.Install();
        zt::skilltest::AddUser();
        auto* entities = zt::Singleton<zt::EntityManager>::GetInstance();
        for (int i = 0; i < InView; ++i) {
            zt::pb::PBEntity record;
            record.set_entity_id(FirstMonster + i);
            record.set_entity_type(2);
            record.set_template_id(7000);
            record.set_fight_mode(zt::pb::FIGHT_MODE_KILL);
            record.mutable_position()->set_x(static_cast<float>(i % 10) * 2.0f);
            record.mutable_position()->set_z(static_cast<float>(i / 10) * 2.0f);
            entities->AddEntity(0, 2, record);
            auto* monster = entities->GetEntity<zt::CharacterEntity>(FirstMonster + i);
            monster->get_Attributes()->set_maxHp(Hp);
            monster->get_Attributes()->SetCurrentHp(Hp, true);
        }
        // The user casts on 30 of the monsters and puts a buff on 5; every
        // hit leaves the HP where it was, so no monster ever dies.
        report.add_action_list()->CopyFrom(Action(zt::pb::APPLY_SKILL, 1, {Logic}));
        for (int i = 0; i < 30; ++i)
            report.add_action_list()->CopyFrom(Action(zt::pb::DAMAGE, 1, {FirstMonster + i * 3, 0, 10, Hp}));
        for (int i = 0; i < 5; ++i)
            report.add_action_list()->CopyFrom(
                Action(zt::pb::BUFF_ADD, 1, {FirstMonster + i * 7, 900 + i, BuffId, 5000, 5000, 1}));
        // The head-info stand-in logs every number shown: kept off the console.
        engine::Debug::SetConsoleLevel(engine::LogType::Error);
        Frame();
    }
    ~Fight() {
        Replay()->Clear();
        engine::StaticState::ResetAll();
        root.reset();
    }

    void Frame() {
        frames.Step(1.0f / 30);
        zt::Singleton<zt::ClientTime>::GetInstance()->OnUpdateTime();
    }
    static zt::ActionReportManager* Replay() { return zt::SingleBase<zt::ActionReportManager>::GetInstance(); }

    // Fills the pending list up to `count` handlers; `due` of them (spread
    // through the list) hit before now, the others a minute from now.
    void FillPending(std::size_t count, std::size_t due) {
        auto& pending = Replay()->pendingActions;
        while (pending.size() < count) zt::AciontReportUnit::ParseReport(report, pending);
        for (std::size_t i = count; i < pending.size(); ++i) {
            pending[i]->Abandon();
            zt::ActionHandlerFactory::ReclaimActionHandler(pending[i]);
        }
        pending.resize(count);
        const float now = engine::Time::time();
        const std::size_t step = due == 0 ? 0 : count / due;
        std::size_t marked = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const bool isDue = step != 0 && i % step == 0 && marked < due;
            if (isDue) ++marked;
            pending[i]->hitTime = isDue ? now - 0.01f : now + 50.0f;
        }
    }

    static constexpr int Hp = 1000000;
    std::unique_ptr<zt::testing::TempDataRoot> root;
    zt::testing::FrameStepper frames;
    zt::pb::PBFightReport report;
};

// Torn down at the end of main, while the function-local statics its reset
// hooks reach are still alive: destroyed at exit it ran after some of them.
std::unique_ptr<Fight> world;

Fight& World() {
    if (!world) world = std::make_unique<Fight>();
    return *world;
}

void BM_ParseReport(benchmark::State& state) {
    Fight& fight = World();
    std::vector<zt::ActionHandlerBase*> handlers;
    handlers.reserve(HandlersPerReport);
    auto once = [&] {
        zt::AciontReportUnit::ParseReport(fight.report, handlers);
        for (zt::ActionHandlerBase* handler : handlers) {
            handler->Abandon();
            zt::ActionHandlerFactory::ReclaimActionHandler(handler);
        }
        handlers.clear();
    };
    for (int i = 0; i < 10; ++i) once();  // warm the pools
    const long long before = allocations.load();
    for (auto _ : state) once();
    state.counters["allocs/report"] = benchmark::Counter(static_cast<double>(allocations.load() - before) /
                                                         static_cast<double>(state.iterations()));
    state.counters["handlers"] = HandlersPerReport;
}
BENCHMARK(BM_ParseReport)->Unit(benchmark::kMicrosecond);

void BM_DoUpdate3000PendingNoneDue(benchmark::State& state) {
    Fight& fight = World();
    fight.FillPending(Pending, 0);
    const long long before = allocations.load();
    for (auto _ : state) Fight::Replay()->DoUpdate(1.0f / 30);
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations.load() - before) /
                                                        static_cast<double>(state.iterations()));
    if (Fight::Replay()->pendingActions.size() != Pending) state.SkipWithError("a waiting handler ran");
    Fight::Replay()->Clear();
}
BENCHMARK(BM_DoUpdate3000PendingNoneDue)->Unit(benchmark::kMicrosecond);

void BM_DoUpdate3000Pending100Due(benchmark::State& state) {
    Fight& fight = World();
    for (auto _ : state) {
        state.PauseTiming();
        fight.FillPending(Pending, 100);
        state.ResumeTiming();
        Fight::Replay()->DoUpdate(1.0f / 30);
    }
    if (Fight::Replay()->pendingActions.size() != Pending - 100) state.SkipWithError("the due handlers did not run");
    Fight::Replay()->Clear();
}
BENCHMARK(BM_DoUpdate3000Pending100Due)->Unit(benchmark::kMicrosecond);

// The walk that erases each due handler where it stands: every erase moves
// the rest of the list up by one.
void ErasePerDueItem() {
    auto& pending = Fight::Replay()->pendingActions;
    const float now = engine::Time::time();
    for (auto it = pending.begin(); it != pending.end();) {
        zt::ActionHandlerBase* handler = *it;
        if (handler->hitTime < now) {
            handler->Handle();
            zt::ActionHandlerFactory::ReclaimActionHandler(handler);
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
}

void AllDue(benchmark::State& state, bool erasePerItem) {
    Fight& fight = World();
    for (auto _ : state) {
        state.PauseTiming();
        fight.FillPending(Pending, Pending);
        state.ResumeTiming();
        if (erasePerItem)
            ErasePerDueItem();
        else
            Fight::Replay()->DoUpdate(1.0f / 30);
    }
    if (!Fight::Replay()->pendingActions.empty()) state.SkipWithError("a due handler stayed");
}
void BM_3000Due_SinglePassCompaction(benchmark::State& state) { AllDue(state, false); }
void BM_3000Due_ErasePerDueItem(benchmark::State& state) { AllDue(state, true); }
BENCHMARK(BM_3000Due_SinglePassCompaction)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_3000Due_ErasePerDueItem)->Unit(benchmark::kMicrosecond);

// The same two walks over 3,000 due handlers with nothing run: what the
// list's upkeep alone costs (the handlers above are mostly the head-info
// and event stand-ins' work).
template <bool ErasePerItem>
void BM_3000Due_ListUpkeepOnly(benchmark::State& state) {
    Fight& fight = World();
    fight.FillPending(Pending, Pending);
    const std::vector<zt::ActionHandlerBase*> due = Fight::Replay()->pendingActions;
    const float now = engine::Time::time();
    std::vector<zt::ActionHandlerBase*> list, ran;
    list.reserve(due.size());
    ran.reserve(due.size());
    for (auto _ : state) {
        list = due;
        ran.clear();
        if constexpr (ErasePerItem) {
            for (auto it = list.begin(); it != list.end();) {
                if ((*it)->hitTime < now) {
                    ran.push_back(*it);
                    it = list.erase(it);
                } else {
                    ++it;
                }
            }
        } else {
            std::size_t kept = 0;
            for (zt::ActionHandlerBase* handler : list) {
                if (handler->hitTime < now)
                    ran.push_back(handler);
                else
                    list[kept++] = handler;
            }
            list.resize(kept);
        }
        benchmark::DoNotOptimize(ran.data());
    }
    if (!list.empty() || ran.size() != due.size()) state.SkipWithError("a due handler stayed");
    Fight::Replay()->Clear();
}
BENCHMARK(BM_3000Due_ListUpkeepOnly<false>)->Name("BM_3000Due_ListUpkeepOnly_SinglePass")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_3000Due_ListUpkeepOnly<true>)->Name("BM_3000Due_ListUpkeepOnly_ErasePerDueItem")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    world.reset();
    return 0;
}
