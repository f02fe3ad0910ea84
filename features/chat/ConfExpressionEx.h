#pragma once

#include <string>
#include <vector>

#include "config/ConfChatChannelData.h"

namespace zt {

// The chat faces, from the one expression configuration object.
class ConfExpressionEx {
public:
    static constexpr const char* ConfigName = "ConfExpression";
    // The image markup of one face: width, height, atlas, icon. The icon
    // stands last, after ":", directly before the closing tag.
    static constexpr const char* FaceTemplate = "[I={0},{1}]{2}:{3}[/I]";

    static const ConfExpression* GetConfExpression();
    static const std::vector<ConfFaceIcon>* GetConfFaceIconList();
    static int GetConfFaceIconCount();
    static const ConfFaceIcon* GetConfFaceIconById(int id);
    static const ConfFaceIcon* GetConfFaceIconByIcon(const std::string& icon);
    static const ConfFaceIcon* GetConfFaceIconByPhrases(const std::string& phrase);

    // The markup of one face.
    static std::string FaceMarkup(const ConfFaceIcon& face);
    // Every face phrase replaced by its markup, face after face in list
    // order. A face without a phrase replaces nothing.
    static std::string ParseContent(const std::string& content);
};

}  // namespace zt
