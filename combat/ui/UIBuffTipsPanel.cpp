/*
 * Fills a panel with one row for each displayable buff of one entity. OnStart collects the widgets
 * and measures the prefab's layout, OnShow chooses the entity, and FlushBuffTips rebuilds the rows
 * on opening and on buff events. Each row works out its own height from its description;
 * FlushHeight then stacks the rows by these heights and fits the clip area and background to the
 * sum. Rows move between shownRows and rowCache, and Update only rewrites their remaining time.
 */
#include "combat/ui/UIBuffTipsPanel.h"

#include <cmath>
#include <string>

#include "combat/fight/BuffExt.h"
#include "config/ConfFlyAnimationFxSet.h"
#include "core/ClientEventManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/runtime/StringFormat.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"
#include "ui/widgets/UIWidget.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(COneBuffTips, engine::MonoBehaviour) {}
ZT_SCRIPT(UIBuffTipsPanel, UIPanelBase) { t.Field("background", &UIBuffTipsPanel::background); }

namespace {
UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
}  // namespace

void COneBuffTips::Awake() {
    // FlushShow calls this directly and the engine may call it again afterwards. A second pass
    // would take the time row's base from a position FlushShow has already moved.
    if (awoken) return;
    awoken = true;
    engine::GameObject* root = gameObject();
    if (auto* widget = root->GetComponent<UIWidget>()) baseHeight = widget->height();
    icon = ObjectCommon::GetChildComponent<UIRenderTextureAtlasIcon>(root, IconPath);
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(root, NamePath);
    descLabel = ObjectCommon::GetChildComponent<UILabel>(root, DescPath);
    timeLabel = ObjectCommon::GetChildComponent<UILabel>(root, TimePath);
    countLabel = ObjectCommon::GetChildComponent<UILabel>(root, CountPath);
    timeRow = ObjectCommon::GetChild(root, TimeRowPath);
    // The base is kept apart from the current position, so that filling a reused row again does
    // not add one shift to another.
    if (timeRow) timeRowBaseY = static_cast<std::int32_t>(timeRow->transform()->localPosition().y) + 2;
}

int COneBuffTips::DescFontSize() const { return descLabel ? descLabel->fontSize() : DefaultFontSize; }

bool COneBuffTips::FlushShow() {
    Awake();
    // A buff without its configuration cannot be drawn; false tells the panel to put the row back.
    if (!buff || !buff->conf) return false;
    const ConfBuff& conf = *buff->conf;
    if (icon) icon->SetIcon(conf.icon_name());
    if (nameLabel) nameLabel->set_text(conf.buff_name());
    if (descLabel) {
        std::string text = conf.buff_des();
        // This buff's description is a format text that takes the rate as its argument. Without a
        // player or a buffer state the rate is 0.
        if (BuffExt::IsWorldLevelBuff(buff->identifyId)) {
            UserEntity* user = User();
            const std::int32_t rate = user && user->get_BufferState() ? user->get_BufferState()->GetWorldExpRate() : 0;
            text = runtime::Format(text, rate);
        }
        descLabel->set_text(std::move(text));
        // The height is read after the text is set, because it depends on the text. The time row
        // and GetHeight both build on it.
        descHeight = descLabel->height();
    }
    if (countLabel) countLabel->set_text(buff->buffCount >= 2 ? std::to_string(buff->buffCount) : std::string());
    if (timeRow) {
        engine::Transform* t = timeRow->transform();
        const engine::Vector3 at = t->localPosition();
        // The prefab already leaves room for one line, so only the extra height pushes the time
        // row down. With a base of -30, a font size of 18 and a description 54 high, y is -30 - 54
        // + 18 = -66; a single line of 18 leaves it at -30.
        t->SetLocalPosition(engine::Vector3(at.x, static_cast<float>(timeRowBaseY - descHeight + DescFontSize()), at.z));
    }
    FlushCD();
    return true;
}

void COneBuffTips::FlushCD() {
    if (timeLabel && buff) timeLabel->set_text(buff->GetLeftSecondsDes());
}

// One line is part of the base height and is taken off again: a base of 80, a description of 54
// and a font size of 18 give 54 + 80 - 18 = 116.
std::int32_t COneBuffTips::GetHeight() const { return descHeight + baseHeight - DescFontSize(); }

void UIBuffTipsPanel::OnStart() {
    engine::GameObject* root = gameObject();
    if (auto* close = ObjectCommon::GetChildComponent<UIButton>(root, CloseButtonPath))
        close->onClick = {kit::EventDelegate(ZT_DELEGATE(this, &UIBuffTipsPanel::OnCloseBtn))};
    engine::GameObject* list = ObjectCommon::GetChild(root, ListRootPath);
    if (!list) return;
    scrollCollider = ObjectCommon::GetChildComponent<engine::BoxCollider>(list, ColliderPath);
    scrollObject = ObjectCommon::GetChild(list, ScrollPath);
    if (scrollObject) {
        scrollPanel = scrollObject->GetComponent<UIPanel>();
        scrollView = scrollObject->GetComponent<UIScrollView>();
        rowTemplate = ObjectCommon::GetChild(scrollObject.get(), RowTemplatePath);
    }
    if (rowTemplate) {
        // The template only serves for copying. Its position is where the first row goes.
        rowTemplate->SetActive(false);
        rowStartPosition = rowTemplate->transform()->localPosition();
    }
    // In the clip region w is the height and z the width.
    if (scrollPanel) maxClipHeight = static_cast<std::int32_t>(scrollPanel->baseClipRegion().w);
    if (background) defaultBgHeight = background->height();
    // The margin is half of what the background has beyond the clip area: 400 and 340 give 30.
    // FlushHeight adds it twice, for top and bottom.
    bgMargin = (defaultBgHeight - maxClipHeight) >> 1;
}

