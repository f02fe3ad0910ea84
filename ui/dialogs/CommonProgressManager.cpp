/*
 * Runs one shared timed progress bar: it opens the bar's panel with boxed arguments and steers it
 * through client events. The long InitProgress drops the old interrupt events, takes background,
 * icon and default text from the configuration, registers the new type's events and hands the
 * arguments to the short overload. An arriving interrupt event goes through OnInterruptProgress to
 * StopProgress, which pushes InterruptEvent. interruptEventIds records what is registered, so that
 * the next long InitProgress or Clear can undo it.
 */
#include "ui/dialogs/CommonProgressManager.h"

#include <array>

#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

// The type is the index, so the names must stand in the order of the enumerator values: 3 gives
// "Gather", while -1 or 8 falls outside the eight names and gives an empty view.
std::string_view ProgressIconTypeName(std::int32_t type) {
    static constexpr std::array<std::string_view, 8> names = {"Common", "GuildBoss",     "GoHome",      "Gather",
                                                              "Mount",  "GuildStruggle", "TreasureDig", "GatherSecond"};
    return type >= 0 && type < static_cast<std::int32_t>(names.size()) ? names[static_cast<size_t>(type)]
                                                                        : std::string_view();
}

// The spans point into static arrays and so stay valid after the return. A type without a case,
// such as GuildStruggle (5), gets an empty span, so no event is registered for it.
std::span<const std::int32_t> CommonProgressManager::InterruptEventsOf(int progressType) {
    static constexpr std::int32_t guildBoss[] = {1404, 6927};
    static constexpr std::int32_t goHome[] = {1404, 1416};
    static constexpr std::int32_t gather[] = {56};
    static constexpr std::int32_t mount[] = {8554};
    static constexpr std::int32_t treasure[] = {1416};
    switch (static_cast<EProgressIconType>(progressType)) {
    case EProgressIconType::GuildBoss: return guildBoss;
    case EProgressIconType::GoHome: return goHome;
    case EProgressIconType::Gather:
    case EProgressIconType::GatherSecond: return gather;
    case EProgressIconType::Mount: return mount;
    case EProgressIconType::TreasureDig: return treasure;
    default: return {};
    }
}

void CommonProgressManager::InitProgress(int panelType, int progressType, bool autoStart, int seconds,
                                         std::string desc, const CommonDelegate::ParamDelegate& onButton,
                                         const CommonDelegate::ParamDelegate& onFinish,
                                         const CommonDelegate::ParamDelegate& onInterrupt) {
    // Comes first: events left from a GoHome bar (1404, 1416) would otherwise stop a Gather bar,
    // which reacts to 56 alone.
    DropInterruptEvents();
    curProgressPanelType = panelType;

    const std::string bkg = GetDefaultBkg();
    std::string icon;
    if (const ConfProgressData* data = GetProgressData(progressType)) {
        icon = data->icon();
        if (desc.empty()) desc = data->desc();
    }
    auto* events = ClientEventManager::GetInstance();
    const EventDelegate handler(this, &CommonProgressManager::OnInterruptProgress);
    for (const std::int32_t id : InterruptEventsOf(progressType)) {
        interruptEventIds.push_back(id);
        events->RegisterEvent(id, handler);
    }
    curProgressType = progressType;
    InitProgress({runtime::Box(bkg), runtime::Box(std::move(icon)), runtime::Box(std::move(desc)),
                  runtime::Box(autoStart), runtime::Box(seconds), runtime::Box(onButton), runtime::Box(onFinish),
                  runtime::Box(onInterrupt)});
}

void CommonProgressManager::InitProgress(const runtime::BoxArray& args) {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, true, "", args);
}

void CommonProgressManager::StartProgress() { ClientEventManager::GetInstance()->PushEvent(StartEvent, true, 0.0f); }

// The type is zeroed before the push, so a listener reading it finds 0; curProgressPanelType stays
// until the next InitProgress or Clear.
void CommonProgressManager::StopProgress() {
    curProgressType = 0;
    ClientEventManager::GetInstance()->PushEvent(InterruptEvent, true, 0.0f);
}

void CommonProgressManager::OnInterruptProgress(const ClientEvent&) { StopProgress(); }

void CommonProgressManager::DropInterruptEvents() {
    auto* events = ClientEventManager::GetInstance();
    // Names the same object and method as the registration in InitProgress, so that the handler to
    // remove can be matched.
    const EventDelegate handler(this, &CommonProgressManager::OnInterruptProgress);
    for (const std::int32_t id : interruptEventIds) events->UnRegisterEvent(id, handler);
    interruptEventIds.clear();
}

void CommonProgressManager::Clear() {
    DropInterruptEvents();
    curProgressType = 0;
    curProgressPanelType = 0;
    // Closed, not interrupted: the interrupt callback belongs to the old session.
    ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();
    if (ui->IsPanelShown(PanelName)) ui->ShowPanel(PanelName, false);
}

const ConfCommonProgress* CommonProgressManager::LoadConfig() {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfCommonProgress>(ConfigName,
                                                                                      "CommonProgressManager");
}

// Looked up on each use rather than kept: a configuration reloaded by an
// update replaces the records a kept pointer would still name.
const ConfCommonProgress* CommonProgressManager::commonProgress() { return LoadConfig(); }

std::string CommonProgressManager::GetDefaultBkg() {
    const ConfCommonProgress* conf = commonProgress();
    return conf ? conf->default_bkg() : std::string(DefaultBkg);
}

// The pointer leads into the configuration record, so copy what is needed at once, as InitProgress
// does with icon and description.
const ConfProgressData* CommonProgressManager::GetProgressData(int progressType) {
    const ConfCommonProgress* conf = commonProgress();
    const std::string_view name = ProgressIconTypeName(progressType);
    // Without the name check an unknown type could match a row whose key is empty.
    if (!conf || name.empty()) return nullptr;
    for (const ConfProgressData& row : conf->data())
        if (row.key() == name) return &row;
    return nullptr;
}

// Matches the caller's name against the row keys as it stands; the first matching row wins.
std::string CommonProgressManager::GetCountDownEffect(std::string_view effectName) {
    const ConfCommonProgress* conf = LoadConfig();
    if (!conf) return {};
    for (const ConfCountDownEffect& row : conf->effect())
        if (row.key() == effectName) return row.value();
    return {};
}

}  // namespace zt
