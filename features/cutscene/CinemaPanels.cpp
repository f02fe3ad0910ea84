/*
 * Shows the cutscene cards: asides, black fades, chapter cards, plot texts and titles, plus the
 * skip button. The manager's cards arrive as an id in the panel arguments, which OnShow looks up
 * in CinemaManager's configuration; the black, plot and chapter panels also take a callback that
 * tells the opener the card is over. Delayed closings carry a showing number drawn from one shared
 * counter, and a timer whose number no longer matches the panel's is ignored. Widgets are reached
 * through weak references and checked at each use, so a missing one leaves its part of the card
 * out.
 */
#include "features/cutscene/CinemaPanels.h"

#include "config/ConfCutscene.h"
#include "core/ClientEventManager.h"
#include "core/services/GameHost.h"
#include "core/services/Sound.h"
#include "features/cutscene/CinemaManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Texture.h"
#include "platform/timer/vp_Timer.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TypewriterEffect.h"
#include "platform/widgets/UITexture.h"
#include "resources/runtime/UIResourceManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "ui/widgets/UITextureController.h"

namespace zt {

ZT_SCRIPT(UIcinema_aside_panel, UIPanelBase) {}
ZT_SCRIPT(UIcinema_black_panel, UIPanelBase) {}
ZT_SCRIPT(UIcinema_chapter_panel, UIPanelBase) {}
ZT_SCRIPT(UIcinema_plot_panel, UIPanelBase) {}
// This panel's widgets come from bound fields, whereas the other panels here fetch theirs by child
// path in code.
ZT_SCRIPT(UICinemaTitlePanel, UIPanelBase) {
    t.Field("nameLabel", &UICinemaTitlePanel::nameLabel);
    t.Field("desLabel", &UICinemaTitlePanel::desLabel);
    t.Field("layoutRoots", &UICinemaTitlePanel::layoutRoots);
    t.Field("slots1", &UICinemaTitlePanel::slots1);
    t.Field("slots2", &UICinemaTitlePanel::slots2);
    t.Field("slots3", &UICinemaTitlePanel::slots3);
    t.Field("slots4", &UICinemaTitlePanel::slots4);
    t.Field("contentRoot", &UICinemaTitlePanel::contentRoot);
}
ZT_SCRIPT(CCinemaSkipPanel, UIPanelBase) {}

namespace {

CinemaManager* Cinema() { return SingleBase<CinemaManager>::GetInstance(); }
void Close(const char* panel) { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(panel, false, {}, {}); }

// The showings of all timed panels share one count, so numbers never repeat.
std::uint64_t NextShowing() {
    // The first number handed out is 1, which leaves 0 free to mean that a panel is not showing.
    static std::uint64_t next = 0;
    return ++next;
}

// A timer that reaches its panel weakly and carries the showing it belongs to.
template <class Panel>
void After(float seconds, Panel* panel, std::uint64_t showing, void (Panel::*method)(std::uint64_t)) {
    // The timer is not cancelled when the panel closes, so it may fire on a panel that is gone or
    // showing something new. The weak reference covers the first case, the showing number the
    // second: a timer started for showing 7 does nothing once the panel is at 8.
    engine::Ref<Panel> weak(panel);
    vp_Timer::In(seconds, vp_Timer::Callback([weak, showing, method] {
                     if (Panel* live = weak.get()) (live->*method)(showing);
                 }));
}

template <class T>
T* Arg(const runtime::BoxArray& args, std::size_t index) {
    // Gives null both for an index past the end and for an argument of another type, so callers
    // need only one check.
    return index < args.size() ? const_cast<T*>(args[index].Get<T>()) : nullptr;
}

// A gradient type is boxed as its enum and does not read as an int, hence the second attempt.
// Anything else counts as 0.
int IntArg(const runtime::BoxArray& args, std::size_t index) {
    if (const int* value = Arg<int>(args, index)) return *value;
    if (const EGradientType* type = Arg<EGradientType>(args, index)) return static_cast<int>(*type);
    return 0;
}

// Without a callback in that slot the result is an empty delegate, which RunOnce passes over.
CommonDelegate::VoidDelegate CallbackArg(const runtime::BoxArray& args, std::size_t index) {
    const CommonDelegate::VoidDelegate* callback = Arg<CommonDelegate::VoidDelegate>(args, index);
    return callback ? *callback : CommonDelegate::VoidDelegate();
}

// Empties the stored callback before calling it, so a call that leads back to the same panel
// cannot run it a second time, and one stored during the call is not erased afterwards.
void RunOnce(CommonDelegate::VoidDelegate& callback) {
    CommonDelegate::VoidDelegate call = std::move(callback);
    callback = nullptr;
    if (call) call();
}

}  // namespace

// --- aside ------------------------------------------------------------------------------

void UIcinema_aside_panel::InitComponents() {
    // Label and typewriter sit on the same child: the typewriter reveals the text that ShowPlot
    // puts into the label.
    contentLabel = ObjectCommon::AddChildComponent<UILabel>(gameObject(), ContentPath);
    typewriter = ObjectCommon::AddChildComponent<TypewriterEffect>(gameObject(), ContentPath);
}

void UIcinema_aside_panel::OnStart() {
    InitComponents();
    engine::Ref<UIcinema_aside_panel> weak(this);
    if (TypewriterEffect* effect = typewriter.get())
        kit::EventDelegate::Add(effect->onFinished, kit::EventDelegate::Callback([weak] {
                                    if (auto* panel = weak.get()) panel->OnFinished();
                                }));
}

// Lets an aside that is already open take a new text when CinemaManager announces another one.
void UIcinema_aside_panel::OnRegisterEvent() {
    engine::Ref<UIcinema_aside_panel> weak(this);
    RegisterEvent(2, CinemaManager::AsideShownEvent, EventDelegate([weak](const ClientEvent& e) {
                      if (auto* panel = weak.get()) panel->OnFlushAsideEvent(e);
                  }));
}

void UIcinema_aside_panel::OnFlushAsideEvent(const ClientEvent& e) { ShowPlot(e.GetParameter<int>(0)); }

void UIcinema_aside_panel::OnShow() {
    if (!args.empty()) ShowPlot(IntArg(args, 0));
}

// An unknown id leaves the text and speed of the previous aside in place.
void UIcinema_aside_panel::ShowPlot(std::int32_t asideId) {
    const ConfCinemaAside* aside = Cinema()->GetCinemaAside(asideId);
    if (!aside) return;
    if (TypewriterEffect* effect = typewriter.get()) {
        // A speed of 0 switches the typewriter off and the whole text appears at once; with any
        // other speed it types. Enabling and speed come before the text, so the new text starts
        // under its own settings.
        effect->SetEnabled(aside->char_per_second() != 0);
        effect->charsPerSecond = aside->char_per_second();
    }
    if (UILabel* label = contentLabel.get()) label->set_text(aside->content());
}

// Empties the label once the typing is done but leaves the panel open; closing it is up to
// CinemaManager::StopAside.
void UIcinema_aside_panel::OnFinished() {
    if (UILabel* label = contentLabel.get()) label->set_text("");
}

// --- black ------------------------------------------------------------------------------

void UIcinema_black_panel::OnStart() {
    // The tween's finish hook is added once here and serves each later showing, so ShowGradient
    // only has to start the tween.
    tween = ObjectCommon::GetChildComponent<TweenAlpha>(gameObject(), TweenPath);
    engine::Ref<UIcinema_black_panel> weak(this);
    if (TweenAlpha* alpha = tween.get())
        alpha->AddOnFinished(kit::EventDelegate::Callback([weak] {
            if (auto* panel = weak.get()) panel->OnChangeAlphaFinished();
        }));
}

// A new number is drawn even when the arguments are incomplete, so timers from the showing before
// are cut off in any case.
void UIcinema_black_panel::OnShow() {
    showing_ = NextShowing();
    if (args.size() < 2) return;
    const int type = IntArg(args, 0);
    callback = CallbackArg(args, 1);
    ShowGradient(type);
}

// Forward and reverse fades end through the tween's own finish hook, a ping-pong through the timer
// below.
void UIcinema_black_panel::ShowGradient(std::int32_t type) {
    TweenAlpha* alpha = tween.get();
    if (!alpha) return;
    switch (static_cast<EGradientType>(type)) {
        case EGradientType::Forward: alpha->PlayForward(); break;
        case EGradientType::Reverse: alpha->PlayReverse(); break;
        case EGradientType::PingPong: {
            alpha->style = UITweener::PingPong;
            alpha->PlayForward();
            // A ping-pong tween never finishes: the showing ends after one length.
            engine::Ref<UIcinema_black_panel> weak(this);
            const std::uint64_t showing = showing_;
            // With a delay of 0.5 and a duration of 1, the card ends after 1.5 seconds. The
            // showing number is compared in the timer because OnChangeAlphaFinished, shared with
            // the tween hook, takes none.
            vp_Timer::In(alpha->delay + alpha->duration, vp_Timer::Callback([weak, showing] {
                             auto* panel = weak.get();
                             if (panel && panel->showing_ == showing) panel->OnChangeAlphaFinished();
                         }));
            break;
        }
        default: break;
    }
}

// The callback runs before the close because OnClose empties it.
void UIcinema_black_panel::OnChangeAlphaFinished() {
    RunOnce(callback);
    Close(CinemaManager::BlackPanelName);
}

// Closing from outside, for instance when a step is stopped, drops the callback without running
// it. The 0 makes a waiting ping-pong timer miss, as real showings start at 1.
void UIcinema_black_panel::OnClose() {
    callback = nullptr;
    showing_ = 0;
}

// --- chapter ----------------------------------------------------------------------------

void UIcinema_chapter_panel::OnStart() { InitComponents(); }

void UIcinema_chapter_panel::InitComponents() {
    engine::GameObject* root = gameObject();
    bkg = ObjectCommon::AddChildComponent<UITextureController>(root, BkgPath);
    leftIcon = ObjectCommon::AddChildComponent<UITextureController>(root, LeftIconPath);
    rightIcon = ObjectCommon::AddChildComponent<UITextureController>(root, RightIconPath);
    chapterLabel = ObjectCommon::AddChildComponent<UILabel>(root, ChapterPath);
    nameLabel = ObjectCommon::AddChildComponent<UILabel>(root, NamePath);
    contentLabel = ObjectCommon::AddChildComponent<UILabel>(root, ContentPath);
    effect = ObjectCommon::AddChildComponent<UIParticleController>(root, EffectPath);
}

// Arguments are the chapter id and the callback. A delay_time of 4 keeps the card up for 4 seconds
// from here, however long its particles or its sound last.
void UIcinema_chapter_panel::OnShow() {
    showing_ = NextShowing();
    if (args.size() < 2) return;
    const int id = IntArg(args, 0);
    callback = CallbackArg(args, 1);
    const ConfCinemaChapter* chapter = Cinema()->GetCinemaChapter(id);
    if (!chapter) return;
    ShowChapter(*chapter);
    After(static_cast<float>(chapter->delay_time()), this, showing_, &UIcinema_chapter_panel::StopChapterCallback);
}

void UIcinema_chapter_panel::ShowChapter(const ConfCinemaChapter& chapter) {
    // A chapter without a background of its own keeps the picture the holder already has; the two
    // icons are set in any case.
    if (!chapter.bkg().empty())
        if (UITextureController* holder = bkg.get()) holder->SetTextureRes(TextureKey, chapter.bkg());
    if (UITextureController* holder = leftIcon.get()) holder->SetTextureRes(TextureKey, chapter.left_icon());
    if (UITextureController* holder = rightIcon.get()) holder->SetTextureRes(TextureKey, chapter.right_icon());
    if (UILabel* label = chapterLabel.get()) label->set_text(chapter.chapter());
    if (UILabel* label = nameLabel.get()) label->set_text(chapter.name());
    if (UILabel* label = contentLabel.get()) label->set_text(chapter.content());
    if (UIParticleController* particles = effect.get()) particles->Play();
    services::Sound().playSound(chapter.audio());
}

// A card closed early, or shown again since, has another number, so the old timer can neither run
// the new callback nor close the new card.
void UIcinema_chapter_panel::StopChapterCallback(std::uint64_t showing) {
    if (showing != showing_) return;
    RunOnce(callback);
    Close(CinemaManager::ChapterPanelName);
}

// The particles are stopped here as well, so they do not play on after an early close.
void UIcinema_chapter_panel::OnClose() {
    callback = nullptr;
    showing_ = 0;
    if (UIParticleController* particles = effect.get()) particles->Stop();
}

// --- plot -------------------------------------------------------------------------------

void UIcinema_plot_panel::InitComponents() {
    contentLabel = ObjectCommon::AddChildComponent<UILabel>(gameObject(), ContentPath);
    typewriter = ObjectCommon::AddChildComponent<TypewriterEffect>(gameObject(), ContentPath);
}

void UIcinema_plot_panel::OnStart() {
    InitComponents();
    engine::Ref<UIcinema_plot_panel> weak(this);
    if (TypewriterEffect* effect = typewriter.get())
        kit::EventDelegate::Add(effect->onFinished, kit::EventDelegate::Callback([weak] {
                                    if (auto* panel = weak.get()) panel->OnFinished();
                                }));
}

// Plays in two stages: the typewriter reveals the text, then its finish hook starts the delay that
// closes the card. The callback may be empty, as it is for cards opened by a timeline event.
void UIcinema_plot_panel::OnShow() {
    showing_ = NextShowing();
    if (args.size() < 2) return;
    const int id = IntArg(args, 0);
    callback = CallbackArg(args, 1);
    const ConfCinemaPlot* plot = Cinema()->GetCinemaPlot(id);
    if (!plot) return;
    // Kept in a member because the delay starts only in OnFinished, when the configuration row is
    // no longer at hand.
    delayTime = plot->delay_time();
    ShowPlot(plot->content(), plot->char_per_second());
}

// The speed goes in before the text, so the new text does not start typing at the last card's
// rate.
void UIcinema_plot_panel::ShowPlot(const std::string& content, std::int32_t charPerSecond) {
    if (TypewriterEffect* effect = typewriter.get()) effect->charsPerSecond = charPerSecond;
    if (UILabel* label = contentLabel.get()) label->set_text(content);
}

// The wait is added to the typing time: 40 characters at 20 a second with a delay of 3 keep the
// card up for about 5 seconds. A finish notice that arrives while the panel is closed starts no
// timer.
void UIcinema_plot_panel::OnFinished() {
    if (showing_ == 0) return;
    After(static_cast<float>(delayTime), this, showing_, &UIcinema_plot_panel::StopPlotCallback);
}

void UIcinema_plot_panel::StopPlotCallback(std::uint64_t showing) {
    if (showing != showing_) return;
    RunOnce(callback);
    Close(CinemaManager::PlotPanelName);
}

void UIcinema_plot_panel::OnClose() {
    // Zeroed first, so a finish notice raised by clearing the label or resetting the typewriter
    // meets the check in OnFinished and starts no timer.
    showing_ = 0;
    if (UILabel* label = contentLabel.get()) label->set_text("");
    if (TypewriterEffect* effect = typewriter.get()) effect->ResetToBeginning();
    callback = nullptr;
}

// --- title ------------------------------------------------------------------------------

std::vector<engine::Ref<UITexture>>* UICinemaTitlePanel::SlotsOf(std::int32_t layout) {
    // Layouts are numbered from 1, and a number without a slot list gives null, which callers have
    // to handle.
    switch (layout) {
        case 1: return &slots1;
        case 2: return &slots2;
        case 3: return &slots3;
        case 4: return &slots4;
        default: return nullptr;
    }
}

void UICinemaTitlePanel::OnStart() {
    // Hidden until ShowTitle has filled it, so the prefab's own texts and pictures are not seen.
    if (engine::GameObject* root = contentRoot.get()) root->SetActive(false);
}

void UICinemaTitlePanel::OnShow() {
    showing_ = NextShowing();
    if (args.empty()) return;
    const std::string* id = args[0].Get<std::string>();
    ShowTitle(id ? *id : std::string());
    // A title closes after a fixed time rather than one from its row. HideTitle can close it
    // sooner, and a later title has a new number that this timer does not match.
    After(ShowSeconds, this, showing_, &UICinemaTitlePanel::StopTitle);
}

void UICinemaTitlePanel::ShowTitle(const std::string& titleId) {
    const ConfCinemaTitle* title = Cinema()->GetCinemaTitle(titleId);
    if (!title) {
        Close(CinemaManager::TitlePanelName);
        return;
    }
    if (UILabel* label = nameLabel.get()) label->set_text(title->name());
    if (UILabel* label = desLabel.get()) label->set_text(title->des());
    // Exactly the root matching the type is switched on: type 2 shows layoutRoots[1] and hides the
    // others, in line with slots2 from SlotsOf.
    for (std::size_t i = 0; i < layoutRoots.size(); ++i)
        if (engine::GameObject* root = layoutRoots[i].get()) root->SetActive(title->type() == static_cast<int>(i) + 1);
    std::vector<std::string> names;
    const std::string& textures = title->textures();
    // Splits the texture list at its colons: "a:b" gives a, then b, and a single name gives
    // itself. An empty list skips the loop, since it would otherwise yield one empty name.
    for (std::size_t start = 0; !textures.empty();) {
        const std::size_t colon = textures.find(':', start);
        names.push_back(textures.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    if (std::vector<engine::Ref<UITexture>>* layout = SlotsOf(title->type())) ShowTex(*layout, names);
    if (engine::GameObject* root = contentRoot.get()) root->SetActive(true);
}

// Pairs slots and names by position and stops at the shorter list: three names for two slots load
// the first two, and slots without a name keep what they hold.
void UICinemaTitlePanel::ShowTex(const std::vector<engine::Ref<UITexture>>& layout, const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < layout.size() && i < names.size(); ++i)
        if (UITexture* slot = layout[i].get()) LoadTex(slot, names[i]);
}

// The texture is handed over in a callback, by which time the slot may be gone, hence the weak
// reference. A load that yields no texture leaves the slot's picture as it was.
void UICinemaTitlePanel::LoadTex(UITexture* slot, const std::string& name) {
    engine::Ref<UITexture> weak(slot);
    UIResourceManager::GetInstance()->LoadTexture(name, TextureKey, [weak](std::shared_ptr<engine::Texture2D> texture) {
        if (UITexture* live = weak.get(); live && texture) live->set_mainTexture(std::move(texture));
    });
}

// Clears the slots' textures, so that the panel's widgets no longer refer to them.
void UICinemaTitlePanel::ReleaseTexture(const std::vector<engine::Ref<UITexture>>& layout) {
    for (const engine::Ref<UITexture>& slot : layout)
        if (UITexture* live = slot.get()) live->set_mainTexture(nullptr);
}

void UICinemaTitlePanel::StopTitle(std::uint64_t showing) {
    if (showing != showing_) return;
    Close(CinemaManager::TitlePanelName);
}

void UICinemaTitlePanel::OnRemove() {
    // While the game is shutting down the slots are left as they are.
    if (!services::GameHost().running()) return;
    // Goes through the lists of all layouts, because different titles may have filled different
    // ones. Layouts must not exceed the numbers SlotsOf knows, as its result is dereferenced
    // unchecked.
    for (int layout = 1; layout <= Layouts; ++layout) ReleaseTexture(*SlotsOf(layout));
}

// --- skip -------------------------------------------------------------------------------

void CCinemaSkipPanel::OnStart() {
    engine::GameObject* button = ObjectCommon::GetChild(gameObject(), ButtonPath);
    if (!button) return;
    // Assigning onClick replaces any handler the button had. The handler checks for the manager at
    // the click, and StopCutscene itself ignores clicks once the cutscene is no longer playing, so
    // a double click ends it only once.
    ZtUIEventListener::Get(button)->onClick = ZtUIEventListener::VoidDelegate([](engine::GameObject*) {
        if (CinemaManager::HasInstance()) CinemaManager::GetInstance()->StopCutscene();
    });
}

void CCinemaSkipPanel::OnSkipCinemaClicked() { Cinema()->StopCutscene(); }

}  // namespace zt
