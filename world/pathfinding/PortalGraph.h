#pragma once

#include <vector>

namespace zt {

class ConfPortal;

// One portal: from the scene it stands in to the scene it leads to.
struct PortalEdge {
    int startNodeId = 0;
    int endNodeId = 0;
    int weight = 0;
    const ConfPortal* portal = nullptr;
};

// A scene and the portals standing in it, in configuration order.
struct PortalNode {
    int id = 0;
    std::vector<PortalEdge> edges;

    void AddEdge(const PortalEdge& edge) { edges.push_back(edge); }
};

// The scenes as a directed, weighted graph, in configuration order.
class PortalGraph {
public:
    std::vector<PortalNode> nodes;

    void AddNode(PortalNode node) { nodes.push_back(std::move(node)); }
    const PortalNode* FindNode(int id) const {
        for (const PortalNode& node : nodes)
            if (node.id == id) return &node;
        return nullptr;
    }
};

}  // namespace zt
