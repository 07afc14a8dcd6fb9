/*
 * Builds at compile time the table that lets other code read and write ProgramState fields by
 * position instead of by name. The field list expands into one describe call per field, which
 * derives kind, number type, bounds and accessors from the member's declared type, and place files
 * the result under its position. Each accessor is a function template instantiated for one member
 * pointer, so a table entry needs only plain function pointers. The table itself holds no program
 * state; callers pass the ProgramState to work on.
 */
#include "state/FieldTable.h"

#include <cstddef>
#include <type_traits>

#include "state/ProgramState.h"

namespace bj {
namespace {

// The element type and the upper bounds (-1 when absent) of a field's type.
template <class T>
struct Dims {
    using Element = T;
    static constexpr int bound1 = -1, bound2 = -1;
};
template <class T, std::size_t N>
struct Dims<std::array<T, N>> {
    using Element = T;
    static constexpr int bound1 = static_cast<int>(N) - 1, bound2 = -1;
};
// For a nested array this specialization is the more specific match, so Element is the innermost
// type: 2 rows of 3 ints give bound1 = 1, bound2 = 2.
template <class T, std::size_t N, std::size_t M>
struct Dims<std::array<std::array<T, M>, N>> {
    using Element = T;
    static constexpr int bound1 = static_cast<int>(N) - 1, bound2 = static_cast<int>(M) - 1;
};

template <class P>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
    using Type = T;
};

// Element of a field by flat index, last index fastest.
template <class V>
decltype(auto) elementOf(V& v, int i) {
    using D = Dims<std::remove_const_t<V>>;
    const auto k = static_cast<std::size_t>(i);
    if constexpr (D::bound2 >= 0) {
        // With rows of 3, flat index 5 reaches v[1][2]. The index is not checked here, so callers
        // keep it within 0..lastIndex().
        constexpr auto inner = static_cast<std::size_t>(D::bound2 + 1);
        return (v[k / inner][k % inner]);
    } else if constexpr (D::bound1 >= 0) {
        return (v[k]);
    } else {
        (void)k;
        return (v);
    }
}

template <auto M>
double getNumber(const ProgramState& s, int i) {
    return static_cast<double>(elementOf(s.*M, i));
}
template <auto M>
std::int64_t getWhole(const ProgramState& s, int i) {
    return static_cast<std::int64_t>(elementOf(s.*M, i));
}
template <auto M>
void setNumber(ProgramState& s, int i, double value) {
    // The reference lets the assignment reach the state itself. The cast drops a fraction (2.7
    // becomes 2 in an int field) and checks no range, so the value must already fit the element's
    // type.
    auto& e = elementOf(s.*M, i);
    e = static_cast<std::remove_reference_t<decltype(e)>>(value);
}
template <auto M>
const std::string& getText(const ProgramState& s, int i) {
    return elementOf(s.*M, i);
}
template <auto M>
void setText(ProgramState& s, int i, const std::string& value) {
    elementOf(s.*M, i) = value;
}

template <class E>
constexpr NumberType numberTypeOf() {
    if constexpr (std::is_floating_point_v<E>)
        return NumberType::Double;
    else if constexpr (std::is_integral_v<E>)
        return sizeof(E) <= sizeof(int) ? NumberType::Int : NumberType::Int64;
    else
        return NumberType::None;
}

// The descriptor of the field that member pointer M names; kind, bounds and accessors follow
// from its type.
template <auto M>
constexpr FieldInfo describe(int position, std::string_view name, std::string_view group, ValueRange range) {
    using D = Dims<typename MemberOf<decltype(M)>::Type>;
    using E = typename D::Element;
    constexpr bool text = std::is_same_v<E, std::string>;
    static_assert(text || std::is_arithmetic_v<E>, "a field holds numbers or texts");
    constexpr bool array = D::bound1 >= 0;
    // Accessors start null and only those that suit the element type are set below, so callers
    // must look at the kind before calling one.
    FieldInfo f{position, name, group, FieldKind::Number, numberTypeOf<E>(), D::bound1, D::bound2, range,
                nullptr, nullptr, nullptr, nullptr, nullptr};
    if constexpr (text) {
        f.kind = array ? FieldKind::TextArray : FieldKind::Text;
        f.getText = &getText<M>;
        f.setText = &setText<M>;
    } else {
        f.kind = array ? FieldKind::NumberArray : FieldKind::Number;
        f.getNumber = &getNumber<M>;
        f.setNumber = &setNumber<M>;
        // Stays null for floating-point fields.
        if constexpr (std::is_integral_v<E>) f.getWhole = &getWhole<M>;
    }
    return f;
}

// Puts a field at its position; a position outside 1..kFieldCount or taken twice stops the build.
constexpr void place(std::array<FieldInfo, kFieldCount>& table, const FieldInfo& f) {
    if (f.position < 1 || f.position > kFieldCount) throw "field position out of range";
    // Position 0 marks a free slot, which works because buildTable value-initializes the table.
    auto& slot = table[static_cast<std::size_t>(f.position - 1)];
    if (slot.position != 0) throw "two fields share a position";
    slot = f;
}

// Opens a block that BJ_TABLE_END closes, so every group can declare its own Group and groupName.
#define BJ_TABLE_GROUP(group) \
    {                         \
        using Group = group;  \
        constexpr std::string_view groupName = #group;
#define BJ_TABLE_FIELD(position, name, range, ...) \
    place(table, describe<&Group::name>(position, #name, groupName, range));
#define BJ_TABLE_END() }

constexpr std::array<FieldInfo, kFieldCount> buildTable() {
    std::array<FieldInfo, kFieldCount> table{};
    BJ_PROGRAM_STATE_FIELDS(BJ_TABLE_GROUP, BJ_TABLE_FIELD, BJ_TABLE_END)
    for (const FieldInfo& f : table)
        if (f.position == 0) throw "a position has no field";
    return table;
}

#undef BJ_TABLE_GROUP
#undef BJ_TABLE_FIELD
#undef BJ_TABLE_END

// Being constexpr forces the build to run during compilation, which turns the throws above into
// compile errors.
constexpr std::array<FieldInfo, kFieldCount> kTable = buildTable();

}  // namespace

const std::array<FieldInfo, kFieldCount>& fieldTable() { return kTable; }

}  // namespace bj
