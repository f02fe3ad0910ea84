#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "resources/update/LoadQueueDataBase.h"

namespace zt {

class ConfPortrait;
class ConfPortraitBasic;

// Images named by a full address (player portraits), downloaded once and
// kept as PNG files under the configured cache folder. Each request runs on
// its own carrier object, which goes once the request has been answered.
//
// A cache file is named after a 32-bit hash of its address, so two addresses
// can share a name: the address is stored beside the image and a file saved
// for another address counts as not cached.
class WWWPortraitLoader : public engine::MonoBehaviour {
public:
    static constexpr const char* CarrierName = "WWWPortraitLoader";

    // Where the portrait configuration (web address, cache folder) comes
    // from: the social feature's portrait manager, installed by the shell;
    // none (no address, no cache folder) while nothing is installed.
    using ConfigSource = const ConfPortrait* (*)();
    static void SetConfigSource(ConfigSource source) { configSource_ = source; }

    template <class T>
    static void LoadOnLinePhoto(const std::string& address, Texture2DLoaderHandler<T> handler, T param) {
        Start(std::make_shared<LoadQueueData<T>>(address, std::move(handler), std::move(param)));
    }

    static std::string generateWWWUrl(const std::string& id);
    // False for an empty address, no texture, or a failed write.
    static bool SaveImageToLocal(const std::string& address, const engine::Texture2D* texture);
    static void DeleteImageFromLocal(const std::string& address);
    static std::string generateLocalPath(const std::string& address);
    static std::string GetImgFoderPath();
    // The hash of the address's UTF-16 code units, h = h * 31 + c, wrapping.
    static std::int32_t AddressHash(const std::string& address);
    // A cache file exists and was saved for this very address.
    static bool IsCached(const std::string& address);

private:
    static const ConfPortraitBasic* Basic();
    static void Start(std::shared_ptr<LoadQueueDataBase> request);
    engine::IEnumerator DownloadImage(std::shared_ptr<LoadQueueDataBase> request);
    engine::IEnumerator LoadLocalImage(std::shared_ptr<LoadQueueDataBase> request);
    void Deliver(const std::shared_ptr<LoadQueueDataBase>& request, const engine::Texture2DPtr& texture);

    inline static ConfigSource configSource_ = nullptr;
};

}  // namespace zt
