/*
 * Shows the pet of the player being viewed: a header, attribute and talent views under two tabs,
 * and a skin view with a model. The page adds the three parts and runs their Initialization, which
 * finds widgets and clones cells from templates; this must come before Init, which flushes each
 * part with the pet that PlayerInfoPanelManager holds at that moment. The attribute view keeps
 * that pet in pet_, so later tab clicks work on the same one. Talent rows are rebuilt on each
 * click of the talent tab, and layout requests that wait a frame are finished in Update.
 */
#include "features/social/UIplayerinfo_pet.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <string>

#include "config/ConfPetCommon.h"
#include "config/ConfPetSkill.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/ConfigTextFormat.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pets/Pet.h"
#include "features/pets/PetPropertyTabItem.h"
#include "features/pets/PetPropertyZizhiTemplate.h"
#include "features/pets/UserPetMgr.h"
#include "features/social/PlayerInfoPanelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UITable.h"
#include "protocol/messages/pet.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UITab.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

ZT_SCRIPT(UIplayerinfo_pet, engine::MonoBehaviour) {}
ZT_SCRIPT(UIplayerinfo_petInfo, engine::MonoBehaviour) {}
ZT_SCRIPT(UIplayerinfo_petAttribute, engine::MonoBehaviour) {}
ZT_SCRIPT(UIplayerinfo_petSkin, engine::MonoBehaviour) {}

namespace {

constexpr int PetTextGroup = 20;
constexpr const char* PowerKey = "pet_info_power";
constexpr const char* SkinKey = "pet_info_skin";
constexpr const char* RankKey = "pet_info_rank";
constexpr const char* UnlockRankKey = "pet_info_unlock_rank";

UserPetMgr* Pets() { return Singleton<UserPetMgr>::GetInstance(); }
// Asked again at each call, so a flush picks up the pet held at that moment; callers must expect
// null.
Pet* ViewedPet() { return Singleton<PlayerInfoPanelManager>::GetInstance()->get_PetInfo(); }

std::string PetText(std::string_view key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(PetTextGroup, key);
}

// A layout without the label is accepted: the text is dropped.
void SetText(UILabel* label, std::string text) {
    if (label) label->set_text(std::move(text));
}

// Assigning replaces the earlier handler, so a cell that is flushed repeatedly still runs one
// action per click.
void OnClick(engine::GameObject* go, std::function<void(engine::GameObject*)> action) {
    if (!go) return;
    ZtUIEventListener::Get(go)->onClick =
        ZtUIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject* clicked) { action(clicked); });
}

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// Half to even, as the runtime's rounding to places does.
double RoundToPlaces(double value, int places) {
    // nearbyint follows the current rounding mode, so the mode is set for the call and put back
    // afterwards for the rest of the thread. With 3 places 1.0625 becomes 1062.5, rounds to the
    // even 1062 and gives 1.062, while 1.1875 becomes 1187.5 and gives 1.188.
    const double scale = std::pow(10.0, places);
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value * scale) / scale;
    std::fesetround(mode);
    return rounded;
}

}  // namespace

// Header --------------------------------------------------------------------------

void UIplayerinfo_petInfo::Initialization() {
    power_ = ObjectCommon::GetChildUILabel(gameObject(), "Power");
    name_ = ObjectCommon::GetChildUILabel(gameObject(), "Name");
    skin_ = ObjectCommon::GetChildUILabel(gameObject(), "Skin");
}

// Without a viewed pet the labels keep their earlier text. The power and skin lines come from
// configured texts into which the value is formatted.
void UIplayerinfo_petInfo::Flush() {
    Pet* pet = ViewedPet();
    if (!pet) return;
    SetText(power_, FormatConfigText(PetText(PowerKey), pet->get_power()));
    SetText(name_, pet->get_ColoredName());
    SetText(skin_, FormatConfigText(PetText(SkinKey), Pets()->GetColoredPetSkinName(pet->get_appearanceId())));
}

// Attribute and talent views ---------------------------------------------------------

