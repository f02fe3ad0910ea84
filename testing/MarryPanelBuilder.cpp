#include "testing/MarryPanelBuilder.h"

#include <string>

#include "features/social/CMarryHeadInfo.h"
#include "features/social/UImarry_affirm_panel.h"
#include "testing/PrefabParts.h"

namespace zt::testing {

namespace {

void Head(PrefabNode& head) {
    prefabparts::Label(head.Child(CMarryHeadInfo::NamePath));
    head.Child(CMarryHeadInfo::IconPath).Add("UIRenderTextureAtlasIcon");
    head.Child(CMarryHeadInfo::AgreedPath);
}

}  // namespace

std::unique_ptr<PrefabBuilder> MarryAffirmPanelPrefab() {
    using P = UImarry_affirm_panel;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    paths.At(P::MainPath).Add("TweenScale").Set("duration", 0.3f);
    for (int i = 0; i < 2; ++i) Head(paths.At(std::string(P::HeadPrefix) + std::to_string(i)));
    prefabparts::Button(paths.At(P::AgreeButtonPath));
    prefabparts::Label(paths.At(P::AgreeLabelPath));
    paths.At(P::CostPath);
    paths.At(P::CostTextPath).Add("NewUIRichLabel").Set("mWidth", 400).Set("mHeight", 40);
    paths.At(P::RingPath).Add("UIItemNormalScr");
    prefabparts::Button(paths.At(P::ClosePath));
    root.Add(P::PanelName);
    return prefab;
}

}  // namespace zt::testing
