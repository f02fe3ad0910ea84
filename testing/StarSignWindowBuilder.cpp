#include "testing/StarSignWindowBuilder.h"

#include <string>

#include "features/growth/starsign/UIConstellationChatItem.h"
#include "features/growth/starsign/UIConstellationPanel.h"
#include "features/growth/starsign/UILuckyConstellationPanel.h"

namespace zt::testing {

std::unique_ptr<PrefabBuilder> StarSignWindowBuilder::Window() {
    using W = UIConstellationPanel;
    auto prefab = std::make_unique<PrefabBuilder>(W::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    root.Child(W::ClosePath).Add("UIButton");
    PrefabNode& tabs = root.Child(W::TabGroupPath);
    for (int i = 0; i < W::TabCount; ++i) {
        PrefabNode& tab = tabs.Child("Tab" + std::to_string(i));
        // The window relies on its tabs reporting every selection.
        tab.Add("UITab").Set("repeatable", true);
        tab.Child(W::RedPointName).Active(false);
    }
    root.Add(W::PanelName);
    return prefab;
}

std::unique_ptr<PrefabBuilder> StarSignWindowBuilder::LuckyPage(float bubbleInterval) {
    using P = UILuckyConstellationPanel;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    paths.At(P::LuckyLabelPath).Add("UILabel");
    paths.At(P::CountLabelPath).Add("UILabel");
    PrefabNode& bubble = paths.At(P::BubbleTemplatePath);
    bubble.Add("TweenPosition").Set("delay", bubbleInterval);
    bubble.Child(UIConstellationChatItem::LabelPath).Add("UILabel");
    bubble.Child(UIConstellationChatItem::BubblePath).Add("UISprite");
    bubble.Active(false);
    root.Add(P::PanelName);
    return prefab;
}

}  // namespace zt::testing
