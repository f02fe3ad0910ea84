// Rich-text markup of 40 KB through ExUIRichParser::ParseRichText: 5,000
// nested font elements (past the nesting bound the rest is one text run),
// 20,000 short lines ahead of one element, and the baseline, 5,000 font
// elements side by side. Elements' and runs' ends are found in one pass, so
// the time follows the nodes made, not the depth or the markup left behind.
#include <benchmark/benchmark.h>

#include <string>

#include "richtext/ExUIRichParser.h"

namespace {

constexpr int Elements = 5000;

std::string Nested() {
    std::string markup;
    for (int i = 0; i < Elements; ++i) markup += "[F=]";
    markup += "deep";
    for (int i = 0; i < Elements; ++i) markup += "[/F]";
    return markup;
}

std::string Lines() {
    std::string markup;
    for (int i = 0; i < 4 * Elements; ++i) markup += "a\n";
    markup += "[F=]x[/F]";
    return markup;
}

std::string SideBySide() {
    std::string markup;
    for (int i = 0; i < Elements; ++i) markup += "[F=]x[/F]";
    return markup;
}

void Parse(benchmark::State& state, const std::string& markup) {
    zt::ExUIRichParser parser;
    for (auto _ : state) {
        parser.ParseRichText(markup);
        benchmark::DoNotOptimize(parser.GetNodeCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(markup.size()));
}

void BM_NestedFonts(benchmark::State& state) { Parse(state, Nested()); }
void BM_ShortLines(benchmark::State& state) { Parse(state, Lines()); }
void BM_FontsSideBySide(benchmark::State& state) { Parse(state, SideBySide()); }

}  // namespace

BENCHMARK(BM_NestedFonts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShortLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FontsSideBySide)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
