// The server list at start-up: ServiceManager::LoadServerList of a 50-zone,
// 2,000-server document with 200 stored my-server ids (parse, records, cache
// write, hidden zones, my-servers, the recommended pick, the active server),
// against the XML parse alone and the zone preparation alone, in one run.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include <pugixml.hpp>

#include "config/XmlTextReader.h"
#include "login/service/ServiceConstants.h"
#include "login/service/ServiceManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/StaticState.h"
#include "testing/TempDataRoot.h"

namespace {

namespace k = zt::ServiceConstants;
constexpr int Zones = 50, Servers = 2000, MyServers = 200;

std::string Document() {
    std::mt19937 rng(7);
    std::string text = "<server_list version=\"3\" random_count=\"5\" login=\"10.0.0.1:7000\">\n";
    text += "<zone id=\"2\" name=\"Recommended\" type=\"2\"/>\n<zone id=\"3\" name=\"Mine\" type=\"3\"/>\n";
    int id = 1000;
    for (int zone = 0; zone < Zones - 2; ++zone) {
        const int type = zone % 6 == 5 ? 1 : 0;
        text += "<zone id=\"" + std::to_string(10 + zone) + "\" name=\"Zone " + std::to_string(zone) + "\" type=\"" +
                std::to_string(type) + "\">\n";
        const int count = Servers / (Zones - 2) + (zone < Servers % (Zones - 2) ? 1 : 0);
        for (int i = 0; i < count; ++i, ++id)
            text += "  <server srv_id=\"" + std::to_string(id) + "\" gw_id=\"" + std::to_string(id % 500) +
                    "\" shard_id=\"1\" state=\"" + std::to_string(1 + rng() % 4) + "\" name=\"Server " +
                    std::to_string(id) + "\" login=\"10.0." + std::to_string(id % 250) + ".1:7000\"/>\n";
        text += "</zone>\n";
    }
    return text + "</server_list>\n";
}

struct ListWorld {
    ListWorld() {
        engine::StaticState::ResetAll();
        engine::Debug::SetConsoleLevel(engine::LogType::Error);
        root = std::make_unique<zt::testing::TempDataRoot>();
        text = Document();
        std::string mine = "%7B%22list%22%3A%5B";
        for (int i = 0; i < MyServers; ++i)
            mine += (i ? "%2C" : "") + std::string("%7B%22srv_id%22%3A") + std::to_string(1000 + i * 10) + "%7D";
        mine += "%5D%7D";
        engine::PlayerPrefs::SetString(k::CurrentAccountKey, "bench");
        engine::PlayerPrefs::SetString(std::string(k::MyServerKeyPrefix) + "bench", mine);
        engine::PlayerPrefs::SetInt(k::ActiveServerKey, 1500);
    }
    ~ListWorld() {
        engine::StaticState::ResetAll();
        root.reset();
    }
    std::unique_ptr<zt::testing::TempDataRoot> root;
    std::string text;
};

void BM_ServerListXmlParse(benchmark::State& state) {
    ListWorld world;
    for (auto _ : state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(zt::XmlTextReader::Parse(world.text, document));
    }
}
BENCHMARK(BM_ServerListXmlParse)->Unit(benchmark::kMillisecond);

void BM_ServerListLoad(benchmark::State& state) {
    ListWorld world;
    auto* manager = zt::ServiceManager::instance();
    // An update-control record, so the check zones are hidden as at start-up
    // (with no server-list address it also reports that none can be requested).
    manager->LoadUpdateControl("<update_control version=\"1\"/>");
    for (auto _ : state) benchmark::DoNotOptimize(manager->LoadServerList(world.text));
    state.counters["active"] = manager->ActiveServerID();
    state.counters["mine"] = static_cast<double>(manager->serverList()->GetFirstListByZoneType(3)->size());
}
BENCHMARK(BM_ServerListLoad)->Unit(benchmark::kMillisecond);

// What LoadServerList does after reading the records: hidden zones, my
// servers, the recommended pick and the active server.
void BM_ServerListPrepareZones(benchmark::State& state) {
    ListWorld world;
    std::vector<std::string> ids;
    for (int i = 0; i < MyServers; ++i) ids.push_back(std::to_string(1000 + i * 10));
    for (auto _ : state) {
        state.PauseTiming();
        auto list = zt::ServerZoneList::Load(world.text);
        state.ResumeTiming();
        list->CheckLoginAddrs();
        list->UpdateZoneList(1);
        list->UpdateMyServers(&ids);
        list->UpdateRecommendedServers();
        list->SetActiveServer(1500);
        benchmark::DoNotOptimize(list->ActiveSrvId());
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ServerListPrepareZones)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
