#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace zt {

class UILabel;

// On a plain label's object: a click on one of its links ("[url=12,a,b]…")
// hands the link's event id and all its fields to the shared handler.
class UILabelOnClickEvent : public engine::MonoBehaviour {
public:
    // The fields are the whole split target, the id's text included.
    using DelegateEvent = std::function<void(int id, const std::vector<std::string>& fields)>;
    static DelegateEvent& handler();

    // What a click reads of the ui's label, which sits above the strings:
    // the shell installs it (shell/UiWiring.cpp); without it no link is found.
    struct LabelReader {
        // The label on the component's object, or none.
        engine::Ref<UILabel> (*labelOn)(const engine::MonoBehaviour& owner) = nullptr;
        // The link under the last click on the label, or none.
        std::optional<std::string> (*urlAtLastClick)(const engine::Ref<UILabel>& label) = nullptr;
    };
    static void SetLabelReader(LabelReader reader);

    void Awake() override;
    // The kit's click message.
    void OnClick();

    engine::Ref<UILabel> label;
};

}  // namespace zt
