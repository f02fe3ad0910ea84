#include "config/ConfAnimationFxSet.h"

namespace zt {

ZT_CONF_RECORD_CLASS(ConfAnimationFxSet, "ConfAnimationFxSet")

bool ConfAnimationFxSet::MergeField(const WireField& f) {
    if (f.number == 11) return f.AppendInt32s(audioIds_);
    return Super::MergeField(f);
}

}  // namespace zt
