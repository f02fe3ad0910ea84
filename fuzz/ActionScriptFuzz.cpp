// An action script as a prefab line brings it, parsed and then played on an
// object whose call steps record themselves. A tree that parses prints to a
// script that parses to the same print, and a refused script leaves the
// parser reading the next one as before. Played, a script whose steps all
// complete at once runs its calls in the order a walk of its tree gives,
// however many frames that takes, starting at most a frame's budget of steps
// a frame; a formula that fails leaves the player stopped after the calls
// before it; timed steps are stopped and then start nothing.
#include <climits>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/GameObject.h"
#include "testing/FrameStepper.h"
#include "ui/actions/ActionPlayer.h"
#include "ui/actions/ActionScriptAnalysis.h"

namespace {

using zt::ActionDataBase;
using zt::eActionType;

const std::unordered_map<int, std::string>& EaseTexts() {
    static const std::unordered_map<int, std::string> texts = [] {
        std::unordered_map<int, std::string> table;
        std::vector<std::string> names{"easeLinear"};
        for (const char* variant : {"In", "Out", "InOut", "OutIn"})
            for (const char* family : {"Quad", "Cubic", "Quart", "Quint", "Expo", "Circ", "Sine", "Elastic", "Bounce", "Back"})
                names.push_back(std::string("ease") + variant + family);
        for (const std::string& name : names) {
            zt::Ease ease{};
            if (zt::ActionScriptAnalysis::GetEase(name, ease)) table.emplace(static_cast<int>(ease), name);
        }
        return table;
    }();
    return texts;
}

std::string Print(const ActionDataBase* node) {
    if (!node) return {};
    auto list = [](const std::vector<ActionDataBase*>& children) {
        std::string out;
        for (std::size_t i = 0; i < children.size(); ++i) out += (i ? ", " : "") + Print(children[i]);
        return out;
    };
    switch (node->actionType()) {
        case eActionType::Sequence:
            return "Sequence(" + list(static_cast<const zt::ActionDataSequence*>(node)->actions()) + ")";
        case eActionType::Spawn:
            return "Spawn(" + list(static_cast<const zt::ActionDataSpawn*>(node)->actions()) + ")";
        case eActionType::Repeat: {
            const auto* repeat = static_cast<const zt::ActionDataRepeat*>(node);
            return "Repeat(" + repeat->times() + ", " + Print(repeat->action()) + ")";
        }
        case eActionType::CallFunc: {
            const auto* call = static_cast<const zt::ActionDataCallFunc*>(node);
            std::string out = "CallFunc(" + call->funcName();
            for (const std::string& argument : call->parameters()) out += ", " + argument;
            return out + ")";
        }
        case eActionType::Generic: {
            const auto* step = static_cast<const zt::ActionDataGerenic*>(node);
            std::string out = step->actionName() + "(";
            for (const std::string& parameter : step->parameters()) out += parameter + ", ";
            // Always named: a last parameter that is an ease name would be read as one.
            const auto ease = EaseTexts().find(static_cast<int>(step->ease()));
            return out + (ease == EaseTexts().end() ? std::string("?") : ease->second) + ")";
        }
    }
    return "?";
}

std::unique_ptr<ActionDataBase> Parse(const std::string& script) {
    return std::unique_ptr<ActionDataBase>(zt::ActionScriptAnalysis::Instance().analysis(script));
}

constexpr char Separator = '\x1f';
// Beyond these the walk is not worth making: the play is only bounded.
constexpr std::size_t ModelCalls = 100000;
constexpr std::size_t ModelSteps = 400000;

std::string CallText(const std::vector<std::string>& arguments) {
    std::string text = "f";
    for (const std::string& argument : arguments) text += Separator + argument;
    return text;
}

// The calls a play makes when every step completes at once.
struct Model {
    zt::ActionPlayer* player = nullptr;
    std::vector<std::string> calls;
    bool timed = false;      // a step of a known executer: it waits
    bool failed = false;     // a repeat count that does not evaluate
    bool tooLong = false;    // more than worth walking
    std::size_t steps = 0;   // nodes started

