/*
 * Shows queued awards as stacked lines in two groups, each with its own queue, template, sequence
 * and line list. A new-award event or the end of a group's last line runs UpdataNormal, which
 * fills the normal group first and the better group only while no normal line is live. Fill ties
 * each line's callbacks to this panel, so a finished line returns through its group's death
 * method, and an emptied group starts again from the top slot.
 */
#include "features/items/AwardTipsPanel.h"

#include <algorithm>

#include "features/items/AwardTip.h"
#include "features/items/AwardTipsUIMgr.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/UIPanel.h"

namespace zt {

ZT_SCRIPT(AwardTipsPanel, engine::MonoBehaviour) {
    t.Field("templates", &AwardTipsPanel::templates);
    t.Field("maximum", &AwardTipsPanel::maximum);
    t.Field("startPosition", &AwardTipsPanel::startPosition);
    t.Field("spacing", &AwardTipsPanel::spacing);
    t.Field("delayStep", &AwardTipsPanel::delayStep);
    t.Field("container", &AwardTipsPanel::container);
}

void AwardTipsPanel::OnReceiveAwardTipsEvent() { UpdataNormal(); }

// The count in shown covers lines started since the group was last empty, not those still live.
// The slot of a line that has ended is therefore not reused while others remain.
template <class Queue>
void AwardTipsPanel::Fill(int templateIndex, std::int32_t& sequence, int& shown,
                          std::vector<engine::Ref<AwardTip>>& lines, Queue&& queue, bool normal) {
    AwardTipsUIMgr* mgr = Singleton<AwardTipsUIMgr>::GetInstance();
    while (shown < maximum) {
        // This only looks at the front entry. It is removed after SetData has read it, so a
        // missing template leaves the award queued.
        const AwardTipData* entry = queue.first(mgr);
        if (!entry) break;
        ++sequence;
        AwardTip* line = GetAwardTipTemplate(templateIndex);
        if (!line) break;
        ++shown;
        if (normal) {
            line->stepOneFinish = [this] { NormalStepOneFinish(); };
            line->destroySelf = [this](std::int32_t id) { NormalTipsDeath(id); };
        } else {
            line->stepOneFinish = [this] { BetterStepOneFinish(); };
            line->destroySelf = [this](std::int32_t id) { BetterTipsDeath(id); };
        }
        // Since shown is already raised, delays count from 1 and positions from 0: with delayStep
        // 0.5 and spacing 30, the third line waits 1.5 and stands 60 below startPosition.
        line->SetData(*entry, sequence, delayStep * static_cast<float>(shown));
        line->gameObject()->transform()->SetLocalPosition(
            engine::Vector3(startPosition.x, startPosition.y - spacing * static_cast<float>(shown - 1), startPosition.z));
        queue.remove(mgr);
        lines.emplace_back(line);
    }
}

void AwardTipsPanel::UpdataNormal() {
    struct NormalQueue {
        const AwardTipData* first(AwardTipsUIMgr* m) const { return m->GetFirstNormalData(); }
        void remove(AwardTipsUIMgr* m) const { m->RomoveFirstNormalData(); }
    };
    struct BetterQueue {
        const AwardTipData* first(AwardTipsUIMgr* m) const { return m->GetFirstBetterData(); }
        void remove(AwardTipsUIMgr* m) const { m->RomoveFirstBetterData(); }
    };
    Fill(0, normalSequence, normalShown, normalLines, NormalQueue{}, true);
    if (normalLines.empty()) {
        Fill(1, betterSequence, betterShown, betterLines, BetterQueue{}, false);
        // Rare awards are announced only when neither group has a live line left.
        if (betterLines.empty() && !Singleton<AwardTipsUIMgr>::GetInstance()->get_ExcelletDataList().empty()) {
            SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(RareAwardCode, runtime::BoxArray{});
            return;
        }
    }
    // Copies: an update may end a line, which edits the lists.
    for (auto lines : {normalLines, betterLines})
        for (const engine::Ref<AwardTip>& line : lines)
            if (line) line->Update();
}

AwardTip* AwardTipsPanel::GetAwardTipTemplate(int index) {
    if (index < 0 || index >= static_cast<int>(templates.size()) || !templates[static_cast<size_t>(index)])
        return nullptr;
    AwardTip* line = engine::Instantiate(templates[static_cast<size_t>(index)].get());
    engine::GameObject* go = line->gameObject();
    go->SetActive(true);
    // Keeps the line invisible while it waits for its delay.
    if (auto* panel = go->GetComponent<UIPanel>()) panel->set_alpha(0.0f);
    go->transform()->SetParent(container ? container->transform() : transform(), false);
    go->transform()->SetLocalScale(engine::Vector3::one());
    return line;
}

// Returns whether the group is now empty, even if no line had this id.
bool AwardTipsPanel::DestoryTip(std::vector<engine::Ref<AwardTip>>& lines, std::int32_t id) {
    auto it = std::find_if(lines.begin(), lines.end(),
                           [id](const engine::Ref<AwardTip>& line) { return line && line->get_id() == id; });
    if (it != lines.end()) {
        engine::GameObject* go = (*it)->gameObject();
        // Erased before the destruction, so a further report of the same id from OnDisable finds
        // no entry to destroy again.
        lines.erase(it);
        engine::Object::Destroy(go);
    }
    return lines.empty();
}

void AwardTipsPanel::NormalTipsDeath(std::int32_t id) {
    if (!DestoryTip(normalLines, id)) return;
    normalShown = 0;
    UpdataNormal();
}

// Refills through UpdataNormal, so normal awards queued in the meantime go first.
void AwardTipsPanel::BetterTipsDeath(std::int32_t id) {
    if (!DestoryTip(betterLines, id)) return;
    betterShown = 0;
    UpdataNormal();
}

}  // namespace zt
