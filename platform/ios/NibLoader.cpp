/*
 * Builds view trees from factories registered by name and connects them to an owner. A load gives
 * the factory a fresh NibContext, which records each view made through Make and looks up outlets
 * and actions in the owner's maps. The owner must therefore declare them before the load. The hook
 * and awakeFromNib passes then go over the recorded views, not just the top-level ones returned.
 */
#include "platform/ios/NibLoader.h"

#include "platform/engine/Debug.h"
#include "platform/ios/UIButton.h"
#include "platform/ios/UILabel.h"
#include "platform/ios/UITextField.h"
#include "platform/ios/ProcessState.h"

namespace zt::iOS {

namespace {
struct LoaderState {
    std::map<std::string, NibLoader::Factory> nibs;
    NibLoader::Hook hook;
};

LoaderState& State() {
    return ProcessState<LoaderState>();
}
}  // namespace

// A null owner ends in the same error line as an undeclared name, and the load goes on.
void NibContext::Outlet(const std::string& name, const std::shared_ptr<UIView>& view) {
    if (owner_) {
        auto it = owner_->outlets_.find(name);
        if (it != owner_->outlets_.end()) {
            it->second(view);
            return;
        }
    }
    engine::Debug::LogError("nib " + nib_ + ": the owner has no outlet \"" + name + "\"");
}

// A null control is also reported as a missing action, so check the control too when this line
// appears.
void NibContext::Action(const std::string& name, const std::shared_ptr<UIControl>& control, int controlEvents) {
    if (owner_ && control) {
        auto it = owner_->actions_.find(name);
        if (it != owner_->actions_.end()) {
            control->addTarget(owner_, it->second, controlEvents);
            return;
        }
    }
    engine::Debug::LogError("nib " + nib_ + ": the owner has no action \"" + name + "\"");
}

// Registering a name again replaces its factory.
void NibLoader::registerNib(const std::string& name, Factory factory) { State().nibs[name] = std::move(factory); }

bool NibLoader::hasNib(const std::string& name) { return State().nibs.count(name) > 0; }

void NibLoader::SetLoaderHook(Hook hook) { State().hook = std::move(hook); }

std::vector<std::shared_ptr<UIView>> NibLoader::loadNibNamed(const std::string& name, NibOwner* owner) {
    auto& state = State();
    auto it = state.nibs.find(name);
    if (it == state.nibs.end()) {
        engine::Debug::LogError("no nib named \"" + name + "\"");
        return {};
    }
    NibContext context(owner, name);
    auto factory = it->second;  // a factory may register nibs
    auto top = factory(context);
    // Copied like the factory, so a hook that sets another hook does not destroy itself while
    // running; the new one applies from the next load.
    if (auto hook = state.hook)
        for (auto& view : context.made_)
            if (dynamic_cast<UILabel*>(view.get()) || dynamic_cast<UIButton*>(view.get()) ||
                dynamic_cast<UITextField*>(view.get()))
                hook(*view);
    // A separate pass, so the outlets and actions bound by the factory and the hook's changes are
    // in place before the first view wakes.
    for (auto& view : context.made_) view->awakeFromNib();
    return top;
}

}  // namespace zt::iOS
