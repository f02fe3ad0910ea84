#pragma once

namespace zt {

// The feature's shared definitions; nothing is defined here yet.
class TianMingPredefine {};

}  // namespace zt
