// The star-sign steps of the demo: the fates and lucky signs the server sent
// after entering, the star-sign window opened on its lucky page, which asks
// for today's comments and floats them as bubbles, and a soul star trained
// through its train button with the answer applied and the red points
// recomputed.
#include "app/ztclient/Autoplay.h"

#include <string>

#include "features/growth/soulstar/SoulStarManager.h"
#include "features/growth/starsign/ConstellationManager.h"
#include "features/growth/starsign/UIConstellationChatItem.h"
#include "features/growth/starsign/UIConstellationPanel.h"
#include "features/growth/starsign/UILuckyConstellationPanel.h"
#include "platform/engine/Debug.h"
#include "testing/StarSignServerScript.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt::app {

namespace {

using Script = testing::StarSignServerScript;

ConstellationManager* StarSigns() { return Singleton<ConstellationManager>::GetInstance(); }
SoulStarManager* SoulStars() { return Singleton<SoulStarManager>::GetInstance(); }

// Joins the fates as "type T at V, type U at W", skipping null entries. With no fate the text is
// empty, which the first step uses as its sign that nothing has arrived yet.
std::string FatesLine() {
    std::string line;
    for (const auto& fate : StarSigns()->constellationFateInfos())
        if (fate)
            line += (line.empty() ? "" : ", ") + std::string("type ") + std::to_string(fate->fateType) + " at " +
                    std::to_string(fate->fateValue);
    return line;
}

ZtUIManager* Ui() { return SingleBase<ZtUIManager>::GetInstance(); }

// Null both when the page does not exist and when the panel under that name has another type.
// Visibility is not tested, so a caller that needs a page on show has to judge by its contents.
UILuckyConstellationPanel* LuckyPage() {
    return dynamic_cast<UILuckyConstellationPanel*>(Ui()->GetPanel(UILuckyConstellationPanel::PanelName));
}

// A missing page, a missing label and an empty label all come out as an empty string, so the log
// can be built without further tests.
std::string PageText(const char* path) {
    UILuckyConstellationPanel* page = LuckyPage();
    const UILabel* label = page ? ObjectCommon::GetChildUILabel(page->gameObject(), path) : nullptr;
    return label ? label->text() : std::string();
}

// The texts of the comment bubbles floating now.
std::string BubblesLine() {
    std::string line;
    // Only pool entries that are active and hold a comment are listed; the others are bubbles at
    // rest. The text is taken from the bubble's label and not from the comment record, so the line
    // shows what is displayed. It is empty without a page or without a floating bubble, and the
    // comments step polls for that.
    if (UILuckyConstellationPanel* page = LuckyPage())
        for (const auto& bubble : page->chatItemPool())
            if (bubble && bubble->gameObject()->activeSelf() && bubble->info())
                line += (line.empty() ? "\"" : ", \"") +
                        ObjectCommon::GetChildUILabel(bubble->gameObject(), UIConstellationChatItem::LabelPath)->text() +
                        "\"";
    return line;
}

// The first flag belongs to the star's own record, the second to the manager as a whole. A star
// that is not known reads as "off". The line is logged both before and after the training, so the
// two can be compared.
std::string RedPointsLine() {
    const SoulStarInfo* star = SoulStars()->GetSoulStarInfo(Script::DemoSoulStar);
    return std::string("star ") + (star && star->showRedPoint ? "on" : "off") + ", soul-star tab " +
           (SoulStars()->showSoulStaTabRedReminder ? "on" : "off");
}

}  // namespace

