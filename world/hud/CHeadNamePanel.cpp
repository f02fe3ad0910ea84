/*
 * Turns incoming text events into label objects under `dynamicRoot` and recycles them. An add
 * event takes an object from the pool, or copies a template built on first need, fills it from the
 * head info record and its style, and appends it to `showList`. Update drives the shown texts; one
 * that hands itself back leaves `showList` for `freeList`, or is destroyed. Removing the panel
 * destroys what both lists still hold.
 */
#include "world/hud/CHeadNamePanel.h"

#include <algorithm>

#include "platform/engine/Resources.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StyleConfigManager.h"
#include "ui/framework/NGUIExTools.h"
#include "ui/gm/UITestCommond.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/HeadInfoMgr.h"
#include "world/hud/UIHeadDynamicInfo.h"

namespace zt {

// Just these three references are registered. `maxCount` is not among them, so it stays at 20
// unless code sets it.
ZT_SCRIPT(CHeadNamePanel, UIPanelBase) {
    t.Field("dynamicRoot", &CHeadNamePanel::dynamicRoot);
    t.Field("referenceLabel", &CHeadNamePanel::referenceLabel);
    t.Field("referenceIcon", &CHeadNamePanel::referenceIcon);
}

// Without the root or the reference label the defaults stay unset. The reference icon is hidden
// because it serves just as the source of the atlas and the sprite size in TextDeal.
void CHeadNamePanel::OnStart() {
    nameBuilder.reserve(32);
    if (!dynamicRoot || !referenceLabel) return;
    defaultFont = referenceLabel->sharedBitmapFont();
    defaultColor = referenceLabel->color();
    if (referenceIcon) referenceIcon->gameObject()->SetActive(false);
}

void CHeadNamePanel::OnRegisterEvent() {
    RegisterEvent(1, ClearPoolEvent, ZT_DELEGATE(this, &CHeadNamePanel::ClearRemoveList));
    RegisterEvent(1, AddTextEvent, ZT_DELEGATE(this, &CHeadNamePanel::AddHeadDynamicInfo));
}

// Both lists own their objects here, so shown texts go as well as pooled ones. With `dynamicRoot`
// cleared, a late add event returns at its first check.
void CHeadNamePanel::OnRemove() {
    defaultFont = nullptr;
    for (auto* list : {&showList, &freeList}) {
        for (const auto& info : *list)
            if (info) engine::Object::Destroy(info->gameObject());
        list->clear();
        list->shrink_to_fit();
    }
    templateObj = nullptr;
    dynamicRoot = nullptr;
    referenceLabel = nullptr;
}

void CHeadNamePanel::Update() {
    // From the last: a text hands itself back during its update.
    for (std::size_t i = showList.size(); i-- > 0;) {
        // The callback in OnUpdate shrinks the list. Losing its own entry keeps the next index
        // valid, but if one update removed several entries the index could lie past the end.
        if (i >= showList.size()) continue;
        if (UIHeadDynamicInfo* info = showList[i].get()) info->OnUpdate();
    }
}

// Shows one text; the event is dropped when texts are hidden, the root is inactive or the cap is
// reached. The parameters are read by position: entity id, EFloatType, text.
void CHeadNamePanel::AddHeadDynamicInfo(const ClientEvent& ev) {
    if (!dynamicRoot || !dynamicRoot->activeInHierarchy() || UITestCommond::hideHeadDynamicInfo) return;
    engine::GameObject* obj = GetHeadDynamicInfoTemplate();
    if (!obj) return;
    auto* info = obj->GetComponent<UIHeadDynamicInfo>();
    if (!info) return;
    const int entityId = ev.GetParameter<int>(0);
    const HeadBarInfoData& data = Singleton<HeadInfoMgr>::GetInstance()->GetHeadInfo(ev.GetParameter<EFloatType>(1));
    const StyleInfoData* style = data.styleInfo;
    const engine::Color color = style ? style->color() : defaultColor;
    // The style's bitmap font wins over the default one. The true type font further down is loaded
    // when neither exists.
    const std::shared_ptr<UIFont> font = style && style->bitmapFont ? style->bitmapFont : defaultFont;

    obj->transform()->SetParent(dynamicRoot->transform(), false);
    obj->SetLayer(NGUIExTools::uiLayer());
    // Entity 42 gives "HeadDynamicInfo_42". Several texts over one entity share that name, so
    // lookups go by the entity id stored in the text.
    nameBuilder.assign(runtime::Format(TextNameFormat, entityId));
    obj->SetName(nameBuilder);
    obj->transform()->SetLocalScale(engine::Vector3::one());

    info->set_entityId(entityId);
    info->set_text(ev.GetParameter<std::string>(2));
    TextDeal(info, data);
    info->fontSize = style ? style->size() : 0;
    // The callback captures the panel itself, so it must not be called after the panel is gone.
    info->destroyCallBack = [this](UIHeadDynamicInfo* done) { RemoveHeadDynamic(done); };
    // The address of the record is handed over, not a copy made here.
    info->set_infoData(&data);

    if (UILabel* label = info->label.get()) {
        if (font)
            label->set_bitmapFont(font);
        else if (style && style->trueColorFont())
            label->set_trueTypeFont(
                engine::Resources::Load<engine::Font>(StyleConfigManager::FontFolder + style->trueColorFontName()));
        label->set_color(color);
        // Gradient and outline are written in both their on and off cases, because a pooled label
        // still has the settings of its previous text.
        if (style) {
            if (style->isOpenGradient()) {
                label->set_gradientTop(style->upColor());
                label->set_gradientBottom(style->downColor());
                label->set_applyGradient(true);
            } else {
                label->set_applyGradient(false);
            }
            if (style->isOutLine()) {
                label->set_effectStyle(UILabel::Outline);
                label->set_effectColor(style->outLineColor());
                const float width = static_cast<float>(style->outLineWidth());
                label->set_effectDistance(engine::Vector2(width, width));
            } else {
                label->set_effectStyle(UILabel::None);
            }
        }
    }
    // Listed last, once fully set up. RemoveHeadDynamic ignores texts that are not in this list,
    // so the callback has no effect before this point.
    showList.emplace_back(info);
}

// Finds the label child by name and creates only what is lacking, so it works both on the bare
// template and on copies that already have the child.
void CHeadNamePanel::DressText(engine::GameObject* text, UIHeadDynamicInfo* info) {
    engine::GameObject* labelObj = ObjectCommon::GetDirectChild(text, UIHeadDynamicInfo::LabelName);
    if (!labelObj) {
        labelObj = engine::GameObject::Create(UIHeadDynamicInfo::LabelName);
        labelObj->transform()->SetParent(text->transform(), false);
    }
    labelObj->SetLayer(NGUIExTools::uiLayer());
    auto* label = labelObj->GetComponent<UILabel>();
    if (!label) label = labelObj->AddComponent<UILabel>();
    label->set_pivot(UIWidget::Bottom);
    label->set_overflowMethod(UILabel::ResizeFreely);
    // Unseen until its float clip scales it up.
    labelObj->transform()->SetLocalScale(engine::Vector3::zero());
    label->set_depth(1);
    label->set_effectStyle(UILabel::Outline);
    // Only the alpha of the effect colour changes; a style with an outline later replaces the
    // whole colour.
    engine::Color effect = label->effectColor();
    effect.a = 0.3f;
    label->set_effectColor(effect);
    info->label = label;
    info->labelObj = labelObj;
}

// Returns a pooled text, else a new copy, else null. The oldest pooled entry goes first; if its
// object has died, the entry is dropped and a new copy is tried without looking further down the
// pool.
engine::GameObject* CHeadNamePanel::GetHeadDynamicInfoTemplate() {
    if (!freeList.empty()) {
        engine::Ref<UIHeadDynamicInfo> reused = freeList.front();
        freeList.erase(freeList.begin());
        if (reused) {
            reused->gameObject()->SetActive(true);
            return reused->gameObject();
        }
    }
    // With 20 shown and none pooled, 20 >= 20 refuses the next text. A negative `maxCount` is
    // raised to 0 first, since the cast would turn it into a huge limit.
    if (showList.size() + freeList.size() >= static_cast<std::size_t>(std::max(maxCount, 0))) return nullptr;
    if (!dynamicRoot) return nullptr;
    // The template is in neither list, so it does not count towards the cap.
    if (!templateObj) {
        engine::GameObject* made = engine::GameObject::Create(TemplateName);
        made->transform()->SetParent(dynamicRoot->transform(), false);
        made->SetLayer(NGUIExTools::uiLayer());
        DressText(made, made->AddComponent<UIHeadDynamicInfo>());
        templateObj = made;
    }
    engine::GameObject* text = engine::Instantiate(templateObj.get());
    if (!text) return nullptr;
    auto* info = text->GetComponent<UIHeadDynamicInfo>();
    if (info) DressText(text, info);
    return text;
}

// Adds or resets the icon in front of the text. Nothing is touched without a reference icon, as
// atlas and size come from it.
void CHeadNamePanel::TextDeal(UIHeadDynamicInfo* info, const HeadBarInfoData& data) {
    if (!info || !referenceIcon) return;
    engine::GameObject* labelObj = info->labelObj.get();
    if (!data.iconName.empty() && info->label && labelObj) {
        // The icon hangs below the label object, so it follows the label's scale from zero
        // upwards. A reused text finds its earlier child here instead of gaining a second.
        engine::GameObject* iconObj = ObjectCommon::GetDirectChild(labelObj, UIHeadDynamicInfo::IconName);
        if (!iconObj) {
            iconObj = engine::GameObject::Create(UIHeadDynamicInfo::IconName);
            iconObj->transform()->SetParent(labelObj->transform(), false);
            iconObj->SetLayer(NGUIExTools::uiLayer());
        }
        auto* icon = iconObj->GetComponent<UISprite>();
        if (!icon) {
            icon = iconObj->AddComponent<UISprite>();
            icon->set_pivot(UIWidget::Bottom);
        }
        icon->set_atlas(referenceIcon->sharedAtlas());
        icon->set_spriteName(data.iconSprite);
        info->iconWidget = icon;
        info->iconOffsetX = data.iconOffsetX;
        info->iconOffsetY = data.iconOffsetY;
        // The size is the reference icon's own sprite's, whichever icon is shown.
        if (const UISpriteData* entry = referenceIcon->GetAtlasSprite()) {
            icon->set_width(entry->width);
            icon->set_height(entry->height);
            info->iconWidth = entry->width;
            info->iconHeight = entry->height;
        }
        return;
    }
    // A reused text may still have the icon of its last use, so the width goes back to zero for a
    // kind without one.
    info->iconWidth = 0;
    if (info->iconWidget) info->iconWidget->set_spriteName("");
}

// Takes a finished text off the shown list and pools it. A null or a text not shown is ignored, so
// a second call for the same text does nothing.
void CHeadNamePanel::RemoveHeadDynamic(UIHeadDynamicInfo* info) {
    const auto shown = std::find_if(showList.begin(), showList.end(),
                                    [info](const auto& entry) { return entry.get() == info; });
    if (!info || shown == showList.end()) return;
    showList.erase(shown);
    if (freeList.size() < MaxPooled) {
        info->Release();
        // Keeps a text from being pooled twice, which would hand the same object to two events.
        if (std::none_of(freeList.begin(), freeList.end(), [info](const auto& e) { return e.get() == info; }))
            freeList.emplace_back(info);
    } else {
        engine::Object::Destroy(info->gameObject());
    }
}

// Empties the pool and leaves shown texts alone. Going from the back means that no erase has to
// shift later entries.
void CHeadNamePanel::ClearRemoveList(const ClientEvent&) {
    for (std::size_t i = freeList.size(); i-- > 0;) {
        if (freeList[i]) engine::Object::Destroy(freeList[i]->gameObject());
        freeList.erase(freeList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::vector<UIHeadDynamicInfo*> CHeadNamePanel::GetDynamicInfoAtSlot(int entityId) const {
    std::vector<UIHeadDynamicInfo*> found;
    for (const auto& info : showList)
        if (info && info->get_entityId() == entityId) found.push_back(info.get());
    return found;
}

}  // namespace zt
