#pragma once

#include <vector>

namespace zt {

// Base of the plain feature managers that live in one list and are updated,
// resynchronised and cleared together.
class MgrBase {
public:
    virtual ~MgrBase() = default;

    virtual void OnInit() = 0;
    virtual void OnUpdate(float deltaTime) = 0;
    virtual void OnReConnect() = 0;
    virtual void Clear() = 0;

    // The registered managers; only Singleton<T>::GetInstance adds, nothing removes.
    static std::vector<MgrBase*>& managers();

    // Each walk re-reads the count, so a manager created during it is reached too.
    static void UpdateAll(float deltaTime);
    static void ReConnectAll();
    static void ClearAll();
};

}  // namespace zt
