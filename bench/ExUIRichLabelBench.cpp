// The layout-based rich label: ExUIRichParser::ParseRichText over 16 KB of
// mixed markup with 400 elements (target 1 ms) and over 32 KB of the same
// (at most 2.3× the 16 KB time), against a plain scan for '[' over the same
// text; one 80-character line appended to a label of 1,000 lines against one
// of 10 (ratio at most 1.5, the append lays out only what is new); a full
// re-layout of 100 mixed lines (target 5 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "richtext/exui/ExUIRichLabel.h"
#include "richtext/exui/ExUIRichParser.h"
#include "testing/FontBuilder.h"

namespace {

// About 41 bytes an element: a link, a colour run, an image, a style, plain text.
std::string Mixed(size_t bytes) {
    const char* pieces[] = {"[E=12,a,b]link text[/E] ", "[F=255,128,0]coloured run[/F] ", "[I=2,24,24]face[/I]",
                            "[S=gold]styled words[/S]\n", "plain words between tags "};
    std::string markup;
    for (size_t i = 0; markup.size() < bytes; ++i) markup += pieces[i % 5];
    markup.resize(bytes);
    return markup;
}

void Parse(benchmark::State& state, size_t bytes) {
    const std::string markup = Mixed(bytes);
    zt::ExUIRichParser parser;
    for (auto _ : state) {
        parser.ParseRichText(markup);
        benchmark::DoNotOptimize(parser.GetNodeCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(markup.size()));
}

void BM_ParseMixed16K(benchmark::State& state) { Parse(state, 16 * 1024); }
void BM_ParseMixed32K(benchmark::State& state) { Parse(state, 32 * 1024); }

void BM_ScanForBracket16K(benchmark::State& state) {
    const std::string markup = Mixed(16 * 1024);
    for (auto _ : state) {
        size_t count = 0;
        for (size_t at = markup.find('['); at != std::string::npos; at = markup.find('[', at + 1)) ++count;
        benchmark::DoNotOptimize(count);
    }
}

zt::ExUIRichLabel* MakeLabel() {
    static auto font = zt::testing::FontBuilder::Monospace(10, 10, 10, "Bench");
    auto* label = engine::GameObject::Create("Rich")->AddComponent<zt::ExUIRichLabel>();
    label->set_font(font);
    label->set_maxWidth(800);
    label->set_multiLine(true);
    return label;
}

std::string Lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "line [F=255,0,0]red[/F] and [E=5,x]a link[/E]\n";
    return text;
}

// Appends to a label of state.range(0) lines; the label is rebuilt untimed
// every 50 appends so it stays near its size.
void BM_AppendLine(benchmark::State& state) {
    const std::string base = Lines(static_cast<int>(state.range(0)));
    const std::string line = "\n" + std::string(80, 'w');
    zt::ExUIRichLabel* label = MakeLabel();
    label->set_text(base);
    int appended = 0;
    for (auto _ : state) {
        label->AddText(line);
        if (++appended == 50) {
            state.PauseTiming();
            label->Clear();
            label->set_text(base);
            appended = 0;
            state.ResumeTiming();
        }
    }
    engine::Object::DestroyImmediate(label->gameObject());
}

void BM_Relayout100Lines(benchmark::State& state) {
    const std::string a = Lines(100), b = a + " ";
    zt::ExUIRichLabel* label = MakeLabel();
    bool flip = false;
    for (auto _ : state) {
        label->set_text((flip = !flip) ? a : b);
        benchmark::DoNotOptimize(label->GetRichLineList().GetLineCount());
    }
    engine::Object::DestroyImmediate(label->gameObject());
}

}  // namespace

BENCHMARK(BM_ParseMixed16K)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseMixed32K)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanForBracket16K)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AppendLine)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Relayout100Lines)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
