/*
 * Keeps one record per requested panel name and carries each request through to the panel's
 * object. A show closes the windows it displaces, then activates the object at hand or asks for a
 * load, whose callback places the object and reads the record and closedPanels afresh. A hide puts
 * the name on closedPanels, which keeps a late load hidden and feeds the later release. Windows
 * come back by two routes: windowStack, for a window opened with a fromPanel, and rollbackPanels,
 * for one closed through CloseWindowToRollback. Init must run before loads arrive, since it makes
 * the parents they are placed under.
 */
#include "ui/manager/ZtUIManager.h"

#include <algorithm>

#include "config/ConfCommonTips.h"
#include "core/ClientEventManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "resources/UIResourceManager.h"
#include "ui/framework/CodeReflection.h"
#include "ui/framework/UIConfigManager.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
void Remove(std::vector<std::string>& list, const std::string& name) {
    list.erase(std::remove(list.begin(), list.end(), name), list.end());
}
// Panels of these layers are the ones OnPanelShow lists in openWindows, and so the ones closeOther
// can find and close.
bool IsExclusive(int layer) { return layer != ZtUIManager::MainLayer && layer != ZtUIManager::IndependentLayer; }

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
// The result therefore has at least one element, which OpenPanel relies on when it reads head[0].
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return pieces;
        start = at + 1;
    }
}

// A member name of the button-type enumeration, or its number as text.
bool ParseFunctionBtnType(const std::string& text, std::int32_t& value) {
    constexpr std::int32_t Last = static_cast<std::int32_t>(FunctionBtnType::None);
    for (std::int32_t v = 0; v <= Last; ++v) {
        // A name that is merely the value's own number is passed over here; the numeric parse
        // below yields the same value for it.
        if (FunctionBtnTypeName(v) == text && text != std::to_string(v)) {
            value = v;
            return true;
        }
    }
    // Nine characters at most keep std::stoi within 32 bits: the largest accepted text is
    // 999999999. A lone "-" has no digits and is refused below.
    if (text.empty() || text.size() > 9) return false;
    size_t digits = text[0] == '-' ? 1 : 0;
    if (digits == text.size()) return false;
    for (size_t i = digits; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    value = std::stoi(text);
    return true;
}



}  // namespace

namespace {
engine::GameObject* FindOrCreateChild(engine::GameObject* root, const char* name) {
    if (engine::GameObject* found = ObjectCommon::GetDirectChild(root, name)) return found;
    auto* created = engine::GameObject::Create(name);
    created->transform()->SetParent(root->transform(), false);
    return created;
}
}  // namespace

// index_ holds positions in panelInfos. Records are appended and not erased, so a position stays
// valid, and because a deque's push_back leaves references intact, the returned pointer survives
// later additions.
ZtUIManager::PanelInfo* ZtUIManager::Find(const std::string& name) {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &panelInfos[it->second];
}
const ZtUIManager::PanelInfo* ZtUIManager::Find(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &panelInfos[it->second];
}
const ZtUIManager::PanelInfo* ZtUIManager::GetPanelInfo(const std::string& name) const { return Find(name); }

UIPanelBase* ZtUIManager::GetPanel(const std::string& name) const {
    const PanelInfo* record = Find(name);
    return record && record->panelObj ? record->panelObj->GetComponent<UIPanelBase>() : nullptr;
}

// Answers from the last request, not from what is on screen: a panel still loading, or closed by
// another window's opening, can still count as shown. A name never requested gives false.
bool ZtUIManager::IsPanelShown(const std::string& name) const {
    auto it = lastRequest_.find(name);
    return it != lastRequest_.end() && it->second;
}

std::vector<std::string> ZtUIManager::ShownPanels() const {
    std::vector<std::string> shown;
    for (const auto& [name, show] : lastRequest_)
        if (show) shown.push_back(name);
    // The map has no stable order, so sorting makes the answer repeatable.
    std::sort(shown.begin(), shown.end());
    return shown;
}

