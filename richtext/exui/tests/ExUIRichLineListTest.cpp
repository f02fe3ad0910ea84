/*
 * Checks the data model under the rich label without rendering: lists own lines, lines own pieces,
 * and pieces refer to the raw source text they came from. Small builders make pieces and lines
 * with fixed widths, which the tests add to a list before asking for line counts, hit positions,
 * selections or source positions. Positions are counted in units, where a text character, a line
 * break and a whole link count one each.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "richtext/exui/ExUIRichLabel.h"
#include "richtext/exui/ExUIRichLineList.h"
#include "testing/FontBuilder.h"

namespace zt {
namespace {

// Builds a text piece whose width is given by the caller and not measured, so the layout numbers
// are set by the test. The owner may stay null where a test needs no label font or width.
std::unique_ptr<ExUIRichTextNode> Piece(std::u16string text, int width, ExUIRichLabel* owner = nullptr) {
    auto node = std::make_unique<ExUIRichTextNode>();
    node->Init();
    node->owner = owner;
    node->SetText(text, static_cast<int>(text.size()));
    node->width = width;
    node->height = 10;
    node->richType = ExUIRichType::Text;
    return node;
}

// A break is a text piece of width 0 with its type changed. It still counts one unit.
std::unique_ptr<ExUIRichTextNode> Break() {
    auto node = Piece(u"\n", 0);
    node->richType = ExUIRichType::NewLine;
    return node;
}

// Makes one piece per number, 10 wide per character, so Line({2}) is 2 units and 20 wide. With
// startsWithBreak a break comes first and adds one unit but no width.
std::unique_ptr<ExUIRichLineNode> Line(std::initializer_list<int> charLengths, bool startsWithBreak = false) {
    auto line = std::make_unique<ExUIRichLineNode>();
    line->Init();
    if (startsWithBreak) line->AddRichNode(Break());
    for (int n : charLengths) line->AddRichNode(Piece(std::u16string(static_cast<size_t>(n), u'x'), n * 10));
    return line;
}

TEST(ExUIRichLineListTest, ALineAddedTwiceStaysOnceAndOwnedByTheList) {
    ExUIRichLineList lines;
    lines.Init();
    ExUIRichLineNode* first = lines.AddLine(Line({2}));
    // Handed in again: the list keeps its one copy and the second owner lets go (no double free).
    EXPECT_EQ(lines.AddLine(std::unique_ptr<ExUIRichLineNode>(first)), first);
    ASSERT_EQ(lines.GetLineCount(), 1);
    EXPECT_EQ(lines.GetLineNode(0)->GetCharLength(), 2);
}

TEST(ExUIRichLineListTest, MaximumLineCountDropsTheOldestOnlyOnceSet) {
    ExUIRichLineList constructed;
    for (int i = 0; i < 3; ++i) constructed.AddLine(Line({1}));
    EXPECT_EQ(constructed.GetLineCount(), 3) << "maximum 0 never drops";
    // This list had no Init and starts at maximum 0. Setting 2 records the number but drops none
    // of the three lines present.
    constructed.SetMaxLineCount(2);
    EXPECT_EQ(constructed.GetLineCount(), 3);
    EXPECT_EQ(constructed.GetMaxLineCount(), 2);

    ExUIRichLineList lines;
    lines.Init();
    for (int n : {1, 2, 3}) lines.AddLine(Line({n}));
    // Lowering the maximum after Init cuts from the end: of the lines with 1, 2 and 3 units the
    // first two remain.
    lines.SetMaxLineCount(2);
    ASSERT_EQ(lines.GetLineCount(), 2);
    EXPECT_EQ(lines.GetLineNode(1)->index, 1);
    EXPECT_EQ(lines.GetLineNode(1)->GetCharLength(), 2);
    // Adding to a full list drops from the front instead: the 1-unit line goes, the 2-unit line
    // moves to index 0 and the new one follows. Indexes must be renumbered with it.
    lines.AddLine(Line({4}));
    ASSERT_EQ(lines.GetLineCount(), 2);
    EXPECT_EQ(lines.GetLineNode(0)->GetCharLength(), 2);
    EXPECT_EQ(lines.GetLineNode(0)->index, 0);
    EXPECT_EQ(lines.GetLineNode(1)->GetCharLength(), 4);
    // A negative maximum is ignored and the old one stays.
    lines.SetMaxLineCount(-1);
    EXPECT_EQ(lines.GetMaxLineCount(), 2);
}

// The first line has 4 units and the second 3, so units run from 0 to 7. Unit 4 is both the end of
// the first line and the start of the second; a leading break decides for the first. Unit 7 is the
// end of the last line, and 8 lies past it and gives -1 for line and offset.
TEST(ExUIRichLineListTest, UnitsMapToLinesAndALinesEndStaysUnlessTheNextContinuesIt) {
    struct Case {
        bool secondStartsWithBreak;
        int unit, line, offset;
    } cases[] = {
        {true, 4, 0, 4},  // the next line starts after a break: the end belongs to the first
        {false, 4, 1, 0},
        {false, 7, 1, 3},
        {false, 8, -1, -1},
        {true, 3, 0, 3},
    };
    for (const Case& c : cases) {
        ExUIRichLineList lines;
        lines.Init();
        lines.AddLine(Line({4}));
        // A break node counts one unit: the second line holds 3 either way.
        lines.AddLine(c.secondStartsWithBreak ? Line({2}, true) : Line({3}));
        // Starting values no case expects, so the check also proves that both outputs are written
        // when nothing is found.
        int lineIndex = 99, offset = 99;
        const ExUIRichLineNode* line = lines.GetShowLine(c.unit, lineIndex, offset);
        EXPECT_EQ(lineIndex, c.line) << c.unit;
        EXPECT_EQ(offset, c.offset) << c.unit;
        EXPECT_EQ(line, lines.GetLineNode(c.line)) << c.unit;
    }
}

TEST(ExUIRichLineListTest, OffsetAndHitTestingFollowTheOwnersWidthAndFont) {
    auto* label = engine::GameObject::Create("Rich")->AddComponent<ExUIRichLabel>();
    label->set_font(testing::FontBuilder::Monospace(10, 10, 10));
    // Odd on purpose for the halves: the line is 50 wide and leaves 51, which gives 25 when
    // centred in whole numbers and 51 when aligned right.
    label->set_maxWidth(101);
    ExUIRichLineNode line;
    line.Init();
    line.owner = label;
    line.AddRichNode(Piece(u"ab", 20, label));
    line.AddRichNode(Piece(u"cde", 30, label));
    EXPECT_EQ(line.GetOffsetX(), 0);
    line.SetAlign(1);
    EXPECT_EQ(line.GetOffsetX(), 25);
    line.SetAlign(2);
    EXPECT_EQ(line.GetOffsetX(), 51);

    struct Case {
        int x, index;
    } cases[] = {{4, 0}, {6, 1}, {15, 1}, {16, 2}, {49, 5}, {200, 5}};
    for (const Case& c : cases) EXPECT_EQ(line.GetCharIndexByX(c.x), c.index) << c.x;
    EXPECT_EQ(line.GetCharWidth(0, 3), 30);

    // Hit by x counts from the aligned left edge.
    EXPECT_EQ(line.GetRichNodeByX(60), line.GetRichNode(0));
    EXPECT_EQ(line.GetRichNodeByX(75), line.GetRichNode(1));
    EXPECT_EQ(line.GetRichNodeByX(-3), line.GetRichNode(1));
    EXPECT_EQ(line.GetRichNode(1)->x, 20);
    EXPECT_EQ(line.GetRichNode(0)->next, line.GetRichNode(1));

    // Selection runs along the pieces.
    EXPECT_EQ(line.SetSelect(1, 3), 3);
    EXPECT_EQ(line.GetRichNode(0)->selectStart, 1);
    EXPECT_EQ(line.GetRichNode(0)->selectOffset, 10);
    EXPECT_EQ(line.GetRichNode(1)->selectLength, 2);
    EXPECT_EQ(line.GetRichNode(1)->selectWidth, 20);
}

TEST(ExUIRichLineListTest, RawTextsAreClearedByTheirLastPiece) {
    ExUIRichRawLineList raws;
    ExUIRichRawTextNodePtr raw = raws.AddRawText(u"source", 6);
    ASSERT_NE(raw, nullptr);
    // Empty text gets no raw node, whatever length is passed.
    EXPECT_EQ(raws.AddRawText(u"", 3), nullptr);
    ExUIRichRawRange range;
    range.rawTextNode = raw;
    std::unique_ptr<ExUIRichTextNode> pieces[3];
    for (auto& piece : pieces) {
        piece = Piece(u"s", 10);
        // Setting the range is what counts the piece as a user of the raw text. The count covers
        // pieces and not shared pointers: raw and range hold the node too, yet it is 3.
        piece->SetRawRange(range);
    }
    EXPECT_EQ(raw->GetRefCount(), 3);
    pieces[0]->Free();
    pieces[1]->Free();
    EXPECT_EQ(raw->GetRefCount(), 1);
    ASSERT_NE(raw->GetText(), nullptr);
    // Destroying a piece gives up its reference just as Free does. The count reaches 0 and the
    // text is cleared, while the node object itself lives on through raw.
    pieces[2].reset();
    EXPECT_EQ(raw->GetText(), nullptr);
    EXPECT_EQ(raw->GetLength(), 0);

    ExUIRichRawLineList list;
    auto node = std::make_shared<ExUIRichRawTextNode>();
    EXPECT_EQ(list.InsertBefore(nullptr, node), node) << "an empty list takes it at the head";
    // With an entry present, a null position no longer names a place, so nothing is inserted.
    EXPECT_EQ(list.InsertBefore(nullptr, std::make_shared<ExUIRichRawTextNode>()), nullptr);
    ExUIRichRawTextNodePtr after = list.InsertAfter(node.get(), u"b", 1);
    EXPECT_EQ(list.GetRawTextNode(1), after.get());
    EXPECT_EQ(list.InsertAfter(raw.get(), u"c", 1), nullptr) << "not in the list";
}

TEST(ExUIRichLineListTest, TextNodesClampAndMapUnitsToSourcePositions) {
    ExUIRichTextNode node;
    node.Init();
    // The length is cut to the string, 10 to 3, so later reads by index cannot pass the end;
    // GetChar past it gives a null character.
    node.SetText(u"abc", 10);
    EXPECT_EQ(node.text, u"abc");
    EXPECT_EQ(node.GetTextLen(), 3);
    EXPECT_EQ(node.GetCharLength(), 3);
    EXPECT_EQ(node.GetChar(3), u'\0');

    // A one-unit link whose source is 4 characters from 10, then text.
    ExUIRichLineList lines;
    lines.Init();
    auto line = std::make_unique<ExUIRichLineNode>();
    line->Init();
    auto link = Piece(u"link", 40);
    // The event turns the four characters of "link" into one unit, so the line has 1 + 2 = 3.
    link->SetEvent(std::make_shared<ExUIRichEvent>());
    link->rawRange.textStart = 10;
    link->rawRange.textLength = 4;
    auto text = Piece(u"xy", 20);
    text->rawRange.textStart = 18;
    text->rawRange.textLength = 2;
    line->AddRichNode(std::move(link));
    line->AddRichNode(std::move(text));
    lines.AddLine(std::move(line));
    EXPECT_EQ(lines.GetCharLength(), 3);
    // A unit maps to the last source character it covers: the link spans 10 to 13, so unit 0 gives
    // 13.
    EXPECT_EQ(lines.GetRawIndexAtCharIndex(0), 13);
    EXPECT_EQ(lines.GetRawIndexAtCharIndex(-1), -1);
    // Inside a piece the distance from its source start is added to the units before it: 12 - 10 =
    // 2 here, and 1 + (19 - 18) = 2 for 19. Position 16 lies in the gap between the pieces and
    // goes to the start of the next, unit 1; a position past the source gives the total, 3.
    EXPECT_EQ(lines.GetCharIndexAtRawIndex(12), 2);
    EXPECT_EQ(lines.GetCharIndexAtRawIndex(16), 1);
    EXPECT_EQ(lines.GetCharIndexAtRawIndex(19), 2);
    EXPECT_EQ(lines.GetCharIndexAtRawIndex(50), 3);
}

}  // namespace
}  // namespace zt
