/*
 * Gives CustomManager two makers for its touch and key movement inputs; each call builds a new
 * object and passes its ownership to the caller.
 */
#include <memory>

#include "shell/GameServices.h"
#include "shell/JoystickInput.h"
#include "shell/KeyInput.h"
#include "world/CustomManager.h"
#include "world/MoveInputs.h"

namespace zt {
namespace {

std::unique_ptr<ITouchMoveInput> MakeTouchInput() { return std::make_unique<JoystickInput>(); }
std::unique_ptr<IKeyMoveInput> MakeKeyInput() { return std::make_unique<KeyInput>(); }

}  // namespace

void InstallWorldHooks() { CustomManager::SetInputMakers({&MakeTouchInput, &MakeKeyInput}); }

}  // namespace zt
