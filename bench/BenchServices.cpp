// Linked into every benchmark program, so each measures the game wired as
// ztclient wires it. Installing only stores providers and lists, which is
// safe while static objects are still being made.
#include "shell/GameServices.h"

namespace {
const bool installed = (zt::InstallGameServices(), true);
}  // namespace
