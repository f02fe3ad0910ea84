#include "ui/widgets/UIDynamicBg.h"

#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(UIDynamicBg, engine::MonoBehaviour) {
    t.Field("mHeightPadding", &UIDynamicBg::mHeightPadding);
    t.Field("mWidthPadding", &UIDynamicBg::mWidthPadding);
    t.Field("mRecordedWidth", &UIDynamicBg::mRecordedWidth);
    t.Field("mRecordedHeight", &UIDynamicBg::mRecordedHeight);
}

}  // namespace zt
