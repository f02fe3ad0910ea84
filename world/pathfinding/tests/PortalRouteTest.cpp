/*
 * Checks which portal route is chosen between two scenes and what comes back when there is none.
 * Two tests hand a small graph built in code straight to PortalHelper, so the search is seen
 * without any configuration. The other two go through PortalManager, which has to be initialised
 * before it can answer: one first writes configuration to the test data root and initialises
 * XmlConfigManager, the other leaves both out. Routes are compared as pairs of destination scene
 * and weight, in travel order.
 */
#include <deque>
#include <initializer_list>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "config/BinaryFileConfigManager.h"
#include "config/ConfScene.h"
#include "config/XmlConfigManager.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"
#include "world/pathfinding/PortalManager.h"

namespace zt {
namespace {

constexpr int A = 11, B = 12, C = 13, D = 14;

// A graph from (from, to, weight) portals; each scene named in `scenes`
// becomes a node in that order, its portals in the order listed.
class Graph {
public:
    // Each scene scans the whole portal list, so a portal whose origin is not in `scenes` is
    // dropped, while its destination is not checked. Parallel portals between the same two scenes
    // stay separate edges.
    Graph(std::initializer_list<int> scenes, std::initializer_list<std::tuple<int, int, int>> portals) {
        for (int scene : scenes) {
            PortalNode node;
            node.id = scene;
            for (auto [from, to, weight] : portals) {
                if (from != scene) continue;
                // The edge keeps the address of this element. A deque leaves its elements in place
                // when another is appended; a vector could move them and leave earlier edges
                // dangling.
                ConfPortal& portal = store.emplace_back();
                portal.set_scene_id(to);
                portal.set_weight(weight);
                portal.set_postion({static_cast<float>(weight), 0.0f, static_cast<float>(to)});
                node.AddEdge(PortalEdge{from, to, weight, &portal});
            }
            graph.AddNode(std::move(node));
        }
    }

