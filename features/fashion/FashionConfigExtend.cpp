/*
 * Looks up fashion data in the loaded configuration and builds the fashion views that models and
 * previews are made from. A fashion id leads to its sheet row, and the row together with an
 * occupation and a gender leads to one module entry holding the model, the effect and the default
 * colours. Colours, grades and costs come from two further settings documents. When a link in such
 * a chain is missing, the lookups answer with null, nullopt, an empty text or a fixed fallback, so
 * callers have to check. Returned pointers refer to configuration objects and are not the caller's
 * to free.
 */
#include "features/fashion/FashionConfigExtend.h"

#include <array>
#include <limits>

#include "config/ConfClientSetting.h"
#include "config/ConfFashion.h"
#include "config/ConfItemBase.h"
#include "config/ConfMountSheet.h"
#include "config/ConfPlayerTempleteList.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ConfigTextFormat.h"
#include "core/TimeManager.h"
#include "core/services/ClientSettings.h"
#include "features/fashion/FashionInfo.h"
#include "features/fashion/FashionManager.h"
#include "features/items/PackPredefine.h"
#include "richtext/strings/StaticStringMgr.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/PlayerInfoManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {

// Occupation and gender must both match exactly, and the first matching entry wins. A null row is
// accepted, so the result of RowOf can be passed straight in.
const ConfFashionModuelInfo* ModuleEntry(const ConfFashion* row, std::int32_t occupation, std::int32_t gender) {
    if (!row || !row->fashion_client_info()) return nullptr;
    for (const ConfFashionModuelInfo& entry : row->fashion_client_info()->fashion_moduel_info())
        if (entry.occupation() == occupation && entry.gender() == gender) return &entry;
    return nullptr;
}

const ConfFashion* RowOf(const pb::PBFashionView* view) {
    return view ? FashionConfigExtend::GetConfFashion(view->id()) : nullptr;
}

// Shared start of the random and special colour lookups; null when the system info or its colour
// library is absent.
const ConfColorLib* ColorLib() {
    const ConfFashionSystemInfo* info = FashionConfigExtend::GetFashionSystemInfo();
    return info ? info->colour_lib() : nullptr;
}

}  // namespace

const ConfFashion* FashionConfigExtend::GetConfFashion(std::int32_t fashionId) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfFashion>(fashionId, "ConfFashion");
}

// Gives the bare name. The overload taking a row puts the colour code of the fashion's quality in
// front of it.
std::string FashionConfigExtend::GetFashionName(std::int32_t fashionId) {
    const ConfFashion* row = GetConfFashion(fashionId);
    return row && row->fashion_client_info() ? row->fashion_client_info()->fashion_name() : std::string();
}

std::string FashionConfigExtend::GetFashionName(const ConfFashion* row) {
    if (!row || !row->fashion_client_info()) return {};
    // A row without base info still gets a name, with the colour code of quality 0.
    const std::int32_t quality = row->fashion_base_info() ? row->fashion_base_info()->fashion_color() : 0;
    return PackPredefine::GetClassColorCode(quality) + row->fashion_client_info()->fashion_name();
}

std::int32_t FashionConfigExtend::GetFashionPos(const ConfFashion* row) {
    return row && row->fashion_base_info() ? row->fashion_base_info()->fashion_pos() : NoPosition;
}

std::int32_t FashionConfigExtend::GetFashionPos(const pb::PBFashionView* view) { return GetFashionPos(RowOf(view)); }

std::int32_t FashionConfigExtend::GetActorElementType(const pb::PBFashionView* view) {
    return GetActorElementType(GetFashionPos(view));
}

// Turns a wardrobe position into the actor's element type. The result 0 is a real value, the
// dress, so it can't be used to test for "none"; positions outside 1 to 3 all give 6.
std::int32_t FashionConfigExtend::GetActorElementType(std::int32_t position) {
    switch (position) {
        case 1: return 2;  // weapon
        case 2: return 5;  // head
        case 3: return 0;  // dress
        default: return 6;
    }
}

const ConfModelInfo* FashionConfigExtend::GetModelInfo(const pb::PBFashionView* view, std::int32_t occupation,
                                                       std::int32_t gender) {
    const ConfFashion* row = RowOf(view);
    // A row with no module entries ends here with null, unlike a row whose entries merely don't
    // match.
    if (!row || !row->fashion_client_info() || row->fashion_client_info()->fashion_moduel_info().empty())
        return nullptr;
    const ConfFashionModuelInfo* entry = ModuleEntry(row, occupation, gender);
    // When no entry fits the occupation and gender, the lookup goes on with id 0, and the result
    // is whatever the sheet holds for that id.
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfModelInfo>(entry ? entry->moduel_id() : 0,
                                                                                   "ConfModelInfo");
}

