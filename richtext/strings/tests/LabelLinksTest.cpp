/*
 * Checks label links and style tags against the real label, event and style managers. The first
 * test clicks labels with various link targets and records the events that come out, from the
 * component's parsing through to the event manager. The second registers styles by hand and
 * compares the markup that the modifier makes of tagged texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UICamera.h"
#include "richtext/strings/CustomLabelManager.h"
#include "richtext/strings/StyleConfigManager.h"
#include "richtext/strings/UILabelOnClickEvent.h"
#include "testing/FontBuilder.h"
#include "testing/LogRecorder.h"
#include "ui/widgets/UILabel.h"

namespace zt {
namespace {

// One received event, copied out so that it can be compared after the click is over.
struct Raised {
    int id;
    std::vector<std::string> fields;
};

class Recorder {
public:
    void OnEvent(const ClientEvent& e) {
        std::vector<std::string> fields;
        // The whole split target travels as a single parameter, so the id's text is still its
        // first field.
        e.GetParameter(0, fields);
        raised.push_back({e.eventId(), fields});
    }
    EventDelegate delegate() { return ZT_DELEGATE(this, &Recorder::OnEvent); }
    std::vector<Raised> raised;
};

TEST(LabelLinksTest, AClickOnALinkRaisesItsEventWithTheWholeTarget) {
    engine::FontPtr font = testing::FontBuilder::Dynamic(12);
    Recorder recorder;
    // Id 0 has a listener as well, so the "0,a" case would show up in the recorder if its event
    // were raised.
    for (int id : {0, 12}) ClientEventManager::GetInstance()->RegisterEvent(id, recorder.delegate());
    CustomLabelManager::GetInstance()->Init();
    testing::LogRecorder log;

    struct Case {
        const char* target;
        int raised;
        int errors;
    } cases[] = {
        {"12,a,b", 1, 0},
        {"12", 0, 0},    // one field is no link
        {"x,a", 0, 1},   // no number: logged
        {"-3,a", 0, 0},  // negative: ends
        {"0,a", 0, 0},   // passes the component, raises nothing
        {",a", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        recorder.raised.clear();
        // The log recorder spans all the cases, so each one is judged by the difference and not by
        // the total.
        const int errorsBefore = log.Count(engine::LogType::Error);
        auto* label = engine::GameObject::Create("Link")->AddComponent<UILabel>();
        label->set_trueTypeFont(font);
        label->set_fontSize(12);
        label->SetDimensions(200, 20);
        label->set_text(std::string("[url=") + c.target + "]abcdefgh[/url]");
        // The label has to be on the object before this component is added: Awake looks it up once
        // and a click does not search again. The assertion below confirms that it was found.
        auto* click = label->gameObject()->AddComponent<UILabelOnClickEvent>();
        ASSERT_EQ(click->label.get(), label);
        // The kit's last event position rests at the origin: the label's middle.
        ASSERT_EQ(UICamera::lastWorldPosition(), engine::Vector3(0, 0, 0));
        click->OnClick();
        EXPECT_EQ(static_cast<int>(recorder.raised.size()), c.raised);
        EXPECT_EQ(log.Count(engine::LogType::Error) - errorsBefore, c.errors);
    }
    recorder.raised.clear();
    auto* label = engine::GameObject::Create("Link")->AddComponent<UILabel>();
    label->set_trueTypeFont(font);
    label->SetDimensions(200, 20);
    label->set_text("[url=12,a,b]abcdefgh[/url]");
    // Repeats the good target to look at its content, since the table above only counts events.
    label->gameObject()->AddComponent<UILabelOnClickEvent>()->OnClick();
    ASSERT_EQ(recorder.raised.size(), 1u);
    EXPECT_EQ(recorder.raised[0].id, 12);
    EXPECT_EQ(recorder.raised[0].fields, (std::vector<std::string>{"12", "a", "b"}));
}

TEST(LabelLinksTest, TheModifierTurnsStyleTagsIntoTheKitsMarkup) {
    auto style = [](const char* name, const char* colour, int underline, int bold, int sub) {
        ConfStyleInfo info;
        ConfFore* fore = info.mutable_fore();
        fore->set_color(colour);
        fore->set_underline(underline);
        fore->set_bold(bold);
        fore->set_sub(sub);
        StyleConfigManager::GetInstance()->SetStyleInfo(name, info);
    };
    style("red", "#FF0000", 0, 0, 0);
    // A bold of -1 and a sub of 2 tell a test for "not zero" from one for "greater than zero".
    style("fancy", "#00FF00", 1, -1, 2);
    style("plain", "00FF00", 0, 0, 0);
    StyleConfigManager::GetInstance()->SetStyleInfo("bare", ConfStyleInfo());

    struct Case {
        const char* text;
        const char* converted;
    } cases[] = {
        {"abc[S=red]x[/S]def", "abc[FF0000]x[-]def"},
        {"[S=red]x[/S]def", "[FF0000]x[-]def"},
        {"abc<S=red>x</S>def", "abc[FF0000]x[-]def"},
        // Colour innermost, superscript outermost; a bold of -1 still counts here.
        {"[S=fancy]x[/S]", "[sup][b][u][00FF00]x[-][/u][/b][/sup]"},
        {"[S=plain]x[/S]", "x"},       // a colour without '#' is left out
        {"[S=bare]x[/S]", "x"},        // no fore part: the text bare
        {"[S=none]x[/S]!", "x!"},      // no such style: the text bare
        {"a[S=red]x", "a[S=red]x"},    // no style end
        {"a[S=r]x[/S]", "a[S=r]x[/S]"},  // a one-character name
        {"a[S=redx[/S]]", "a[S=redx[/S]]"},  // the end before the ']'
        {"a[S=red]x[S=red]y[/S]", "a[FF0000]x[S=red]y[-]"},  // spans do not nest
        {"", ""},
    };
    CustomLabelManager* labels = CustomLabelManager::GetInstance();
    for (const Case& c : cases) EXPECT_EQ(labels->OnCustomModifier(c.text), c.converted) << c.text;
    // The style's own bold() asks for a value above zero, so the same -1 that gave [b] in the
    // markup reads as not bold here. The two readings differ on purpose of this check, and
    // changing either one breaks it.
    EXPECT_FALSE(StyleConfigManager::GetInstance()->GetStyleInfo("fancy")->bold());
}

}  // namespace
}  // namespace zt
