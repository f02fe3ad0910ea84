#pragma once

#include "features/fashion/tests/FashionTestSupport.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/WidgetScripts.h"
#include "shell/GameScripts.h"
#include "testing/FashionWindowBuilder.h"

namespace zt::fashiontest {

// The fashion windows from their prefabs through the UI manager.
class FashionWindowTest : public FashionTest {
public:
    void InstallPanels() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::FashionWindowBuilder::Install(panels);
    }
    // Shows a panel and runs the frames that start it and fill its lists.
    template <class T>
    T* Open(const char* name) {
        ShowPanel(name, true);
        frames.Step();
        frames.Step();
        return dynamic_cast<T*>(SingleBase<ZtUIManager>::GetInstance()->GetPanel(name));
    }
    static void Click(engine::GameObject* go) { UIEventListener::Get(go)->onClick(go); }
};

}  // namespace zt::fashiontest