std::string FashionConfigExtend::GetMeshName(const pb::PBFashionView* view, std::int32_t occupation,
                                             std::int32_t gender) {
    const ConfModelInfo* model = GetModelInfo(view, occupation, gender);
    return model ? model->mesh() : std::string();
}

// Returns 0 when the view, its row or a matching entry is missing.
std::int32_t FashionConfigExtend::GetAttachFxId(const pb::PBFashionView* view, std::int32_t occupation,
                                                std::int32_t gender) {
    const ConfFashionModuelInfo* entry = ModuleEntry(RowOf(view), occupation, gender);
    return entry ? entry->attachfxid() : 0;
}

// Null means that no entry matches, while an entry without default colours gives a pointer to an
// empty list. The pointer leads into the configuration row, so it must not outlive that row.
const std::vector<ConfFashionDefaultId>* FashionConfigExtend::GetFashionDefaultId(const ConfFashion* row,
                                                                                  std::int32_t occupation,
                                                                                  std::int32_t gender) {
    const ConfFashionModuelInfo* entry = ModuleEntry(row, occupation, gender);
    return entry ? &entry->default_colour() : nullptr;
}

// Uses the occupation and gender of the local user, so it returns null while there is no user
// entity.
const std::vector<ConfFashionDefaultId>* FashionConfigExtend::GetFashionDefaultId(const ConfFashion* row) {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user ? GetFashionDefaultId(row, user->get_Occupation(), user->get_Gender()) : nullptr;
}

// Searches the groups in order and returns the first colour with the id, so an id repeated in a
// later group is not reached.
const ConfFashionColorInfo* FashionConfigExtend::GetColorInfo(std::int32_t colorId) {
    const ConfFashionColors* colors =
        XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfFashionColors>(ColorsConfigName, "FashionConfigExtend");
    if (!colors) return nullptr;
    for (const ConfFashionColorGroup& group : colors->colors())
        for (const ConfFashionColorInfo& color : group.colors())
            if (color.id() == colorId) return &color;
    return nullptr;
}

// The result has one colour for each id in the view, in the same order. An id without
// configuration stays white instead of being dropped, so the indices still line up. A view without
// a colour group gives nullopt, but one with an empty group gives an empty list.
std::optional<std::vector<engine::Color>> FashionConfigExtend::GetColor(const pb::PBFashionView* view) {
    if (!view || !view->has_colours()) return std::nullopt;
    std::vector<engine::Color> result(view->colours().colour_id_size(), engine::Color(1, 1, 1, 1));
    for (int i = 0; i < view->colours().colour_id_size(); ++i)
        if (const ConfFashionColorInfo* color = GetColorInfo(view->colours().colour_id(i)))
            result[i] = engine::Color(static_cast<float>(color->r()) / 255.0f, static_cast<float>(color->g()) / 255.0f,
                                      static_cast<float>(color->b()) / 255.0f, static_cast<float>(color->a()) / 255.0f);
    return result;
}

// Spreads the random colours evenly over a full circle in list order: with 8 colours, the one at
// index 2 lies at 2 * 360 / 8 = 90 degrees. An id that isn't in the list keeps index 0 and so
// gives the angle of the first colour.
float FashionConfigExtend::GetColorAngle(std::int32_t randomColorId) {
    const std::vector<ConfRandomColor>* list = GetRandomColorList();
    if (!list || list->empty()) return 0.0f;
    std::size_t index = 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].id() == randomColorId) {
            index = i;
            break;
        }
    return static_cast<float>(static_cast<double>(index) * 360.0 / static_cast<double>(list->size()));
}

// The client settings hold the name of the document to load, so both the settings and their
// fashion part must be there before the lookup.
const ConfFashionSystemInfo* FashionConfigExtend::GetFashionSystemInfo() {
    const ConfClientSetting* settings = services::ClientSettings().get_client_setting();
    const ConfFashionSetting* fashion = settings ? settings->fashion_setting() : nullptr;
    if (!fashion) return nullptr;
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfFashionSystemInfo>(fashion->fashion_systtem_info(),
                                                                                          "FashionConfigExtend");
}

const ConfWardrobeGradeInfo* FashionConfigExtend::GetGradeInfoByLevel(std::int32_t level) {
    const ConfFashionSystemInfo* info = GetFashionSystemInfo();
    if (!info || !info->wardrobe_grade()) return nullptr;
    for (const ConfWardrobeGradeInfo& grade : info->wardrobe_grade()->wardrobe_level())
        if (grade.level() == level) return &grade;
    return nullptr;
}

