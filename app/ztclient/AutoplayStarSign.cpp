// The star-sign steps of the demo: the fates and lucky signs the server sent
// after entering, today's comments asked for and shown, and a soul star
// trained with its answer applied and the red points recomputed.
#include "app/ztclient/Autoplay.h"

#include <string>

#include "features/growth/soulstar/SoulStarManager.h"
#include "features/growth/starsign/ConstellationManager.h"
#include "features/growth/starsign/ConstellationMsgHandler.h"
#include "platform/engine/Debug.h"
#include "testing/StarSignServerScript.h"

namespace zt::app {

namespace {

using Script = testing::StarSignServerScript;

ConstellationManager* StarSigns() { return Singleton<ConstellationManager>::GetInstance(); }
SoulStarManager* SoulStars() { return Singleton<SoulStarManager>::GetInstance(); }

std::string FatesLine() {
    std::string line;
    for (const auto& fate : StarSigns()->constellationFateInfos())
        if (fate)
            line += (line.empty() ? "" : ", ") + std::string("type ") + std::to_string(fate->fateType) + " at " +
                    std::to_string(fate->fateValue);
    return line;
}

std::string RedPointsLine() {
    const SoulStarInfo* star = SoulStars()->GetSoulStarInfo(Script::DemoSoulStar);
    return std::string("star ") + (star && star->showRedPoint ? "on" : "off") + ", soul-star tab " +
           (SoulStars()->showSoulStaTabRedReminder ? "on" : "off");
}

}  // namespace

void Autoplay::AddStarSignSteps(std::vector<Step>& steps) {
    steps.push_back({"the fates and lucky signs arrive",
                     [] { return !FatesLine().empty() && !StarSigns()->constellationLuckyInfoList.empty(); },
                     [] {
                         std::string lucky;
                         for (const auto& sign : StarSigns()->constellationLuckyInfoList)
                             lucky += (lucky.empty() ? "" : ", ") + std::string("sign ") +
                                      std::to_string(sign.starSign) + " (event " + std::to_string(sign.luckyEvent) +
                                      ")";
                         engine::Debug::Log("autoplay: star-sign fates " + FatesLine() + "; lucky signs " + lucky);
                         StarSigns()->OnSendCommentViewRequest();
                     },
                     10.0f});
    steps.push_back({"today's star-sign comments arrive",
                     [] { return !StarSigns()->currentCommentInfoList.empty(); },
                     [] {
                         std::string comments;
                         for (const auto& comment : StarSigns()->currentCommentInfoList)
                             comments += (comments.empty() ? "\"" : ", \"") + comment.content + "\" (" +
                                         std::to_string(comment.upvotes) + " upvotes)";
                         engine::Debug::Log("autoplay: star-sign comments " + comments);
                     },
                     10.0f});
    steps.push_back({"the soul stars arrive",
                     [] { return SoulStars()->GetSoulStarInfo(Script::DemoSoulStar) != nullptr; },
                     [] {
                         const SoulStarInfo* star = SoulStars()->GetSoulStarInfo(Script::DemoSoulStar);
                         engine::Debug::Log("autoplay: soul star " + std::to_string(star->starSignId) + " at level " +
                                            std::to_string(star->level) + ", experience " +
                                            std::to_string(star->curExp) + "; red points " + RedPointsLine() +
                                            "; training it");
                         ConstellationMsgHandler::SendSoulStarTrainRequest(Script::DemoSoulStar);
                     },
                     10.0f});
    steps.push_back({"the soul star's training is answered",
                     [] {
                         const SoulStarInfo* star = SoulStars()->GetSoulStarInfo(Script::DemoSoulStar);
                         return star && star->curExp > Script::DemoSoulStarExp;
                     },
                     [] {
                         const SoulStarInfo* star = SoulStars()->GetSoulStarInfo(Script::DemoSoulStar);
                         engine::Debug::Log("autoplay: soul star " + std::to_string(star->starSignId) +
                                            " trained, experience " + std::to_string(star->curExp) + ", power " +
                                            std::to_string(SoulStars()->totalPower) + "; red points " +
                                            RedPointsLine());
                     },
                     10.0f});
}

}  // namespace zt::app
