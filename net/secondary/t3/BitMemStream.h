#pragma once

// The T3 client's streams: every field as whole bytes, least significant first.
#include "net/secondary/BitMemStreamT.h"

namespace zt::T3 {

using secondary::BitSet;
using secondary::IStream;
using MemStream = secondary::MemStreamT<true>;
using BitMemStream = secondary::BitMemStreamT<true>;

}  // namespace zt::T3