void UIBuffTipsPanel::OnShow() {
    const std::int32_t* entity = args.empty() ? nullptr : args[0].Get<std::int32_t>();
    if (entity) {
        shownEntityId = *entity;
    } else {
        UserEntity* user = User();
        // With neither an argument nor a player the id falls back to 0.
        shownEntityId = user ? user->get_entityId() : 0;
    }
    FlushBuffTips(nullptr);
}

void UIBuffTipsPanel::OnRegisterEvent() {
    RegisterEvent(2, BuffExt::EventBuffsChanged, EventDelegate([this](const ClientEvent& e) { FlushBuffTips(&e); }));
}

void UIBuffTipsPanel::FlushBuffTips(const ClientEvent* e) {
    std::int32_t entity = 0;
    // Only an event that names a different entity is skipped. The null event from OnShow, or one
    // whose first parameter cannot be read, leads to a rebuild.
    if (e && e->GetParameter(0, entity) && entity != shownEntityId) return;
    const BuffExt::BuffList* list = BuffExt::GetShowBuffList(shownEntityId);
    if (!list || list->empty()) {
        OnCloseBtn();
        return;
    }
    // The old rows go back to the cache first, so the loop can reuse them before copying new ones.
    HideAllList();
    for (const auto& unit : *list) {
        if (!unit) continue;
        COneBuffTips* row = GetOneBuffTips();
        if (!row) return;
        row->gameObject()->SetActive(true);
        // A row that could not be filled returns to the cache at once and so takes no space in the
        // layout.
        if (row->SetData(unit))
            shownRows.emplace_back(row);
        else
            CacheOneBuffTips(row);
    }
    // Placing waits until the rows are filled, since each position depends on the heights of the
    // rows above.
    FlushHeight();
    nextCdRefreshTime = engine::Time::time() + RefreshSeconds;
}

COneBuffTips* UIBuffTipsPanel::GetOneBuffTips() {
    if (!rowCache.empty()) {
        COneBuffTips* row = rowCache.front().get();
        rowCache.erase(rowCache.begin());
        // A cached reference that has become empty is skipped in favour of a new copy.
        if (row) return row;
    }
    if (!rowTemplate) return nullptr;
    engine::GameObject* parent = scrollObject ? scrollObject.get() : gameObject();
    engine::GameObject* copy = engine::Instantiate(rowTemplate.get(), parent->transform());
    copy->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    copy->transform()->SetLocalRotation(engine::Quaternion::identity());
    return copy->AddComponent<COneBuffTips>();
}

void UIBuffTipsPanel::CacheOneBuffTips(COneBuffTips* row) {
    row->gameObject()->SetActive(false);
    rowCache.emplace_back(row);
}

void UIBuffTipsPanel::HideAllList() {
    for (const auto& row : shownRows)
        if (row) CacheOneBuffTips(row.get());
    shownRows.clear();
}

void UIBuffTipsPanel::FlushHeight() {
    if (shownRows.empty()) return;
    float y = rowStartPosition.y;
    std::int32_t total = 0;
    for (const auto& row : shownRows) {
        if (!row) continue;
        row->transform()->SetLocalPosition(engine::Vector3(rowStartPosition.x, y, rowStartPosition.z));
        const std::int32_t height = row->GetHeight();
        // Rows grow downwards, so y falls by each height. Rows of 60 and 80 start at y and y - 60,
        // and total is 140.
        y -= static_cast<float>(height);
        total += height;
    }
    if (!scrollPanel || !background || !scrollCollider) return;
    const float clipWidth = scrollPanel->baseClipRegion().z;
    // A short list shrinks the window to its rows plus 4. With a maximum of 340, a margin of 30
    // and a total of 200, the clip height is 204, its offset (340 - 204) >> 1 = 68 and the
    // background 204 + 60 = 264. From 340 on, the full prefab size is used and the collider is
    // switched on.
    if (total < maxClipHeight) {
        scrollPanel->SetRect(0, static_cast<float>((maxClipHeight - (total + 4)) >> 1), clipWidth,
                             static_cast<float>(total + 4));
        background->set_height(total + 4 + 2 * bgMargin);
        scrollCollider->SetEnabled(false);
    } else {
        scrollPanel->SetRect(0, 0, clipWidth, static_cast<float>(maxClipHeight));
        background->set_height(defaultBgHeight);
        scrollCollider->SetEnabled(true);
    }
    background->gameObject()->SetActive(false);
    background->gameObject()->SetActive(true);
    // The scroll position is reset last, when the rows and the clip area have their final places.
    if (scrollView) scrollView->ResetPosition();
}

void UIBuffTipsPanel::Update() {
    // The next time is set again on each rebuild, so freshly written rows wait a full interval
    // before their first tick.
    if (shownRows.empty() || engine::Time::time() < nextCdRefreshTime) return;
    nextCdRefreshTime = engine::Time::time() + RefreshSeconds;
    for (const auto& row : shownRows)
        if (row) row->FlushCD();
}

void UIBuffTipsPanel::OnCloseBtn() { ZtUIManager::GetInstance()->ShowPanel(PanelName, false); }

}  // namespace zt
