// One numerical update changing all twelve soul-star currencies, as a shop
// purchase or a reward does: the currency store raises 8611 twelve times and,
// with both soul-star panels hidden, the soul-star manager rechecks the tab's
// red point each time, walking every star (none is affordable, so the check
// never stops early) and parsing each cost text anew. The baseline makes the
// same decision from costs parsed once per soul star and kept beside it.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/growth/soulstar/SoulStarManager.h"
#include "features/items/ConsumeManager.h"
#include "features/items/CurrencyDataMgr.h"
#include "platform/engine/StaticState.h"
#include "protocol/messages/star_sign.pb.h"
#include "testing/SoulStarFixture.h"
#include "testing/TempDataRoot.h"

namespace {

// Sends the same two prebuilt currency messages through CurrencyDataMgr in both benchmarks and
// changes only who answers the event. With the manager set up, SoulStarManager does the recheck;
// without it, a listener local to the benchmark decides from its own costs. SoulStarWorld also
// registers a counting listener in both cases, and the count is compared with the number of passes
// after the loop, so a run with missing or extra events is reported as an error instead of a time.
constexpr int Stars = 12, Cost = 5;

struct SoulStarWorld {
    explicit SoulStarWorld(bool withManager) {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        zt::testing::SoulStarConfigSpec spec;
        for (int id = 1; id <= Stars; ++id) {
            // The cost text is the star's own currency, a comma and the amount 5, so each star
            // depends on a different currency.
            const std::string cost = std::to_string(zt::testing::SoulStarCurrency(id)) + "," + std::to_string(Cost);
            spec.stars.push_back({.id = id,
                                  .levels = {{.level = 1, .count = 2, .upgradeConsume = "",
                                              .points = {{.index = 0, .maxExp = 10, .trainConsume = cost},
                                                         {.index = 1, .maxExp = 10, .trainConsume = cost}}},
                                             {.level = 2, .count = 2, .upgradeConsume = cost}}});
        }
        spec.baseProperties = {{1, 0}};
        zt::testing::ItemFixtureBuilder items;
        zt::testing::AddSoulStarCurrencies(items);
        zt::testing::AddSoulStarConfig(items, spec);
        items.Install();
        events = zt::MonoBehaviourSingle<zt::ClientEventManager>::GetInstance();
        // The delegate keeps this, so the world must stay where it was built; its unique_ptr
        // member and declared destructor rule out copies and moves.
        events->RegisterEvent(zt::CurrencyDataMgr::SoulStarEvent,
                              zt::EventDelegate([this](const zt::ClientEvent&) { ++raised; }));
        // Leaves SoulStarManager untouched for the baseline, whose time would otherwise include
        // the manager's recheck as well.
        if (!withManager) return;
        std::vector<zt::testing::SoulStarSpec> stars;
        for (int id = 1; id <= Stars; ++id) stars.push_back({.id = id, .level = 1});
        zt::pb::PBMsgS2CSoulStarInitNotify msg;
        msg.ParseFromString(zt::testing::SoulStarInitBody(stars, 0));
        // Needs the tables installed above; all twelve stars start at level 1, whose two points
        // both carry the training cost.
        zt::Singleton<zt::SoulStarManager>::GetInstance()->OnSoulStarInitNotify(msg.soul_star_list().soul_star(), 0);
    }
    ~SoulStarWorld() {
        // State is reset while this object still exists, because the registered delegate points
        // into it.
        engine::StaticState::ResetAll();
        root.reset();
    }
    // Every currency changes, staying below the cost.
    zt::pb::PBPlayerNumericalData Burst(int round) const {
        std::vector<std::pair<std::int32_t, std::int64_t>> amounts;
        // Even rounds give 1 and odd rounds 2, both under the cost of 5. Alternating them makes
        // every amount differ from the one before, so no update repeats what the store already
        // holds.
        for (int id = 1; id <= Stars; ++id) amounts.emplace_back(id, 1 + round % 2);
        return zt::testing::SoulStarNumericals(amounts);
    }
    std::unique_ptr<zt::testing::TempDataRoot> root;
    zt::ClientEventManager* events = nullptr;
    long raised = 0;
};

// Target: 50 µs for the burst.
void BM_SoulStarCurrencyBurstRechecksTheTab(benchmark::State& state) {
    SoulStarWorld world(true);
    zt::CurrencyDataMgr* money = zt::Singleton<zt::CurrencyDataMgr>::GetInstance();
    // Both messages are built ahead of the loop, which keeps their construction out of the time.
    const std::array<zt::pb::PBPlayerNumericalData, 2> bursts{world.Burst(0), world.Burst(1)};
    int round = 0;
    for (auto _ : state) money->UpdatePlayerCurrencyData(&bursts[static_cast<std::size_t>(round++ % 2)], true, 0);
    // After the loop round equals the number of passes, so 1,000 passes must have raised 12,000
    // events. The long factor keeps the product from being computed in int.
    if (world.raised != 12L * round) state.SkipWithError("the burst did not raise 8611 twelve times");
    if (zt::Singleton<zt::SoulStarManager>::GetInstance()->showSoulStaTabRedReminder)
        state.SkipWithError("a star is affordable; the check would stop early");
    state.counters["events"] = static_cast<double>(world.raised) / round;
}
BENCHMARK(BM_SoulStarCurrencyBurstRechecksTheTab)->Unit(benchmark::kMicrosecond);

// The same decision over costs parsed once and kept per soul star.
struct CachedStar {
    std::vector<zt::ConsumeInfo> trainCost;
    std::int32_t itemType = 0;
};

void BM_SoulStarCurrencyBurstWithCachedCosts(benchmark::State& state) {
    SoulStarWorld world(false);
    zt::CurrencyDataMgr* money = zt::Singleton<zt::CurrencyDataMgr>::GetInstance();
    std::array<CachedStar, Stars> cached;
    for (int id = 1; id <= Stars; ++id) {
        const std::string cost = std::to_string(zt::testing::SoulStarCurrency(id)) + "," + std::to_string(Cost);
        // A cost text that fails to parse becomes an empty list. The listener below would then
        // count that star as paid and set tab, which the check at the end reports.
        cached[static_cast<std::size_t>(id - 1)] = {zt::ConsumeManager::GetConsumeInfoList(cost).value_or(std::vector<zt::ConsumeInfo>()), 224 + id};
    }
    bool tab = false;
    // Holds the locals by reference, which works because every update is sent from within this
    // function.
    world.events->RegisterEvent(zt::CurrencyDataMgr::SoulStarEvent, zt::EventDelegate([&](const zt::ClientEvent&) {
                                    tab = false;
                                    for (const CachedStar& star : cached) {
                                        // Starts true and turns false at the first cost that is
                                        // not covered; the && then skips the remaining currency
                                        // queries for that star.
                                        bool paid = true;
                                        for (const zt::ConsumeInfo& c : star.trainCost)
                                            paid = paid && money->IsEnoughCurrencyByType(star.itemType, c.count, false, false);
                                        // The assignment is intended: it stores the result and
                                        // stops at the first affordable star. With 1 or 2 held
                                        // against 5 none is, so each event visits all twelve
                                        // stars, 144 visits per burst.
                                        if ((tab = paid)) break;
                                    }
                                }));
    const std::array<zt::pb::PBPlayerNumericalData, 2> bursts{world.Burst(0), world.Burst(1)};
    int round = 0;
    for (auto _ : state) money->UpdatePlayerCurrencyData(&bursts[static_cast<std::size_t>(round++ % 2)], true, 0);
    if (world.raised != 12L * round) state.SkipWithError("the burst did not raise 8611 twelve times");
    if (tab) state.SkipWithError("a star is affordable");
}
BENCHMARK(BM_SoulStarCurrencyBurstWithCachedCosts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
