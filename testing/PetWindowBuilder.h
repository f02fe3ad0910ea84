#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

class UiPanelFixture;

// The pet window frame, its wash, cultivation and attribute windows as their prefabs bring them,
// under their classes' child paths.
class PetWindowBuilder {
public:
    static std::unique_ptr<PrefabBuilder> Frame();
    static std::unique_ptr<PrefabBuilder> WashPanel();
    static std::unique_ptr<PrefabBuilder> TrainPanel();
    static std::unique_ptr<PrefabBuilder> AttrPanel();
    static std::unique_ptr<PrefabBuilder> DuanPreviewPanel();
    // The frame on its layer with every sub-window as a bare panel, each on
    // a layer of its own so that they can be open together.
    static void InstallFrame(UiPanelFixture& ui);
    // The wash window's configuration row and prefab.
    static void InstallWash(UiPanelFixture& ui);
    // The cultivation window with its duan preview.
    static void InstallTrain(UiPanelFixture& ui);
    static void InstallAttr(UiPanelFixture& ui);
};

}  // namespace zt::testing
