#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/items/ConsumeManager.h"
#include "protocol/records/fashion.pb.h"

namespace zt {

class ConfFashion;

// One fashion piece of the catalogue, owned or not: the fashion's row paired
// with the server's record of it. A piece the player does not own carries a
// placeholder record (one solution in use, in the row's default colours for
// the player), so every piece can be shown and coloured alike.
class FashionInfo {
public:
    // The row is required; without a record the piece is locked.
    FashionInfo(const ConfFashion* row, const pb::PBFashion* record);

    const ConfFashion* get_ConfFashion() const { return MConfFashion; }
    std::int32_t get_Id() const { return Id; }
    // The row's position; 0 without a base part.
    std::int32_t get_FashionPos() const { return FashionPos; }

    // The piece now owned, with the server's record.
    void FreshPbFashion(const pb::PBFashion& record);
    bool IsUnlock() const { return !Locked; }
    // This very piece is the one worn in its position.
    bool get_Equiped() const;
    // The piece every character is born wearing in its position.
    bool IsBornDefault() const;

    // The row's icon; the position's icon when the row names none or for
    // the born default.
    std::string GetFashionIcon() const;
    // The quality frame and background of the row's colour; empty without a
    // base part, for the born default or for a colour beyond the item classes.
    std::string GetQualityClass() const;
    std::string GetQualityBg() const;
    // Static text 13 under the position's key (the key itself without a text).
    std::string GetFashionPosName() const;
    static std::string FashionPosNameKey(std::int32_t position);

    std::optional<std::vector<ConsumeInfo>> GetDropInfo() const;
    std::optional<std::vector<ConsumeInfo>> GetConsumeInfo() const;
    std::optional<std::string> GetConsumeStr() const;
    // The unlock cost text; empty without a base part.
    std::string GetUnlockConsume() const;
    bool GetEnableColour() const;

    const google::protobuf::RepeatedPtrField<pb::PBColorSolution>& GetFashionColorSlnList() const {
        return MPbFashion.fashion_sln();
    }
    // The first solution in use; null when none is.
    const pb::PBColorSolution* GetUsingFashionColorSln() const;
    // Its index; 0 when none is in use.
    std::int32_t GetUsingFashionColorSlnId() const;

    const ConfFashion* MConfFashion = nullptr;
    pb::PBFashion MPbFashion;
    std::int32_t Id = 0;
    std::int32_t FashionPos = 0;
    bool Locked = true;
};

}  // namespace zt
