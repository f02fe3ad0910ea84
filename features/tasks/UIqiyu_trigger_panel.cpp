/*
 * Runs two encounter panels: the trigger notice, which shows an encounter's texts and leads to its
 * details, and the share card, which adds the player's name, the server's name and an image. Both
 * take a single encounter id from their show arguments and look the entry up in QiyuManager. The
 * notice keeps only the id and passes it on, while the card keeps the entry itself, because
 * leaving the card depends on whether its reward has been claimed.
 */
#include "features/tasks/UIqiyu_trigger_panel.h"

#include "features/tasks/QiyuManager.h"
#include "features/tasks/UIqiyu_award_panel.h"
#include "features/tasks/UIqiyu_content_panel.h"
#include "login/service/ServiceManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UIqiyu_trigger_panel, UIPanelBase) {}
ZT_SCRIPT(UIqiyu_share_panel, UIPanelBase) {}

namespace {
ZtUIManager* Ui() { return SingleBase<ZtUIManager>::GetInstance(); }
QiyuData* Entry(std::int32_t id) { return Singleton<QiyuManager>::GetInstance()->GetQiyuById(id); }
}  // namespace

void UIqiyu_trigger_panel::InitComponents() {
    engine::GameObject* root = gameObject();
    titleLabel = ObjectCommon::GetChildComponent<UILabel>(root, TitlePath);
    descLabel = ObjectCommon::GetChildComponent<UILabel>(root, DescPath);
    desc2Label = ObjectCommon::GetChildComponent<UILabel>(root, Desc2Path);
    qiyupanel::OnClick(ObjectCommon::GetChild(root, DetailPath), [this] { OnClickDetail(); });
    qiyupanel::OnClick(ObjectCommon::GetChild(root, ExitPath), [this] { OnClickExit(); });
}

// Without a single id nothing changes, and the labels keep their earlier texts.
void UIqiyu_trigger_panel::OnShow() {
    const std::int32_t* id = qiyupanel::ShownId(args);
    if (!id) return;
    // Stored before the lookup, since the detail button needs only the id; the details panel does
    // its own lookup.
    qiyuId = *id;
    const QiyuData* entry = Entry(qiyuId);
    if (!entry) return;
    qiyupanel::SetText(titleLabel, entry->title());
    qiyupanel::SetText(descLabel, entry->desc());
    qiyupanel::SetText(desc2Label, entry->desc2());
}

void UIqiyu_trigger_panel::OnClickDetail() {
    // qiyuId is an std::int32_t, the type ShownId reads on the other side; boxing another integer
    // type here would break that match.
    Ui()->ShowPanel(UIqiyu_content_panel::PanelName, true, {}, runtime::MakeBoxArray(qiyuId));
}

void UIqiyu_trigger_panel::OnClickExit() { Ui()->ShowPanel(PanelName, false); }

void UIqiyu_share_panel::InitComponents() {
    engine::GameObject* root = gameObject();
    playerNameLabel = ObjectCommon::GetChildComponent<UILabel>(root, PlayerNamePath);
    serverNameLabel = ObjectCommon::GetChildComponent<UILabel>(root, ServerNamePath);
    titleLabel = ObjectCommon::GetChildComponent<UILabel>(root, TitlePath);
    descLabel = ObjectCommon::GetChildComponent<UILabel>(root, DescPath);
    desc2Label = ObjectCommon::GetChildComponent<UILabel>(root, Desc2Path);
    image = ObjectCommon::GetChildComponent<UITextureController>(root, ImagePath);
    qiyupanel::OnClick(ObjectCommon::GetChild(root, ExitPath), [this] { OnClickExit(); });
    qiyupanel::OnClick(ObjectCommon::GetChild(root, SavePath), [this] { OnSaveImageBtnClick(); });
    qiyupanel::OnClick(ObjectCommon::GetChild(root, WechatPath), [this] { OnShareWechatBtnClick(); });
    qiyupanel::OnClick(ObjectCommon::GetChild(root, FriendsPath), [this] { OnShareFriendsBtnClick(); });
}

void UIqiyu_share_panel::OnShow() {
    if (const std::int32_t* id = qiyupanel::ShownId(args)) ShowShareInfo(*id);
}

void UIqiyu_share_panel::ShowShareInfo(std::int32_t id) {
    // Overwritten even when the id is unknown, so shownData is then null and the exit button
    // simply hides the card instead of acting on the encounter shown before.
    shownData = Entry(id);
    if (!shownData) return;
    const UserEntity* player = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // There may be no player entity; the label is then emptied, so that no name from an earlier
    // show stays on the card.
    qiyupanel::SetText(playerNameLabel, player ? player->get_Name() : std::string());
    qiyupanel::SetText(serverNameLabel, MonoBehaviourSingle<ServiceManager>::GetInstance()->ActiveServerName());
    qiyupanel::SetText(titleLabel, shownData->title());
    qiyupanel::SetText(descLabel, shownData->desc());
    qiyupanel::SetText(desc2Label, shownData->desc2());
    // The image name comes from the entry, while the resource group is the one the completion page
    // also uses.
    if (image) image->SetTextureRes(qiyupanel::TexturePath, shownData->shareImage());
}

void UIqiyu_share_panel::OnClickExit() {
    // While the reward is unclaimed, exit leads on to the award pop-up, with the encounter's id as
    // its only argument. Once it is claimed, or if no entry was found, exit hides the card.
    if (shownData && !shownData->awardState())
        Ui()->ShowPanel(UIqiyu_award_panel::PanelName, true, {}, runtime::MakeBoxArray(shownData->id()));
    else
        Ui()->ShowPanel(PanelName, false);
}

}  // namespace zt
