/*
 * Shows one configured world level as a tab and turns a press into a change of the selected level.
 * OnInitItem takes the level from the manager by row index and stores it in tabLevel, which both
 * the press and the marker use, so it has to run before either. Filling the row whose index is the
 * manager's stored one runs the press handler at once, so with an open tab the selection, and the
 * rank request it sends, come without a click.
 */
#include "features/growth/worldlevel/WorldLevelTabItem.h"

#include <string>

#include "features/growth/worldlevel/WorldLevelManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(WorldLevelTabItem, UIListItem) {}

namespace {
WorldLevelManager* Manager() { return Singleton<WorldLevelManager>::GetInstance(); }
}  // namespace

void WorldLevelTabItem::OnInitItem() {
    engine::GameObject* root = gameObject();
    tabLevel = Manager()->GetLevelByIndex(index);
    if (!levelLabel_) levelLabel_ = ObjectCommon::GetChildComponent<UILabel>(root, LevelLabelPath);
    if (UILabel* label = levelLabel_.get()) label->set_text(std::to_string(tabLevel));
    if (!selectMark_) selectMark_ = ObjectCommon::GetChild(root, SelectPath);
    if (!button_) button_ = root->GetComponent<UIButton>();
    // A row filled after the selection changed shows it too.
    Select();
    UIButton* button = button_.get();
    if (!button) return;
    // A recycled row keeps its one binding.
    if (!bound_) {
        button->onClick.emplace_back(kit::EventDelegate::Callback([this] { OnBtnClick(); }));
        bound_ = true;
    }
    // Comes last because the press handler reads tabLevel. A row without a button has returned
    // above and does not select itself.
    if (Manager()->get_curTagIndex() == index) OnBtnClick();
}

void WorldLevelTabItem::OnBtnClick() {
    if (Manager()->IsTabLevelOpen(tabLevel))
        Manager()->OnWorldLevelTagChange(tabLevel);
    else
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(ClosedTabCode, runtime::BoxArray());
}

void WorldLevelTabItem::Select() {
    if (engine::GameObject* mark = selectMark_.get()) mark->SetActive(tabLevel == Manager()->get_CurrentTagLevel());
}

}  // namespace zt
