#pragma once

#include <string>

namespace zt {

// Base of single configuration objects.
class PBEntityXml {
public:
    virtual ~PBEntityXml() = default;
};

// Base of sheet rows keyed by an integer id.
class PBIEntitySheet {
public:
    virtual ~PBIEntitySheet() = default;
    virtual int get_id() const { return 0; }
};

// Base of sheet rows keyed by a text key.
class PBSEntitySheet {
public:
    virtual ~PBSEntitySheet() = default;
    virtual std::string get_key() const { return {}; }
};

}  // namespace zt
