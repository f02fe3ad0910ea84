#pragma once

#include <cstdint>

namespace zt {

// Senders of the fashion module's requests (module 21). Requests change no
// client state; the answers arrive at FashionMsgResponse.
class FashionMsgRequest {
public:
    static void UnlockColorSlnQuest(std::int32_t fashionId, std::int32_t slnId);
    static void UnlockFashionRequest(std::int32_t fashionId);
    static void UpgradeWardrobeRequest();
    static void DressFashionRequest(std::int32_t fashionId);
    // The undress request names the position, never a fashion.
    static void UnDressFashionRequest(std::int32_t position);
    static void ColourFashionRequest(std::int32_t blockId, std::int32_t colorId, std::int32_t fashionId,
                                     std::int32_t slnId);
    static void SaveColorRequest(std::int32_t blockId, std::int32_t fashionId, std::int32_t slnId);
    static void ColorFashionRandomRequest(std::int32_t fashionId, std::int32_t blockId, std::int32_t slnId);
    static void ColorUseSlnRequest(std::int32_t fashionId, std::int32_t slnId);
};

}  // namespace zt
