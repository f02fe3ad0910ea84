// A rich label processing 400 characters with colour, face, style and event
// codes at width 300 (shrink content, so the wrap runs at each size tried),
// against a plain kit label processing the same text in the same run; and
// the expansion of a 2 KB template with 20 references (variables, calls,
// nested calls) through StringEnricherMgr::EnrichString.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "richtext/label/NewUIRichLabel.h"
#include "richtext/strings/StringEnricherMgr.h"
#include "testing/FontBuilder.h"
#include "ui/widgets/UILabel.h"

namespace {

// 400 visible characters in 40 runs, one code each.
std::string MarkedUp() {
    const char* codes[] = {"[b]", "[ff8800]", "[E=12,a]", "[u]"};
    const char* ends[] = {"[/b]", "[-]", "[/E]", "[/u]"};
    std::string text;
    for (int i = 0; i < 40; ++i) text += std::string(codes[i % 4]) + "word word" + ends[i % 4] + " ";
    return text;
}

template <class Label>
void Process(benchmark::State& state) {
    engine::StaticState::ResetAll();
    {
        engine::FontPtr font = zt::testing::FontBuilder::Dynamic(20);
        auto* label = engine::GameObject::Create("Label")->AddComponent<Label>();
        label->set_trueTypeFont(font);
        label->set_fontSize(20);
        label->SetDimensions(300, 400);
        label->set_text(MarkedUp());
        for (auto _ : state) {
            label->MarkAsChanged();
            if constexpr (std::is_same_v<Label, zt::NewUIRichLabel>)
                benchmark::DoNotOptimize(label->richProcessedText().size());
            else
                benchmark::DoNotOptimize(label->processedText().size());
        }
    }
    engine::StaticState::ResetAll();
}

void BM_RichLabelProcess(benchmark::State& state) { Process<zt::NewUIRichLabel>(state); }
void BM_PlainLabelProcessBaseline(benchmark::State& state) { Process<zt::UILabel>(state); }
BENCHMARK(BM_RichLabelProcess);
BENCHMARK(BM_PlainLabelProcessBaseline);

std::string Template() {
    const char* references[] = {"${$testVar}", "${TestFun(7)}", "${GetPosition3(1.5, 2, 3)}",
                                "${ParseValToStr(9999)}", "${GetPosition2(1.5, 0, ${ParseValToStr(2)})}"};
    std::string text;
    for (int i = 0; i < 20; ++i) {
        text += references[i % 5];
        text += std::string(90, 'x');
    }
    return text;
}

void BM_EnrichTemplate(benchmark::State& state) {
    engine::StaticState::ResetAll();
    zt::StringEnricherMgr::GetInstance()->Init();
    const std::string text = Template();
    for (auto _ : state) benchmark::DoNotOptimize(zt::StringEnricherMgr::EnrichString(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    engine::StaticState::ResetAll();
}
BENCHMARK(BM_EnrichTemplate);

}  // namespace

BENCHMARK_MAIN();
