/*
 * Checks an XML file against the shape of its record type and returns the mismatches as text.
 * CheckXML::Check builds an XmlType tree from the schema and a Node tree from the file, then
 * Node::Check walks both together. An IgnoreNode tree, read from the ignore file, silences
 * expected differences. LoadIgnoreFile has to succeed before Check does any work. The checker is
 * one shared instance, which a static-state reset destroys.
 */
#include "config/CheckXML.h"

#include <google/protobuf/descriptor.h>

#include <fstream>
#include <mutex>
#include <sstream>

#include "config/DevXmlDocument.h"
#include "config/RecordXmlForm.h"
#include "config/records/cfg_options.pb.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"
#include "platform/runtime/Exceptions.h"

namespace zt {

namespace protobuf = google::protobuf;

// Adds the fields of the message itself, then follows the cfg::base option from schema to schema.
// A null type, as scalar fields pass, gives a shape without type name or members; at depth limit 0
// only the type name is set.
XmlType::XmlType(const protobuf::Descriptor* type, int depthLimit) {
    if (!type) return;
    typeName_ = type->name();
    // Record types can nest themselves; the depth bound keeps such shapes finite.
    if (depthLimit <= 0) return;
    for (const protobuf::Descriptor* level = type; level;) {
        for (int i = 0; i < level->field_count(); ++i) {
            const protobuf::FieldDescriptor* f = level->field(i);
            // Derived levels come first, so a field that a base declares again under the same name
            // is skipped and the derived one stays.
            if (GetMember(f->name())) continue;
            auto item = std::make_unique<XmlType>(f->message_type(), depthLimit - 1);
            if (!f->message_type()) item->typeName_ = f->type_name();
            if (f->is_repeated()) {
                // The list takes the member name in AddMember, while its item stays unnamed. A
                // repeated int32 field becomes a shape of type "list of int32".
                auto list = std::make_unique<XmlType>();
                list->typeName_ = "list of " + item->typeName_;
                list->SetArrayItem(std::move(item));
                AddMember(f->name(), std::move(list));
            } else {
                AddMember(f->name(), std::move(item));
            }
        }
        const std::string& base = level->options().GetExtension(cfg::base);
        level = base.empty() ? nullptr : RecordXmlForm::FindSchema(base);
    }
}

// A rejected shape is destroyed with the argument and the members stay as they were. A shape holds
// members or an item, not both: adding a member drops the item, and SetArrayItem drops the
// members.
void XmlType::AddMember(const std::string& name, std::unique_ptr<XmlType> shape) {
    if (name.empty()) {
        engine::Debug::LogError("XmlType: empty member name in " + GetLogName());
        return;
    }
    if (!shape) {
        engine::Debug::LogError("XmlType: member \"" + name + "\" of " + GetLogName() + " has no shape");
        return;
    }
    if (members_.contains(name)) {
        engine::Debug::LogError("XmlType: member \"" + name + "\" of " + GetLogName() + " is repeated");
        return;
    }
    if (arrayItem_) {
        engine::Debug::LogError("XmlType: list " + GetLogName() + " gets member \"" + name + "\"; its item is dropped");
        arrayItem_.reset();
    }
    shape->name_ = name;
    shape->parent_ = this;
    memberOrder_.push_back(name);
    members_.emplace(name, std::move(shape));
}

void XmlType::SetArrayItem(std::unique_ptr<XmlType> shape) {
    if (!shape) {
        engine::Debug::LogError("XmlType: no item shape for " + GetLogName());
        return;
    }
    if (arrayItem_) {
        engine::Debug::LogError("XmlType: " + GetLogName() + " already has an item shape");
        return;
    }
    if (!members_.empty()) {
        engine::Debug::LogError("XmlType: list " + GetLogName() + " had " + std::to_string(members_.size()) + " members; removed");
        members_.clear();
        memberOrder_.clear();
    }
    shape->parent_ = this;
    arrayItem_ = std::move(shape);
}

// Hands ownership to the caller. The parent link is cut because the removed shape may outlive this
// one, and memberOrder_ must lose the name too, since AppendText looks up each ordered name with
// at().
std::unique_ptr<XmlType> XmlType::RemoveMember(const std::string& name) {
    if (arrayItem_) return arrayItem_->RemoveMember(name);
    auto it = members_.find(name);
    if (it == members_.end()) return nullptr;
    auto shape = std::move(it->second);
    members_.erase(it);
    std::erase(memberOrder_, name);
    shape->parent_ = nullptr;
    return shape;
}

// A list answers with the members of its item, so the children of a repeated element are matched
// without a separate item level.
const XmlType* XmlType::GetMember(const std::string& name) const {
    if (arrayItem_) return arrayItem_->GetMember(name);
    auto it = members_.find(name);
    return it == members_.end() ? nullptr : it->second.get();
}

void XmlType::GetAllMembers(std::map<std::string, const XmlType*>& out) const {
    out.clear();
    if (arrayItem_) {
        arrayItem_->GetAllMembers(out);
        return;
    }
    for (const auto& [name, shape] : members_) out.emplace(name, shape.get());
}

std::string XmlType::GetPathName() const {
    std::vector<const std::string*> names;
    // Stops before the topmost shape, so the root name is not part of the path, and skips unnamed
    // list items. For a root holding list "a" whose item has member "b", the path of that member
    // is "a/b".
    for (const XmlType* s = this; s && s->parent_; s = s->parent_)
        if (!s->IsArrayElement()) names.push_back(&s->name_);
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += CheckXML::Separator;
        path += **it;
    }
    return path;
}

