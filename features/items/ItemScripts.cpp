/*
 * Registers the script classes of the item feature, such as item slots, tips, package and currency
 * panels, with the registration object it is given.
 */
#include "features/items/ItemScripts.h"

#include "platform/engine/ScriptRegistry.h"

namespace zt {

// A script class added to this feature needs its own line here, and its declaration must be
// reachable through the headers included above. The registration object belongs to the caller and
// is just passed on to the macro.
void RegisterItemScripts(engine::ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, UIItemNormalScr);
    ZT_USE_SCRIPT(r, UIPackListItemBase);
    ZT_USE_SCRIPT(r, CPackageTabPanel);
    ZT_USE_SCRIPT(r, CPackagePanel);
    ZT_USE_SCRIPT(r, CItemTipsInfoPanel);
    ZT_USE_SCRIPT(r, CItemTipsBtn);
    ZT_USE_SCRIPT(r, CItemTipsDropOutItem);
    ZT_USE_SCRIPT(r, CItemTipsPanel);
    ZT_USE_SCRIPT(r, CItemGetMoreTipsPanel);
    ZT_USE_SCRIPT(r, CItemSmallTipsPanel);
    ZT_USE_SCRIPT(r, UIitem_paths_panel);
    ZT_USE_SCRIPT(r, UIItemTips);
    ZT_USE_SCRIPT(r, AwardTipsPanel);
    ZT_USE_SCRIPT(r, CAwardTipRarity);
    ZT_USE_SCRIPT(r, UIprop_show_panel);
    ZT_USE_SCRIPT(r, UITrophy);
    ZT_USE_SCRIPT(r, UseMedicineController);
    ZT_USE_SCRIPT(r, CMiniUseItempanel);
    ZT_USE_SCRIPT(r, CUseItemPanel);
    ZT_USE_SCRIPT(r, UIUseItemListPanel);
    ZT_USE_SCRIPT(r, UseItemBtnTemplate);
    ZT_USE_SCRIPT(r, UITextureController);
    ZT_USE_SCRIPT(r, UICommonSelectPanel);
    ZT_USE_SCRIPT(r, UICommonSelectEquip);
    ZT_USE_SCRIPT(r, CCurrencyTopPanel);
    ZT_USE_SCRIPT(r, MoneyPanelToAdd);
    ZT_USE_SCRIPT(r, UICurrencyNode);
}

}  // namespace zt