const ConfWardrobeGradeInfo* FashionConfigExtend::GetNextGradeInfo(std::int32_t level) {
    // The check keeps level + 1 from overflowing, which is undefined for signed integers. At the
    // highest configured grade the search finds no entry and returns null, which tells the caller
    // that there is no next grade.
    return level < std::numeric_limits<std::int32_t>::max() ? GetGradeInfoByLevel(level + 1) : nullptr;
}

const std::vector<ConfRandomColor>* FashionConfigExtend::GetRandomColorList() {
    const ConfColorLib* lib = ColorLib();
    return lib ? &lib->random_color() : nullptr;
}

// nullopt means that there is no colour library; an empty text means that the library names no
// cost.
std::optional<std::string> FashionConfigExtend::GetRandomColorConsumeListStr() {
    const ConfColorLib* lib = ColorLib();
    if (!lib) return std::nullopt;
    return lib->random_color_cosume();
}

std::optional<std::vector<ConsumeInfo>> FashionConfigExtend::GetRandomColorConsumeList() {
    const std::optional<std::string> text = GetRandomColorConsumeListStr();
    return text ? ConsumeManager::GetConsumeInfoList(*text) : std::nullopt;
}

const std::vector<ConfSpecialColor>* FashionConfigExtend::GetSpecialColorList() {
    const ConfColorLib* lib = ColorLib();
    return lib ? &lib->specific_color() : nullptr;
}

// An unknown colour and a missing library both give an empty text, so the caller can't tell them
// apart here.
std::string FashionConfigExtend::GetSpecialColorConsumeListByColorIdStr(std::int32_t colorId) {
    if (const std::vector<ConfSpecialColor>* list = GetSpecialColorList())
        for (const ConfSpecialColor& color : *list)
            if (color.id() == colorId) return color.consume_list();
    return {};
}

// Passes the text on to the parser even when it is empty, whereas the random colour variant stops
// early if the library is missing.
std::optional<std::vector<ConsumeInfo>> FashionConfigExtend::GetSpecialColorConsumeListByColorId(std::int32_t colorId) {
    return ConsumeManager::GetConsumeInfoList(GetSpecialColorConsumeListByColorIdStr(colorId));
}

// The first entry for the given sln supplies the cost; nullopt when there is no system info or no
// such entry.
std::optional<std::vector<ConsumeInfo>> FashionConfigExtend::GetFashionSlnComsumeList(std::int32_t sln) {
    const ConfFashionSystemInfo* info = GetFashionSystemInfo();
    if (!info) return std::nullopt;
    for (const ConfSlnConsume& entry : info->sln_consume())
        if (entry.sln() == sln) return ConsumeManager::GetConsumeInfoList(entry.consume_list());
    return std::nullopt;
}

// Builds up to three parts: the quality point gain, the description and the remaining time. The
// builder is static, so its buffer is reused and must be cleared first, and two threads must not
// call this at once. The caller receives a copy.
std::string FashionConfigExtend::GetItemDes(const FashionInfo* piece) {
    static std::string DesBuilder;
    DesBuilder.clear();
    const ConfFashion* row = piece ? piece->get_ConfFashion() : nullptr;
    if (!row || !row->fashion_base_info()) return {};
    // The line break after the gain is added for any non-empty drop list, even one without a
    // quality point item; a missing or empty list adds no line.
    if (auto drops = ConsumeManager::GetConsumeInfoList(row->fashion_base_info()->drop_list()); drops && !drops->empty()) {
        const ConfItemBase* chosenItem = nullptr;
        const ConsumeInfo* chosen = nullptr;
        // The loop doesn't stop at a match, so the last quality point drop is the one shown.
        // chosen points into drops, which lives only as long as this if block.
        for (const ConsumeInfo& drop : *drops) {
            const ConfItemBase* item = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(drop.itemId, true);
            if (item && item->item_basiscs() && item->item_client() &&
                item->item_basiscs()->item_type() == FashionQualityPointType) {
                chosenItem = item;
                chosen = &drop;
            }
        }
        // Name and count of the same drop entry.
        if (chosen) DesBuilder += chosenItem->item_client()->ui_name() + "+" + std::to_string(chosen->count);
        DesBuilder += "\n";
    }
    if (row->fashion_client_info()) DesBuilder += row->fashion_client_info()->fashion_des();
    DesBuilder += "\n";
    // Only a positive expiry time adds the remaining time. piece can't be null here, because the
    // row checked above came from it.
    if (piece->MPbFashion.expire_time() > 0)
        DesBuilder += FormatConfigText(Singleton<StaticStringMgr>::GetInstance()->GetStaticString(13, RemainTimeKey),
                                       TimeManager::GetSurplusTimeFormatEx(piece->MPbFashion.expire_time()));
    return DesBuilder;
}