    PortalGraph graph;
    // Owns the portals that the edges and the resulting routes point to, so it must outlive both.
    std::deque<ConfPortal> store;
};

// The (scene led to, weight) of each portal of a route.
std::vector<std::pair<int, int>> Hops(const PortalPath& path) {
    std::vector<std::pair<int, int>> hops;
    for (const ConfPortal* portal : path.portals) hops.emplace_back(portal->scene_id(), portal->weight());
    return hops;
}

TEST(PortalRouteTest, RoutesTakeTheCheapestChainOfPortals) {
    using Hop = std::pair<int, int>;
    struct Case {
        const char* what;
        Graph graph;
        int from, to;
        // 64 bits wide because 2000000000 + 2000000000 = 4000000000 exceeds the signed 32-bit
        // maximum of 2147483647.
        long long weight;
        std::vector<Hop> hops;
    } cases[] = {
        {"two hops (3 + 4) beat a direct portal of 8", Graph({A, B, C}, {{A, C, 8}, {A, B, 3}, {B, C, 4}}), A, C, 7,
         {{B, 3}, {C, 4}}},
        {"of two portals from the origin to one scene the one listed last is used",
         Graph({A, B}, {{A, B, 5}, {A, B, 10}}), A, B, 10, {{B, 10}}},
        {"equal costs keep the route relaxed first, in configuration order",
         Graph({A, B, C, D}, {{A, B, 2}, {A, C, 2}, {C, D, 3}, {B, D, 3}}), A, D, 5, {{B, 2}, {D, 3}}},
        {"summed weights beyond 32 bits do not wrap",
         Graph({A, B, C}, {{A, B, 2000000000}, {B, C, 2000000000}}), A, C, 4000000000LL,
         {{B, 2000000000}, {C, 2000000000}}},
        {"the origin as target with a way back is the cheapest round trip",
         Graph({A, B}, {{A, B, 3}, {B, A, 2}}), A, A, 5, {{B, 3}, {A, 2}}},
        {"the origin as target without a way back has no portals", Graph({A, B}, {{A, B, 3}}), A, A,
         PortalPath::Unreached, {}},
    };
    for (Case& c : cases) {
        PortalPath* path = PortalHelper::GetProtalPath(&c.graph.graph, c.from, c.to);
        // Holds for the last case too: an origin with no way back to itself yields a path object
        // with weight Unreached, not null.
        ASSERT_NE(path, nullptr) << c.what;
        EXPECT_EQ(path->weight, c.weight) << c.what;
        EXPECT_EQ(Hops(*path), c.hops) << c.what;
    }
}

TEST(PortalRouteTest, ScenesOutOfReachGiveNoRouteAndAnError) {
    // C and D form an island. C does have an incoming portal, from D, so the first case fails on
    // reachability and not because nothing leads to C.
    Graph graph({A, B, C, D}, {{A, B, 3}, {C, D, 1}, {D, C, 1}});
    struct Case {
        const char* what;
        int from, to;
    } cases[] = {
        {"no portal leads to the target from the origin's side", A, C},
        {"a target the graph lacks", A, 99},
        {"an origin the graph lacks", 99, B},
    };
    for (const Case& c : cases) {
        // A fresh recorder for each case, so an error logged by an earlier one cannot satisfy the
        // count.
        testing::LogRecorder log;
        EXPECT_EQ(PortalHelper::GetProtalPath(&graph.graph, c.from, c.to), nullptr) << c.what;
        EXPECT_GE(log.Errors("PortalHelper"), 1) << c.what;
    }
    testing::LogRecorder log;
    EXPECT_EQ(PortalHelper::GetProtalPath(nullptr, A, B), nullptr) << "no graph at all";
    EXPECT_EQ(log.Errors("PortalHelper"), 1);
}

class PortalManagerTest : public testing::DataRootTest {};

TEST_F(PortalManagerTest, TheGraphComesFromTheScenePortalConfiguration) {
    auto portal = [](int to, int weight, float x) {
        return testing::RowMessage().PackedFloats(1, {x, 0.0f, 2.0f}).Int32(2, to).Int32(3, weight);
    };
    testing::RowMessage scenes;
    // Scene A offers C directly for 8 or through B for 3 + 4 = 7, so the route test below can tell
    // a search from a plain lookup.
    scenes.Message(11, testing::RowMessage().Int32(1, A).Message(7, portal(C, 8, 1.0f)).Message(7, portal(B, 3, 2.0f)))
        .Message(11, testing::RowMessage().Int32(1, B).Message(7, portal(C, 4, 3.0f)))
        .Message(11, testing::RowMessage().Int32(1, C));
    testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    objects.Add(PortalManager::ScenePortalName, "ConfScenePortal", scenes.bytes());
    objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    // The container has to be on disk before this call, and the configuration loaded before
    // PortalManager builds its graph from it.
    XmlConfigManager::GetInstance()->Init();

    PortalManager* portals = SingleBase<PortalManager>::GetInstance();
    portals->Init();
    EXPECT_TRUE(portals->inited());
    ASSERT_NE(portals->graph(), nullptr);
    ASSERT_EQ(portals->graph()->nodes.size(), 3u);
    // Node 2 is scene C, the third row; a scene without portals still becomes a node.
    EXPECT_TRUE(portals->graph()->nodes[2].edges.empty());

    PortalPath* path = portals->GetProtalPath(A, C);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(Hops(*path), (std::vector<std::pair<int, int>>{{B, 3}, {C, 4}}));
    EXPECT_EQ(path->portals[0]->postion(), engine::Vector3(2.0f, 0.0f, 2.0f)) << "where the first portal stands";
}

TEST_F(PortalManagerTest, WithoutConfigurationThereIsNoGraphAndNoRoute) {
    PortalManager* portals = SingleBase<PortalManager>::GetInstance();
    portals->Init();
    EXPECT_EQ(portals->graph(), nullptr);
    EXPECT_EQ(portals->scenePortalInfo(), nullptr);
    // Recording starts after Init, so only the error of the route request is counted.
    testing::LogRecorder log;
    EXPECT_EQ(portals->GetProtalPath(A, B), nullptr);
    EXPECT_EQ(log.Errors("PortalHelper"), 1);
}

}  // namespace
}  // namespace zt
