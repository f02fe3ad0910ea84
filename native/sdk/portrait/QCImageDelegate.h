#pragma once

#include <string>

#include "platform/ios/UIImageView.h"

namespace zt {

// The receiver of a confirmed portrait picture (ImageHelper).
class QCImageDelegate {
public:
    virtual ~QCImageDelegate() = default;
    virtual void didSelectImage(const iOS::UIImage& image) = 0;
    virtual void didSelectImageWithData(const std::string& data) = 0;
};

// The receiver of a confirmed crop (QCImageViewController).
class ClipPhotoDelegate {
public:
    virtual ~ClipPhotoDelegate() = default;
    virtual void clipPhoto(const iOS::UIImage& image) = 0;
};

}  // namespace zt
