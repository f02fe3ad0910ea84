#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/ios/UIImageView.h"
#include "platform/ios/UIViewController.h"

namespace zt::iOS {

enum UIImagePickerControllerSourceType {
    UIImagePickerControllerSourceTypePhotoLibrary = 0,
    UIImagePickerControllerSourceTypeCamera = 1,
    UIImagePickerControllerSourceTypeSavedPhotosAlbum = 2,
};

inline constexpr const char* UIImagePickerControllerOriginalImage = "UIImagePickerControllerOriginalImage";

// The album picker. There is no album to browse: a test picks the picture
// (`Pick`) or cancels, and the delegate slots hear it as the platform tells
// its delegate. Every source is available unless a test says otherwise.
class UIImagePickerController : public UIViewController {
public:
    using Info = std::map<std::string, UIImage>;

    static bool isSourceTypeAvailable(int sourceType);
    static void SetSourceTypeAvailable(int sourceType, bool available);

    int sourceType = UIImagePickerControllerSourceTypePhotoLibrary;
    bool allowsEditing = true;
    // The delegate's operations; an empty slot drops the report.
    std::function<void(UIImagePickerController&, const Info&)> didFinishPickingMediaWithInfo;
    std::function<void(UIImagePickerController&)> imagePickerControllerDidCancel;

    // Test side: the player's choice.
    void Pick(const UIImage& image);
    void Cancel();
};

}  // namespace zt::iOS
