/*
 * Fills a grid with one entry per book of the pet skill family and recolours those entries as
 * skills are learned or books are collected. Initialization has to run first, because it finds the
 * grid and clones the prototype; Show then updates the existing entries in place. The two share no
 * list of entries: Show pairs grid child i with book i, so the order of the grid has to match the
 * order of the book list.
 */
#include "features/pets/PetSkillRightAtlasUI.h"

#include <memory>

#include "combat/skills/SkillData.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pets/PetWindowCommon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(PetSkillRightAtlasUI, engine::MonoBehaviour) {}

namespace {
using petwindow::Pets;
// Values of a book's slotType that choose its mark: 1 lights MemberActive, 2 lights MemberPassive,
// and another value lights neither.
constexpr int PassiveSlot = 2, ActiveSlot = 1;
}  // namespace

void PetSkillRightAtlasUI::Initialization() {
    engine::GameObject* go = gameObject();
    grid = ObjectCommon::GetChildComponent<UIGrid>(go, GridPath);
    itemPrototype = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, ItemPrototypePath);
    if (itemPrototype) itemPrototype->gameObject()->SetActive(false);
    if (!grid || !itemPrototype) return;
    UserPetMgr* pets = Pets();
    if (std::vector<PetSkillBook>* books = pets->get_PetSkillBookList()) {
        for (const PetSkillBook& book : *books) {
            UIItemNormalScr* item = ObjectCommon::Instantiate(itemPrototype, grid->gameObject());
            if (!item) continue;
            const bool learned = pets->HasLearnSkill(book.skillId);
            PackItemHelpFunction::FreshUIPackNormalItem(item, book.tplId, 0);
            item->SetScrMemberInfo(MemberPassive, book.slotType == PassiveSlot, "", false);
            item->SetScrMemberInfo(MemberActive, book.slotType == ActiveSlot, "", false);
            item->SetScrMemberInfo(MemberLearned, learned, "", false);
            auto skill = std::make_shared<SkillData>();
            skill->Init(book.skillId, 1, 0, 0);
            PackItemHelpFunction::FreshUISkillItem(item, skill, true);
            // The clone becomes visible after its icon and marks are set, so a half-filled entry
            // is not shown.
            item->gameObject()->SetActive(true);
            grid->AddChild(item->transform());
        }
    }
    grid->repositionNow = true;
}

void PetSkillRightAtlasUI::Show() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (!grid) return;
    UserPetMgr* pets = Pets();
    std::vector<PetSkillBook>* books = pets->get_PetSkillBookList();
    if (!books) return;
    for (int i = 0; i < static_cast<int>(books->size()); ++i) {
        engine::Transform* child = grid->GetChild(i);
        UIItemNormalScr* item = child ? child->gameObject()->GetComponent<UIItemNormalScr>() : nullptr;
        if (!item) continue;
        const PetSkillBook& book = (*books)[static_cast<std::size_t>(i)];
        const bool learned = pets->HasLearnSkill(book.skillId);
        item->SetScrMemberInfo(MemberLearned, learned, "", false);
        if (item->m_itemMembers.empty()) continue;
        // Owning a single book is enough for full colour. Both flags are false here; the learning
        // page passes true for both to show the shortage and the obtain paths, which a mere redraw
        // must not do.
        const bool owned = ItemUtils::IsConsumeEnough(book.tplId, 1, false, false);
        const engine::Color tint = learned || owned ? engine::Color::white() : engine::Color::gray();
        // The tint is written to the texture and the sprite of each member, whichever of them its
        // widget carries, and white is written as well as grey so that an entry regains its colour
        // after its book or skill is gained.
        for (const UIItemMemberInfo& member : item->m_itemMembers) {
            if (!member.widget) continue;
            engine::GameObject* widget = member.widget->gameObject();
            if (auto* texture = widget->GetComponent<UITexture>()) texture->set_color(tint);
            if (auto* sprite = widget->GetComponent<UISprite>()) sprite->set_color(tint);
        }
    }
}

}  // namespace zt
