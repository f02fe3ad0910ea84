/*
 * Answers questions about player templates from one configuration list, fetched on demand and held
 * by the singleton. Each lookup starts from that list and narrows it to a template, then to a
 * gender entry or a field. A missing list or entry passes down the chain as null, and ends as face
 * id 0 or a fashion view without pieces.
 */
#include "world/entities/PlayerInfoManager.h"

#include "config/ConfFashion.h"
#include "config/ConfPlayerTempleteList.h"
#include "config/XmlConfigManager.h"
#include "features/fashion/FashionConfigExtend.h"
#include "world/entities/ConfPlayerExtend.h"

namespace zt {

const ConfPlayerTempleteList* PlayerInfoManager::get_playerTempleteList() {
    // Only a list that was found is kept; after a failed fetch the pointer stays null and the next
    // call tries again.
    if (!list_)
        list_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfPlayerTempleteList>(TempleteListName,
                                                                                              "PlayerInfoManager");
    return list_;
}

// A wider occupation is cut to 8 bits on the way in, so 257 finds the template of 1.
const ConfPlayerTemplete* PlayerInfoManager::GetConfPlayerInfo(std::uint8_t occupation) {
    const ConfPlayerTempleteList* list = get_playerTempleteList();
    if (!list) return nullptr;
    for (const ConfPlayerTemplete& templete : list->player_info())
        if (templete.occupation() == occupation) return &templete;
    return nullptr;
}

const ConfPlayerGenderInfo* PlayerInfoManager::GetConfPlayerGenderInfo(std::uint8_t occupation, std::int32_t gender) {
    // An occupation without a template reaches the helper as null.
    return ConfPlayerExtend::GetConfPlayerGenderInfo(GetConfPlayerInfo(occupation), gender);
}

bool PlayerInfoManager::IsExistGender(std::uint8_t occupation, std::int32_t gender) {
    return GetInstance()->GetConfPlayerGenderInfo(occupation, gender) != nullptr;
}

std::int32_t PlayerInfoManager::GetRoleFaceId(std::uint8_t occupation, std::int32_t gender) {
    const ConfPlayerGenderInfo* info = GetConfPlayerGenderInfo(occupation, gender);
    // 0 also stands for "no such entry", so callers cannot tell it from a stored 0.
    return info ? info->face_id() : 0;
}

const std::string* PlayerInfoManager::GetOccupationIcon(std::uint8_t occupation) {
    const ConfPlayerTemplete* templete = GetConfPlayerInfo(occupation);
    // Points into the template itself, so it is not the caller's to free.
    return templete ? &templete->occupation_icon() : nullptr;
}

const ConfIdlePlayInfo* PlayerInfoManager::get_idlePlayInfo() {
    const ConfPlayerTempleteList* list = get_playerTempleteList();
    return list ? list->idle_play_info() : nullptr;
}

const ConfInherentFashions* PlayerInfoManager::get_bornFashions() {
    const ConfPlayerTempleteList* list = get_playerTempleteList();
    return list ? list->born_fashions() : nullptr;
}

const ConfInherentFashions* PlayerInfoManager::get_createFashions() {
    const ConfPlayerTempleteList* list = get_playerTempleteList();
    return list ? list->create_fashions() : nullptr;
}

pb::PBRoleFashionView PlayerInfoManager::GetRoleFashionView(std::int32_t occupation, std::int32_t gender) {
    pb::PBRoleFashionView view;
    const ConfInherentFashions* born = GetInstance()->get_bornFashions();
    if (!born) return view;
    for (const ConfInherentFashion& fashion : born->fashion()) {
        const auto* defaults =
            FashionConfigExtend::GetFashionDefaultId(FashionConfigExtend::GetConfFashion(fashion.id()), occupation, gender);
        // Skipped before add_fashions, so no piece without colours data is left behind: three born
        // fashions, one lacking defaults, give two pieces in list order.
        if (!defaults) continue;
        pb::PBFashionView* piece = view.add_fashions();
        piece->set_id(fashion.id());
        pb::PBColourGroup* colours = piece->mutable_colours();
        for (const ConfFashionDefaultId& colour : *defaults) colours->add_colour_id(colour.id());
    }
    return view;
}

}  // namespace zt
