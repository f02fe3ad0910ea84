#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ios/UIControl.h"

namespace zt::iOS {

// What a nib's owner offers to be connected: outlets and actions by name.
class NibOwner {
public:
    using Outlet = std::function<void(const std::shared_ptr<UIView>&)>;

    virtual ~NibOwner() = default;
    void DeclareOutlet(const std::string& name, Outlet setter) { outlets_[name] = std::move(setter); }
    template <class T>
    void DeclareOutlet(const std::string& name, std::shared_ptr<T>& field) {
        DeclareOutlet(name, [&field](const std::shared_ptr<UIView>& view) { field = std::dynamic_pointer_cast<T>(view); });
    }
    template <class T>
    void DeclareOutlet(const std::string& name, std::weak_ptr<T>& field) {
        DeclareOutlet(name, [&field](const std::shared_ptr<UIView>& view) { field = std::dynamic_pointer_cast<T>(view); });
    }
    void DeclareAction(const std::string& name, UIControl::Action action) { actions_[name] = std::move(action); }

private:
    friend class NibContext;
    std::map<std::string, Outlet> outlets_;
    std::map<std::string, UIControl::Action> actions_;
};

// The building of one nib: the factory makes its views through Make, binds
// them with Outlet and Action, and returns the top-level views.
class NibContext {
public:
    template <class T = UIView, class... Args>
    std::shared_ptr<T> Make(CGRect frame = CGRectZero, Args&&... args) {
        auto view = UIView::Make<T>(frame, std::forward<Args>(args)...);
        made_.push_back(view);
        return view;
    }
    void Outlet(const std::string& name, const std::shared_ptr<UIView>& view);
    void Action(const std::string& name, const std::shared_ptr<UIControl>& control, int controlEvents);

private:
    friend class NibLoader;
    explicit NibContext(NibOwner* owner, std::string nib) : owner_(owner), nib_(std::move(nib)) {}
    NibOwner* owner_;
    std::string nib_;
    std::vector<std::shared_ptr<UIView>> made_;
};

// Nibs as code: a registered factory per name builds the view tree; after it
// the loader hook runs for every label, button and text field made, and then
// awakeFromNib for every view made, in the order they were made. A name the
// owner does not declare is an error line, not a crash.
class NibLoader {
public:
    using Factory = std::function<std::vector<std::shared_ptr<UIView>>(NibContext&)>;
    using Hook = std::function<void(UIView&)>;

    static void registerNib(const std::string& name, Factory factory);
    static bool hasNib(const std::string& name);
    // The top-level views; empty (and an error line) for an unknown nib.
    static std::vector<std::shared_ptr<UIView>> loadNibNamed(const std::string& name, NibOwner* owner);
    static void SetLoaderHook(Hook hook);
};

}  // namespace zt::iOS
