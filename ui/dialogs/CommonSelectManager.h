#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/services/ServiceSlot.h"
#include "features/items/PackItem.h"

namespace zt {

// Where the advance selection finds its candidates: the bag and the piece
// the equipment promotion works on (the shell installs them). The plain
// default has an empty bag and no piece.
class IAdvanceCandidates {
public:
    virtual ~IAdvanceCandidates() = default;
    // The bag's items of a template.
    virtual PackItemList ItemsOfTemplate(std::int32_t templateId) { return {}; }
    // The bag item of the piece being promoted; null while none is chosen.
    virtual const PackItem* PromotedItem() { return nullptr; }
};

inline IAdvanceCandidates& AdvanceCandidates() {
    static IAdvanceCandidates fallback;
    return services::Slot<IAdvanceCandidates>::Get(fallback);
}

// Fills and opens the selection panel from which the player picks the
// equipment an advance consumes; the panel reads the candidates and texts
// here and writes the pick back into selectedItem.
class CommonSelectManager {
public:
    static constexpr const char* PanelName = "UICommonSelectPanel";
    static constexpr std::int32_t AdvanceSelect = 1;
    static constexpr std::int32_t TextType = 15;
    static constexpr const char* TitleMatchKey = "AdvanceSelectTitleMatch";
    static constexpr const char* TitleNoMatchKey = "AdvanceSelectTitleNoMatch";
    static constexpr const char* DesKey = "AdvanceSelectDes";

    static CommonSelectManager* instance();
    static void ResetInstance();

    std::int32_t selectType = 0;
    PackItemList selectList;
    PackItemPtr selectedItem;
    std::int32_t advanceStage = 1;
    std::int32_t equipSlot = 11;
    std::int32_t equipTemplateId = 0;
    bool hasStageMatch = false;

    // True when it found candidates and opened the panel; the caller shows
    // its own notice otherwise.
    bool OpenAdvanceSelectPanel(std::int32_t equipSlot, std::int32_t equipTemplateId, std::int32_t advanceStage);
    bool FlushSelectList();
    void ClearSelectList() { selectList.clear(); }
    std::string GetTitleText() const;
    std::string GetDesText() const;

private:
    // Bag items of the template at exactly the stage, else all of them; the
    // piece being promoted is never a candidate.
    bool FlushAdvanceSelectList();
};

}  // namespace zt