// The topmost shape has an empty path, so it falls back to its name and then to its type name.
std::string XmlType::GetLogName() const {
    auto path = GetPathName();
    return path.empty() ? (name_.empty() ? typeName_ : name_) : path;
}

void XmlType::AppendText(std::string& out, int indent) const {
    out += std::string(2 * indent, ' ') + (name_.empty() ? typeName_ : name_) + (IsArray() ? " []" : "") + "\n";
    if (arrayItem_) {
        for (const auto& n : arrayItem_->memberOrder_) arrayItem_->members_.at(n)->AppendText(out, indent + 1);
        return;
    }
    for (const auto& n : memberOrder_) {
        const auto& m = members_.at(n);
        if (m) m->AppendText(out, indent + 1);
        else out += std::string(2 * (indent + 1), ' ') + n + " <none>\n";
    }
}

std::string XmlType::GetText() const {
    std::string out;
    AppendText(out, 0);
    return out;
}

// Turns each line into a path of nested nodes; lines with a common start share nodes. Old rules
// are cleared first, so a file that cannot be opened leaves the tree empty.
bool IgnoreNode::Load(const std::string& path) {
    Clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    std::string line;
    // The added newline completes a last line that has none; the added slash below does the same
    // for the last path part. Empty parts are dropped, so "a//b/" gives just a and b.
    for (char c : text.str() + "\n") {
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        if (!line.empty() && !line.starts_with("#") && !line.starts_with("//")) {
            IgnoreNode* node = this;
            std::string part;
            for (char p : line + "/") {
                if (p == '/' || p == '\\') {
                    if (!part.empty()) node = node->GetChild(part, true);
                    part.clear();
                } else {
                    part += p;
                }
            }
        }
        line.clear();
    }
    return true;
}

IgnoreNode* IgnoreNode::GetChild(const std::string& name, bool create) {
    auto it = children_.find(name);
    if (it != children_.end()) return it->second.get();
    if (!create) return nullptr;
    auto child = std::make_unique<IgnoreNode>();
    child->name_ = name;
    child->parent_ = this;
    return children_.emplace(name, std::move(child)).first->second.get();
}

const IgnoreNode* IgnoreNode::FindChild(const std::string& name) const {
    auto it = children_.find(name);
    return it == children_.end() ? nullptr : it->second.get();
}

