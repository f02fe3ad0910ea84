#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/bundle/asset_bundle.pb.h"

namespace engine {

// What a decoder is handed: the bundle the asset lies in, and the way to
// reach the assets it references.
class AssetContext {
public:
    explicit AssetContext(std::string_view bundle) : bundle_(bundle) {}
    std::string_view bundle() const { return bundle_; }
    // Null, with a warning, when the reference cannot be resolved now.
    std::shared_ptr<Object> Resolve(const pb::AssetRef& ref);
    // True once a reference failed: the result is not kept, so a later load
    // (after the other bundle came) resolves it.
    bool unresolved() const { return unresolved_; }

private:
    std::string_view bundle_;
    bool unresolved_ = false;
};

// The registry of asset kinds: the name in an asset's `kind` and how its data
// becomes an object. Later modules add their kinds with Register.
class AssetKinds {
public:
    // Null for data that cannot be decoded (the decoder logs why).
    using Decoder = std::function<std::shared_ptr<Object>(const pb::Asset& asset, AssetContext& context)>;
    // Checked when a bundle is opened: a non-empty reason refuses the whole bundle.
    using Validator = std::function<std::string(const pb::Asset& asset)>;

    static void Register(std::string kind, Decoder decoder, Validator validator = nullptr);
    static bool Has(std::string_view kind);
    static std::shared_ptr<Object> Decode(const pb::Asset& asset, AssetContext& context);
    static std::string Validate(const pb::Asset& asset);
};

}  // namespace engine