void UIplayerinfo_petAttribute::Initialization() {
    engine::GameObject* go = gameObject();
    attributePage_ = ObjectCommon::GetChild(go, "AttrPage");
    talentPage_ = ObjectCommon::GetChild(go, "TalentPage");
    // Both pages start hidden; Flush decides which one is open.
    SetActive(attributePage_, false);
    SetActive(talentPage_, false);
    attributeTab_ = ObjectCommon::GetChildComponent<UITab>(go, "Tabs/Attr");
    talentTab_ = ObjectCommon::GetChildComponent<UITab>(go, "Tabs/Talent");
    if (attributeTab_) {
        attributeTab_->activeObj = attributePage_;
        // The callback is appended to the tab's list, not assigned, so running Initialization
        // twice would make each click flush twice.
        attributeTab_->onClick.emplace_back(kit::EventDelegate::Callback([this] { ClickAttributeTab(); }));
    }
    if (talentTab_) {
        talentTab_->activeObj = talentPage_;
        talentTab_->onClick.emplace_back(kit::EventDelegate::Callback([this] { ClickTalentTab(); }));
    }
    level_ = ObjectCommon::GetChildUILabel(go, "AttrPage/Level");
    expBar_ = ObjectCommon::GetChildComponent<UIProgressBar>(go, "AttrPage/ExpBar");
    exp_ = ObjectCommon::GetChildUILabel(go, "AttrPage/Exp");
    // The row component is put on the template itself if it is missing, before anything is cloned
    // from it.
    rowTemplate_ = ObjectCommon::GetChildComponentAddIfNotExist<PetPropertyTabItem>(go, "AttrPage/Row");
    if (rowTemplate_) rowTemplate_->gameObject()->SetActive(false);
    table_ = ObjectCommon::GetChildComponent<UITable>(go, "AttrPage/Table");
    // Index 0 to 2 maps to the children Grid1 to Grid3.
    for (int i = 0; i < 3; ++i)
        grids_[i] = ObjectCommon::GetChildComponent<UIGrid>(go, "AttrPage/Table/Grid" + std::to_string(i + 1));
    talent_ = ObjectCommon::GetChildUILabel(go, "TalentPage/Rank");
    // RebuildAptitudes fetches this component from each clone and skips clones without it, so the
    // template has to carry it.
    aptitudeTemplate_ = ObjectCommon::GetChildComponentAddIfNotExist<PetPropertyZizhiTemplate>(go, "TalentPage/Row");
    if (aptitudeTemplate_) aptitudeTemplate_->gameObject()->SetActive(false);
    aptitudeGrid_ = ObjectCommon::GetChildComponent<UIGrid>(go, "TalentPage/Grid");
    skillTemplate_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "SkillTemplate");
    skillGrid_ = ObjectCommon::GetChildComponent<UIGrid>(go, "SkillGrid");
    // Both builders use the grids and templates found above, so they come last. InitProps may do
    // nothing yet when no pet is held; Flush then tries again.
    InitProps();
    InitSkillList();
}

// Builds one row per configured property and spreads the rows over the three grids. It leaves
// propsBuilt_ false until the pet, all grids, the template and a non-empty configuration are
// there, which lets a later Flush repeat the attempt without doubling rows.
void UIplayerinfo_petAttribute::InitProps() {
    Pet* pet = ViewedPet();
    const ConfPetCommon* config = Pets()->get_petCommonConfig();
    if (!grids_[0] || !grids_[1] || !grids_[2] || !rowTemplate_ || !pet) return;
    pet_ = pet;
    if (!config || config->show_property().empty()) return;
    const auto& entries = config->show_property();
    // Sized like the configured list so that row i belongs to entry i; FlushAttribute depends on
    // this pairing and passes over null rows.
    propertyRows_.assign(entries.size(), nullptr);
    propsBuilt_ = true;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        propertyRows_[i] = PetPropertyTabItem::AddSortedRow(
            grids_, *rowTemplate_, entries[i], pet, SecondGridKey,
            ZtUIEventListener::BoolDelegate([this](engine::GameObject* g, bool pressed) { OnPropertyPressed(g, pressed); }));
    }
    // The grids are children of the table, so they are asked to lay out first and the table's own
    // request is left to the next Update.
    for (UIGrid* grid : grids_) grid->repositionNow = true;
    tableDirty_ = true;
}

void UIplayerinfo_petAttribute::Update() {
    if (tableDirty_) {
        // Cleared before the table is tested, so a layout without a table does not keep the
        // request open.
        tableDirty_ = false;
        if (table_) table_->repositionNow = true;
    }
    // Counts frames down and lays the grid out on reaching 0. RebuildAptitudes sets 1, so the
    // layout happens at the next Update; at 0 the first test stops further counting.
    if (aptitudeRelayoutIn_ > 0 && --aptitudeRelayoutIn_ == 0 && aptitudeGrid_) aptitudeGrid_->Reposition();
}

