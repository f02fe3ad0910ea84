#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

// Every live engine object (assets too, in a scene or not), with the memory
// each declares it takes: what the engine's profiler reports.
class LiveObjects {
public:
    // Oldest first.
    static std::vector<Object*> All();
    template <class T>
    static std::vector<T*> OfType() {
        std::vector<T*> found;
        for (Object* object : All())
            if (auto* typed = dynamic_cast<T*>(object)) found.push_back(typed);
        return found;
    }
    // Bytes; 0 until declared.
    static std::int64_t RuntimeMemorySize(const Object* object);
    static void SetRuntimeMemorySize(const Object* object, std::int64_t bytes);

private:
    friend class Object;
    static void Add(Object* object);
    static void Remove(Object* object);
};

}  // namespace engine
