/*
 * Teaches the bundle container to decode the kit's font and atlas assets. Each decoder checks the
 * record's declared type, then hands the record on to the ScriptableObject decoder and returns the
 * result as the wanted class.
 */
#include "platform/widgets/WidgetAssetKinds.h"

#include <memory>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/bundle/AssetKinds.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UIFont.h"

namespace zt {

namespace {

template <class T>
engine::AssetKinds::Decoder DecoderOf(const char* kind) {
    // Captures the bare `kind` pointer, so it must outlive the decoder; the callers pass string
    // literals.
    return [kind](const engine::pb::Asset& asset, engine::AssetContext& context) -> std::shared_ptr<engine::Object> {
        engine::pb::ScriptableObjectData data;
        if (!data.ParseFromString(asset.data())) {
            engine::Debug::LogWarning("Asset " + asset.path() + " (" + kind + "): its data is broken");
            return nullptr;
        }
        // Only the kind's own class: the data cannot make anything else.
        if (data.type() != kind) {
            engine::Debug::LogWarning("Asset " + asset.path() + " (" + kind + ") holds a " + data.type());
            return nullptr;
        }
        // The incoming asset is const, so a copy is relabelled to make Decode pick the
        // ScriptableObject path.
        engine::pb::Asset record = asset;
        record.set_kind("ScriptableObject");
        // The cast gives null if the decoded object is not a T, and the name is then skipped.
        auto object = std::dynamic_pointer_cast<T>(engine::AssetKinds::Decode(record, context));
        if (object) object->SetName(asset.name());
        return object;
    };
}

}  // namespace

void RegisterWidgetAssetKinds() {
    // A static local's initialiser runs once, on the first call.
    static const bool registered = [] {
        engine::AssetKinds::Register("UIFont", DecoderOf<UIFont>("UIFont"));
        engine::AssetKinds::Register("UIAtlas", DecoderOf<UIAtlas>("UIAtlas"));
        return true;
    }();
    (void)registered;
}

}  // namespace zt