// The parents have to exist before PreLoad asks for the first panel, because OnPanelLoaded
// attaches objects to them. Marking the root to survive scene loads keeps both parents, its
// children, alive as well.
void ZtUIManager::Init() {
    engine::GameObject* root = engine::GameObject::Find(UIRootName);
    // Headless runs have no scene that brings the root along.
    if (!root) root = engine::GameObject::Create(UIRootName);
    engine::Object::DontDestroyOnLoad(root);
    panelParent_ = FindOrCreateChild(root, PanelParentName)->transform();
    mainParent_ = FindOrCreateChild(root, MainParentName)->transform();
    RegisterEvents();
    PreLoad();
    SetInited(true);
}

void ZtUIManager::RegisterEvents() {
    ClientEventManager::GetInstance()->RegisterEvent(OpenUIEventId, ZT_DELEGATE(this, &ZtUIManager::OnOpenUIEvent));
}

// Hiding a panel that has no object yet still loads it, marked closed, so the dialog arrives
// hidden and is ready for its first show. The resident entry then makes DestroyPanel refuse to
// release it.
void ZtUIManager::PreLoad() {
    ShowPanel(PreloadPanelName, false, {}, {});
    if (!Contains(residentPanels, PreloadPanelName)) residentPanels.push_back(PreloadPanelName);
}

int ZtUIManager::get_UILayer() { return engine::LayerMask::NameToLayer(UILayerName); }

void ZtUIManager::showMain(bool visible) {
    if (mainParent_) mainParent_->gameObject()->SetActive(visible);
}

// Records the request, then acts by layer. Independent panels simply open or close; main panels
// open under the main parent; the others close windows of their own layer and above on opening,
// and bring back what they displaced on closing.
void ZtUIManager::ShowPanel(const std::string& name, bool show, const std::string& fromPanel,
                            const runtime::BoxArray& args) {
    if (show && sessionKept_ && !Contains(residentPanels, name) && !Contains(*sessionKept_, name)) {
        // Nothing the session's end closes opens a window of the ended session.
        engine::Debug::Log("ZtUIManager: " + name + " is not shown while the session's windows close");
        return;
    }
    // Noted before the configuration check, so IsPanelShown also reports requests for panels
    // without one. Shows refused above leave the earlier answer in place.
    lastRequest_[name] = show;
    PanelInfo* record = Find(name);
    if (!record) {
        PanelInfo created;
        created.name = name;
        if (const ConfUIPanelInfo* config = UIConfigManager::GetInstance()->GetPanelInfo(name))
            created.config = std::make_shared<ConfUIPanelInfo>(*config);
        created.destroyTime = engine::Time::time() + closeDelay;
        index_.emplace(name, panelInfos.size());
        panelInfos.push_back(std::move(created));
        record = &panelInfos.back();
    }
    if (!record->config) {
        // Without any UI configuration (a data set that has none yet) every panel lacks one: a note.
        const std::string message = "ZtUIManager: panel " + name + " has no UI configuration";
        if (UIConfigManager::GetInstance()->HasConfig())
            engine::Debug::LogError(message);
        else
            engine::Debug::Log(message);
        return;
    }
    // A hide leaves the stored fromPanel alone, because openOther reads it afterwards to tell
    // whether this window has a saved list to restore.
    if (show) record->fromPanel = fromPanel;
    record->isShow = show;
    record->args = args;
    const int layer = record->config->layer();
    if (layer == IndependentLayer) {
        show ? openPanelInternal(name) : closeInternal(name);
    } else if (layer == MainLayer) {
        // Main panels are not hidden one by one; showMain switches their common parent instead.
        if (!show) return;
        showMain(true);
        openPanelInternal(name);
    } else if (show) {
        // A window already listed must not go on: closeOther closes windows of the same layer too
        // and would shut the very window being asked for.
        if (Contains(openWindows, name)) return;
        // The list is copied before closeOther shortens it. With Bag open, showing Item with a
        // fromPanel saves {Item, [Bag]}, and hiding Item later shows Bag again. The fromPanel text
        // is only tested for being empty; the whole list is saved whichever panel it names.
        if (!record->fromPanel.empty()) windowStack.push_back({name, openWindows});
        // The record outlives the calls below (records never move), but its
        // configuration is kept by value in case a re-entrant show replaces it.
        std::shared_ptr<const ConfUIPanelInfo> config = record->config;
        // Closing comes before opening, since opening may put the new window on openWindows, where
        // closeOther would meet it.
        std::vector<std::string> closed = closeOther(*config);
        openPanelInternal(name);
        AddPanelToRollback(*record, closed);
    } else {
        // The window leaves openWindows first, so that the saved windows shown by openOther do not
        // find it there and close it a second time.
        closeInternal(name);
        openOther(*record);
    }
}