bool IgnoreNode::IsIgnored(const XmlType* shape, const std::string& memberName) const {
    if (!shape || children_.empty()) return false;
    // A "*" at the top level ignores everything, whatever other paths exist.
    if (FindChild(Wildcard)) return true;
    // Collected from the shape upwards and walked in reverse. Unlike GetPathName, the chain
    // includes the topmost shape, so ignore paths begin with its name.
    std::vector<const XmlType*> chain;
    for (const XmlType* s = shape; s; s = s->parent()) {
        if (s->IsArrayElement()) continue;  // the list that holds an item stands for it
        chain.push_back(s);
    }
    const IgnoreNode* node = this;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const IgnoreNode* next = node->FindChild((*it)->name());
        if (!next) break;
        node = next;
    }
    // A node without children ends an ignore path and covers all below it. With the path "Root/a",
    // shape Root/a/b stops at leaf a and is ignored; Root itself is not, as its node still has a
    // child.
    if (node->children_.empty()) return true;
    if (memberName.empty()) return false;
    const IgnoreNode* member = node->FindChild(memberName);
    return member && member->children_.empty();
}

void IgnoreNode::Clear() {
    name_.clear();
    parent_ = nullptr;
    children_.clear();
}

Node* Node::AddChild(std::string childName, std::string childValue, int childLine, int childColumn) {
    auto child = std::make_unique<Node>();
    child->name = std::move(childName);
    child->value = std::move(childValue);
    child->line = childLine;
    child->column = childColumn;
    child->parent = this;
    // Children are held by pointer, so growth of the vector does not move them and both the
    // returned pointer and their parent links stay valid.
    children.push_back(std::move(child));
    return children.back().get();
}

int Node::GetDepth() const {
    int depth = 0;
    for (const Node* p = parent; p; p = p->parent) ++depth;
    return depth;
}

std::string Node::GetPathName() const {
    std::string path = name;
    for (const Node* p = parent; p; p = p->parent) path = p->name + CheckXML::Separator + path;
    return path;
}

namespace {

std::string PositionText(int line, int column) {
    return " (line " + std::to_string(line) + ", column " + std::to_string(column) + ")";
}

}  // namespace

std::string Node::GetPosition() const { return PositionText(line, column); }

std::string Node::GetText() const {
    std::string out = std::string(2 * GetDepth(), ' ') + name + " = " + value + GetPosition() + "\n";
    for (const auto& c : children) out += c->GetText();
    return out;
}

// Returns one line of text per mismatch, in file order with the absent members of an element after
// its children. With report false, wrong and unknown elements are left out, but absent members are
// still listed.
std::string Node::Check(const XmlType* shape, const IgnoreNode* ignore, bool report) const {
    if (!shape || !ignore) return {};
    // AddMember names each shape by its key, so a mismatch comes from the root element. It ends
    // the check, and nothing below is compared.
    if (shape->name() != name) {
        if (!report || ignore->IsIgnored(shape, "")) return {};
        return "  wrong element " + GetPathName() + GetPosition() + "\n";
    }
    // Starts with every member and loses those the element has, as attribute or child element; the
    // rest are absent. A repeated child erases nothing more but is still checked itself.
    std::map<std::string, const XmlType*> left;
    shape->GetAllMembers(left);
    std::string out;
    for (const auto& child : children) {
        const XmlType* member = shape->GetMember(child->name);
        if (!member) {
            if (report && !ignore->IsIgnored(shape, child->name))
                out += "  unknown element " + child->GetPathName() + child->GetPosition() + "\n";
            continue;
        }
        left.erase(child->name);
        out += child->Check(member, ignore, report);
    }
    for (const auto& [memberName, member] : left) {
        // A list may have no items, so its absence is no error. For an element R with only "id"
        // and a shape of id, name and list tags, just R/name is listed.
        if (member->IsArray() || ignore->IsIgnored(member, "")) continue;
        out += "  missing member " + GetPathName() + CheckXML::Separator + memberName + GetPosition() + "\n";
    }
    return out;
}

CheckXML* CheckXML::GetInstance() {
    static std::unique_ptr<CheckXML> instance;
    static std::once_flag hook;
    // The hook is registered once, although the instance may be created many times. After a reset,
    // earlier pointers are invalid and the new instance needs LoadIgnoreFile again.
    std::call_once(hook, [] { engine::StaticState::AddResetHook([] { instance.reset(); }); });
    if (!instance) instance = std::make_unique<CheckXML>();
    return instance.get();
}

