#pragma once

namespace zt {

class EntityBase;

// Base of the extensions attached to an entity; keeps the owning entity.
class BaseEntityExt {
public:
    explicit BaseEntityExt(EntityBase* entity) : entity_(entity) {}
    virtual ~BaseEntityExt() = default;

    EntityBase* entity() const { return entity_; }
    EntityBase* get_Entity() const { return entity_; }

private:
    EntityBase* entity_ = nullptr;
};

}  // namespace zt
