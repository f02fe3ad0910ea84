/*
 * Takes snapshots of the live engine objects by category, works out what was added or removed
 * between two of them, and writes the result as a text report. ZtProfilerTools::Take moves the
 * current snapshot to previous and gathers a new one; Compare then needs two earlier Take calls to
 * show a real difference. Snapshots hold copied names, sizes and type names, not engine pointers,
 * so they stay readable after the objects are gone. PrintObjectsInfo stands apart: it lists the
 * live objects directly and leaves both snapshots alone.
 */
#include "core/ZtProfilerTools.h"

#include <map>
#include <typeinfo>

#include "core/CommonUtils.h"
#include "core/FileHelper.h"
#include "core/TimeManager.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LiveObjects.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "platform/runtime/StringFormat.h"

namespace zt {

std::shared_ptr<TotalObjectInfo> ZtProfilerTools::current;
std::shared_ptr<TotalObjectInfo> ZtProfilerTools::previous;

namespace {

const bool resetHookRegistered = [] {
    engine::StaticState::AddResetHook([] {
        ZtProfilerTools::current.reset();
        ZtProfilerTools::previous.reset();
    });
    return true;
}();

std::string RuntimeTypeName(const engine::Object& object) { return engine::detail::Demangle(typeid(object).name()); }

// Widens the typed pointers to engine::Object, so that each category yields the same kind of list.
template <class T>
std::vector<engine::Object*> LiveOf() {
    std::vector<engine::Object*> found;
    for (T* object : engine::LiveObjects::OfType<T>()) found.push_back(object);
    return found;
}

// AllObject overlaps the other categories, so one object can be listed twice in a snapshot, and
// the category totals must not be added up. The empty list at the end serves values outside the
// enumerators, such as 4.
std::vector<engine::Object*> LiveObjectsOf(ObjectType type) {
    switch (type) {
        case ObjectType::AllObject: return engine::LiveObjects::All();
        case ObjectType::GameObject: return LiveOf<engine::GameObject>();
        case ObjectType::Texture2D: return LiveOf<engine::Texture2D>();
        case ObjectType::Material: return LiveOf<engine::Material>();
        case ObjectType::AudioClip: return LiveOf<engine::AudioClip>();
        case ObjectType::AnimationClip: return LiveOf<engine::AnimationClip>();
        case ObjectType::AssetBundle: return LiveOf<engine::AssetBundle>();
        case ObjectType::ParticleSystem: return LiveOf<engine::ParticleSystem>();
    }
    return {};
}

// The slot is the position in Categories, not the enum value: as 4 is skipped, AudioClip (5) sits
// in slot 4 and ParticleSystem (8) in slot 7. A type that is not listed falls back to slot 0,
// which is AllObject.
int IndexOf(ObjectType type) {
    for (size_t i = 0; i < TotalObjectInfo::Categories.size(); ++i)
        if (TotalObjectInfo::Categories[i] == type) return static_cast<int>(i);
    return 0;
}

}  // namespace

const char* ObjectTypeName(ObjectType type) {
    switch (type) {
        case ObjectType::AllObject: return "AllObject";
        case ObjectType::GameObject: return "GameObject";
        case ObjectType::Texture2D: return "Texture2D";
        case ObjectType::Material: return "Material";
        case ObjectType::AudioClip: return "AudioClip";
        case ObjectType::AnimationClip: return "AnimationClip";
        case ObjectType::AssetBundle: return "AssetBundle";
        case ObjectType::ParticleSystem: return "ParticleSystem";
    }
    return "Unknown";
}

// The hierarchy path lets Compare tell apart game objects that share a name but have different
// parents. Under AllObject the same game object carries just its plain name.
ObjectInfo::ObjectInfo(ObjectType type, const engine::Object& object)
    : objectType(type), size(engine::LiveObjects::RuntimeMemorySize(&object)), typeName(RuntimeTypeName(object)) {
    const auto* go = type == ObjectType::GameObject ? dynamic_cast<const engine::GameObject*>(&object) : nullptr;
    name = go ? CommonUtils::GetFullPath(go) : object.name();
}

// A null equals only another null. The category is read from the first entry alone, so both should
// come from the same category; the type name plays no part.
bool ObjectInfo::Compare(const ObjectInfo* a, const ObjectInfo* b) {
    if (!a || !b) return a == b;
    if (a->name != b->name) return false;
    return a->objectType == ObjectType::GameObject || a->size == b->size;
}

std::string ObjectInfo::ToPrintString(bool withCategory) const {
    if (withCategory)
        return runtime::Format("[{0}] {1}  {2} bytes  {3}", ObjectTypeName(objectType), name, size, typeName);
    return runtime::Format("{0}  {1} bytes  {2}", name, size, typeName);
}

TotalTypeObjectsInfo::TotalTypeObjectsInfo(ObjectType type, const std::vector<engine::Object*>* engineObjects)
    : objectType(type) {
    if (engineObjects) {
        // Creating the list before the loop makes a category without objects an empty list, which
        // Compare treats differently from a missing one.
        objects.emplace();
        for (const engine::Object* object : *engineObjects)
            if (object) objects->emplace_back(type, *object);
    }
    ComputeTotalSize();
}

// The entries are copied, so removing from the copy leaves the source snapshot as it was. The
// totals are worked out again from the copied list.
TotalTypeObjectsInfo::TotalTypeObjectsInfo(const TotalTypeObjectsInfo& other)
    : objectType(other.objectType), objects(other.objects) {
    ComputeTotalSize();
}

// A linear search, so comparing two large categories costs roughly the product of their sizes.
int TotalTypeObjectsInfo::Find(const ObjectInfo& entry) const {
    if (!objects) return -1;
    for (size_t i = 0; i < objects->size(); ++i)
        if (ObjectInfo::Compare(&entry, &(*objects)[i])) return static_cast<int>(i);
    return -1;
}

// An index out of range, including the -1 of Find, is ignored. The total is rebuilt after each
// removal so that size and text keep matching the list.
void TotalTypeObjectsInfo::Remove(int index) {
    if (!objects || index < 0 || index >= static_cast<int>(objects->size())) return;
    objects->erase(objects->begin() + index);
    ComputeTotalSize();
}

void TotalTypeObjectsInfo::ComputeTotalSize() {
    totalSize = 0;
    if (objects)
        for (const auto& entry : *objects) totalSize += entry.size;
    if (!objects || objects->empty()) {
        totalSizeText = EmptyTotalText;
        return;
    }
    // Below 1024 KB the text stays in KB: 1,536 bytes give "1.50 KB", while 3,145,728 bytes are
    // 3072 KB and give "3.00 MB".
    const float kilobytes = static_cast<float>(totalSize) / 1024.0f;
    totalSizeText = kilobytes < 1024.0f ? runtime::Format("{0:F2} KB", kilobytes)
                                        : runtime::Format("{0:F2} MB", kilobytes / 1024.0f);
}

// When one side is missing, the other is handed on as the same shared object, not a copy, so
// changing the result would change the snapshot. The output pointers must not be the same
// variables as the inputs, since they are assigned while the inputs are still needed.
void TotalTypeObjectsInfo::Compare(const std::shared_ptr<TotalTypeObjectsInfo>& a,
                                   const std::shared_ptr<TotalTypeObjectsInfo>& b,
                                   std::shared_ptr<TotalTypeObjectsInfo>& onlyInA,
                                   std::shared_ptr<TotalTypeObjectsInfo>& onlyInB) {
    if (!a || !a->objects) {
        onlyInA = nullptr;
        onlyInB = b;
        return;
    }
    if (!b || !b->objects) {
        onlyInA = a;
        onlyInB = nullptr;
        return;
    }
    onlyInA = std::make_shared<TotalTypeObjectsInfo>(*a);
    onlyInB = std::make_shared<TotalTypeObjectsInfo>(*b);
    // Equal entries cancel one for one: with x twice in a and once in b, one x stays in onlyInA
    // and onlyInB ends empty. Going from the back keeps the indexes still to be visited valid
    // after Remove(i).
    for (int i = static_cast<int>(onlyInB->objects->size()) - 1; i >= 0; --i) {
        const int found = onlyInA->Find((*onlyInB->objects)[i]);
        if (found < 0) continue;
        onlyInA->Remove(found);
        onlyInB->Remove(i);
    }
}

std::string TotalTypeObjectsInfo::ToPrintString() const {
    const size_t count = objects ? objects->size() : 0;
    std::string text = runtime::Format("==== {0}: {1} objects, {2} ====\n", ObjectTypeName(objectType),
                                       static_cast<int>(count), totalSizeText);
    if (objects)
        for (const auto& entry : *objects) text += runtime::Format("    {0}\n", entry.ToPrintString());
    text += "==== end ====\n";
    return text;
}

// Returns the slot itself, so a caller can replace the category; the pointer in it may be null.
std::shared_ptr<TotalTypeObjectsInfo>& TotalObjectInfo::Of(ObjectType type) { return types[IndexOf(type)]; }

std::shared_ptr<TotalObjectInfo> TotalObjectInfo::FindAllObjects() {
    auto snapshot = std::make_shared<TotalObjectInfo>();
    for (size_t i = 0; i < Categories.size(); ++i) {
        const auto objects = LiveObjectsOf(Categories[i]);
        // The list's address is used only while the constructor copies from it, so a local list is
        // enough.
        snapshot->types[i] = std::make_shared<TotalTypeObjectsInfo>(Categories[i], &objects);
    }
    return snapshot;
}

// A missing snapshot counts as one without objects: everything on the other side is reported,
// again by sharing it.
void TotalObjectInfo::Compare(const std::shared_ptr<TotalObjectInfo>& a, const std::shared_ptr<TotalObjectInfo>& b,
                              std::shared_ptr<TotalObjectInfo>& onlyInA, std::shared_ptr<TotalObjectInfo>& onlyInB) {
    if (!a) {
        onlyInA = nullptr;
        onlyInB = b;
        return;
    }
    if (!b) {
        onlyInA = a;
        onlyInB = nullptr;
        return;
    }
    onlyInA = std::make_shared<TotalObjectInfo>();
    onlyInB = std::make_shared<TotalObjectInfo>();
    // Slots can be paired by index because both snapshots follow the order of Categories.
    for (size_t i = 0; i < Categories.size(); ++i)
        TotalTypeObjectsInfo::Compare(a->types[i], b->types[i], onlyInA->types[i], onlyInB->types[i]);
}

std::string TotalObjectInfo::ToPrintString() const {
    std::string text;
    for (const auto& type : types)
        if (type) text += type->ToPrintString();
    return text;
}

ModifeTotalObjectInfo::ModifeTotalObjectInfo(const std::shared_ptr<TotalObjectInfo>& current,
                                             const std::shared_ptr<TotalObjectInfo>& previous) {
    // The order of arguments decides the meaning: what is only in the current snapshot was added,
    // what is only in the previous one was removed. Swapping them would turn the report round.
    TotalObjectInfo::Compare(current, previous, added, removed);
}

std::string ModifeTotalObjectInfo::ToPrintString() const {
    std::string text = "######## objects changed since the last snapshot ########\n";
    if (added) text += "######## added ########\n" + added->ToPrintString();
    if (removed) text += "######## removed ########\n" + removed->ToPrintString();
    return text;
}

int ModifeTotalObjectInfo::WriteToFile() {
    lastPath = runtime::Format("{0}/objects_changed_{1}.txt", engine::Application::persistentDataPath(),
                               TimeManager::GetCurrentTime());
    engine::Debug::Log(lastPath);
    return FileHelper::SaveFile(lastPath, ToPrintString(), TextEncoding::Ascii);
}

// The old snapshot must be moved before the new one is stored, or it would be lost. Only two are
// kept, so a third call lets go of the first.
void ZtProfilerTools::Take() {
    previous = current;
    current = TotalObjectInfo::FindAllObjects();
}

// Leaves the snapshots unchanged, so it can be repeated. After a single Take the whole current
// snapshot is reported as added; before the first one the report is just its heading.
int ZtProfilerTools::Compare() {
    ModifeTotalObjectInfo changes(current, previous);
    return changes.WriteToFile();
}

int ZtProfilerTools::PrintObjectsInfo() {
    const auto all = engine::LiveObjects::All();
    engine::Debug::LogError("objects loaded: " + std::to_string(all.size()));
    std::vector<std::pair<std::string, int>> counts;
    // Maps a type name to its place in counts, which keeps the types in the order they were first
    // met. For objects of types A, B, A the slots are A 0 and B 1, and the counts end as A 2 and B
    // 1.
    std::map<std::string, size_t> slot;
    std::string objectList;
    for (const engine::Object* object : all) {
        if (!object) continue;
        const std::string type = RuntimeTypeName(*object);
        auto [it, added] = slot.try_emplace(type, counts.size());
        if (added) counts.emplace_back(type, 0);
        ++counts[it->second].second;
        objectList += runtime::Format("{0}  {1}  {2}\n", type, object->name(), engine::LiveObjects::RuntimeMemorySize(object));
    }
    std::string typeList;
    for (const auto& [type, count] : counts) typeList += runtime::Format("{0}  {1}\n", type, count);
    // Taken once, so the two files of one call carry the same time in their names.
    const std::string stamp = runtime::Format("{0}", TimeManager::GetCurrentTime());
    const std::string objectPath =
        runtime::Format("{0}/objects_{1}.txt", engine::Application::persistentDataPath(), stamp);
    const std::string typePath =
        runtime::Format("{0}/object_types_{1}.txt", engine::Application::persistentDataPath(), stamp);
    engine::Debug::Log(objectPath);
    const int objectStatus = FileHelper::SaveFile(objectPath, objectList, TextEncoding::Ascii);
    engine::Debug::Log(typePath);
    const int typeStatus = FileHelper::SaveFile(typePath, typeList, TextEncoding::Ascii);
    // Both files are attempted whatever happens to the first; if both fail, the status of the
    // object list is the one returned.
    return objectStatus != FileHelper::Success ? objectStatus : typeStatus;
}

}  // namespace zt
