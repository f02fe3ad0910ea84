#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace zt {

class UILabel;
class UIRenderTextureAtlasIcon;

namespace pb {
class PBPlayerMainData;
class PBRoleMarryBase;
}  // namespace pb

// One partner's block in the marriage and divorce confirmations: portrait,
// name and the mark that this partner agreed.
class CMarryHeadInfo : public engine::MonoBehaviour {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* AgreedPath = "Agreed";

    void Awake() override;
    void DefaultShow();
    // No data: the empty block.
    void Flush(const pb::PBPlayerMainData* data, bool agreed);
    // The partner as the marriage base names him; the agreed mark stays.
    void Flush(const pb::PBRoleMarryBase* base);
    void SetAgreeObj(bool agreed);

    UILabel* nameLabel() const { return name_; }
    UIRenderTextureAtlasIcon* icon() const { return icon_; }
    engine::GameObject* agreedMark() const { return agreed_.get(); }

private:
    UILabel* name_ = nullptr;
    UIRenderTextureAtlasIcon* icon_ = nullptr;
    engine::Ref<engine::GameObject> agreed_;
};

}  // namespace zt
