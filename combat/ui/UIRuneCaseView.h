#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "protocol/records/skill.pb.h"

namespace zt {

class UIButton;
class UILabel;
class UIRenderTextureAtlasIcon;
class UISprite;

// One row of a rune case card: the rune set on one skill slot, or why there
// is none (no rune set, skill not learnt).
class UIRuneCaseViewItem : public engine::MonoBehaviour {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* IconPath = "Icon";
    static constexpr int TextTable = 17;
    static constexpr const char* NoRuneKey = "rune_case_no_rune";
    static constexpr const char* NotLearntKey = "rune_case_not_learnt";

    engine::Ref<UILabel> runeNameLabel;
    engine::Ref<UIRenderTextureAtlasIcon> runeIcon;
    std::optional<pb::PBRuneCaseSingleViewItem> caseItem;
    std::int32_t rowSlot = 0;

    void Awake() override;
    void Init(const pb::PBRuneCaseSingleViewItem* item, std::int32_t row);
};

// A rune case card of the skill panel: its name, four rows, the empty hints,
// the chosen mark; a tap chooses it (event 1605), its rename button asks
// for a new name (event 1611), both with the case index.
class UIRuneCaseView : public engine::MonoBehaviour {
public:
    static constexpr int CaseChosenEvent = 1605;
    static constexpr int RenameAskedEvent = 1611;
    static constexpr int Rows = 4;
    static constexpr const char* NamePath = "Name";
    static constexpr const char* RenamePath = "Rename";
    static constexpr const char* SelectedPath = "Selected";
    static constexpr const char* HintAPath = "HintA";
    static constexpr const char* HintBPath = "HintB";
    static constexpr const char* EmptyPath = "Empty";
    static constexpr const char* RowPattern = "Row{0}";

    engine::Ref<UILabel> nameLabel;
    engine::Ref<UIButton> renameButton;
    engine::Ref<UIButton> selectButton;
    engine::Ref<UISprite> selectedMark;
    engine::Ref<UILabel> emptyHintLabelA, emptyHintLabelB;
    engine::Ref<engine::GameObject> emptyHintObject;
    std::vector<engine::Ref<UIRuneCaseViewItem>> caseRows;
    std::optional<pb::PBRuneCaseSingleView> caseView;
    std::int32_t caseIndex = 0;

    void Awake() override;
    void Init(const pb::PBRuneCaseSingleView* view, std::int32_t index);
    void Show();
    void Hide();
    void SetSelect(bool on);
    void OnBtnRuneCaseSelectClick();
    void OnBtnRuneChangeNameClick();
};

}  // namespace zt
