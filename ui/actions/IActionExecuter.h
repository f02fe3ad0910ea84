#pragma once

#include <memory>

namespace zt {

// The handle of a running action step, through which its player pauses,
// resumes and stops it.
class IActionExecuter {
public:
    virtual ~IActionExecuter() = default;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
};

// A step's handle as the player keeps it: it owns plain handles (a delay's
// controller); a controller component is only borrowed, the engine owns it.
using ExecuterHandle = std::shared_ptr<IActionExecuter>;

inline ExecuterHandle BorrowHandle(IActionExecuter* executer) {
    return ExecuterHandle(std::shared_ptr<void>(), executer);
}

}  // namespace zt