// Clones the fixed number of slot widgets once. Their order under the grid is the slot index by
// which SkillWidget finds them, so no other child may be put among them.
void UIplayerinfo_petAttribute::InitSkillList() {
    if (!skillGrid_ || !skillTemplate_) return;
    for (int i = 0; i < SkillSlotCount; ++i) {
        engine::GameObject* copy = NGUITools::AddChild(skillGrid_->gameObject(), skillTemplate_->gameObject());
        copy->SetActive(true);
        skillGrid_->AddChild(copy->transform());
    }
    skillTemplate_->gameObject()->SetActive(false);
}

// Returns to the attribute tab whatever was open before. pet_ is renewed first because the flushes
// below read it, and so does a later click on the talent tab, whose page is not filled here.
void UIplayerinfo_petAttribute::Flush() {
    pet_ = ViewedPet();
    if (!propsBuilt_) InitProps();
    SetActive(talentPage_, false);
    if (talentTab_) talentTab_->set_selected(false);
    SetActive(attributePage_, true);
    if (attributeTab_) attributeTab_->set_selected(true);
    FlushAttribute();
    FlushSkill();
}

void UIplayerinfo_petAttribute::FlushAttribute() {
    Pet* pet = pet_;
    if (!pet) return;
    SetText(level_, runtime::Format(LevelFormat, pet->get_level()));
    SetText(exp_, runtime::Format(CountFormat, pet->get_curExp(), pet->get_maxExp()));
    // The casts keep the division from being an integer one, which would give 0 for every
    // unfinished level: 250 of 1000 gives 0.25. A maximum of 0 or less shows an empty bar instead
    // of dividing by it.
    if (expBar_)
        expBar_->set_value(pet->get_maxExp() > 0 ? static_cast<float>(pet->get_curExp()) / static_cast<float>(pet->get_maxExp())
                                                 : 0.0f);
    const ConfPetCommon* config = Pets()->get_petCommonConfig();
    if (!config) return;
    const auto& entries = config->show_property();
    // Bounded by both sizes, since propertyRows_ is still empty when InitProps could not build.
    for (std::size_t i = 0; i < entries.size() && i < propertyRows_.size(); ++i)
        if (PetPropertyTabItem* row = propertyRows_[i]) row->RefreshUI(&entries[i], pet);
}

// Null for an index outside the grid's children or a child without the widget, so callers need
// only one check.
UIItemNormalScr* UIplayerinfo_petAttribute::SkillWidget(int index) const {
    if (!skillGrid_ || index < 0 || index >= skillGrid_->transform()->childCount()) return nullptr;
    return skillGrid_->transform()->GetChild(index)->gameObject()->GetComponent<UIItemNormalScr>();
}

// Refreshes the slot widgets in place. A slot the pet does not report, or one without a widget, is
// passed over and keeps its look.
void UIplayerinfo_petAttribute::FlushSkill() {
    Pet* pet = pet_;
    if (!skillGrid_ || !pet) return;
    for (int i = 0; i < SkillSlotCount; ++i) {
        const pb::PBMsgPetSkillSlot* slot = pet->GetSkillBySlot(i);
        UIItemNormalScr* widget = SkillWidget(i);
        if (!slot || !widget) continue;
        PackItemHelpFunction::FreshUISkillItem(widget, pet->get_entityId(), slot->skill_id(), slot->skill_level(), true);
        widget->SetScrMemberInfo(10, !slot->is_unlock(), {}, false);
        // The level text is shown from level 1 up; level 0 means that the slot holds no learned
        // skill, and its number stays hidden.
        widget->SetScrMemberInfo(0, slot->skill_level() > 0, std::to_string(slot->skill_level()), false);
        widget->SetScrMemberInfo(22, true,
                                 slot->slot_type() == pb::PET_SKILL_SLOT_TYPE_PASSIVE ? PassiveSlotSprite : OtherSlotSprite,
                                 false);
        // Member 7 carries the unlock text, so it is hidden for an open slot. A click handler is
        // set just for an open slot without a skill level.
        if (slot->is_unlock()) {
            widget->SetScrMemberInfo(7, false, {}, false);
            if (slot->skill_level() <= 0) OnClick(widget->gameObject(), [this](engine::GameObject* g) { OnClickSkillItem(g); });
            continue;
        }
        const ConfPetSkillSlot* conf = Pets()->GetPetSkillSlot(slot->slot_id());
        // Without its row the later slots keep what they showed.
        if (!conf) return;
        // A locked slot names the rank that opens it, taken from the slot's configuration; a rank
        // without a name leaves that part of the text empty.
        widget->SetScrMemberInfo(
            7, true, FormatConfigText(PetText(UnlockRankKey), pet->GetColoredJieName(conf->unlock_jie()).value_or(std::string())),
            false);
    }
}

