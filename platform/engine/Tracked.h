#pragma once

#include <algorithm>
#include <vector>

namespace engine::detail {

// Live instances of a component class in creation order, so that an engine
// system (animation, particles, physics, cameras) can visit every one each
// frame without walking the whole object world.
template <class T>
class Tracked {
public:
    // A copy: callbacks of a visit may create or destroy instances.
    static std::vector<T*> Instances() {
        std::vector<T*> out;
        out.reserve(List().size());
        for (Tracked* t : List()) out.push_back(static_cast<T*>(t));
        return out;
    }
    // Without a copy, for a visit that neither makes nor destroys instances;
    // the newest are at the back.
    static size_t TrackedCount() { return List().size(); }
    static T* TrackedAt(size_t i) { return static_cast<T*>(List()[i]); }

protected:
    Tracked() { List().push_back(this); }
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() {
        auto& list = List();
        list.erase(std::find(list.begin(), list.end(), this));
    }

private:
    // Never destroyed: the world is a static too, made before the first
    // instance, so at exit it tears its objects down after a static list
    // made later would already be gone.
    static std::vector<Tracked*>& List() {
        static auto* list = new std::vector<Tracked*>;
        return *list;
    }
};

}  // namespace engine::detail
