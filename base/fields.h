#pragma once
#include <span>
#include <variant>

#include "runtime/instance.h"

namespace zeppik {

// One field of an object as the rules name it: where it lives in the class and the value
// the object's creation gives it. A class lists its fields once, and that one list feeds
// the trace, the creation and the tests.
template <class T>
struct Field {
    const char* name;
    std::variant<int T::*, double T::*> member;
    double start = 0;
};

template <class T>
double fieldValue(const T& object, const Field<T>& field) {
    return std::visit([&](auto member) { return double(object.*member); }, field.member);
}

template <class T>
void setField(T& object, const Field<T>& field, double value) {
    std::visit([&](auto member) { object.*member = static_cast<std::remove_reference_t<decltype(object.*member)>>(value); },
               field.member);
}

template <class T>
void traceFields(const T& object, std::span<const Field<T>> fields, rt::FieldList& out) {
    for (const Field<T>& f : fields) out.emplace_back(f.name, fieldValue(object, f));
}

// Every field back to its start value.
template <class T>
void startFields(T& object, std::span<const Field<T>> fields) {
    for (const Field<T>& f : fields) setField(object, f, f.start);
}

}  // namespace zeppik
