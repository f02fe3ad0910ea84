// The notice road at its heaviest: a 100-notice document of 4 KB of markup
// each read into the notice list, and the notice panel's tabs bound with the
// first notice put in its rich label (target 5 ms). The baseline is the
// document's parse alone, so a binding that grows faster than the text shows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "login/service/NoticeList.h"
#include "login/service/NoticeManager.h"
#include "login/service/UInotice_panel.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "richtext/NewUIRichLabel.h"
#include "shell/GameScripts.h"
#include "testing/FrameStepper.h"
#include "testing/LoginScreensBuilder.h"
#include "testing/TempDataRoot.h"

namespace {

constexpr int Notices = 100;
constexpr size_t ContentBytes = 4096;

std::string Document() {
    std::string body;
    while (body.size() < ContentBytes) body += "[F=#ff0000]red[/F] plain words, [F=#00ff00]green[/F]. ";
    body.resize(ContentBytes);
    std::string xml = "<notice_list>";
    for (int i = 0; i < Notices; ++i)
        xml += "<content id=\"" + std::to_string(i + 1) + "\" type=\"1\" title=\"Notice " + std::to_string(i) +
               "\" content=\"" + body + "\"/>";
    return xml + "</notice_list>";
}

void BM_ParseNoticeList(benchmark::State& state) {
    zt::testing::TempDataRoot root;
    const std::string xml = Document();
    for (auto _ : state) benchmark::DoNotOptimize(zt::NoticeList::Load(xml));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(xml.size()));
}

void BM_LoadAndShowFirstNotice(benchmark::State& state) {
    zt::testing::TempDataRoot root;
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &zt::RegisterWidgetScripts);
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &zt::RegisterGameUiScripts);
    auto prefab = zt::testing::LoginScreensBuilder::NoticePanel()->Make();
    engine::GameObject* object = engine::Instantiate(prefab);
    zt::testing::FrameStepper frames;
    frames.Step();  // the panel's start finds its widgets
    auto* panel = object->GetComponent<zt::UInotice_panel>();
    const std::string xml = Document();
    auto* notices = zt::NoticeManager::GetInstance();
    for (auto _ : state) {
        if (!notices->LoadServerList(xml)) state.SkipWithError("the document does not load");
        panel->InitView();
        benchmark::DoNotOptimize(panel->contentLabel()->text().size());
    }
    if (panel->contentLabel()->text().size() != ContentBytes) state.SkipWithError("the first notice is not shown");
    engine::Object::Destroy(object);
}

BENCHMARK(BM_ParseNoticeList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndShowFirstNotice)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
