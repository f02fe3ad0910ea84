/*
 * Declares the food panel, whose widgets are looked up by path under its own object and kept as
 * bare pointers. They are null until OnStart has run and stay null where a path finds nothing, so
 * the methods test them before use. The timer callbacks and click handlers are member functions
 * bound to this object, which is why OnClose and OnDestroy cancel the countdown.
 */
#pragma once

#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIButton;
class UILabel;
class UISprite;
class UIToggle;
class UIItemNormalScr;

// The food in the player's hands (put back, give, eat) or another member's
// offer (accept, refuse; refused by itself after ten seconds), with the
// item, its description, the eat count and the no-offers toggle.
class UIGuildHotpotFoodPanel : public UIPanelBase {
public:
    static constexpr const char* SpritePath = "FoodSprite";
    static constexpr const char* GiverPath = "OfferGiver";
    static constexpr const char* HintPath = "OfferHint";
    static constexpr const char* DescPath = "Desc";
    static constexpr const char* ItemPath = "Item";
    static constexpr const char* EatCountPath = "EatCount";
    // The put-back, give and eat buttons lie below this object, so hiding it hides all three.
    static constexpr const char* OwnGroupPath = "Own";
    static constexpr const char* PutBackPath = "Own/PutBack";
    static constexpr const char* GivePath = "Own/Give";
    static constexpr const char* EatPath = "Own/Eat";
    // Parent of the accept and refuse buttons; Flush shows it exactly when the own group is
    // hidden.
    static constexpr const char* OfferGroupPath = "Offer";
    static constexpr const char* AcceptPath = "Offer/Accept";
    static constexpr const char* RefusePath = "Offer/Refuse";
    // Child of the refuse button, so the countdown is written on the button itself.
    static constexpr const char* RefuseLabelPath = "Offer/Refuse/Label";
    static constexpr const char* TogglePath = "NoOffer";
    // Static texts of group 18.
    static constexpr const char* GiverKey = "guild_hotpot_offer_giver";
    static constexpr const char* HintKey = "guild_hotpot_offer_hint";
    static constexpr const char* EatCountKey = "guild_hotpot_eat_count";
    static constexpr const char* RefuseKey = "guild_hotpot_refuse";
    static constexpr const char* RefuseCountdownKey = "guild_hotpot_refuse_countdown";
    // The item slot's name line.
    static constexpr int NameMember = 13;
    // Sets both the timer's length and the number counted down from, so the two stay in step when
    // it changes.
    static constexpr float RefuseSeconds = 10.0f;
    // The take-out sound plays only for held items of this class.
    static constexpr int FoodClass = 4;

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    void OnDestroy() override;

    // Call again after the controller's step changes; the view does not follow it by itself.
    void Flush();
    void OnPutBack();
    void OnGive();
    void OnEat();
    void OnAccept();
    void OnRefuse();
    void OnToggle();
    void RefuseCountdown(float elapsed);
    void RefuseCountdownEnd();

    int showFoodId() const { return showFoodId_; }

private:
    void StopCountdown();
    void SetRefuseCaption(const std::string& text);

    UISprite* sprite_ = nullptr;
    UILabel* giver_ = nullptr;
    UILabel* hint_ = nullptr;
    UILabel* desc_ = nullptr;
    UILabel* eatCount_ = nullptr;
    UILabel* refuseLabel_ = nullptr;
    UIItemNormalScr* item_ = nullptr;
    UIToggle* toggle_ = nullptr;
    engine::GameObject* ownGroup_ = nullptr;
    engine::GameObject* offerGroup_ = nullptr;
    engine::GameObject* putBack_ = nullptr;
    engine::GameObject* give_ = nullptr;
    engine::GameObject* eat_ = nullptr;
    engine::GameObject* accept_ = nullptr;
    engine::GameObject* refuse_ = nullptr;
    // Kept between calls of Flush, which replaces it only for held food or a waiting offer.
    int showFoodId_ = 0;
};

}  // namespace zt
