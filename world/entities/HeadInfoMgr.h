#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Singleton.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/Color.h"

namespace zt {

class ClientEvent;
class ConfEntityHeadInfoList;
class ConfEntityInfo;
class ConfHeadInfoConfig;
class StyleInfoData;

// The kinds of floating text. A member's name is its key in the head-info
// configuration, and a battle text's kind is found by name: role prefix
// ("Deal", "Take", "PetDeal", "PetTake", or none) and style name joined.
// Listed once here; the enumeration, the name look-ups and the fixtures are
// all made from this list.
#define ZT_FLOAT_TYPES(X)                                                                                        \
    X(Damage, 0) X(Miss, 1) X(Block, 2) X(Crit, 3) X(Heal, 4) X(Immune, 5) X(Absorb, 6)                          \
    X(DealDamage, 8) X(DealMiss, 9) X(DealBlock, 10) X(DealCrit, 11) X(DealHeal, 12) X(DealImmune, 13)          \
    X(DealAbsorb, 14) X(DealThorns, 15)                                                                          \
    X(TakeDamage, 17) X(TakeMiss, 18) X(TakeBlock, 19) X(TakeCrit, 20) X(TakeHeal, 21) X(TakeImmune, 22)        \
    X(TakeAbsorb, 23) X(TakeThorns, 24)                                                                          \
    X(PetDealDamage, 25) X(PetDealMiss, 26) X(PetDealCrit, 27) X(PetDealHeal, 28)                                \
    X(PetTakeDamage, 30) X(PetTakeMiss, 31) X(PetTakeCrit, 32) X(PetTakeHeal, 33)                                \
    X(GainExp, 42) X(GainMoney, 43)

enum class EFloatType : std::int32_t {
#define ZT_FLOAT_TYPE_MEMBER(name, value) name = value,
    ZT_FLOAT_TYPES(ZT_FLOAT_TYPE_MEMBER)
#undef ZT_FLOAT_TYPE_MEMBER
};

struct FloatTypeName {
    EFloatType type;
    std::string_view name;
};
// Every member with its name, in value order.
std::span<const FloatTypeName> AllFloatTypes();
// The member's name; empty for a value that is no member.
std::string_view FloatTypeNameOf(EFloatType type);

// How one kind of floating text looks.
struct HeadBarInfoData {
    static constexpr const char* DefaultStyle = "HeadInfoDefault";

    std::string style = DefaultStyle;  // a style of the rich-text style table
    bool followUser = true;            // keeps following its entity while it floats
    std::string anim;                  // the float clip; empty: none
    bool use2DCamera = true;           // projected into the 2D interface, else faces the camera in 3D
    std::string iconName;              // non-empty: an icon in front of the text
    std::string iconSprite;
    std::int32_t iconParam1 = 0, iconParam2 = 0;  // read from the icon text, not used for layout
    std::int32_t iconOffsetX = 0, iconOffsetY = 0;
    const StyleInfoData* styleInfo = nullptr;  // the style's record, looked up once

    // "name:sprite:int:int:x:y"; any other shape leaves the icon empty, and
    // a number that does not parse reads 0.
    void SetIcon(const std::string& description);
};

// What is shown over characters' heads: floating-text looks per kind, head
// bar layouts per entity, name colours, heights and hide distances; turns
// combat results into floating-text requests (client event 0) and closes the
// boss health panel when its boss goes.
class HeadInfoMgr : public Singleton<HeadInfoMgr> {
public:
    static constexpr const char* HeadInfoConfigName = "HeadInfoConfig";
    static constexpr const char* EntityHeadInfoListName = "EntityHeadInfoList";
    static constexpr const char* BossHpPanelName = "UIBossHpPanel";
    static constexpr const char* FloatTextAnimFolder = "UI/FloatText/";
    // Posted for the floating-text panel: entity id, EFloatType, text.
    static constexpr int FloatTextEvent = 0;
    static constexpr int BossGoneEvent = 20;  // id, flag
    static constexpr int DropEntityType = 8;
    // The role prefixes and the joining of prefix and style.
    static constexpr const char* AttackerPrefix = "Deal";
    static constexpr const char* TargetPrefix = "Take";
    static constexpr const char* PetAttackerPrefix = "PetDeal";
    static constexpr const char* PetTargetPrefix = "PetTake";
    static constexpr const char* FloatTypeFormat = "{0}{1}";

    static constexpr std::size_t MaxKept = 256;
    struct Shown {
        std::int32_t attackerId, targetId, kind, value, hpAfter;
    };

    // The combat results asked to be shown, oldest first. A ring: once full,
    // each new one takes the oldest one's place and nothing moves.
    class Kept {
    public:
        std::size_t size() const { return count_; }
        bool empty() const { return count_ == 0; }
        const Shown& operator[](std::size_t i) const { return ring_[(first_ + i) % MaxKept]; }
        const Shown& back() const { return (*this)[count_ - 1]; }
        void push_back(const Shown& text);

    private:
        std::array<Shown, MaxKept> ring_{};
        std::size_t first_ = 0;
        std::size_t count_ = 0;
    };

    HeadInfoMgr();
    ~HeadInfoMgr() override;

    void OnInit() override;
    void Clear() override;

    int get_CurBossID() const { return CurBossID; }

    const HeadBarInfoData& GetHeadInfo(EFloatType type);
    const ConfEntityInfo* GetHeadInfo(int entityId);
    int GetHeadInfoIndex(int entityId) const;
    static int GetHeadInfoIndexByType(int logicType);

    // A combat result (damage or medicine) over the target, when allowed;
    // each one is also kept and logged, with the hp it left.
    void ShowHeadInfo(std::int32_t attackerId, std::int32_t targetId, std::int32_t kind, std::int32_t value,
                      std::int32_t hpAfter = 0);
    void ShowHeadInfo(int entityId, EFloatType type, const std::string& text);
    static void ShowBattleTextInfo(int entityId, EFloatType type, const std::string& text, float delay);

    static bool IsCanShowHeadInfo(int attackerId, int targetId);
    static std::string GetHeadStr(int attackerId, int targetId);
    static std::string GetStyleName(int kind);
    static EFloatType ConvertToFloatType(const std::string& prefix, const std::string& styleName);
    static std::string GetNum(int kind, int value);

    // Null when there is no such clip; a missing one is looked for again
    // at every request.
    engine::AnimationClipPtr GetFloatTextAnimClip(const std::string& name);
    float DefaultHeight(int entityType) const;

    engine::Color playerNomalColor();
    engine::Color enemyPlayerColor();
    engine::Color difCampPlayerColor();
    engine::Color redNameColor();
    engine::Color playerNomalCampColor();
    engine::Color petNomalColor();
    float hideDistance();
    float headIconFactor();

    const ConfEntityHeadInfoList* confEntityHeadInfoList();

    Kept shown;

private:
    void OnHideBossHp(const ClientEvent& ev);
    void OnHideBossHp2(const ClientEvent& ev);
    void OnHideBossHp3(const ClientEvent& ev);
    void HideBossHp();

    int CurBossID = 0;
    std::unordered_map<EFloatType, HeadBarInfoData> headInfoCache;
    std::unordered_map<std::string, engine::AnimationClipPtr> animClipCache;
    HeadBarInfoData defaultHeadInfo;
    const ConfHeadInfoConfig* headInfoConfig = nullptr;
    const ConfEntityHeadInfoList* confEntityHeadInfoList_ = nullptr;
    float defaultHeight = 2.0f;
    std::string line_;  // the log line, its storage kept from text to text
};

}  // namespace zt
