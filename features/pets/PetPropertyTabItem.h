#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "ui/manager/ZtUIEventListener.h"

namespace zt {

class ConfPetShowProperty;
class ConfPetSkinProperty;
class Pet;
class UIGrid;
class UILabel;

// One named value of the pet windows: a configured show entry read off the
// pet, or a skin's property.
class PetPropertyTabItem : public engine::MonoBehaviour {
public:
    static constexpr const char* NameLabelPath = "Name";
    static constexpr const char* ValueLabelPath = "Value";
    // A key holding the basic mark names an EPropertyType of the pet's basic
    // properties; one holding the pair mark names two PBEntityProp members
    // split at '|'; any other key names one PBEntityProp member. The
    // attribute window sorts its grids by the same marks.
    static constexpr const char* BasicMark = "PROPERTY_PET_";
    static constexpr const char* PairMark = "|";
    static constexpr char PairSeparator = '|';
    static constexpr const char* PairFormat = "{0}-{1}";

    // A row for `entry` cloned from `rowTemplate`, shown, filled from the
    // pet and put under the grid its key sorts it into: the basic grid for
    // the basic mark, the paired one for the pair mark and `secondGridKey`,
    // the third for the rest; a row without a key stays under the paired
    // grid. `onPress` gets the row's presses. None when the clone has no row.
    static PetPropertyTabItem* AddSortedRow(UIGrid* const (&grids)[3], const PetPropertyTabItem& rowTemplate,
                                            const ConfPetShowProperty& entry, const Pet* pet,
                                            const char* secondGridKey, ZtUIEventListener::BoolDelegate onPress);

    void Awake() override;
    void RefreshUI(const ConfPetShowProperty* conf, const Pet* pet);
    void RefreshUI(const ConfPetSkinProperty* conf);

    const std::string& tipText() const { return tipText_; }

private:
    void FindLabels();

    UILabel* nameLabel = nullptr;
    UILabel* valueLabel = nullptr;
    std::string tipText_;
};

}  // namespace zt