// The first two steps open, read and hide the star-sign window. The last two work on the soul-star
// manager alone, so they do not need that window and can follow once it is hidden.
void Autoplay::AddStarSignSteps(std::vector<Step>& steps) {
    // The fates and the lucky signs are separate lists, and the log prints both, so neither may be
    // empty.
    steps.push_back({"the fates and lucky signs arrive",
                     [] { return !FatesLine().empty() && !StarSigns()->constellationLuckyInfoList.empty(); },
                     [] {
                         std::string lucky;
                         for (const auto& sign : StarSigns()->constellationLuckyInfoList)
                             lucky += (lucky.empty() ? "" : ", ") + std::string("sign ") +
                                      std::to_string(sign.starSign) + " (event " + std::to_string(sign.luckyEvent) +
                                      ")";
                         engine::Debug::Log("autoplay: star-sign fates " + FatesLine() + "; lucky signs " + lucky +
                                            "; opening the star-sign window on its lucky page");
                         // The boxed value goes to the window with the request to show it and
                         // names the lucky page, the one LuckyPage() is then polled for.
                         Ui()->ShowPanel(UIConstellationPanel::PanelName, true, {},
                                         runtime::MakeBoxArray(UIConstellationPanel::PanelConstellationLucky));
                     },
                     10.0f});
    // Data and display are both required: the comment list can be filled while no bubble floats
    // yet, and the log prints both.
    steps.push_back({"today's star-sign comments float on the lucky page",
                     [] { return !StarSigns()->currentCommentInfoList.empty() && !BubblesLine().empty(); },
                     [] {
                         std::string comments;
                         // Builds a quoted list with the votes after each text: comments Hi with 3
                         // upvotes and Yo with 5 become "Hi" (3 upvotes), "Yo" (5 upvotes).
                         for (const auto& comment : StarSigns()->currentCommentInfoList)
                             comments += (comments.empty() ? "\"" : ", \"") + comment.content + "\" (" +
                                         std::to_string(comment.upvotes) + " upvotes)";
                         engine::Debug::Log("autoplay: star-sign window: \"" +
                                            PageText(UILuckyConstellationPanel::LuckyLabelPath) + "\", \"" +
                                            PageText(UILuckyConstellationPanel::CountLabelPath) + "\"; comments " +
                                            comments + "; floating " + BubblesLine());
                         // Comes after the log because the label and bubble texts are read from
                         // the open page.
                         Ui()->ShowPanel(UIConstellationPanel::PanelName, false);
                     },
                     10.0f});
    // A non-null record for the demo's star is the sign of arrival, and the action reads the
    // record on the strength of that test.
    steps.push_back({"the soul stars arrive",
                     [] { return SoulStars()->GetSoulStarInfo(Script::DemoSoulStar) != nullptr; },
                     [] {
                         const SoulStarInfo* star = SoulStars()->GetSoulStarInfo(Script::DemoSoulStar);
                         engine::Debug::Log("autoplay: soul star " + std::to_string(star->starSignId) + " at level " +
                                            std::to_string(star->level) + ", experience " +
                                            std::to_string(star->curExp) + "; red points " + RedPointsLine() +
                                            "; pressing its train button");
                         // Called as a static function with the star's id, without going through a
                         // window. Its effect is not awaited here; the next step watches the
                         // star's experience for it.
                         SoulStarManager::OnClickSoulStarUp(Script::DemoSoulStar, true);
                     },
                     10.0f});
    steps.push_back({"the soul star's training is answered",
                     [] {
                         const SoulStarInfo* star = SoulStars()->GetSoulStarInfo(Script::DemoSoulStar);
                         // Compares with a fixed figure from the script and not with a value noted
                         // before the press. The step therefore relies on the star starting at or
                         // below that figure: with a figure of 100, an experience of 100 keeps
                         // waiting and 101 passes.
                         return star && star->curExp > Script::DemoSoulStarExp;
                     },
                     [] {
                         // Looked up again through the manager, so the experience logged is the
                         // one that made the condition hold.
                         const SoulStarInfo* star = SoulStars()->GetSoulStarInfo(Script::DemoSoulStar);
                         engine::Debug::Log("autoplay: soul star " + std::to_string(star->starSignId) +
                                            " trained, experience " + std::to_string(star->curExp) + ", power " +
                                            std::to_string(SoulStars()->totalPower) + "; red points " +
                                            RedPointsLine());
                     },
                     10.0f});
}

}  // namespace zt::app
