#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"
#include "ui/framework/MyUIEventListener.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIScrollView.h"

namespace zt {

// One widget of a panel prefab, by its id.
class WidgetInfo {
public:
    int id = 0;
};

template <class W>
struct WidgetDataStruct {
    const WidgetInfo* info = nullptr;
    engine::Ref<W> Widget;
};
using LabelsDataStruct = WidgetDataStruct<UILabel>;
using SpriteDataStruct = WidgetDataStruct<UISprite>;
using InputDataStruct = WidgetDataStruct<UIInput>;
using SliderDataStruct = WidgetDataStruct<UISlider>;
using ScrollViewDataStruct = WidgetDataStruct<UIScrollView>;

// What a panel prefab may carry about itself: its widgets by id, the atlases
// and fonts it needs, and its event listeners.
class UIPrefabInfo : public engine::MonoBehaviour {
public:
    static constexpr char Separator = ',';

    std::string atlasNames;
    std::string fontNames;
    std::vector<LabelsDataStruct> labels;
    std::vector<SpriteDataStruct> sprites;
    std::vector<InputDataStruct> inputs;
    std::vector<SliderDataStruct> sliders;
    std::vector<ScrollViewDataStruct> scrollViews;
    std::vector<engine::Ref<MyUIEventListener>> fixedIdListeners;
    std::vector<engine::Ref<MyUIEventListener>> dynamicIdListeners;

    void AddLabel(LabelsDataStruct data) { labels.push_back(std::move(data)); }
    void AddSprite(SpriteDataStruct data) { sprites.push_back(std::move(data)); }
    void AddInPut(InputDataStruct data) { inputs.push_back(std::move(data)); }
    void AddSlider(SliderDataStruct data) { sliders.push_back(std::move(data)); }
    void AddScrollView(ScrollViewDataStruct data) { scrollViews.push_back(std::move(data)); }
    UILabel* GetLabel(int id) const { return Find(labels, id); }
    UISprite* GetSprite(int id) const { return Find(sprites, id); }
    UIInput* GetInput(int id) const { return Find(inputs, id); }
    UISlider* GetSlider(int id) const { return Find(sliders, id); }
    UIScrollView* GetScrollView(int id) const { return Find(scrollViews, id); }

    void AddAtlasResource(const std::string& name) { AddName(atlasSet, atlasNames, name); }
    void AddFontResource(const std::string& name) { AddName(fontSet, fontNames, name); }
    std::vector<std::string> GetUIatlasRequstList() const { return atlasSet; }
    std::vector<std::string> GetFontRequstList() const { return fontSet; }

    // Only a listener of the list's kind is taken; a second one of the same
    // name throws (runtime::InvalidOperationException) and adds nothing.
    void AddFixIDMyEventListener(MyUIEventListener* listener);
    void AddDynamicIDMyEventListener(MyUIEventListener* listener);

private:
    template <class W>
    static W* Find(const std::vector<WidgetDataStruct<W>>& list, int id) {
        for (const auto& data : list)
            if (data.info && data.info->id == id) return data.Widget.get();
        return nullptr;
    }
    static void AddName(std::vector<std::string>& set, std::string& joined, const std::string& name);
    static void AddListener(std::vector<engine::Ref<MyUIEventListener>>& list, MyUIEventListener* listener);

    // In the order added; the names are few, so a list serves as the set.
    std::vector<std::string> atlasSet;
    std::vector<std::string> fontSet;
};

}  // namespace zt