float UIplayerinfo_petAttribute::AptitudeValue(int type, std::int32_t stored) {
    // A stored 106250 is 10625 in tenths, then 1.0625 and after rounding 1.062. Rounding is done
    // in double and narrowed last, so that float error cannot move a half.
    if (type == GrowthAptitude) return static_cast<float>(RoundToPlaces(stored / 10.0 / 10000.0, 3));
    // A stored 1234 gives 123.4.
    return static_cast<float>(stored) / 10.0f;
}

// Throws the old rows away and clones one per aptitude of the pet. Values are not set here;
// FlushTalent fills them through aptitudeRows_.
void UIplayerinfo_petAttribute::RebuildAptitudes() {
    if (!aptitudeGrid_ || !aptitudeTemplate_) return;
    // The map holds plain pointers to the rows, so it is emptied before those rows are destroyed.
    aptitudeRows_.clear();
    UserPetMgr::DestroyChild(aptitudeGrid_);
    Pet* pet = pet_;
    if (pet && pet->get_zizhiList()) {
        for (const PetZizhi& aptitude : *pet->get_zizhiList()) {
            engine::GameObject* copy = NGUITools::AddChild(aptitudeGrid_->gameObject(), aptitudeTemplate_->gameObject());
            auto* row = copy->GetComponent<PetPropertyZizhiTemplate>();
            if (!row) continue;
            copy->SetActive(true);
            row->Initialization(aptitude.propType);
            aptitudeGrid_->AddChild(copy->transform());
            // Keyed by property type; emplace keeps the first row if a type comes twice.
            aptitudeRows_.emplace(aptitude.propType, row);
        }
    }
    // Requested even without a pet or list, so that the emptied grid is laid out as well.
    aptitudeRelayoutIn_ = 1;
}

// The rebuild has to come first because the values below are written to the new rows. Without a
// pet the grid ends up empty and the rank label keeps its text.
void UIplayerinfo_petAttribute::FlushTalent() {
    RebuildAptitudes();
    Pet* pet = pet_;
    if (!pet) return;
    SetText(talent_, FormatConfigText(PetText(RankKey), pet->GetColoredJieName(pet->get_curJie()).value_or(std::string())));
    if (!pet->get_zizhiList()) return;
    for (const PetZizhi& aptitude : *pet->get_zizhiList())
        if (auto it = aptitudeRows_.find(aptitude.propType); it != aptitudeRows_.end())
            it->second->SetValue(AptitudeValue(aptitude.propType, aptitude.curValue),
                                 AptitudeValue(aptitude.propType, aptitude.maxValue));
}

void UIplayerinfo_petAttribute::OnPropertyPressed(engine::GameObject* object, bool pressed) {
    auto* row = object ? object->GetComponent<PetPropertyTabItem>() : nullptr;
    if (!row) return;
    const engine::Vector3 at = UICamera::lastWorldPosition();
    // One call serves both press and release: pressed opens the tip panel and its negation closes
    // it. The boxed values are the touch position as x, y and z, then the row's tip text, in that
    // order.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PropertyTipPanelName, pressed, gameObject()->name(),
                                                      runtime::MakeBoxArray(at.x, at.y, at.z, row->tipText()));
}

void UIplayerinfo_petAttribute::OnClickSkillItem(engine::GameObject* object) {
    auto* widget = object ? object->GetComponent<UIItemNormalScr>() : nullptr;
    if (!widget) return;
    // The event carries the widget's ID, so its listeners learn which item was clicked without
    // touching this view.
    ClientEventManager::GetInstance()->PushEvent(EventSkillSlotClicked, false, 0.0f, widget->ID());
}

// Skin view -----------------------------------------------------------------------------

void UIplayerinfo_petSkin::Initialization() {
    engine::GameObject* go = gameObject();
    count_ = ObjectCommon::GetChildUILabel(go, "Count");
    grid_ = ObjectCommon::GetChildComponent<UIGrid>(go, "Grid");
    template_ = ObjectCommon::GetChild(go, "Template");
    SetActive(template_, false);
    // The model is added beside this view, under its parent, so the view must already be attached
    // when Initialization runs.
    if (engine::Transform* parent = go->transform()->parent())
        avatar_ = ObjectCommon::AddChildComponent<ZtUIAvatar>(parent->gameObject(), "Avatar");
    if (!grid_ || !template_) return;
    // One cell for each skin there is, made once. Flush fills cells from the front with the skins
    // of a single suit and never adds more.
    for (std::int32_t i = 0; i < Pets()->get_totalSkinNum(); ++i) {
        engine::GameObject* copy = NGUITools::AddChild(grid_->gameObject(), template_);
        copy->SetActive(true);
        grid_->AddChild(copy->transform());
    }
    grid_->SetActive(true);
    grid_->Reposition();
}

