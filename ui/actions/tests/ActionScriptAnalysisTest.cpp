/*
 * Checks the action script parser and the node pools that its trees come from. Shape turns a
 * parsed tree back into text, so one table can set each input beside its expected tree, or beside
 * the kind and position of the expected exception. The caller owns a parsed tree and either
 * deletes it through a unique_ptr or gives it back with ActionDataCache::Cache. Parser and pools
 * are static and outlive a single test, so nodes left in a pool by one test are still there for
 * the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/actions/ActionScriptAnalysis.h"

namespace {

using zt::ActionScriptException;

// A tree as text: Seq[..], Spawn[..], Rep{count}[..], Call name('a','b'),
// name('a','b')~ease.
std::string Shape(const zt::ActionDataBase* node) {
    if (!node) return "null";
    auto list = [](const std::vector<zt::ActionDataBase*>& children) {
        std::string text = "[";
        for (size_t i = 0; i < children.size(); ++i) text += (i ? "," : "") + Shape(children[i]);
        return text + "]";
    };
    // The quotes make an empty parameter visible: Wait() holds one empty string and prints as
    // (''), while CallFunc() holds none and prints as ().
    auto params = [](const std::vector<std::string>& values) {
        std::string text = "(";
        for (size_t i = 0; i < values.size(); ++i) text += (i ? ",'" : "'") + values[i] + "'";
        return text + ")";
    };
    switch (node->actionType()) {
        case zt::eActionType::Sequence:
            return "Seq" + list(static_cast<const zt::ActionDataSequence*>(node)->actions());
        case zt::eActionType::Spawn:
            return "Spawn" + list(static_cast<const zt::ActionDataSpawn*>(node)->actions());
        case zt::eActionType::Repeat: {
            auto* repeat = static_cast<const zt::ActionDataRepeat*>(node);
            return "Rep{" + repeat->times() + "}[" + Shape(repeat->action()) + "]";
        }
        case zt::eActionType::CallFunc: {
            auto* call = static_cast<const zt::ActionDataCallFunc*>(node);
            return "Call " + call->funcName() + params(call->parameters());
        }
        case zt::eActionType::Generic: {
            auto* step = static_cast<const zt::ActionDataGerenic*>(node);
            std::string text = step->actionName() + params(step->parameters());
            // Only an ease other than linear is printed, as its enum number, so easeInQuad shows
            // as ~1 and a step without an ease has no suffix.
            if (step->ease() != zt::Ease::easeLinear) text += "~" + std::to_string(static_cast<int>(step->ease()));
            return text;
        }
    }
    return "?";
}

// Nested(2) gives Sequence(Sequence(A())): the levels count the sequences only, not the A() inside
// them.
std::string Nested(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += "Sequence(";
    text += "A()";
    for (int i = 0; i < levels; ++i) text += ")";
    return text;
}

// One table row, judged by whether error is set: without it the shape is compared, with it the
// kind and the position. A row that leaves position out still expects -1, as the UnexpectedEnd
// rows do.
struct Case {
    std::string text;
    std::string shape;  // empty when the parse fails
    std::optional<ActionScriptException::Kind> error = std::nullopt;
    int position = -1;
};

// Positions are zero-based and do not all point at the offending character. CallFunc with six
// arguments after the function name reports 23, just past its closing parenthesis, and Repeat( ,
// A()) reports 9, just past the comma. Nested(65) fails at 9 * 65 = 585, because each "Sequence("
// is 9 characters long and the 65th has just been opened.
TEST(ActionScriptAnalysisTest, TextsGiveTreesOrErrorsWithTheirPlace) {
    const std::vector<Case> cases = {
        {"", "null"},
        {"   ", "", ActionScriptException::NameWithoutParenthesis, 3},
        {"MoveTo  (1)", "MoveTo('1')"},
        {"MoveTo\n(1)", "", ActionScriptException::NameWithoutParenthesis, 6},
        {"Mov\xC3\xA9(1)", "", ActionScriptException::CharacterNotAllowed, 3},
        {"Wait()", "Wait('')"},
        {"MoveTo(1, easeInQuad )", "MoveTo('1')~1"},
        {"Fade(easeOutQuad)", "Fade()~2"},
        {"Fade(easeOutQuad, 2)", "Fade('easeOutQuad','2')"},
        {"Fade(2, easeoutquad)", "Fade('2','easeoutquad')"},
        {"MoveTo( max(a, (b + 1)) , 2 )", "MoveTo('max(a, (b + 1))','2')"},
        {"CallFunc()", "Call ()"},
        {"CallFunc( f , x, y)", "Call f('x','y')"},
        {"CallFunc(f, easeInQuad)", "Call f('easeInQuad')"},
        {"CallFunc(f,1,2,3,4,5)", "Call f('1','2','3','4','5')"},
        {"CallFunc(f,1,2,3,4,5,6)", "", ActionScriptException::CallMalformed, 23},
        {"Repeat(n * 2, Spin(90))", "Rep{n * 2}[Spin('90')]"},
        {"Repeat(2, A(), B())", "", ActionScriptException::RepeatMalformed, 19},
        {"Repeat(3)", "", ActionScriptException::RepeatCountMissing, 9},
        {"Repeat( , A())", "", ActionScriptException::RepeatCountMissing, 9},
        {"Sequence(A(1) junk, Spawn(B(2),C()) x) trailing", "Seq[A('1'),Spawn[B('2'),C('')]]"},
        {"sequence(A(1))", "sequence('A(1)')"},
        {"Sequence(A(1)", "", ActionScriptException::UnexpectedEnd},
        {"Move(1, 2", "", ActionScriptException::UnexpectedEnd},
        {"Sequence()", "", ActionScriptException::NameWithoutParenthesis, 9},
        {"(A)", "", ActionScriptException::NameMissing, 0},
        {"Sequence((A))", "", ActionScriptException::NameMissing, 9},
        {Nested(64), "*"},
        {Nested(65), "", ActionScriptException::TooDeep, 9 * 65},
        {"A(" + std::string(64 * 1024, 'x') + ")", "", ActionScriptException::TooLong, 64 * 1024},
    };
    auto& parser = zt::ActionScriptAnalysis::Instance();
    for (const Case& c : cases) {
        // The trace is cut to 60 characters because one row is longer than 64 * 1024.
        SCOPED_TRACE(c.text.substr(0, 60));
        if (!c.error) {
            std::unique_ptr<zt::ActionDataBase> root(parser.analysis(c.text));
            // The shape "*" stands for any tree, used where the nesting is too deep to write out;
            // such a row still has to give a root.
            if (c.shape != "*") {
                EXPECT_EQ(Shape(root.get()), c.shape);
            }
            // The two sides must differ: a root is missing exactly when the row expects "null".
            EXPECT_NE(c.shape == "null", root != nullptr);
            continue;
        }
        try {
            // The result is owned here as well, so a text that parses against expectation is
            // reported and its tree still freed.
            std::unique_ptr<zt::ActionDataBase> root(parser.analysis(c.text));
            ADD_FAILURE() << "parsed as " << Shape(root.get());
        } catch (const ActionScriptException& e) {
            EXPECT_EQ(e.kind(), *c.error) << e.what();
            EXPECT_EQ(e.position(), c.position) << e.what();
        }
    }
}

TEST(ActionScriptAnalysisTest, ErrorsNameWhatTheyFound) {
    auto& parser = zt::ActionScriptAnalysis::Instance();
    try {
        parser.analysis("Sequence(Mov\xC3\xA9(1))");
        ADD_FAILURE();
    } catch (const ActionScriptException& e) {
        EXPECT_NE(std::string(e.what()).find("\xC3\xA9"), std::string::npos) << e.what();
        // The nine characters of "Sequence(" and the three of "Mov" put the rejected one at 12, so
        // a nested error counts from the start of the whole text.
        EXPECT_EQ(e.position(), 12);
    }
    try {
        parser.analysis("Spin,(1)");
        ADD_FAILURE();
    } catch (const ActionScriptException& e) {
        EXPECT_NE(std::string(e.what()).find("'Spin'"), std::string::npos) << e.what();
        EXPECT_EQ(e.position(), 4);
    }
    // Positions count the game's text units, not bytes.
    try {
        int position = 5;  // after "A(é)", in bytes
        parser.get("A(\xC3\xA9) B,", position);
        ADD_FAILURE();
    } catch (const ActionScriptException& e) {
        EXPECT_EQ(e.kind(), ActionScriptException::NameWithoutParenthesis);
        // A, (, é, ), the space and B take the units 0 to 5, which puts the comma at 6; counted in
        // bytes it would be 7, as é takes two.
        EXPECT_EQ(e.position(), 6);
    }
    // The shared instance already exists here, and constructing another parser beside it must
    // throw.
    EXPECT_THROW(zt::ActionScriptAnalysis second, ActionScriptException);
}

TEST(ActionScriptAnalysisTest, GetLeavesThePositionAfterTheAction) {
    auto& parser = zt::ActionScriptAnalysis::Instance();
    const std::string text = "A(1) B(2)";
    int position = 0;
    std::unique_ptr<zt::ActionDataBase> first(parser.get(text, position));
    EXPECT_EQ(Shape(first.get()), "A('1')");
    EXPECT_EQ(position, 4);
    // The scan resumes at 4, on the space before B, so leading spaces are skipped. Once B(2) is
    // consumed the position is at the end of the text, where get returns null instead of throwing.
    std::unique_ptr<zt::ActionDataBase> second(parser.get(text, position));
    EXPECT_EQ(Shape(second.get()), "B('2')");
    EXPECT_EQ(parser.get(text, position), nullptr);

    // Left unset on purpose: GetEase has to write it each time, and a failed lookup writes
    // easeLinear over the earlier value. Spaces around a name are ignored.
    zt::Ease ease;
    EXPECT_TRUE(zt::ActionScriptAnalysis::GetEase(" easeOutInBack ", ease));
    EXPECT_EQ(ease, zt::Ease::easeOutInBack);
    EXPECT_TRUE(zt::ActionScriptAnalysis::GetEase("easeInOutElastic", ease));
    EXPECT_EQ(ease, zt::Ease::easeInOutElastic);
    EXPECT_FALSE(zt::ActionScriptAnalysis::GetEase("", ease));
    EXPECT_EQ(ease, zt::Ease::easeLinear);
}

// The pool holds 63 nodes at most and works first in, first out, so the node released first is the
// first one Create returns.
TEST(ActionDataPoolTest, PoolKeepsOneSlotEmptyAndHandsNodesBackInReleaseOrder) {
    std::vector<zt::ActionDataSequence*> released;
    for (int i = 0; i < 64; ++i) released.push_back(zt::ActionDataSequence::Create({}));
    for (auto* node : released) zt::ActionDataSequence::Cache(node);  // the 64th is discarded
    EXPECT_EQ(zt::ActionDataSequence::pool().Count(), 63);
    for (int i = 0; i < 63; ++i) {
        std::unique_ptr<zt::ActionDataSequence> node(zt::ActionDataSequence::Create({}));
        ASSERT_EQ(node.get(), released[i]) << i;
        // Without the release the unique_ptr would delete a node that the loop below deletes
        // again.
        node.release();  // kept for the next round
    }
    // Stops at 63 because the 64th node was discarded by Cache and is no longer this test's to
    // delete. Create has already taken the others out of the pool, so it ends up empty.
    for (int i = 0; i < 63; ++i) delete released[i];
    EXPECT_EQ(zt::ActionDataSequence::pool().Count(), 0);
}

TEST(ActionDataPoolTest, ReleasingATreeReleasesEveryNodeOnceChildrenFirst) {
    auto& parser = zt::ActionScriptAnalysis::Instance();
    zt::ActionDataBase* root = parser.analysis("Sequence(Sequence(A(1), B()), Repeat(2, Sequence(C())), CallFunc(f, x))");
    auto* outer = static_cast<zt::ActionDataSequence*>(root);
    // These addresses are noted before the release and afterwards only compared, to tell which
    // node came back where.
    auto* first = outer->actions()[0];
    auto* repeat = static_cast<zt::ActionDataRepeat*>(outer->actions()[1]);
    auto* inner = repeat->action();
    zt::ActionDataCache::Cache(root);
    // The three sequences are the outer one, the one around A and B, and the one inside Repeat;
    // the three generic steps are A, B and C.
    EXPECT_EQ(zt::ActionDataSequence::pool().Count(), 3);
    EXPECT_EQ(zt::ActionDataGerenic::pool().Count(), 3);
    EXPECT_EQ(zt::ActionDataRepeat::pool().Count(), 1);
    EXPECT_EQ(zt::ActionDataCallFunc::pool().Count(), 1);

    // The next parse takes them back, emptied and refilled.
    std::unique_ptr<zt::ActionDataBase> again(parser.analysis("Sequence(Sequence(D()), Sequence(E()), Sequence(F(2)))"));
    auto* again1 = static_cast<zt::ActionDataSequence*>(again.get());
    // Sequences went back in the order first, inner, root. The new inner sequences take them in
    // that order, since a parent's node is created after its children; the new outer one is the
    // fourth and finds the pool used up.
    EXPECT_EQ(again1->actions()[0], first);
    EXPECT_EQ(again1->actions()[1], inner);
    EXPECT_EQ(again1->actions()[2], root) << "the root went back last";
    EXPECT_EQ(Shape(again.get()), "Seq[Seq[D('')],Seq[E('')],Seq[F('2')]]");
}

}  // namespace
