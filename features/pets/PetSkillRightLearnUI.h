#pragma once

#include <optional>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/pets/PetSkillBook.h"
#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIGrid;
class UIItemNormalScr;
class UILabel;

// One book row of the learning page: the book, its name and the selection.
class PetSkillRightLearnTemplate : public engine::MonoBehaviour {
public:
    static constexpr const char* BookPath = "Book";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* SelectPath = "Select";
    static constexpr const char* BuyBtnPath = "BuyBtn";
    static constexpr int MemberIcon = 1;

    void Initialization();
    void RefreshUI(const PetSkillBook* book);
    // The row never offers buying.
    void RefreshBuyButton();
    void SetSelect(bool selected);
    void OnBookIconClicked();
    const PetSkillBook* GetPetSkillBook() const { return book ? &*book : nullptr; }

    UIItemNormalScr* get_bookItem() const { return bookItem; }

private:
    UIItemNormalScr* bookItem = nullptr;
    UILabel* nameLabel = nullptr;
    engine::GameObject* selectSprite = nullptr;
    engine::GameObject* buyButton = nullptr;
    std::optional<PetSkillBook> book;
};

// The skill window's learning page for the selected empty slot: the first
// books of the family that fit the slot and teach a skill the pet lacks, a
// learn button that sends the learn request for the chosen book, and a shop
// button.
class PetSkillRightLearnUI : public engine::MonoBehaviour {
public:
    static constexpr const char* GridPath = "Grid";
    static constexpr const char* ShopBtnPath = "ShopBtn";
    static constexpr const char* LearnBtnPath = "LearnBtn";
    static constexpr const char* RowPrototypePath = "RowPrototype";
    static constexpr int RowCount = 10;
    // Static text (group 20): the event text the shop button runs.
    static constexpr const char* ShopEventKey = "pet_skill_shop_event";

    void Initialization();
    void Show();
    void RefreshUI();
    void OnBagChanged(const ClientEvent&) { RefreshUI(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnGridIsOk() { gridReady = true; }
    bool UIIsReady() const;
    void OnBagBookSelected(engine::GameObject* go);
    void OnLearnButtonClicked();
    void OnBtnShopClicked();

    const PetSkillBook* get_selectedBook() const { return selectedBook ? &*selectedBook : nullptr; }
    PetSkillRightLearnTemplate* get_selectedTemplate() const { return selectedTemplate; }
    // The rows under the grid, hidden ones included; empty before the first showing.
    const std::vector<PetSkillRightLearnTemplate*>& get_templates() const { return templates; }
    UIGrid* get_grid() const { return grid; }

private:
    UIGrid* grid = nullptr;
    PetSkillRightLearnTemplate* rowPrototype = nullptr;
    std::optional<PetSkillBook> selectedBook;
    PetSkillRightLearnTemplate* selectedTemplate = nullptr;
    bool templatesBuilt = false;
    std::vector<PetSkillRightLearnTemplate*> templates;
    bool gridReady = false;
};

}  // namespace zt
