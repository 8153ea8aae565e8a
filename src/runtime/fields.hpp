#pragma once
// Field lists. Every object names its fields once, in a fixed order, in its visitFields; the state
// dump, the replay checksum and the debug pages are all read through that one list. A class lists
// its base's fields first (Base::visitFields(v)), then its own:
//
//   void Wave_P2::visitFields(qv::FieldVisitor& v) const {
//       WaveBase::visitFields(v);
//       v.field("NoobHeal", NoobHeal);
//       v.field("bone1s", bone1s);
//   }
//
// v.field takes numbers, whole numbers, bools, texts, enums, vectors and fixed arrays of those, and
// records (any type with its own `void visitFields(qv::FieldVisitor&) const`); v.record lists an
// ad-hoc record in place. An enum shows by name when `std::string_view enumName(E)` is declared
// beside it (found by argument-dependent lookup), else by number. Members that hold no state of
// their own (an index of other members, a pointer into the global records, a scratch list rebuilt
// every frame) are named with v.unlisted, so that tests/fields, which checks that the list of
// every object covers all of its storage, knows they were not forgotten.
#include <concepts>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <vector>

#include "asset_ids.hpp"

namespace qv {

class FieldVisitor;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { enumName(e) } -> std::convertible_to<std::string_view>;
};

template <class T>
concept FieldRecord = requires(const T& t, FieldVisitor& v) {
    t.visitFields(v);
};

template <class T>
concept AssetId = std::same_as<T, SpriteId> || std::same_as<T, SoundId> || std::same_as<T, FontId>;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    // The kinds of value a field holds.
    virtual void number(const char* name, double value) = 0;
    virtual void integer(const char* name, long long value) = 0;
    virtual void flag(const char* name, bool value) = 0;
    virtual void text(const char* name, std::string_view value) = 0;
    // An enum value and its name ("" for an enum without names).
    virtual void choice(const char* name, long long value, std::string_view label) = 0;
    // An empty reference (an instance without a sprite).
    virtual void none(const char* name) = 0;
    // A list's elements (named "") or a record's fields follow, up to the matching end().
    virtual void beginList(const char* name, size_t size) = 0;
    virtual void beginRecord(const char* name) = 0;
    virtual void end() = 0;
    // Where a field is read from (name nullptr: a member named as unlisted). Only the check that a
    // list covers its object looks at it.
    virtual void storage(const char* /*name*/, const void* /*at*/, size_t /*size*/) {}

    template <class T>
    void field(const char* name, const T& value);

    template <class F>
    void record(const char* name, F&& fields) {
        beginRecord(name);
        fields();
        end();
    }

    template <class T>
    void unlisted(const T& member) {
        storage(nullptr, &member, sizeof member);
    }
};

template <class T>
void FieldVisitor::field(const char* name, const T& value) {
    if constexpr (FieldRecord<T>) {
        record(name, [&] { value.visitFields(*this); });
    } else if constexpr (IsVector<T>::value || std::is_array_v<T>) {
        if constexpr (IsVector<T>::value) storage(name, &value, sizeof value);
        beginList(name, std::size(value));
        for (const auto& element : value) field("", element);
        end();
    } else {
        storage(name, &value, sizeof value);
        if constexpr (std::is_same_v<T, bool>)
            flag(name, value);
        else if constexpr (NamedEnum<T>)
            choice(name, static_cast<long long>(value), enumName(value));
        else if constexpr (std::is_enum_v<T>)
            choice(name, static_cast<long long>(value), {});
        else if constexpr (std::is_integral_v<T>)
            integer(name, static_cast<long long>(value));
        else if constexpr (std::is_floating_point_v<T>)
            number(name, value);
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            text(name, value);
        else if constexpr (AssetId<T>)
            integer(name, value.index);  // the asset's number, as the data and the dump have it
        else
            static_assert(!sizeof(T), "no field kind for this type: list it as a record");
    }
}

}  // namespace qv
