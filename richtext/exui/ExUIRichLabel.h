/*
 * Keeps one rich text in two forms side by side: lines_ is the measured layout and spans_ holds
 * the widgets that show it. Markup goes through an ExUIRichParser, and the TypeSet overloads take
 * the parsed nodes by kind, text, image or new line, with the current raw text node. The Create
 * methods then make widgets at a given x and y under a parent object, and spare widgets are kept
 * in separate lists for text and images so that they can be used again. Lines read the maximum
 * width back from the label that owns them, so layout and label settings depend on each other.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"
#include "richtext/exui/ExUIRichLineList.h"
#include "richtext/exui/ExUIRichParser.h"
#include "richtext/exui/ExUIRichRawLineList.h"
#include "richtext/exui/ExUIRSBase.h"
#include "ui/widgets/ExUIDragPanelContents.h"
#include "ui/widgets/ExUIDraggablePanel.h"
#include "ui/widgets/ExUIWidget.h"
#include "ui/widgets/UILabel.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zt {

class ExUIDragPanelContents;
class ExUIDraggablePanel;
class ExUIRSBase;
class UIAtlas;
class UIFont;

// Placement of a line and its pieces (the label's default and [A=n]).
enum class ExUIAlign : int {
    // The numbers are spelled out because alignment travels as a plain int through align,
    // set_align and SetLineAlign, so reordering the names would change what stored values mean. A
    // line node keeps its own pair of codes, hAlign and vAlign, instead of one value of this type.
    Left = 0, Center = 1, Right = 2, Top = 3, Bottom = 4, LeftBottom = 5, RightBottom = 6, LeftTop = 7, RightTop = 8
};

// A label of bracketed rich markup laid out into lines of live widgets: one
// kit label per text piece and one frame sprite per image, under a child
// container that can clip the text to a box, scroll it by dragging and give
// links a pointer area. Taps on links reach ExUIRichCommon's click handler.
//   label->set_font(font);
//   label->set_maxWidth(200);
//   label->set_multiLine(true);
//   label->set_text("<F=255,0,0>red</F> [E=12,a]link[/E]");
class ExUIRichLabel : public ExUIWidget {
public:
    using BoolDelClick = std::function<void(bool pressed)>;
    using ValueChange = std::function<void(const std::string&)>;
    using VoidDelegate = std::function<void()>;

    static constexpr const char* NodesName = "RichNodes";
    static constexpr const char* TextNodeName = "RichText";
    static constexpr const char* ImageNodeName = "RichImage";
    // What a character missing from a bitmap font is shown as.
    static constexpr char16_t UnknownChar = u'?';
    // New spans of the label's own recycling take its depth.
    static inline bool newSpansTakeDepth = true;

    // Init is virtual, so the call reaches a subclass's override and start-up work can be extended
    // without touching Awake.
    void Awake() override { Init(); }
    // Does no work per frame; a subclass that needs some has to override it again.
    void Update() override {}
    void OnExWidgetDestroy() override;
    virtual void CreateNodes();
    virtual void Init();
    // Hook for subclasses to report another kind; the plain label answers 0.
    virtual int GetExRLType() const { return 0; }
    virtual void ParseRichComplete() {}

    // Returns a reference to the member, so a caller that needs the old text after a later
    // set_text must take a copy first.
    const std::string& text() const { return mText; }
    // '<' and '>' become '[' and ']' before parsing.
    void set_text(std::string value);
    float alpha() const { return mAlpha; }
    void set_alpha(float value);
    engine::Color color() const { return mColor; }
    void set_color(const engine::Color& value);
    engine::Color effectColor() const { return mEffectColor; }
    void set_effectColor(const engine::Color& value);
    UILabel::Effect effectStyle() const { return mEffectStyle; }
    void set_effectStyle(UILabel::Effect value);
    int symbols() const { return mSymbols; }
    void set_symbols(int value);
    // Holds an ExUIAlign value as an int, vertical and combined placements included, although the
    // field behind it is named for one direction.
    int align() const { return mLineValign; }
    void set_align(int value);
    bool multiLine() const { return mMultiline; }
    void set_multiLine(bool value);
    // The pointer is borrowed: the label shares ownership of the font, and the result is null
    // until a font is set.
    const UIFont* font() const { return mFont.get(); }
    void set_font(std::shared_ptr<UIFont> value);
    // A line reads this through its owner each time it works out its centre or right offset, so a
    // changed width moves the offset even when the line itself is untouched.
    int maxWidth() const { return mMaxShowWidth; }
    void set_maxWidth(int value);
    int maxHeight() const { return mMaxShowHeight; }
    void set_maxHeight(int value);
    int lineInterval() const { return mLineInterval; }
    void set_lineInterval(int value);
    int pivot() const { return mPivot; }
    void set_pivot(int value);
    int depth() const { return mDepth; }
    void set_depth(int value);
    bool IsDraggable() const { return mIsDraggable; }
    void set_IsDraggable(bool value);
    bool Disable() const { return disable_; }
    void set_Disable(bool value);
    bool hasCollider() const { return hasCollider_; }
    // Only stores the flag, as do the inline setters that follow; the assignment by itself changes
    // nothing that is already laid out or on screen.
    void set_hasCollider(bool value) { hasCollider_ = value; }
    bool allowTurn() const { return mAllowTurn; }
    void set_allowTurn(bool value) { mAllowTurn = value; }
    bool passworld() const { return mPassworld; }
    void set_passworld(bool value) { mPassworld = value; }
    bool encoding() const { return mEncoding; }
    void set_encoding(bool value) { mEncoding = value; }
    bool isRichLabel() const { return mIsRichLabel; }
    void set_isRichLabel(bool value) { mIsRichLabel = value; }
    const std::string& key() const { return mKey; }
    void set_key(std::string value) { mKey = std::move(value); }
    const std::string& Value() const { return mValue; }
    void set_Value(std::string value) { mValue = std::move(value); }
    bool UiFont() const;

    bool ParseRichTextEx(const std::string& markup);
    void AddText(std::string value);
    void Clear();
    void ClearBeforeParse();
    void DeleteChars(int start, int count);
    void UpdateNodesPos();
    // Records the request only; no widget is touched by this call.
    void SetImageClipCircle() { circleClip_ = true; }
    void ImageClipCircle();
    void forceEffectStyle(UILabel::Effect effect);
    void MoveToTop();
    void MoveToBottom();
    [[deprecated("Use MoveToBotton Instead")]] void Move2End() { MoveToBottom(); }
    void ListenOnScroll(float delta);
    void upturnLine();
    void downturnLine();
    void MoveAtLineIndex(int index);
    int GetShowWidth() const;
    int GetShowHeight() const;
    int GetOffsetY();
    void ListenOnPress(engine::GameObject* object, bool pressed);
    std::vector<ExUIRSBase*> GetRSListAtEvent(const ExUIRichEvent* event) const;
    // Hands out the label's own list, not a copy. Lines freed or dropped through it are gone from
    // this label's layout, and line pointers taken earlier dangle.
    ExUIRichLineList& GetRichLineList() { return lines_; }
    ExUIRichRawTextNodePtr AddRawText(std::u16string_view value, int length) { return rawTexts_.AddRawText(value, length); }

    // The layout steps.
    bool TypeSetText(ExUIRichParser& parser);
    void ReplaceUnknownChar(ExUIRichTextNodeEx& node) const;
    // The raw text node is passed by reference here and in the image and new-line steps, so a step
    // may replace it and the caller carries the new one into the next step.
    bool TypeSetText(ExUIRichTextNodeEx& node, ExUIRichRawTextNodePtr& rawTextNode);
    int GetContainChars(std::u16string_view value, int length, ExUIRichLineNode* line, const ExUIRichParam& param,
                        int& width, int& spare, ExUIRichTextNode*& blankNode);
    // Everything beyond the returned line comes back through the non-const references count,
    // width, spare and blankNode, so callers must expect those variables to change. The overload
    // below takes its width by value and leaves the caller's variable alone.
    ExUIRichLineNode* GetSpareLine(std::u16string_view value, int length, const ExUIRichParam& param, int& count,
                                   int& width, int& spare, ExUIRichTextNode*& blankNode);
    ExUIRichLineNode* GetSpareLine(int width);
    ExUIRichLineNode* GetSingleLine();
    void SetLineAlign(ExUIRichLineNode* line, int alignValue) const;
    bool TypeSetImage(ExUIRichTextNodeEx& node, ExUIRichRawTextNodePtr& rawTextNode);
    bool TypeSetNewLine(ExUIRichTextNodeEx& node, ExUIRichRawTextNodePtr& rawTextNode);
    void CreateWidgetNode();
    void CreateLabelNode(ExUIRichTextNode* node, engine::GameObject* parent, int x, int y);
    void CreateLabelNodeEx(ExUIRichTextNode* node, engine::GameObject* parent, int x, int y);
    void CreateSpriteNode(ExUIRichTextNode* node, engine::GameObject* parent, int x, int y);
    void CreateSpriteNodeEx(ExUIRichTextNode* node, engine::GameObject* parent, int x, int y);
    engine::GameObject* GetLabelNode(engine::GameObject* parent);
    engine::GameObject* GetSpriteNode(engine::GameObject* parent);
    // The first live spare of the list, taken off it at unit scale (null when none).
    static engine::GameObject* TakeSpare(std::vector<engine::Ref<ExUIRSBase>>& spares);
    // A live span of the kind (0 text, 1 image) to copy for a new one.
    const engine::GameObject* SpanToCopy(int kind) const;
    void FreeTypeSet();
    void SingleLineMakeUp();

    engine::GameObject* objectNodes() const { return mObjectNodes.get(); }
    ExUIDraggablePanel* draggablePanel() const { return draggablePanel_.get(); }
    // This is the live vector: adding or removing spans while iterating over it invalidates the
    // iterators.
    const std::vector<engine::Ref<ExUIRSBase>>& spansInUse() const { return spans_; }
    int bottomGap() const { return bottomGap_; }
    int topLineIndex() const { return topLine_; }
    const engine::Vector3& objectNodesPos() const { return mObjectNodesPos; }
    // Empty until the application assigns it. Calling an empty std::function throws, so it has to
    // be tested before each call.
    BoolDelClick pressCallback;

    // Stored for the application; the label gives them no behaviour.
    std::shared_ptr<UIAtlas> mUpButtonAtlas, mDownButtonAtlas;
    std::string mUpButtonNormalSprite, mUpButtonHoverSprite, mUpButtonPressSprite;
    std::string mDownButtonNormalSprite, mDownButtonHoverSprite, mDownButtonPressSprite;
    std::shared_ptr<UIFont> mHoverFont;

private:
    // Ownership of the new line lies with the caller until a list takes it over, whereas
    // AddNewLine returns a borrowed pointer.
    std::unique_ptr<ExUIRichLineNode> NewLine() const;
    ExUIRichLineNode* AddNewLine();
    engine::GameObject* FindNodesChild() const;
    const UIFont* MeasuringFont(const ExUIRichParam& param) const;
    // Colour, effect, symbols and alpha of the label on a text span's widget.
    void ApplyLabelLook(UILabel* widget) const;
    bool Build(ExUIRichParser& parser, const std::string& markup);

    std::string mFontName;
    std::shared_ptr<UIFont> mFont;
    std::string mKey;
    std::string mValue;
    bool mMultiline = false;
    std::string mText;
    int mLineInterval = 2;
    int mLineValign = static_cast<int>(ExUIAlign::LeftBottom);
    int mPivot = 0;
    bool mPassworld = false;
    bool mEncoding = true;
    UILabel::Effect mEffectStyle = UILabel::Outline;
    engine::Color mEffectColor = engine::Color::black();
    int mSymbols = 0;
    engine::Color mColor = engine::Color::white();
    float mAlpha = 1.0f;
    bool mIsRichLabel = true;
    int mMaxShowWidth = 0;
    int mMaxShowHeight = 0;
    bool mIsDraggable = false;
    bool mAllowTurn = false;
    engine::Ref<engine::GameObject> mObjectNodes;
    engine::Vector3 mObjectNodesPos = engine::Vector3::zero();
    int mDepth = 0;
    int cursorLine_ = 0, cursorNode_ = 0, cursorX_ = 0, cursorY_ = 0;
    engine::Ref<ExUIDraggablePanel> draggablePanel_;
    engine::Ref<ExUIDragPanelContents> dragContents_;
    int bottomGap_ = 0;
    bool initialized_ = false;
    bool hasCollider_ = true;
    // Both pointers start out null, so a parser has to be created before its first use.
    std::unique_ptr<ExUIRichParser> replaceParser_, appendParser_;
    std::string pendingText_;
    int textIdCounter_ = 0;
    // Held by value, so lines kept here go away together with the label they point back to. A
    // newly constructed list has maximum 0, which means no limit in practice; the list's Init sets
    // INT_MAX.
    ExUIRichLineList lines_;
    ExUIRichRawLineList rawTexts_;
    // Created together with the label, so it is non-null from the start, even before any font is
    // set.
    std::shared_ptr<ExUIRichFont> defaultRichFont_ = std::make_shared<ExUIRichFont>();
    int topLine_ = 0;
    std::vector<engine::Ref<ExUIRSBase>> spans_;
    // Two lists are needed because TakeSpare returns the first live entry of whichever list it is
    // given and has no parameter for the kind wanted.
    std::vector<engine::Ref<ExUIRSBase>> spareTexts_, spareImages_;
    bool circleClip_ = false;
    engine::Color savedColor_ = engine::Color::white();
    bool disable_ = false;
};

}  // namespace zt
