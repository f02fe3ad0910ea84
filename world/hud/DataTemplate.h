#pragma once

#include <utility>

namespace zt {

// One value handed on as an event argument, e.g. the entity id of a head
// widget request (DataTemplate<int>).
template <class T>
class DataTemplate {
public:
    DataTemplate() = default;
    explicit DataTemplate(T initial) : value(std::move(initial)) {}

    const T& get_value() const { return value; }
    void set_value(T newValue) { value = std::move(newValue); }

private:
    T value{};
};

}  // namespace zt
