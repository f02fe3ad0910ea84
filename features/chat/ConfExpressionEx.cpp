/*
 * Finds chat faces in the expression configuration and turns typed phrases into image markup. The
 * lookups share one linear scan that gives the first match, or null when the configuration is
 * absent. ParseContent walks the same list and rewrites the whole text once per face.
 */
#include "features/chat/ConfExpressionEx.h"

#include "config/XmlConfigManager.h"
#include "features/chat/ChatPredefine.h"

namespace zt {

const ConfExpression* ConfExpressionEx::GetConfExpression() {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfExpression>(ConfigName, "ConfExpressionEx");
}

const std::vector<ConfFaceIcon>* ConfExpressionEx::GetConfFaceIconList() {
    const ConfExpression* expression = GetConfExpression();
    return expression ? &expression->face_icon() : nullptr;
}

int ConfExpressionEx::GetConfFaceIconCount() {
    const auto* list = GetConfFaceIconList();
    return list ? static_cast<int>(list->size()) : 0;
}

namespace {
template <class Match>
const ConfFaceIcon* FindFace(Match match) {
    const auto* list = ConfExpressionEx::GetConfFaceIconList();
    if (!list) return nullptr;
    for (const ConfFaceIcon& face : *list)
        if (match(face)) return &face;
    return nullptr;
}
}  // namespace

const ConfFaceIcon* ConfExpressionEx::GetConfFaceIconById(int id) {
    return FindFace([&](const ConfFaceIcon& f) { return f.name() == id; });
}
const ConfFaceIcon* ConfExpressionEx::GetConfFaceIconByIcon(const std::string& icon) {
    return FindFace([&](const ConfFaceIcon& f) { return f.icon() == icon; });
}
const ConfFaceIcon* ConfExpressionEx::GetConfFaceIconByPhrases(const std::string& phrase) {
    return FindFace([&](const ConfFaceIcon& f) { return f.phrases() == phrase; });
}

std::string ConfExpressionEx::FaceMarkup(const ConfFaceIcon& face) {
    return ChatPredefine::ReplacePlaceholders(
        FaceTemplate, {std::to_string(face.width()), std::to_string(face.height()), face.atlas(), face.icon()});
}

std::string ConfExpressionEx::ParseContent(const std::string& content) {
    const auto* list = GetConfFaceIconList();
    if (!list) return content;
    std::string result = content;
    // Each pass works on the result of the pass before, so list order decides between overlapping
    // phrases: with "/a" listed before "/ab", the text "/ab" becomes the first face's markup
    // followed by "b".
    for (const ConfFaceIcon& face : *list) {
        const std::string& phrase = face.phrases();
        // An empty phrase matches at every position without moving forward, so the loop below
        // would never end.
        if (phrase.empty()) continue;
        const std::string markup = FaceMarkup(face);
        std::string next;
        std::size_t from = 0;
        for (std::size_t at = result.find(phrase); at != std::string::npos; at = result.find(phrase, from)) {
            // The search stays in the old text while the output grows apart from it, so a face's
            // own markup is not searched again in its pass.
            next.append(result, from, at - from).append(markup);
            from = at + phrase.size();
        }
        next.append(result, from, std::string::npos);
        result = std::move(next);
    }
    return result;
}

}  // namespace zt
