/*
 * Loads a picture by web address, from a local cache if it is there and over the network
 * otherwise. Start puts each request on a carrier object of its own and picks the coroutine;
 * Deliver hands over the texture, or null on failure, and destroys the carrier. The cache keeps
 * two files per picture, the image and the address it belongs to, both named after a hash of the
 * address. A picture counts as cached only when the stored address matches.
 */
#include "resources/update/WWWPortraitLoader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "config/ConfPortrait.h"
#include "core/FileUtility.h"
#include "core/SafePath.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/WWW.h"
#include "platform/runtime/Utf16.h"

namespace zt {

namespace {

constexpr const char* ImageSuffix = ".png";
// Beside each image: the address it was saved for.
constexpr const char* AddressSuffix = ".url";

bool IsWebAddress(const std::string& address) {
    return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file reads as empty, which IsCached takes as a different address and LoadImage as
    // no picture.
    if (!in) return {};
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

const ConfPortraitBasic* WWWPortraitLoader::Basic() {
    // Null when no source is set, when the source has no configuration or when that has no basic
    // part; callers check this one result.
    const ConfPortrait* config = configSource_ ? configSource_() : nullptr;
    return config ? config->basic() : nullptr;
}

std::int32_t WWWPortraitLoader::AddressHash(const std::string& address) {
    std::uint32_t hash = 0;
    // Runs over UTF-16 units, not bytes, in unsigned arithmetic so that overflow wraps: "ab" gives
    // 97 * 31 + 98 = 3105. A change here would orphan every image already cached.
    for (char16_t unit : runtime::Utf16::ToUtf16(address)) hash = hash * 31u + unit;
    return static_cast<std::int32_t>(hash);
}

std::string WWWPortraitLoader::GetImgFoderPath() {
    const ConfPortraitBasic* basic = Basic();
    if (!basic) return {};
    return SafePath::Join(engine::Application::persistentDataPath(), basic->folder(), "WWWPortraitLoader");
}

std::string WWWPortraitLoader::generateLocalPath(const std::string& address) {
    // The hash is signed, so a name may begin with a minus. Different addresses can share one:
    // "Aa" and "BB" both give 2112.
    const std::string name = std::to_string(AddressHash(address)) + ImageSuffix;
    const std::string folder = GetImgFoderPath();
    return folder.empty() ? name : folder + "/" + name;
}

std::string WWWPortraitLoader::generateWWWUrl(const std::string& id) {
    const ConfPortraitBasic* basic = Basic();
    if (!basic) {
        engine::Debug::LogWarning("WWWPortraitLoader: no portrait configuration for the address of " + id);
        return {};
    }
    std::string url = basic->server_url();
    const auto at = url.find("{0}");
    // Only the first placeholder is replaced, 3 being its length. An address without one is
    // returned as configured, the same for every id.
    if (at != std::string::npos) url.replace(at, 3, id);
    return url;
}

bool WWWPortraitLoader::IsCached(const std::string& address) {
    const std::string path = generateLocalPath(address);
    std::error_code error;
    // The comparison settles hash collisions: if "BB" was saved over "Aa", a request for "Aa"
    // finds the wrong address, counts as a miss and is downloaded again.
    return std::filesystem::is_regular_file(path, error) && ReadFile(path + AddressSuffix) == address;
}

bool WWWPortraitLoader::SaveImageToLocal(const std::string& address, const engine::Texture2D* texture) {
    if (address.empty() || !texture) return false;
    const std::string path = generateLocalPath(address);
    FileUtility::CreateDirectory(FileUtility::GetDir(path));
    // Encoded anew whatever format arrived, so the file matches its suffix.
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    // The address goes last: a half-saved pair never passes for a cached image.
    FileUtility::DeleteFile(path + AddressSuffix);
    // The order of the tests is the order of the writes: if the image fails, the address is not
    // written, and as the old one is already deleted the entry counts as not cached.
    if (png.empty() || !FileUtility::SafelyWriteFile(path, std::span<const std::uint8_t>(png)) ||
        !FileUtility::SafelyWriteFile(path + AddressSuffix, std::string_view(address))) {
        engine::Debug::LogError("WWWPortraitLoader: the image of " + address + " could not be saved to " + path);
        return false;
    }
    return true;
}

void WWWPortraitLoader::DeleteImageFromLocal(const std::string& address) {
    const std::string path = generateLocalPath(address);
    std::error_code error;
    // Each file is looked for separately, so half a pair left by a failed save is cleared too.
    if (std::filesystem::exists(path, error)) FileUtility::DeleteFile(path);
    if (std::filesystem::exists(path + AddressSuffix, error)) FileUtility::DeleteFile(path + AddressSuffix);
}

void WWWPortraitLoader::Start(std::shared_ptr<LoadQueueDataBase> request) {
    auto* carrier = engine::GameObject::Create(CarrierName)->AddComponent<WWWPortraitLoader>();
    // The reference is used only before the request is moved into a coroutine. The request itself
    // must not be null.
    const std::string& address = request->address();
    if (IsCached(address))
        carrier->StartCoroutine(carrier->LoadLocalImage(std::move(request)));
    else
        carrier->StartCoroutine(carrier->DownloadImage(std::move(request)));
}

void WWWPortraitLoader::Deliver(const std::shared_ptr<LoadQueueDataBase>& request, const engine::Texture2DPtr& texture) {
    // The callback comes first, while the carrier still exists. The receiver must accept a null
    // texture, which is how a failure is reported.
    request->onLoaded(texture);
    engine::Object::Destroy(gameObject());
}

engine::IEnumerator WWWPortraitLoader::DownloadImage(std::shared_ptr<LoadQueueDataBase> request) {
    const std::string address = request->address();
    // An empty address ends quietly: the carrier is removed and onLoaded is not called.
    if (address.empty()) {
        engine::Object::Destroy(gameObject());
        co_return;
    }
    // Icon names reach here from data: only web addresses are fetched.
    if (!IsWebAddress(address)) {
        engine::Debug::LogError("WWWPortraitLoader: refused to download " + address + ": not an http or https address");
        Deliver(request, nullptr);
        co_return;
    }
    auto download = std::make_shared<engine::WWW>(address);
    while (!download->isDone()) co_yield nullptr;
    engine::Texture2DPtr texture;
    if (!download->error().empty()) {
        engine::Debug::LogWarning("WWWPortraitLoader: downloading " + address + " failed: " + download->error());
    } else {
        // The 2 by 2 size is only a start; LoadImage replaces it with the picture's own.
        texture = std::make_shared<engine::Texture2D>(2, 2);
        if (texture->LoadImage(download->text())) {
            // The result is not needed: if saving fails the picture is still delivered, and the
            // next request downloads it again.
            SaveImageToLocal(address, texture.get());
        } else {
            engine::Debug::LogWarning("WWWPortraitLoader: " + address + " is not a picture");
            texture.reset();
        }
    }
    download->Dispose();
    Deliver(request, texture);
}

engine::IEnumerator WWWPortraitLoader::LoadLocalImage(std::shared_ptr<LoadQueueDataBase> request) {
    const std::string address = request->address();
    if (address.empty()) {
        engine::Object::Destroy(gameObject());
        co_return;
    }
    // The cache read completes on the next frame, like a file download.
    co_yield nullptr;
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    const std::string path = generateLocalPath(address);
    // A file that vanished or was damaged since IsCached looked ends up here, and the request gets
    // null instead of a download.
    if (!texture->LoadImage(ReadFile(path))) {
        engine::Debug::LogWarning("WWWPortraitLoader: the cached image " + path + " cannot be read");
        texture.reset();
    }
    Deliver(request, texture);
}

}  // namespace zt
