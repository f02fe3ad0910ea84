/*
 * Answers source availability from a process-wide set and forwards a test's pick or cancel to the
 * matching delegate slot.
 */
#include "platform/ios/UIImagePickerController.h"

#include <set>

#include "platform/ios/ProcessState.h"

namespace zt::iOS {

namespace {

// Holds the exceptions only, so an empty set means that all sources are available, including
// numbers outside the enum.
struct Unavailable {
    std::set<int> sources;
};

}  // namespace

bool UIImagePickerController::isSourceTypeAvailable(int sourceType) {
    return ProcessState<Unavailable>().sources.count(sourceType) == 0;
}

void UIImagePickerController::SetSourceTypeAvailable(int sourceType, bool available) {
    if (available)
        ProcessState<Unavailable>().sources.erase(sourceType);
    else
        ProcessState<Unavailable>().sources.insert(sourceType);
}

// Reports the picture under the original-image key; closing the picker is left to the slot.
void UIImagePickerController::Pick(const UIImage& image) {
    if (didFinishPickingMediaWithInfo) didFinishPickingMediaWithInfo(*this, {{UIImagePickerControllerOriginalImage, image}});
}

void UIImagePickerController::Cancel() {
    if (imagePickerControllerDidCancel) imagePickerControllerDidCancel(*this);
}

}  // namespace zt::iOS
