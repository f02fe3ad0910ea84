#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/engine/Vector3.h"

namespace zt {

// What the component layer's A* searches (a path grid in practice).
class IPlanningWorld {
public:
    virtual ~IPlanningWorld() = default;
    // Fills `neighbours` and answers how many entries count; -1 for a missing side.
    virtual int GetNeighbors(int index, std::vector<int>& neighbours) const = 0;
    virtual int GetNumNodes() const = 0;
    virtual float GetGCost(int from, int to) const = 0;
    virtual float GetHCost(int from, int to) const = 0;
    virtual bool IsNodeBlocked(int index) const = 0;
};

// Positions of a terrain's path nodes, for requests and navigation targets.
class IPathTerrain {
public:
    virtual ~IPathTerrain() = default;
    virtual int GetPathNodeIndex(const engine::Vector3& position) const = 0;
    virtual engine::Vector3 GetPathNodePos(int index) const = 0;
    virtual void ComputePortalsForPathSmoothing(std::span<const engine::Vector3> path,
                                                std::optional<std::vector<engine::Vector3>>& left,
                                                std::optional<std::vector<engine::Vector3>>& right) const = 0;
    virtual float GetTerrainHeight(const engine::Vector3& position) const = 0;
    // The position clamped into the terrain and, when blocked, moved toward `toward`.
    virtual engine::Vector3 GetValidPathFloorPos(const engine::Vector3& position,
                                                 const engine::Vector3& toward) const = 0;
};

class IPathRequestQuery;

// A walker that asked for a path: where it stands for a replan, and the end
// of its request.
class IPathAgent {
public:
    virtual ~IPathAgent() = default;
    virtual engine::Vector3 GetPathAgentFootPos(const engine::Vector3& toward) const = 0;
    virtual void OnPathAgentRequestSucceeded(IPathRequestQuery* request) = 0;
    virtual void OnPathAgentRequestFailed() = 0;
};

}  // namespace zt