void UIplayerinfo_petSkin::Flush() {
    Pet* pet = ViewedPet();
    if (!pet) return;
    const std::vector<std::int32_t>& unlocked = pet->get_unlockSkin();
    // Counts unlocked skins against all skins, not against the suit's: 3 unlocked of 12 reads
    // 3/12.
    SetText(count_, runtime::Format(UIplayerinfo_petAttribute::CountFormat, static_cast<int>(unlocked.size()),
                                    Pets()->get_totalSkinNum()));
    // The suit is reached from the pet's appearance through its skin row. If either row is
    // missing, only the count changes.
    const ConfPetSkin* skin = Pets()->GetPetSkinInfo(pet->get_appearanceId());
    const ConfPetSkinSuit* suit =
        skin ? XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfPetSkinSuit>(skin->suit_id(), "ConfPetSkinSuit") : nullptr;
    if (!suit) return;
    if (grid_ && template_) {
        const int children = grid_->transform()->childCount();
        for (std::size_t i = 0; i < suit->skin_id().size(); ++i) {
            // Guards against a suit listing more skins than there are cells; the surplus is not
            // shown.
            if (static_cast<int>(i) >= children) break;
            engine::GameObject* child = grid_->transform()->GetChild(static_cast<int>(i))->gameObject();
            auto* widget = child->GetComponent<UIItemNormalScr>();
            const ConfPetSkin* row = Pets()->GetPetSkinInfo(suit->skin_id()[i]);
            if (!widget || !row) continue;
            // The list holds just the unlocked skins, so being absent from it means locked.
            const bool locked = std::find(unlocked.begin(), unlocked.end(), suit->skin_id()[i]) == unlocked.end();
            PackItemHelpFunction::FreshUIPetSkinItem(widget, row, false, locked);
            grid_->AddChild(child->transform());
            OnClick(child, [this](engine::GameObject* g) { OnSuitSkinItemClicked(g); });
        }
    }
    // The appearance id serves as skin row key, as the model's NPC id and as the TplID that marks
    // the chosen cell. Marking reads TplID from the cells, so it follows the loop that refills
    // them.
    FlushAvatar(pet->get_appearanceId());
    FlushSkinItemSelectStatus(pet->get_appearanceId());
}

void UIplayerinfo_petSkin::FlushAvatar(std::int32_t id) {
    if (avatar_) avatar_->ShowAvatarByNpcId(id);
}

void UIplayerinfo_petSkin::FlushSkinItemSelectStatus(std::int32_t id) {
    if (!grid_) return;
    for (int i = 0; i < grid_->transform()->childCount(); ++i)
        if (auto* widget = grid_->transform()->GetChild(i)->gameObject()->GetComponent<UIItemNormalScr>()) {
            // Each cell is cleared before the match is tested, so the former choice loses its mark
            // in the same pass.
            widget->SetScrMemberInfo(6, false, {}, false);
            if (widget->TplID() == id) widget->SetScrMemberInfo(6, true, {}, false);
        }
}

// Repeats the last two steps of Flush with the clicked cell's id; the next Flush goes back to the
// pet's own appearance.
void UIplayerinfo_petSkin::OnSuitSkinItemClicked(engine::GameObject* object) {
    auto* widget = object ? object->GetComponent<UIItemNormalScr>() : nullptr;
    if (!widget) return;
    FlushAvatar(widget->TplID());
    FlushSkinItemSelectStatus(widget->TplID());
}

// Page ------------------------------------------------------------------------------------

void UIplayerinfo_pet::Initialization() {
    engine::GameObject* go = gameObject();
    // All three parts are attached before the first is initialized; a part that could not be added
    // stays null and is skipped here and in Init.
    info_ = ObjectCommon::AddChildComponent<UIplayerinfo_petInfo>(go, "Info");
    attribute_ = ObjectCommon::AddChildComponent<UIplayerinfo_petAttribute>(go, "Attribute");
    skin_ = ObjectCommon::AddChildComponent<UIplayerinfo_petSkin>(go, "Skin");
    if (info_) info_->Initialization();
    if (attribute_) attribute_->Initialization();
    if (skin_) skin_->Initialization();
}

// Repaints the parts from the currently viewed pet and may be called repeatedly, as the fixed
// cells are reused.
void UIplayerinfo_pet::Init() {
    if (info_) info_->Flush();
    if (attribute_) attribute_->Flush();
    if (skin_) skin_->Flush();
}

}  // namespace zt
