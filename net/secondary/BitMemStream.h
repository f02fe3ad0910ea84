#pragma once

// The bit-packed streams: fields at bit granularity, most significant bit first.
#include "net/secondary/BitMemStreamT.h"

namespace zt {

using secondary::BitSet;
using secondary::IStream;
using MemStream = secondary::MemStreamT<false>;
using BitMemStream = secondary::BitMemStreamT<false>;

}  // namespace zt
