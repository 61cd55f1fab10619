#pragma once
// Properties by name for the scenario runner: each control class keeps one small table of rows
// (name, getter, setter) chained to its base class's table. Texts follow the original: Booleans
// read "True"/"False", whole numbers plainly. An unknown name raises 438, a read-only one 383,
// a text that is not a number where one is needed 13.
#include "platform/rt/color.h"
#include "platform/rt/text.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace forms {

constexpr int ErrNoSuchProperty = 438;
constexpr int ErrReadOnlyProperty = 383;

std::string toPropertyText(const std::string& value);
std::string toPropertyText(bool value);
std::string toPropertyText(int value);
std::string toPropertyText(std::int64_t value);
std::string toPropertyText(double value);
inline std::string toPropertyText(float value) { return toPropertyText(static_cast<double>(value)); }
inline std::string toPropertyText(rt::Color value) {
    return toPropertyText(static_cast<int>(rt::toLong(value)));
}

// Parsers; a bad text raises 13. Booleans take True/False/-1/0/1 (any case); colours take a
// number or the original's "&HFF00&" form.
template <class T>
T fromPropertyText(std::string_view text);
template <>
std::string fromPropertyText<std::string>(std::string_view text);
template <>
bool fromPropertyText<bool>(std::string_view text);
template <>
int fromPropertyText<int>(std::string_view text);
template <>
std::int64_t fromPropertyText<std::int64_t>(std::string_view text);
template <>
double fromPropertyText<double>(std::string_view text);
template <>
float fromPropertyText<float>(std::string_view text);
template <>
rt::Color fromPropertyText<rt::Color>(std::string_view text);

// Splits "List(3)" into "List" and 3, "TextMatrix(3,4)" into "TextMatrix", 3 and 4; an index
// not given is -1.
struct PropertyName {
    std::string_view name;
    int index = -1;
    int index2 = -1;
};
PropertyName parsePropertyName(std::string_view text);

template <class Base>
class PropertyTable {
public:
    struct Row {
        std::string_view name = {};
        std::function<std::string(const Base&)> get = {};
        std::function<void(Base&, std::string_view)> set = {};  // empty: read-only
        // Indexed properties ("List(3)"); used when the name carries an index.
        std::function<std::string(const Base&, int)> getAt = {};
        std::function<void(Base&, int, std::string_view)> setAt = {};
        // Properties of two indexes ("TextMatrix(3,4)").
        std::function<std::string(const Base&, int, int)> getAt2 = {};
        std::function<void(Base&, int, int, std::string_view)> setAt2 = {};
    };

    PropertyTable(const PropertyTable* parent, std::vector<Row> rows)
        : parent_(parent), rows_(std::move(rows)) {}

    // The row for a name (any letter case), searching this class first, then its bases.
    const Row* find(std::string_view name) const {
        for (const PropertyTable* t = this; t; t = t->parent_)
            for (const Row& r : t->rows_)
                if (rt::sameText(r.name, name)) return &r;
        return nullptr;
    }
    std::vector<std::string_view> names() const {
        std::vector<std::string_view> out;
        for (const PropertyTable* t = this; t; t = t->parent_)
            for (const Row& r : t->rows_)
                out.push_back(r.name);
        return out;
    }

private:
    const PropertyTable* parent_;
    std::vector<Row> rows_;
};

namespace detail {
template <class M>
struct SetterArg;
template <class C, class A>
struct SetterArg<void (C::*)(A)> {
    using type = std::remove_cvref_t<A>;
    using Class = C;
};
template <class M>
struct GetterClass;
template <class C, class R>
struct GetterClass<R (C::*)() const> {
    using type = C;
};
}  // namespace detail

// A row from a getter and setter of class C (setter may be nullptr for read-only):
//   prop<Label, Control>("Caption", &Label::caption, &Label::setCaption)
template <class C, class Base, class Getter, class Setter>
typename PropertyTable<Base>::Row prop(std::string_view name, Getter getter, Setter setter) {
    typename PropertyTable<Base>::Row row;
    row.name = name;
    row.get = [getter](const Base& b) { return toPropertyText((static_cast<const C&>(b).*getter)()); };
    if constexpr (!std::is_null_pointer_v<Setter>) {
        using V = typename detail::SetterArg<Setter>::type;
        row.set = [setter](Base& b, std::string_view text) {
            (static_cast<C&>(b).*setter)(fromPropertyText<V>(text));
        };
    }
    return row;
}

// The same with the class taken from the member pointers:
//   prop<Control>("Caption", &Label::caption, &Label::setCaption)
template <class Base, class Getter, class Setter>
typename PropertyTable<Base>::Row prop(std::string_view name, Getter getter, Setter setter) {
    using G = typename detail::GetterClass<Getter>::type;
    typename PropertyTable<Base>::Row row;
    row.name = name;
    row.get = [getter](const Base& b) { return toPropertyText((static_cast<const G&>(b).*getter)()); };
    if constexpr (!std::is_null_pointer_v<Setter>) {
        using V = typename detail::SetterArg<Setter>::type;
        using S = typename detail::SetterArg<Setter>::Class;
        row.set = [setter](Base& b, std::string_view text) {
            (static_cast<S&>(b).*setter)(fromPropertyText<V>(text));
        };
    }
    return row;
}

}  // namespace forms
