#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace zt {

// The categories of an object snapshot (4 is not used).
enum class ObjectType : std::int32_t {
    AllObject = 0,
    GameObject = 1,
    Texture2D = 2,
    Material = 3,
    AudioClip = 5,
    AnimationClip = 6,
    AssetBundle = 7,
    ParticleSystem = 8,
};

const char* ObjectTypeName(ObjectType type);

// One engine object of a snapshot.
struct ObjectInfo {
    ObjectType objectType = ObjectType::AllObject;
    // The object's name; for a game object of its own category, its hierarchy path.
    std::string name;
    std::int64_t size = 0;
    std::string typeName;

    ObjectInfo() = default;
    ObjectInfo(ObjectType type, const engine::Object& object);

    // Equal names and, but for game objects (whose sizes vary), equal sizes.
    static bool Compare(const ObjectInfo* a, const ObjectInfo* b);
    std::string ToPrintString(bool withCategory = false) const;
};

// The objects of one category and their total size.
class TotalTypeObjectsInfo {
public:
    static constexpr const char* EmptyTotalText = "none";

    ObjectType objectType = ObjectType::AllObject;
    std::int64_t totalSize = 0;
    // Missing (not just empty) when the category was not taken.
    std::optional<std::vector<ObjectInfo>> objects;
    std::string totalSizeText;

    // From the engine objects of a category; a null list stays missing.
    TotalTypeObjectsInfo(ObjectType type, const std::vector<engine::Object*>* engineObjects);
    // The same category and a new list of the same entries.
    explicit TotalTypeObjectsInfo(const TotalTypeObjectsInfo& other);

    // Index of the first entry equal to `entry` (it is compared first), or -1.
    int Find(const ObjectInfo& entry) const;
    void Remove(int index);
    void ComputeTotalSize();

    static void Compare(const std::shared_ptr<TotalTypeObjectsInfo>& a, const std::shared_ptr<TotalTypeObjectsInfo>& b,
                        std::shared_ptr<TotalTypeObjectsInfo>& onlyInA, std::shared_ptr<TotalTypeObjectsInfo>& onlyInB);
    std::string ToPrintString() const;
};

// One snapshot: a category entry per ObjectType, in its order; any may be missing.
class TotalObjectInfo {
public:
    static constexpr std::array<ObjectType, 8> Categories{
        ObjectType::AllObject,     ObjectType::GameObject,    ObjectType::Texture2D,   ObjectType::Material,
        ObjectType::AudioClip,     ObjectType::AnimationClip, ObjectType::AssetBundle, ObjectType::ParticleSystem};

    std::array<std::shared_ptr<TotalTypeObjectsInfo>, 8> types;

    std::shared_ptr<TotalTypeObjectsInfo>& Of(ObjectType type);
    static std::shared_ptr<TotalObjectInfo> FindAllObjects();
    static void Compare(const std::shared_ptr<TotalObjectInfo>& a, const std::shared_ptr<TotalObjectInfo>& b,
                        std::shared_ptr<TotalObjectInfo>& onlyInA, std::shared_ptr<TotalObjectInfo>& onlyInB);
    std::string ToPrintString() const;
};

// What appeared and what went between two snapshots.
class ModifeTotalObjectInfo {
public:
    std::shared_ptr<TotalObjectInfo> added;
    std::shared_ptr<TotalObjectInfo> removed;

    ModifeTotalObjectInfo(const std::shared_ptr<TotalObjectInfo>& current, const std::shared_ptr<TotalObjectInfo>& previous);
    std::string ToPrintString() const;
    // The report, in ASCII, in the persistent data folder; FileHelper's status.
    int WriteToFile();
    // Where the last report went (also in the information log).
    std::string lastPath;
};

// Object statistics the GM panel asks for: snapshots, their comparison, lists.
class ZtProfilerTools {
public:
    static std::shared_ptr<TotalObjectInfo> current;
    static std::shared_ptr<TotalObjectInfo> previous;

    static void Take();
    static int Compare();
    static int PrintObjectsInfo();
};

}  // namespace zt