bool CheckXML::LoadIgnoreFile() {
    if (!ignoreRoot_) ignoreRoot_ = std::make_unique<IgnoreNode>();
    if (ignoreRoot_->Load(ignorePath)) return true;
    // A null ignoreRoot_ is what turns Check off, so a failed reload also switches off a checker
    // that worked before.
    ignoreRoot_.reset();
    return false;
}

// Keeps the ignore rules, because Check calls this at the start of every run.
void CheckXML::Clear() {
    currentPath_.clear();
    errorCount_ = 0;
}

std::string CheckXML::GetPosition(int line, int column) {
    if (line <= 0) return {};  // the reader gave no position
    return PositionText(line, column);
}

namespace {

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Builds the node tree as far as the file reads; whatever stops the reading
// is logged and the tree read so far is kept.
void BuildTree(DevXmlReader& reader, const std::string& path, Node& root) {
    Node* current = nullptr;
    DevXmlReader::Node node;
    while (reader.Read(node)) {
        if (node.kind == DevXmlReader::Kind::Text) {
            // Blank text, such as the indentation between elements, must not overwrite a value.
            if (current && !Blank(node.text)) current->value = node.text;
            continue;
        }
        if (node.kind != DevXmlReader::Kind::Element) continue;
        if (!current) {
            root.name = node.name;
            root.line = node.line;
            root.column = node.column;
            current = &root;
        } else {
            // The depths decide the parent. A deeper element goes under current, one of equal
            // depth becomes its sibling, and a shallower one climbs: after a node at depth 3, an
            // element at depth 1 is added to the node at depth 0.
            Node* parent = current;
            const int c = current->GetDepth();
            if (c == node.depth) {
                parent = current->parent;
                if (!parent) {
                    engine::Debug::LogError("CheckXML: " + path + ": a second top-level element ends the reading");
                    return;
                }
            } else if (c > node.depth) {
                while (parent && parent->GetDepth() >= node.depth) parent = parent->parent;
                if (!parent) {
                    engine::Debug::LogError("CheckXML: " + path + ": elements close above the root; the reading ends");
                    return;
                }
            }
            current = parent->AddChild(node.name, "", node.line, node.column);
        }
        // Attributes become children, but current stays on the element, so the depth of the next
        // element is compared with the element and not with an attribute.
        for (const auto& a : node.attributes) current->AddChild(a.name, a.value, a.line, a.column);
    }
    if (reader.failed())
        engine::Debug::LogException(runtime::Exception("CheckXML: reading " + path + " failed" +
                                                        CheckXML::GetPosition(reader.errorLine(), reader.errorColumn()) +
                                                        ": " + reader.message()));
}

}  // namespace

std::string CheckXML::Check(const std::string& registryName, const std::string& path, bool wrapRoot, bool report) {
    Clear();
    // Returns before the file is touched, so even a path that does not exist raises nothing while
    // the checker is off.
    if (path.empty() || !ignoreRoot_) return {};
    currentPath_ = path;
    const protobuf::Descriptor* type = RecordXmlForm::FindSchema(registryName);
    auto shape = std::make_unique<XmlType>(type);
    // With an unknown registry name the shape has no members, and the name itself is what the
    // element must be called.
    shape->set_name(type ? type->name() : registryName);

    Node root;
    {
        DevXmlReader reader;
        if (!reader.OpenFile(path)) throw runtime::Exception("CheckXML: " + reader.error());
        BuildTree(reader, path, root);
    }
    std::unique_ptr<XmlType> wrapper;
    const XmlType* against = shape.get();
    if (wrapRoot) {
        // The wrapper borrows the name of the file's root, so the root always matches and the
        // record is expected one level below. For root "List" and type T, a file without a T
        // element reports List/T as absent.
        wrapper = std::make_unique<XmlType>();
        wrapper->set_name(root.name);
        // Copied before the move: in a single call, shape could already be empty when its name is
        // read.
        const std::string memberName = shape->name();
        wrapper->AddMember(memberName, std::move(shape));
        against = wrapper.get();
    }
    std::string text = root.Check(against, ignoreRoot_.get(), report);
    if (!text.empty()) engine::Debug::LogError(currentPath_ + " does not fit its type:\n" + text);
    return text;
}

}  // namespace zt