// The callback carries no show or hide decision of its own: OnPanelLoaded looks at the state when
// the object arrives, so requests made during the load are taken into account.
void ZtUIManager::RequestLoad(const std::string& name) {
    UIResourceManager::GetInstance()->LoadPanel(
        name, [this](const std::string& loaded, engine::GameObject* object) { OnPanelLoaded(loaded, object); }, true);
}

void ZtUIManager::openPanelInternal(const std::string& name) {
    PanelInfo* record = Find(name);
    if (!record) return;
    // Taken off the list first, so the panel about to open cannot be the oldest one released on
    // the next line. That release ignores destroyTime and covers at most one panel per opening:
    // with six others hidden, the front one is tried.
    Remove(closedPanels, name);
    if (closedPanels.size() > MaxClosedPanels) DestroyPanel(closedPanels.front(), false);
    if (record->panelObj)
        OnPanelShow(name);
    else
        RequestLoad(name);
}

void ZtUIManager::closeInternal(const std::string& name) {
    // Removing before appending keeps each name once and the list ordered from the longest hidden
    // to the latest, the order in which openPanelInternal and DoUpdate look for something to
    // release.
    Remove(closedPanels, name);
    closedPanels.push_back(name);
    Remove(openWindows, name);
    PanelInfo* record = Find(name);
    if (record && record->panelObj) {
        // The delay restarts at every hide: a panel hidden at time 20 gets a destroyTime of 30,
        // even if an earlier hide had set 25.
        record->destroyTime = engine::Time::time() + closeDelay;
        record->panelObj->SetActive(false);
    } else {
        // Without an object the close still asks for one; the closed mark set above makes it
        // arrive inactive. PreLoad depends on this.
        RequestLoad(name);
    }
}

UIPanelBase* ZtUIManager::AddPanelScript(engine::GameObject* object) {
    return object ? CodeReflection::GetInstance()->AddScript(object) : nullptr;
}

// Runs when a load completes: binds the object to its record, makes sure it carries a panel
// script, places it under the parent for its layer and sets its visibility from closedPanels.
void ZtUIManager::OnPanelLoaded(const std::string& name, engine::GameObject* object) {
    if (name.empty() || !object) return;
    PanelInfo* record = Find(name);
    if (!record) return;
    record->panelObj = object;
    UIPanelBase* script = nullptr;
    // For a panel named Bag the class sought is UIBag. A component already on the prefab is
    // reused, and one that is not a UIPanelBase leaves script null, which leads to the
    // CodeReflection fallback.
    if (const engine::ScriptType* type = engine::ScriptRegistry::FindType(std::string(UILayerName) + name)) {
        engine::Component* component = engine::ScriptRegistry::GetComponent(object, *type);
        if (!component) component = engine::ScriptRegistry::AddComponent(object, *type);
        script = dynamic_cast<UIPanelBase*>(component);
    }
    if (!script) script = AddPanelScript(object);
    if (!script) return;
    script->args = record->args;
    const int layer = record->config ? record->config->layer() : 0;
    engine::Transform* parent = layer == MainLayer ? mainParent_.get() : panelParent_.get();
    object->transform()->SetParent(parent, false);
    object->transform()->SetLocalScale(engine::Vector3::one());
    object->transform()->SetLocalPosition(engine::Vector3::zero());
    // Layers lie ten depths apart: layer 1 starts at 10, layer 2 at 20 and the independent layer
    // at 990.
    script->SetDepth(layer * 10);
    // Once a load: which panel came from its prefab, on which layer.
    engine::Debug::Log("ZtUIManager: " + name + " placed from its prefab on layer " + std::to_string(layer) +
                       " at depth " + std::to_string(layer * 10));
    // Exclusive panels go through OnPanelShow to be entered in openWindows; the others need no
    // entry, only their visibility.
    if (IsExclusive(layer))
        OnPanelShow(name);
    else
        object->SetActive(!Contains(closedPanels, name));
}

