#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/tasks/UIqiyu_award_panel.h"
#include "platform/engine/Object.h"
#include "protocol/records/task.pb.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class QiyuData;
class UIButton;
class UIGrid;
class UILabel;
class UITextureController;

// One stage of an encounter's story: its ordinal and task name, the time it
// was reached and the task's description. Children: "Title", "Time", "Desc".
class UIQiyiStageItem : public engine::MonoBehaviour {
public:
    // Static text of group 3 with the ordinal and the task name.
    static constexpr int TitleGroup = 3;
    static constexpr const char* TitleKey = "qiyu_stage_title";
    // Static text of group 19 whose key is this format applied to index + 1.
    static constexpr int OrdinalGroup = 19;
    static constexpr const char* OrdinalKeyFormat = "qiyu_stage_{0}";
    static constexpr const char* TimeFormat = "yyyy-MM-dd HH:mm";

    void SetStage(int index, const pb::PBQiyuHistory* stage);

    engine::Ref<UILabel> titleLabel, timeLabel, descLabel;

private:
    void InitComponents();
    bool initialised_ = false;
};

// One page of the details: two stages, or the completion image with its
// share button. Children: "Stage", "Stage/Left", "Stage/Right", "Tag",
// "Tag/Texture", "Tag/Share".
class UIQiyuContentItem : public engine::MonoBehaviour {
public:
    void SetPage(int leftIndex, const pb::PBQiyuHistory* left, int rightIndex, const pb::PBQiyuHistory* right);
    void SetTagPage(std::int32_t id, const std::string& image);
    void OnClickShare();

    std::int32_t qiyuId = 0;
    engine::Ref<engine::GameObject> stagePage, tagPage;
    engine::Ref<UIQiyiStageItem> leftStage, rightStage;
    engine::Ref<UITextureController> texture;

private:
    void InitComponents();
    bool initialised_ = false;
};

// An encounter's details: its texts and rewards, the claim (1332, or the
// code saying why not) and its story two stages a page, with a completion
// page once complete. Pages are kept for reuse while the panel lives.
class UIqiyu_content_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIqiyu_content_panel";
    static constexpr int IncompleteCode = 51906;
    static constexpr int ClaimedCode = 51907;
    // Static texts of group 19 for the claim state.
    static constexpr int StateGroup = 19;
    static constexpr const char* ClaimedKey = "qiyu_award_claimed";
    static constexpr const char* ClaimKey = "qiyu_award_claim";
    static constexpr const char* UnfinishedKey = "qiyu_award_unfinished";
    static constexpr const char* TitlePath = "Title";
    static constexpr const char* DescPath = "Desc";
    static constexpr const char* Desc2Path = "Desc2";
    static constexpr const char* StatePath = "ClaimState";
    static constexpr const char* ClaimPath = "Claim";
    static constexpr const char* GridPath = "Pages";
    static constexpr const char* PageTemplatePath = "PageTemplate";
    static constexpr const char* ExitPath = "Exit";

    void OnStart() override { InitComponents(); }
    void OnShow() override;
    void OnRegisterEvent() override;
    void OnClose() override { ResetItem(); }
    void OnRemove() override { DestoryCache(); }
    void InitComponents();
    void ShowQiyuContent(std::int32_t id);
    void SetAwardState(const QiyuData* entry);
    void OnQiyuAwardStateUpdate(const ClientEvent&);
    void OnClickClaim();
    void OnClickExit();
    void ResetItem();
    void DestoryCache();

    QiyuData* shownData = nullptr;
    engine::Ref<UILabel> titleLabel, descLabel, desc2Label, stateLabel;
    engine::Ref<UIButton> claimButton;
    engine::Ref<UIGrid> grid;
    engine::Ref<engine::GameObject> pageTemplate;
    qiyupanel::Slots slots;
    std::vector<engine::Ref<UIQiyuContentItem>> createdPages;
    std::vector<engine::Ref<UIQiyuContentItem>> cachedPages;

private:
    void ShowPages(const QiyuData& entry);
    UIQiyuContentItem* NextPage();
};

}  // namespace zt
