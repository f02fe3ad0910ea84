#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "protocol/records/boss.pb.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class CCurrencyTopPanel;
class ClientEvent;
class TweenPosition;
class UIBoxAward;
class UIItemNormalScr;
class UIListView;
class UILabel;
class UITextureController;

// One boss portrait: its picture with the lock and beaten marks. A tap on an
// open or beaten boss picks it (6571); on a locked one it only says so.
class UIXinmoBoss : public engine::MonoBehaviour {
public:
    static constexpr const char* BtnPath = "Btn";
    static constexpr const char* LockPath = "Lock";
    static constexpr const char* PassPath = "Pass";
    static constexpr const char* TextureFolder = "Texture/XinmoBoss";
    static constexpr int LockedCode = 50012;
    static constexpr int Locked = 0, Open = 1, Beaten = 2;

    void Awake() override;
    void SetActive(bool shown);
    void SetBoss(std::int32_t bossId, bool defeated, bool groupUnlocked);
    void SetBossState(int state);
    void OnBossBtnClick();

    engine::Ref<engine::GameObject> bossBtn, lockMark, passMark;
    engine::Ref<UITextureController> bossTexture;
    std::int32_t bossId = 0;
    int bossState = Locked;
};

// A row of the boss groups: name, lock or pass, the level a locked group
// needs, up to four portraits and the group's chest.
class UIXinmoBossGroup : public UIListItem {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* PassPath = "Pass";
    static constexpr const char* LockPath = "Lock";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* BoxPath = "Box";
    static constexpr const char* BossPathFormat = "Boss{0}";
    static constexpr int BossCells = 4;
    // Type-14 format of a locked group's level.
    static constexpr const char* LevelNeedKey = "XinmoLevelNeed";

    void Awake() override;
    void OnInitItem() override;
    void ShowBoss(const google::protobuf::RepeatedPtrField<pb::PBXinmoBoss>& bosses, bool unlocked);
    void ShowGroupAward(const pb::PBXinmoGroup& group);
    void SetBoxState(pb::EXinmoAwardState state);
    static void OnXinmoBoxClick(int boxId);

    std::int32_t groupId = 0;
    engine::Ref<UILabel> groupNameLabel, levelLabel;
    engine::Ref<engine::GameObject> passMark, lockMark;
    engine::Ref<UIBoxAward> awardBox;
    std::array<engine::Ref<UIXinmoBoss>, BossCells> bossCells;
};

// The inner-demon window: the boss groups, the activity's joins and the
// drawer of a picked boss with its difficulty, award, challenge and sweep.
class UIXinmoPanel : public UIPanelBase {
public:
    static constexpr const char* CurrencyPath = "Currency";
    static constexpr const char* ListPath = "GroupList";
    static constexpr const char* TimesPath = "Times";
    static constexpr const char* DrawerPath = "Drawer";
    static constexpr const char* ExitBtnPath = "BtnExit";
    static constexpr const char* HideBtnPath = "BtnHide";
    static constexpr const char* ChallengeBtnPath = "Drawer/BtnChallenge";
    static constexpr const char* WipeBtnPath = "Drawer/BtnWipe";
    static constexpr const char* BossPath = "Drawer/Boss";
    static constexpr const char* BossNamePath = "Drawer/Name";
    static constexpr const char* StylePath = "Drawer/Style";
    static constexpr const char* SlotPathFormat = "Drawer/Award/Slot{0}";
    static constexpr int Slots = 4;
    static constexpr const char* TimesFormat = "{0}/{1}";
    // The activity whose used-up joins make a repeat challenge ask first.
    static constexpr int ChallengeActivityId = 1001010009;
    // Type-14 text of that question.
    static constexpr const char* ChallengeConfirmKey = "XinmoChallengeConfirm";
    static constexpr int ActivityDataEvent = 6502;
    static constexpr int DungeonSceneType = 3;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override { OnHideBtnClick(); }
    void OnRemove() override;
    bool IsInit() override { return panelReady; }

    void ShowActTimes();
    void ShowXinmo();
    // The row the list opens at: the one after the last passed group, or the
    // last passed group when none follows.
    static int ScrollTarget(const std::vector<pb::PBXinmoGroup>& groups);
    void ShowBossInfo(std::int32_t bossId);
    void OnHideBtnClick();
    void OnTweenFinished();
    void OnExitBtnClick();
    void OnChallengeBtnClick();
    void OnWipeBtnClick();

    engine::Ref<CCurrencyTopPanel> currencyBar;
    engine::Ref<UIListView> groupList;
    engine::Ref<UILabel> timesLabel, bossNameLabel, styleLabel;
    engine::Ref<TweenPosition> drawerTween;
    engine::Ref<engine::GameObject> hideBtn, wipeBtn;
    engine::Ref<UIXinmoBoss> selectedBoss;
    std::vector<engine::Ref<UIItemNormalScr>> itemSlots;
    bool panelReady = false;
    std::int32_t selectedBossId = 0;
    bool drawerOpen = false;

private:
    void OnXinmoDataNotify(const ClientEvent&) { ShowXinmo(); }
    void OnSelectBossNotify(const ClientEvent& event);
    void OnActivityDataUpdate(const ClientEvent&) { ShowActTimes(); }
    void OnChangeBoxState(const ClientEvent& event);
};

}  // namespace zt