// Last step of a show, reached directly when the object exists and from OnPanelLoaded when it had
// to be loaded first.
void ZtUIManager::OnPanelShow(const std::string& name) {
    if (name.empty()) return;
    PanelInfo* record = Find(name);
    if (!record) return;
    const int layer = record->config ? record->config->layer() : 0;
    if (!Contains(openWindows, name) && IsExclusive(layer)) openWindows.push_back(name);
    if (!record->panelObj) return;
    engine::GameObject* object = record->panelObj.get();
    // A reopened panel does not pass through OnPanelLoaded again, so its new arguments are handed
    // over here, before activation, and the script already holds them when the object becomes
    // active.
    if (UIPanelBase* script = object->GetComponent<UIPanelBase>()) script->args = record->args;
    object->SetActive(!Contains(closedPanels, name));
}

bool ZtUIManager::IsPanelVisible(const std::string& name) const {
    const PanelInfo* record = Find(name);
    // Tests the whole parent chain, so a main panel under a switched-off main parent counts as not
    // visible although its own object is active.
    return record && record->panelObj && record->panelObj->activeInHierarchy();
}

bool ZtUIManager::IsInitOver(const std::string& name) const {
    if (!IsPanelVisible(name)) return false;
    // Find cannot return null here: IsPanelVisible has just confirmed both the record and its
    // object.
    UIPanelBase* script = Find(name)->panelObj->GetComponent<UIPanelBase>();
    return script && script->IsInit();
}

engine::GameObject* ZtUIManager::GetUIObjForPath(std::string_view path) const {
    if (path.empty()) return nullptr;
    // "Bag/List/Item" is split into the panel Bag and the child path "List/Item". Without a slash
    // the whole text is the panel name and the child path is empty. A panel that is not visible
    // gives null.
    size_t slash = path.find('/');
    std::string name(path.substr(0, slash));
    if (!IsPanelVisible(name)) return nullptr;
    std::string_view childPath = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return ObjectCommon::GetChild(Find(name)->panelObj.get(), childPath, false);
}

void ZtUIManager::OnOpenUIEvent(const ClientEvent& event) {
    auto entries = event.GetParameter<std::vector<std::string>>(0);
    if (entries.empty()) return;
    OpenPanel(entries);
}

