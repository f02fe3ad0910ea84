#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace google::protobuf {
class Descriptor;
}

namespace zt {

class IgnoreNode;

// The XML shape of a record type: members by XML name, or, for a list, the
// shape of one item. Members and items are owned by the shape.
class XmlType {
public:
    XmlType() = default;
    // The shape of a schema message: every field of it and of its bases.
    explicit XmlType(const google::protobuf::Descriptor* type, int depthLimit = 32);

    void AddMember(const std::string& name, std::unique_ptr<XmlType> shape);
    void SetArrayItem(std::unique_ptr<XmlType> shape);
    std::unique_ptr<XmlType> RemoveMember(const std::string& name);
    const XmlType* GetMember(const std::string& name) const;
    void GetAllMembers(std::map<std::string, const XmlType*>& out) const;
    bool IsArray() const { return arrayItem_ != nullptr; }
    bool IsArrayElement() const { return parent_ && parent_->arrayItem_.get() == this; }
    std::string GetPathName() const;
    std::string GetLogName() const;
    std::string GetText() const;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const XmlType* parent() const { return parent_; }
    const std::string& typeName() const { return typeName_; }

private:
    void AppendText(std::string& out, int indent) const;

    std::string name_;
    std::string typeName_;
    std::map<std::string, std::unique_ptr<XmlType>> members_;
    std::vector<std::string> memberOrder_;
    std::unique_ptr<XmlType> arrayItem_;
    XmlType* parent_ = nullptr;
};

// One step of an ignore path.
class IgnoreNode {
public:
    static constexpr const char* Wildcard = "*";

    bool Load(const std::string& path);
    IgnoreNode* GetChild(const std::string& name, bool create);
    const IgnoreNode* FindChild(const std::string& name) const;
    bool IsIgnored(const XmlType* shape, const std::string& memberName) const;
    void Clear();
    bool empty() const { return children_.empty(); }

private:
    std::string name_;
    IgnoreNode* parent_ = nullptr;
    std::map<std::string, std::unique_ptr<IgnoreNode>> children_;
};

// One element or attribute of a checked file.
class Node {
public:
    std::string name;
    std::string value;
    int line = 0;
    int column = 0;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;

    Node* AddChild(std::string childName, std::string childValue, int childLine, int childColumn);
    std::string Check(const XmlType* shape, const IgnoreNode* ignore, bool report) const;
    int GetDepth() const;
    std::string GetPathName() const;
    std::string GetPosition() const;
    std::string GetText() const;
};

// Compares XML configuration files with the shape of their record type and
// logs everything that does not fit, less what the ignore file expects.
class CheckXML {
public:
    static constexpr const char* DefaultIgnorePath = "ConfigData/CheckXmlIgnore.txt";
    static constexpr char Separator = '/';

    static CheckXML* GetInstance();

    bool LoadIgnoreFile();
    // The error text it logged (empty when all fits or the checker is off).
    // A malformed file is checked as far as it was read; a file that cannot
    // be opened throws runtime::Exception.
    std::string Check(const std::string& registryName, const std::string& path, bool wrapRoot, bool report);
    void Clear();
    // Empty when the reader gave no position (line 0).
    static std::string GetPosition(int line, int column);
    void LogTime() {}

    std::string ignorePath = DefaultIgnorePath;
    const std::string& currentPath() const { return currentPath_; }

private:
    std::unique_ptr<IgnoreNode> ignoreRoot_;
    std::string currentPath_;
    std::int32_t errorCount_ = 0;
};

}  // namespace zt