    void Walk(const ActionDataBase* node) {
        if (timed || failed || tooLong) return;
        if (++steps > ModelSteps) tooLong = true;
        if (!node) return;
        switch (node->actionType()) {
            case eActionType::Sequence:
                for (const ActionDataBase* child : static_cast<const zt::ActionDataSequence*>(node)->actions()) Walk(child);
                return;
            case eActionType::Spawn:
                for (const ActionDataBase* child : static_cast<const zt::ActionDataSpawn*>(node)->actions()) Walk(child);
                return;
            case eActionType::Repeat: {
                const auto* repeat = static_cast<const zt::ActionDataRepeat*>(node);
                double value = 0.0;
                try {
                    value = player->Calculate(repeat->times());
                } catch (...) {
                    failed = true;
                    return;
                }
                // Halves to even, as the player counts.
                const double rounded = std::nearbyint(value);
                const long long count = !(rounded > 0.0) ? 0 : rounded >= INT_MAX ? INT_MAX : static_cast<long long>(rounded);
                for (long long i = 0; i < count && !timed && !failed && !tooLong; ++i) Walk(repeat->action());
                return;
            }
            case eActionType::CallFunc: {
                const auto* call = static_cast<const zt::ActionDataCallFunc*>(node);
                if (call->funcName() != "f") return;
                calls.push_back(CallText(call->parameters()));
                if (calls.size() > ModelCalls) tooLong = true;
                return;
            }
            case eActionType::Generic: {
                const auto* step = static_cast<const zt::ActionDataGerenic*>(node);
                if (zt::ActionPlayer::global_action_executer().contains(step->actionName())) timed = true;
                return;
            }
        }
    }
};

void RegisterRecorders(zt::ActionPlayer* player, std::vector<std::string>& calls) {
    using V = const std::string&;
    auto add = [&calls](std::vector<std::string> arguments) { calls.push_back(CallText(arguments)); };
    player->RegisterFunction("f", zt::CallFuncDelegate([add] { add({}); }));
    player->RegisterFunction("f", zt::CallFuncDelegate1([add](V a) { add({a}); }));
    player->RegisterFunction("f", zt::CallFuncDelegate2([add](V a, V b) { add({a, b}); }));
    player->RegisterFunction("f", zt::CallFuncDelegate3([add](V a, V b, V c) { add({a, b, c}); }));
    player->RegisterFunction("f", zt::CallFuncDelegate4([add](V a, V b, V c, V d) { add({a, b, c, d}); }));
    player->RegisterFunction("f", zt::CallFuncDelegate5([add](V a, V b, V c, V d, V e) { add({a, b, c, d, e}); }));
}

void Play(const std::string& script, const ActionDataBase* tree) {
    if (!engine::FrameDriver::manualClock()) engine::FrameDriver::UseClock(std::make_shared<engine::ManualClock>());
    zt::testing::FrameStepper frames;
    engine::GameObject* object = engine::GameObject::Create("FuzzActor");
    zt::ActionPlayer* player = zt::ActionPlayer::Get(object);
    std::vector<std::string> calls;
    RegisterRecorders(player, calls);
    Model model;
    model.player = player;
    model.Walk(tree);

    int finished = 0;
    bool raised = false;
    try {
        player->Play(script, [&finished](zt::ActionPlayer*) { ++finished; });
    } catch (...) {
        raised = true;
    }
    ZT_FUZZ_CHECK(calls.size() <= static_cast<std::size_t>(zt::ActionPlayer::MaxStepsPerFrame));
    if (raised) ZT_FUZZ_CHECK(!player->isPlaying() && !player->paused());
    // A timed step need not stop the walk of a spawn's later children.
    if (!model.timed && !model.failed) ZT_FUZZ_CHECK(!raised);

    const constexpr std::size_t budget = zt::ActionPlayer::MaxStepsPerFrame;
    if (!model.timed && !model.tooLong) {
        // Enough frames for every call at a budget each, and a few more.
        const int frameLimit = static_cast<int>(model.steps / budget) + 4;
        for (int i = 0; i < frameLimit && player->isPlaying(); ++i) {
            const std::size_t before = calls.size();
            frames.Step();
            ZT_FUZZ_CHECK(calls.size() - before <= budget);
        }
        ZT_FUZZ_CHECK(!player->isPlaying());
        if (model.failed) {
            ZT_FUZZ_CHECK(finished == 0);
            ZT_FUZZ_CHECK(calls == model.calls);
        } else {
            ZT_FUZZ_CHECK(!raised && finished == 1);
            ZT_FUZZ_CHECK(calls == model.calls);
        }
    } else {
        for (int i = 0; i < 3; ++i) {
            const std::size_t before = calls.size();
            frames.Step(0.25f);
            ZT_FUZZ_CHECK(calls.size() - before <= budget);
        }
        const bool wasPlaying = player->isPlaying();
        player->Stop();
        ZT_FUZZ_CHECK(!player->isPlaying());
        const std::size_t stopped = calls.size();
        frames.StepFrames(2, 0.25f);
        ZT_FUZZ_CHECK(calls.size() == stopped);
        if (!wasPlaying && !raised && !model.failed) ZT_FUZZ_CHECK(finished == 1);
    }
    engine::Object::DestroyImmediate(object);
}

}  // namespace

ZT_FUZZ_TARGET(ActionScriptFuzz) {
    const std::string script(input.begin(), input.end());
    std::unique_ptr<ActionDataBase> tree;
    try {
        tree = Parse(script);
    } catch (const zt::ActionScriptException&) {
        // Refused: the parser's lists of every level are as good as before.
        const std::string known = "Sequence(CallFunc(f, a), Spawn(Repeat(2, MoveTo(1, 2, 3, 0, easeInQuad)), x(y)))";
        ZT_FUZZ_CHECK(Print(Parse(known).get()) ==
                      "Sequence(CallFunc(f, a), Spawn(Repeat(2, MoveTo(1, 2, 3, 0, easeInQuad)), x(y, easeLinear)))");
        return;
    }
    const std::string printed = Print(tree.get());
    std::unique_ptr<ActionDataBase> again;
    try {
        again = Parse(printed);
    } catch (const zt::ActionScriptException&) {
        ZT_FUZZ_CHECK(!"the print of a parsed tree parses");
    }
    ZT_FUZZ_CHECK(Print(again.get()) == printed);
    Play(script, tree.get());
}
