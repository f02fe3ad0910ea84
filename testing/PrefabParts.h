#pragma once

#include "testing/PrefabBuilder.h"

// Widgets the window builders put on many nodes, the same way each time.
namespace zt::testing::prefabparts {

// Wide and tall enough that no text a window writes is clipped.
inline void Label(PrefabNode& node) { node.Add("UILabel").Set("mWidth", 400).Set("mHeight", 40); }

// A sprite with a collider, which is all a click needs.
inline void Button(PrefabNode& node) {
    node.Add("UISprite");
    node.Add("BoxCollider");
}

// A money line: the currency's icon and amount, as the currency node reads them.
inline void CurrencyNode(PrefabNode& node) {
    PrefabNodePaths currency(node);
    currency.At("Icon").Add("UISprite");
    Label(currency.At("Num"));
}

}  // namespace zt::testing::prefabparts