// The first entry is a panel name, optionally followed by a comma and a button type; the second is
// a comma-separated list of data. {"Bag", "7,red"} opens Bag with the two arguments "7" and "red".
// Later entries count towards the size limit but are not read.
void ZtUIManager::OpenPanel(const std::vector<std::string>& entries) {
    if (entries.empty()) return;
    size_t total = 0;
    for (const auto& entry : entries) total += entry.size();
    // Measured over all entries before any splitting, so the number of pieces is bounded too. 4096
    // bytes in total pass, 4097 are refused.
    if (total > MaxOpenTextBytes) {
        engine::Debug::LogError("ZtUIManager: panel text of " + std::to_string(total) + " bytes refused");
        return;
    }
    std::vector<std::string> head = Split(entries[0], ',');
    const std::string& name = head[0];
    if (name.empty() || name.size() > MaxPanelNameBytes) {
        engine::Debug::LogError("ZtUIManager: panel name of " + std::to_string(name.size()) + " bytes refused");
        return;
    }
    // Outside text may name only panels the client has a script for.
    if (!engine::ScriptRegistry::FindType(std::string(UILayerName) + name) &&
        !engine::ScriptRegistry::FindType(name)) {
        engine::Debug::LogError("ZtUIManager: no panel script for " + name);
        return;
    }
    std::int32_t buttonType = static_cast<std::int32_t>(FunctionBtnType::None);
    // An unreadable button type does not stop the panel: a message is reported and it opens as if
    // no type had been given.
    if (head.size() >= 2 && !ParseFunctionBtnType(head[1], buttonType)) {
        MsgCodeManager::GetInstance()->ParseMsg("Unknown function button type: " + entries[0], false);
        buttonType = static_cast<std::int32_t>(FunctionBtnType::None);
    }
    runtime::Box data;
    if (entries.size() >= 2) data = runtime::Box(Split(entries[1], ','));
    // The argument layout depends on the type. Without one, every data piece is an argument of its
    // own; with one, the panel gets exactly two: the type and the whole list in a single box,
    // which stays empty when there was no second entry.
    if (buttonType == static_cast<std::int32_t>(FunctionBtnType::None)) {
        runtime::BoxArray args;
        if (const auto* pieces = data.Get<std::vector<std::string>>())
            for (const auto& piece : *pieces) args.emplace_back(piece);
        ShowPanel(name, true, {}, args);
    } else {
        ShowPanel(name, true, {}, runtime::BoxArray{runtime::Box(static_cast<FunctionBtnType>(buttonType)), data});
    }
}

