#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/Object.h"
#include "protocol/records/chat_social.pb.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class ClientEvent;
class UILabel;
class UITextureController;

// The small panel of a running wedding march: the time left (server
// seconds, refreshed once a second) and the candy button with the kind and
// number of pieces left; a tap hands out one piece, or opens the candy shop
// when none is left. It hides itself when the time runs out.
class UImarry_march : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UImarry_march";
    static constexpr const char* CandyShopName = "UImarry_buy_candy";
    static constexpr const char* TimePath = "Time";
    static constexpr const char* CandyPath = "Candy";
    static constexpr const char* PicturePath = "Candy/Picture";
    static constexpr const char* EmptyPath = "Candy/Empty";
    static constexpr const char* CountPath = "Candy/Count";
    // Static texts of group 23.
    static constexpr const char* TimeKey = "MarryMarchTime";
    static constexpr const char* CountKey = "MarryMarchCandyCount";
    // Raised at once, without parameters, for the HUD's layout.
    static constexpr int ShownEvent = 10228, OverEvent = 10229;
    // Raised by the skill bar with whether the candy button shows.
    static constexpr int ButtonShowEvent = 10231;

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void Update() override;

    void GetLogicData();
    void FlushLeftTime();
    void FlushCandyInfo();
    void CheckMarchOver();
    void OnClickBtn();
    void MarryMarchDataChanged(const ClientEvent&);
    void MarryMarchBtnShowChanged(const ClientEvent& e);

    std::int32_t leftTime() const { return leftTime_; }
    UILabel* timeLabel() const { return time_; }
    UILabel* countLabel() const { return count_; }
    engine::GameObject* emptyMark() const { return empty_.get(); }
    engine::GameObject* candyGroup() const { return candy_.get(); }
    UITextureController* picture() const { return picture_; }

private:
    std::int32_t leftTime_ = 0;
    std::optional<pb::PBCandyData> candyData_;
    float accumulator_ = 0.0f;
    UILabel* time_ = nullptr;
    engine::Ref<engine::GameObject> candy_;
    UITextureController* picture_ = nullptr;
    engine::Ref<engine::GameObject> empty_;
    UILabel* count_ = nullptr;
};

}  // namespace zt