// Needs a row with base info, otherwise there is no view. The colours are the defaults for the
// occupation and gender.
std::optional<pb::PBFashionView> FashionConfigExtend::GetPbFashionView(std::int32_t fashionId, std::int32_t occupation,
                                                                      std::int32_t gender) {
    const ConfFashion* row = GetConfFashion(fashionId);
    if (!row || !row->fashion_base_info()) return std::nullopt;
    pb::PBFashionView view;
    view.set_id(fashionId);
    // Creates the colour group even if no default colours follow, so GetColor returns an empty
    // list for such a view and not nullopt.
    pb::PBColourGroup* colours = view.mutable_colours();
    if (const auto* defaults = GetFashionDefaultId(row, occupation, gender))
        for (const ConfFashionDefaultId& colour : *defaults) colours->add_colour_id(colour.id());
    return view;
}

std::optional<pb::PBFashionView> FashionConfigExtend::GetPbFashionView(const ConfInherentFashion* entry,
                                                                      std::int32_t occupation, std::int32_t gender) {
    return entry ? GetPbFashionView(entry->id(), occupation, gender) : std::nullopt;
}

// Builds the views of the character creation set or of the born set. Entries that give no view are
// left out, so the list can be shorter than the set.
std::vector<pb::PBFashionView> FashionConfigExtend::GetDefaultFashions(std::int32_t occupation, std::int32_t gender,
                                                                       bool includeWeapon,
                                                                       std::optional<pb::PBFashionView>& weaponView,
                                                                       bool useCreateSet) {
    std::vector<pb::PBFashionView> views;
    PlayerInfoManager* players = PlayerInfoManager::GetInstance();
    const ConfInherentFashions* set = useCreateSet ? players->get_createFashions() : players->get_bornFashions();
    if (!set) return views;
    for (const ConfInherentFashion& entry : set->fashion()) {
        std::optional<pb::PBFashionView> view = GetPbFashionView(&entry, occupation, gender);
        // The position is taken from the set's entry, not from the fashion row. With includeWeapon
        // false the weapon goes to weaponView, even as nullopt, and the last such entry wins. In
        // the other cases weaponView keeps what the caller put in it.
        if (!includeWeapon && entry.pos() == 1) {
            weaponView = std::move(view);
            continue;
        }
        if (view) views.push_back(std::move(*view));
    }
    return views;
}

// Gives the player's current look with one fashion swapped in, for instance to preview a piece. An
// id without a usable row returns the look unchanged.
std::optional<pb::PBRoleFashionView> FashionConfigExtend::GetPBRoleFashionView(const PlayerEntity* player,
                                                                               std::int32_t fashionId) {
    const pb::PBEntity* record = player ? player->get_pbEntity() : nullptr;
    if (!record || !record->has_role_fashion()) return std::nullopt;
    // The swap is done on a copy, so the entity's own record keeps what the player really wears.
    std::optional<pb::PBRoleFashionView> copy = FashionManager::PBRoleFashionView(&record->role_fashion());
    const ConfFashion* row = GetConfFashion(fashionId);
    if (!row || !row->fashion_base_info()) return copy;
    const std::int32_t position = row->fashion_base_info()->fashion_pos();
    // Replaces views whose fashion has the same position, with default colours for the player's
    // occupation and gender. Nothing is appended, so a fashion for a position the player has left
    // empty doesn't appear in the result.
    for (pb::PBFashionView& view : *copy->mutable_fashions())
        if (GetFashionPos(&view) == position)
            if (auto worn = GetPbFashionView(fashionId, player->get_Occupation(), player->get_Gender())) view = *worn;
    return copy;
}

std::string FashionUIPredefine::GetFashionPosIcon(std::int32_t position) {
    static const std::array<const char*, 6> FashionPosIcons = {"fashion_pos_weapon", "fashion_pos_head",
                                                               "fashion_pos_dress",  "fashion_pos_cloak",
                                                               "fashion_pos_mount",  "fashion_pos_other"};
    // Positions count from 1 and the array from 0, so position 3 reads index 2, the dress icon.
    // Anything outside 1 to 6 gives an empty name instead of reading past the array.
    if (position < 1 || position > 6) return {};
    return FashionPosIcons[static_cast<std::size_t>(position - 1)];
}

}  // namespace zt
