// The merged blob-shadow mesh of 500 characters, one frame per iteration: the
// 500 registrations and the merge. The steady form keeps its index list and
// mesh while the count stays; the two baselines rebuild every frame, one
// through the same code with the count changing each frame, one making fresh
// arrays and a fresh mesh as a plain merge would.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "combat/effects/ProjectorShadow.h"
#include "combat/effects/ShadowManager.h"
#include "combat/effects/ShadowMesh.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mesh.h"

namespace {

constexpr int kShadows = 500;

// Holds the 500 shadows and the manager's mesh, which the first two benchmarks fill and merge. The
// pointers are borrowed.
struct Scene {
    std::vector<zt::ProjectorShadow*> shadows;
    zt::ShadowMesh* mesh = nullptr;

    Scene() {
        auto* parent = engine::GameObject::Create("models");
        for (int i = 0; i < kShadows; ++i) {
            auto* model = engine::GameObject::Create("model");
            model->transform()->SetParent(parent->transform(), false);
            // The models stand in a grid of 25 columns and 20 rows: number 26 is at x 1, z 1, and
            // number 499 at x 24, z 19.
            model->transform()->SetPosition(engine::Vector3(static_cast<float>(i % 25), 0.0f, static_cast<float>(i / 25)));
            auto* shadow = model->AddComponent<zt::ProjectorShadow>();
            // Each shadow is updated once here, with its own turn of i degrees. The loops do not
            // repeat this, so the cost of updating a shadow is not in the figures.
            shadow->OnUpdate(engine::Quaternion::Euler(0.0f, static_cast<float>(i), 0.0f));
            shadows.push_back(shadow);
        }
        mesh = zt::ShadowManager::Manager()->get_shadowMesh();
        mesh->CreateGeometry();
    }
    // The count is not checked and must not exceed the 500 shadows made.
    void Register(int count) {
        for (int i = 0; i < count; ++i) mesh->RegisterGeometry(shadows[static_cast<size_t>(i)]);
    }
};

Scene& Shared() {
    // Built on first use, ahead of the timed loop, and kept until the program ends. The mesh
    // therefore enters a benchmark as the previous one left it.
    static Scene scene;
    return scene;
}

void ShadowMeshSteadyCount(benchmark::State& state) {
    Scene& scene = Shared();
    for (auto _ : state) {
        scene.Register(kShadows);
        scene.mesh->CreateGeometry();
    }
    benchmark::DoNotOptimize(scene.mesh->get_mesh()->vertexCount());
}
BENCHMARK(ShadowMeshSteadyCount);

void ShadowMeshCountChangesEveryFrame(benchmark::State& state) {
    Scene& scene = Shared();
    int frame = 0;
    for (auto _ : state) {
        // The count alternates 500, 499, 500, so it differs from the previous frame's while the
        // load stays nearly equal.
        scene.Register(kShadows - (frame++ & 1));
        scene.mesh->CreateGeometry();
    }
    benchmark::DoNotOptimize(scene.mesh->get_mesh()->vertexCount());
}
BENCHMARK(ShadowMeshCountChangesEveryFrame);

void ShadowMeshFreshEveryFrame(benchmark::State& state) {
    Scene& scene = Shared();
    // clear() keeps the capacity, so this list stops allocating after the first frame; the arrays
    // and the mesh below are what is made anew.
    std::vector<zt::ProjectorShadow*> registered;
    std::shared_ptr<engine::Mesh> kept;
    for (auto _ : state) {
        registered.clear();
        for (zt::ProjectorShadow* shadow : scene.shadows) registered.push_back(shadow);
        const size_t n = registered.size();
        std::vector<engine::Vector3> vertices(n * 4), normals(n * 4);
        std::vector<engine::Vector2> uvs(n * 4);
        std::vector<int> triangles(n * 6);
        for (size_t i = 0; i < n; ++i) {
            const zt::ProjectorShadow* shadow = registered[i];
            for (size_t k = 0; k < 4; ++k) {
                vertices[i * 4 + k] = shadow->get_vertices()[k];
                normals[i * 4 + k] = shadow->get_Normal();
            }
            uvs[i * 4] = engine::Vector2(0, 0);
            uvs[i * 4 + 1] = engine::Vector2(1, 0);
            uvs[i * 4 + 2] = engine::Vector2(1, 1);
            uvs[i * 4 + 3] = engine::Vector2(0, 1);
            const int v = static_cast<int>(i * 4);
            // Two triangles share the diagonal from v to v + 2. The third shadow starts at v = 8
            // and gives 8, 9, 10 and 10, 11, 8.
            const int quad[] = {v, v + 1, v + 2, v + 2, v + 3, v};
            for (size_t t = 0; t < 6; ++t) triangles[i * 6 + t] = quad[t];
        }
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->MarkDynamic();
        mesh->SetVertices(std::move(vertices));
        mesh->uv = std::move(uvs);
        mesh->normals = std::move(normals);
        mesh->SetTriangles(std::move(triangles));
        // Replacing the kept mesh releases the one from the frame before, so its destruction is
        // timed as well.
        kept = std::move(mesh);
    }
    benchmark::DoNotOptimize(kept->vertexCount());
}
BENCHMARK(ShadowMeshFreshEveryFrame);

}  // namespace

BENCHMARK_MAIN();
