#pragma once

namespace zt::iOS {

// The responder chain's links: a view answers the controller whose view it
// is, else its superview; a controller answers its view's superview.
class UIResponder {
public:
    virtual ~UIResponder() = default;
    virtual UIResponder* nextResponder() const { return nullptr; }
};

}  // namespace zt::iOS
