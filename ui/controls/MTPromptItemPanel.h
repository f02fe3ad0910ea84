#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "ui/controls/MTPromptItem.h"

namespace zt {

// The queue of floating prompts: a new prompt rises at once when none is
// rising, else it waits until the last rising one has made room (one start
// a frame). Prefab path of the item template: "Template".
class MTPromptItemPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* TemplatePath = "Template";

    void Awake() override;
    void Update() override;
    void AddPromptItem(const std::string& styleKey, const std::string& text);
    MTPromptItem* GetPromptItem();
    void CachePromptItem(MTPromptItem* item);

    std::vector<engine::Ref<MTPromptItem>> cacheList, activeList, waitingList;
    engine::Ref<engine::GameObject> itemTemplate;

private:
    void UpdateActiveList();
    void UpdateWaitingList();
    void Begin(MTPromptItem* item);
};

}  // namespace zt
