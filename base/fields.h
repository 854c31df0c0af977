#pragma once
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

#include "runtime/instance.h"

namespace zeppik {

// The start of a field that the creation draws or works out itself (a spin, a quotation
// slot): the field table leaves it to the creation handler.
inline constexpr double kSetByCreation = std::numeric_limits<double>::quiet_NaN();

// One field of an object as the rules name it: where it lives in the class and the value
// the object's creation gives it. A class lists its fields once, and that one list feeds
// the trace, the creation and the tests.
template <class T>
struct Field {
    const char* name;
    std::variant<int T::*, double T::*, std::string T::*> member;
    double start = 0;  // a text starts empty
    // The objects of the class that have the field, where the rules give it to only some
    // (the reflected lasers' timer); none: every object of the class.
    bool (*carried)(const T&) = nullptr;
};

template <class T>
bool carries(const T& object, const Field<T>& field) {
    return !field.carried || field.carried(object);
}

template <class T>
rt::FieldValue fieldValue(const T& object, const Field<T>& field) {
    return std::visit(
        [&](auto member) -> rt::FieldValue {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(object.*member)>, std::string>)
                return object.*member;
            else
                return double(object.*member);
        },
        field.member);
}

template <class T>
void setField(T& object, const Field<T>& field, double value) {
    std::visit(
        [&](auto member) {
            using V = std::remove_reference_t<decltype(object.*member)>;
            if constexpr (std::is_same_v<V, std::string>)
                object.*member = std::string();
            else
                object.*member = static_cast<V>(value);
        },
        field.member);
}

// The fields the object has, under their names, in the table's order.
template <class T>
void traceFields(const T& object, std::span<const Field<T>> fields, rt::FieldList& out) {
    for (const Field<T>& f : fields)
        if (carries(object, f)) out.emplace_back(f.name, fieldValue(object, f));
}

// Every field the object has back to its start value, but those its creation sets itself.
template <class T>
void startFields(T& object, std::span<const Field<T>> fields) {
    for (const Field<T>& f : fields)
        if (carries(object, f) && !std::isnan(f.start)) setField(object, f, f.start);
}

}  // namespace zeppik
