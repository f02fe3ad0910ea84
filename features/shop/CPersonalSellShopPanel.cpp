#include "features/shop/CPersonalSellShopPanel.h"

namespace zt {

void CPersonalSellShopPanel::OnStart() {}

void CPersonalSellShopPanel::OnRemove() {}

void CPersonalSellShopPanel::ShowPanel() {}

}  // namespace zt
