/*
 * Declares the horn input panel together with the layout paths, text keys and message codes it
 * uses. Show sets the affordability flags and the item id, the SetInput methods set the link
 * fields, and OnClickSendMessage reads both groups. A caller must therefore show the panel before
 * a send can pass.
 */
#pragma once

#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"

namespace zt {

class TweenPosition;
class UIInput;
class UILabel;
class UIToggle;

// The input of horn messages: paid with a horn item or with currency, the
// choice made by two toggles showing what the player owns of each; sent on
// the horn tab through the chat manager's ordinary sending.
class UIChatBroadCastPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* ItemTogglePath = "Pay/Item";
    static constexpr const char* ItemLabelPath = "Pay/Item/Label";
    static constexpr const char* CurrencyTogglePath = "Pay/Currency";
    static constexpr const char* CurrencyLabelPath = "Pay/Currency/Label";
    static constexpr const char* InputPath = "Input";
    static constexpr const char* ClosePath = "Close";
    static constexpr const char* SendPath = "Send";
    static constexpr const char* FacesPath = "Faces";
    static constexpr const char* ItemTextKey = "ChatHornItem";
    static constexpr const char* CurrencyTextKey = "ChatHornCurrency";
    // Both placeholders must match the localised texts letter for letter, or the numbers are not
    // filled in.
    static constexpr const char* OwnedPlaceholder = "{owned}";
    static constexpr const char* NeededPlaceholder = "{needed}";
    // Goes directly before the number, with no closing mark after it.
    static constexpr const char* ShortageMark = "[ff0000]";
    static constexpr int HornChannel = 9;
    static constexpr int CodeNoItems = -50504, CodeNoCurrency = -50604;

    void Awake() override;
    void Show();
    void PlayTween(bool up);
    void SetInputContent(const std::string& text);
    void SetInput(const std::string& text);
    void SetInputTeamURL(const std::string& text, int team);
    void SetURL(const std::string& text);
    void SetInputEquipURL(const std::string& text, const std::array<int, 5>& link);
    void OnClickCloseBtn();
    void OnClickSendMessage();
    void OnClickBottomBtn();

    UIInput* input() const { return input_.get(); }
    // 0 means plain text; otherwise one of the ChatPredefine link kinds, which picks the sending
    // method.
    int linkKind = 0;
    int teamId = 0;
    std::array<int, 5> equipLink{};
    // Both flags start false, so a send is refused until Show has found a payment the player can
    // afford.
    bool itemAffordable = false;
    bool currencyAffordable = false;
    // Named in the message that tells the player which item is lacking.
    int itemTemplateId = 0;

private:
    engine::Ref<UIToggle> itemToggle, currencyToggle;
    engine::Ref<UILabel> itemLabel, currencyLabel;
    engine::Ref<UIInput> input_;
    engine::Ref<TweenPosition> slideTween;
    // The two ends of the slide as the tween held them in Awake; both stay at their defaults
    // without a tween.
    engine::Vector3 lowPosition, highPosition;
};

}  // namespace zt
