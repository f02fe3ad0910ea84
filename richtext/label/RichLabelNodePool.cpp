/*
 * Keeps spare text and sprite spans for rich labels and lends them out, so that labels can share
 * them. Two free lists are filled with copies of two templates that are built on first use. A
 * getter takes the front entry, relinks its references and puts it under the caller's parent; a
 * span handed back goes to the end of its list, inactive and under the pool. The pool is a
 * disabled component held in one static reference, which a reset hook clears.
 */
#include "richtext/label/RichLabelNodePool.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Transform.h"
#include "richtext/exui/ExUIRSImage.h"
#include "richtext/exui/ExUIRSText.h"
#include "ui/framework/NGUIExTools.h"
#include "ui/widgets/ExUIDragPanelContents.h"
#include "ui/widgets/UILabel.h"

namespace zt {

namespace {

engine::Ref<RichLabelNodePool>& Instance() {
    static engine::Ref<RichLabelNodePool> pool = [] {
        // Registered inside the static's initialiser, so the hook is added once however often the
        // function runs. The hook calls Instance() itself and must not run before this
        // initialisation has finished.
        engine::StaticState::AddResetHook([] {
            Instance() = nullptr;
            RichLabelNodePool::useSwitch = false;
        });
        return engine::Ref<RichLabelNodePool>();
    }();
    return pool;
}

void Place(engine::Transform* t, engine::Transform* parent) {
    t->SetParent(parent, false);
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(engine::Vector3::one());
}

template <class Span>
void Preload(Span* templ, std::vector<engine::Ref<Span>>& list, engine::Transform* parent, int n) {
    if (!templ) return;
    // Counts what the list already holds: with n = 20 an empty list gets 21 copies, one of 15 gets
    // 6, and one of 21 or more gets none.
    while (static_cast<int>(list.size()) < n + 1) {
        Span* copy = engine::Instantiate(templ, parent);
        list.emplace_back(copy);
    }
}

template <class Span>
void Trim(std::vector<engine::Ref<Span>>& list, int n) {
    // An entry whose object is gone stays and is stepped over.
    for (size_t i = list.size(); i-- > 0 && static_cast<int>(list.size()) > n;) {
        if (Span* span = list[i].get()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            engine::Object::Destroy(span->gameObject());
        }
    }
}

}  // namespace

RichLabelNodePool* RichLabelNodePool::instance() {
    if (RichLabelNodePool* pool = Instance().get()) return pool;
    engine::GameObject* go = engine::GameObject::Create(ObjectName);
    engine::Object::DontDestroyOnLoad(go);
    auto* pool = go->AddComponent<RichLabelNodePool>();
    Instance() = pool;
    pool->SetEnabled(false);
    return pool;
}

RichLabelNodePool* RichLabelNodePool::instanceNoCreate() { return Instance().get(); }

engine::Transform* RichLabelNodePool::tran() {
    if (!tran_) tran_ = transform();
    return tran_;
}

ExUIRSText* RichLabelNodePool::labelTemplete() {
    if (ExUIRSText* existing = labelTemplate_.get()) return existing;
    engine::GameObject* go = engine::GameObject::Create(LabelTemplateName);
    go->SetLayer(NGUIExTools::uiLayer());
    go->SetActive(false);
    Place(go->transform(), tran());
    auto* span = go->AddComponent<ExUIRSText>();
    span->widget = go->AddComponent<UILabel>();
    auto* contents = go->AddComponent<ExUIDragPanelContents>();
    // Dragging is off in the template; GetLabelNode sets it for each span it lends.
    contents->SetEnabled(false);
    span->dragContents = contents;
    labelTemplate_ = span;
    return span;
}

ExUIRSImage* RichLabelNodePool::spriteTemplete() {
    if (ExUIRSImage* existing = spriteTemplate_.get()) return existing;
    engine::GameObject* go = engine::GameObject::Create(SpriteTemplateName);
    go->SetLayer(NGUIExTools::uiLayer());
    go->SetActive(false);
    Place(go->transform(), tran());
    auto* span = go->AddComponent<ExUIRSImage>();
    auto* sprite = go->AddComponent<UIExFrameASprite>();
    sprite->Play();
    sprite->SetIntervalSec(0.3f);
    sprite->set_pivot(UIWidget::TopLeft);
    span->sprite = sprite;
    go->AddComponent<ExUIDragPanelContents>()->SetEnabled(false);
    spriteTemplate_ = span;
    return span;
}

void RichLabelNodePool::PreloadLabelNode(int n) { Preload(labelTemplete(), freeLabels_, tran(), n); }

void RichLabelNodePool::PreloadSpriteNode(int n) { Preload(spriteTemplete(), freeSprites_, tran(), n); }

void RichLabelNodePool::PreloadNode(int n) {
    // Zero or less leaves both lists as they are rather than emptying them. For n = 5 an empty
    // list gets six spans and loses one again, while 21 live spans are cut to 5.
    if (n <= 0) return;
    PreloadLabelNode(n);
    PreloadSpriteNode(n);
    Trim(freeLabels_, n);
    Trim(freeSprites_, n);
}

namespace {

// A copy's references point at the copy's own components.
void Relink(ExUIRSText* span) {
    span->widget = span->GetComponent<UILabel>();
    span->dragContents = span->GetComponent<ExUIDragPanelContents>();
}
void Relink(ExUIRSImage* span) { span->sprite = span->GetComponent<UIExFrameASprite>(); }

}  // namespace

ExUIRSText* RichLabelNodePool::GetLabelNode(bool enableDrag, engine::Transform* parent) {
    if (freeLabels_.empty()) PreloadLabelNode(RefillCount);
    while (!freeLabels_.empty() && !freeLabels_.front()) freeLabels_.erase(freeLabels_.begin());
    // Null is a possible result, so callers must check for it: the entries may all have been dead.
    // The list is empty by then, and the next call refills it.
    if (freeLabels_.empty()) return nullptr;
    ExUIRSText* span = freeLabels_.front().get();
    freeLabels_.erase(freeLabels_.begin());
    Relink(span);
    if (span->dragContents) span->dragContents->SetEnabled(enableDrag);
    // A span that was used before keeps its old position, rotation and scale until they are reset
    // here. Activating it is left to the caller.
    Place(span->transform(), parent);
    return span;
}

ExUIRSImage* RichLabelNodePool::GetSpriteNode(engine::Transform* parent) {
    if (freeSprites_.empty()) PreloadSpriteNode(RefillCount);
    while (!freeSprites_.empty() && !freeSprites_.front()) freeSprites_.erase(freeSprites_.begin());
    if (freeSprites_.empty()) return nullptr;
    ExUIRSImage* span = freeSprites_.front().get();
    freeSprites_.erase(freeSprites_.begin());
    Relink(span);
    Place(span->transform(), parent);
    return span;
}

void RichLabelNodePool::AddLabel2Cache(ExUIRSText* span) {
    if (!span) return;
    // Hand a span back once: the list isn't searched for duplicates, and a second entry would lend
    // the same span to two labels.
    freeLabels_.emplace_back(span);
    span->gameObject()->SetActive(false);
    span->transform()->SetParent(tran(), false);
}

void RichLabelNodePool::AddSprite2Cache(ExUIRSImage* span) {
    if (!span) return;
    freeSprites_.emplace_back(span);
    span->gameObject()->SetActive(false);
    span->transform()->SetParent(tran(), false);
}

}  // namespace zt