// Closes the open windows on the new window's layer or above and returns the names of those that
// may be rolled back to. With windows on layers 2, 3 and 5 open, a new one on layer 3 closes the
// last two and leaves layer 2 alone.
std::vector<std::string> ZtUIManager::closeOther(const ConfUIPanelInfo& config) {
    std::vector<std::string> result;
    const int newLayer = config.layer();
    if (newLayer == FullScreenLayer && !config.showmain()) showMain(false);
    // The index advances only past windows that stay. closeInternal removes the current name, so
    // the next one slides into position i; that removal is also why the name is copied and not
    // referenced.
    for (size_t i = 0; i < openWindows.size();) {
        const std::string name = openWindows[i];
        PanelInfo* record = Find(name);
        if (!record) {
            openWindows.erase(openWindows.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!record->config || record->config->layer() < newLayer || record->config->layer() == IndependentLayer) {
            ++i;
            continue;
        }
        if (!Contains(result, name) && record->config->canrollback()) {
            result.push_back(name);
            // Asked for before closeInternal deactivates the window. ShowRollbackPanels later
            // passes this data back as the window's arguments.
            if (record->panelObj)
                if (UIPanelBase* script = record->panelObj->GetComponent<UIPanelBase>()) {
                    runtime::BoxArray data;
                    script->GetRollbackData(data);
                    AddRollbackParams(name, data);
                }
        }
        // A window closed here never restores its saved list: drop it, so a
        // later close does not pop it in place of its own.
        if (!record->fromPanel.empty()) {
            for (auto it = windowStack.rbegin(); it != windowStack.rend(); ++it)
                if (it->owner == name) {
                    // A reverse iterator's base lies one element further on, so std::next is
                    // needed to erase the entry found. In [A, B, C] with the iterator at B, base()
                    // is C and std::next(it).base() is B.
                    windowStack.erase(std::next(it).base());
                    break;
                }
            record->fromPanel.clear();
        }
        // Closed internally, not by a hide request, which would restore the windows this one had
        // saved or bring back the main parent while the new window opens. The last request stays a
        // show, so IsPanelShown keeps answering true.
        closeInternal(name);
    }
    return result;
}

void ZtUIManager::AddPanelToRollback(const PanelInfo& record, const std::vector<std::string>& closed) {
    if (!record.config || !record.config->canrollback() || record.config->name().empty()) return;
    // Replaces the list from an earlier opening, even with an empty one, so a rollback shows what
    // this opening closed.
    rollbackPanels[record.config->name()] = closed;
}

// Brings back what a window displaced when it opened: its newest saved list if it has one,
// otherwise the main parent if it was full screen.
void ZtUIManager::openOther(PanelInfo& record) {
    if (!record.fromPanel.empty()) {
        auto owned = std::find_if(windowStack.rbegin(), windowStack.rend(),
                                  [&](const SavedWindows& saved) { return saved.owner == record.name; });
        if (owned != windowStack.rend()) {
            // Moved out and erased before any window is shown: ShowPanel can reach closeOther,
            // which erases from windowStack and would invalidate the iterator.
            std::vector<std::string> windows = std::move(owned->windows);
            windowStack.erase(std::next(owned).base());
            record.fromPanel.clear();
            for (const std::string& n : windows) {
                // A window still open keeps its own link to its saved list.
                if (Contains(openWindows, n)) {
                    if (PanelInfo* still = Find(n)) {
                        still->isShow = true;
                        still->args.clear();
                    }
                    continue;
                }
                // Restored windows get no arguments and an empty fromPanel, so hiding one later
                // does not look for a saved list.
                ShowPanel(n, true, {}, {});
            }
            return;
        }
    }
    // Undoes the showMain(false) that closeOther may have done when this full-screen window
    // opened.
    if (record.config && record.config->layer() == FullScreenLayer) showMain(true);
}

// Acts only on a panel whose object is itself active. The hide comes first and may restore a saved
// list through openOther; the rollback list is shown after that.
void ZtUIManager::CloseWindowToRollback(const std::string& name) {
    const PanelInfo* record = Find(name);
    if (!record || !record->panelObj || !record->panelObj->activeSelf()) return;
    ShowPanel(name, false, {}, {});
    ShowRollbackPanels(name);
}

void ZtUIManager::ShowRollbackPanels(const std::string& name) {
    if (!rollbackPanels.count(name)) return;
    // The list is looked up again on every pass and the name copied, because ShowPanel can write
    // to rollbackPanels, rehashing the map or replacing this very list. The bounds test then uses
    // the list's current length.
    for (size_t i = 0;; ++i) {
        auto list = rollbackPanels.find(name);
        if (list == rollbackPanels.end() || i >= list->second.size()) break;
        const std::string n = list->second[i];
        if (n.empty()) continue;
        auto data = rollbackArgs.find(n);
        ShowPanel(n, true, {}, data == rollbackArgs.end() ? runtime::BoxArray{} : data->second);
    }
    rollbackPanels.erase(name);
}

// Hides the first full-screen panel marked as shown, in the order the records were made. The
// return is required: ShowPanel may append a record, which invalidates the deque iterators this
// loop runs on.
void ZtUIManager::BackToHud() {
    for (const PanelInfo& record : panelInfos) {
        if (record.isShow && record.config && record.config->layer() == FullScreenLayer) {
            const std::string name = record.name;
            ShowPanel(name, false, {}, {});
            return;
        }
    }
}

void ZtUIManager::CloseSessionWindows(const std::vector<std::string>& kept) {
    auto keeps = [&](const std::string& name) { return Contains(residentPanels, name) || Contains(kept, name); };
    // Points sessionKept_ at the caller's list for the length of this call, which makes ShowPanel
    // refuse other shows. The destructor puts the previous pointer back on every way out, so a
    // nested call returns to the outer list.
    struct Refusing {
        ZtUIManager& ui;
        const std::vector<std::string>* before;
        Refusing(ZtUIManager& owner, const std::vector<std::string>& kept) : ui(owner), before(owner.sessionKept_) {
            ui.sessionKept_ = &kept;
        }
        ~Refusing() { ui.sessionKept_ = before; }
    } refusing(*this, kept);
    // By index: a close may ask for a panel, which adds a record.
    for (size_t i = 0; i < panelInfos.size(); ++i) {
        PanelInfo& record = panelInfos[i];
        // Cleared for kept panels too, since the saved lists these links refer to are dropped at
        // the end.
        record.fromPanel.clear();
        if (!record.config || record.config->layer() == MainLayer || keeps(record.name)) continue;
        const std::string name = record.name;
        const bool loading = !record.panelObj && UIResourceManager::GetInstance()->IsLoading(name);
        // Released, or never loaded: nothing to close.
        if (!record.panelObj && !loading) continue;
        // Read before the request is reset below. A panel hidden while loading already got its
        // closed mark from closeInternal; one last asked to show may still need it.
        const bool asked = IsPanelShown(name);
        record.isShow = false;
        lastRequest_[name] = false;
        if (loading) {
            // Asked for in the session's last frame: it comes hidden, and
            // no other load is asked for it.
            if (asked && !Contains(closedPanels, name)) closedPanels.push_back(name);
        } else if (record.panelObj->activeSelf()) {
            // The internal close: a request to hide would restore the
            // windows this one's opening saved, or the HUD.
            closeInternal(name);
        }
    }
    // Hidden windows still listed open would turn the next session's request for them away.
    openWindows.erase(std::remove_if(openWindows.begin(), openWindows.end(),
                                     [&](const std::string& name) {
                                         const PanelInfo* record = Find(name);
                                         return !keeps(name) && !(record && record->panelObj &&
                                                                  record->panelObj->activeSelf());
                                     }),
                      openWindows.end());
    // Dropped after the closes, because code run by a closing window may still have added to them.
    windowStack.clear();
    rollbackPanels.clear();
    rollbackArgs.clear();
}

// Releases a hidden panel's object and resources and returns whether it did. Resident, still
// active and still loading panels are refused, so a caller has to hide a panel first.
bool ZtUIManager::DestroyPanel(const std::string& panelName, bool checkTime) {
    // A copy: the name may live in one of the lists this removes it from.
    const std::string name = panelName;
    if (name.empty() || Contains(residentPanels, name)) return false;
    PanelInfo* record = Find(name);
    if (!record) return false;
    if (checkTime && record->config && record->config->auto_remove() && record->destroyTime > engine::Time::time())
        return false;
    if (record->panelObj && record->panelObj->activeSelf()) {
        engine::Debug::LogWarning("ZtUIManager: panel object " + record->panelObj->name() +
                                  " is still active and is not destroyed");
        return false;
    }
    // Hidden before its load came: the closed mark is what keeps it hidden
    // when it comes, so it goes only once the object is there.
    if (!record->panelObj && UIResourceManager::GetInstance()->IsLoading(name)) return false;
    // The record itself stays, with its configuration. A null panelObj is what makes the next show
    // load the panel again.
    if (record->panelObj) {
        engine::Object::Destroy(record->panelObj.get());
        record->panelObj = nullptr;
    }
    Remove(openWindows, name);
    Remove(closedPanels, name);
    UIResourceManager::GetInstance()->DestroyPanel(name);
    return true;
}

// Looks every tenth frame and releases at most one panel, passing over those DestroyPanel refuses.
// Stopping after a success spreads the work and avoids going on with an index into a list that has
// just shrunk.
void ZtUIManager::DoUpdate(float) {
    if (engine::Time::frameCount() % updateInterval != 0) return;
    for (size_t i = 0; i < closedPanels.size(); ++i)
        if (DestroyPanel(closedPanels[i], true)) return;
}

void ZtUIManager::ClearRes() {
    // A copy, because DestroyPanel removes names from closedPanels while the loop runs.
    const std::vector<std::string> hidden = closedPanels;
    for (const std::string& name : hidden) DestroyPanel(name, false);
}

// BackToHud goes first so that the window it hides is already on closedPanels when ClearRes
// releases them. The rollback data goes last, since windows restored by that hide can add new
// entries.
void ZtUIManager::Clear() {
    BackToHud();
    ClearRes();
    rollbackPanels.clear();
    rollbackArgs.clear();
}

}  // namespace zt
