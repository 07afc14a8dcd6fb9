#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/ProgramState.h"

namespace bj {

enum class FieldKind { Number, Text, NumberArray, TextArray };
// How a number field is stored: the dump reader refuses a fraction for an integer field.
enum class NumberType { None, Int, Int64, Double };

// The fields' names in the order of the field list (group by group; a field's place in the
// declaration order is its position). The list alone says how many fields there are.
#define BJ_NAME_GROUP(group)
#define BJ_NAME_FIELD(position, name, range, ...) std::string_view(#name),
#define BJ_NAME_END()
inline constexpr std::string_view kFieldNames[] = {BJ_PROGRAM_STATE_FIELDS(BJ_NAME_GROUP, BJ_NAME_FIELD, BJ_NAME_END)};
#undef BJ_NAME_GROUP
#undef BJ_NAME_FIELD
#undef BJ_NAME_END
inline constexpr int kFieldCount = static_cast<int>(std::size(kFieldNames));

// One field of ProgramState in declaration order. Arrays are reached element by element through a
// flat index (last index fastest); bound1 and bound2 are the upper bounds of the dimensions (-1 when
// absent). Number fields have getNumber/setNumber, text fields getText/setText.
struct FieldInfo {
    int position;
    std::string_view name;
    std::string_view group;
    FieldKind kind;
    NumberType type;
    int bound1;
    int bound2;
    // The values the field may hold (kNoRange for texts).
    ValueRange range;
    double (*getNumber)(const ProgramState&, int index);
    // Whole-number fields only: the value exactly, as no double need hold it.
    std::int64_t (*getWhole)(const ProgramState&, int index);
    void (*setNumber)(ProgramState&, int index, double value);
    const std::string& (*getText)(const ProgramState&, int index);
    void (*setText)(ProgramState&, int index, const std::string& value);

    int elementCount() const {
        if (bound1 < 0) return 1;
        return (bound1 + 1) * (bound2 < 0 ? 1 : bound2 + 1);
    }
    int lastIndex() const { return elementCount() - 1; }
    bool isText() const { return kind == FieldKind::Text || kind == FieldKind::TextArray; }
    bool isWhole() const { return type == NumberType::Int || type == NumberType::Int64; }
};

// The kFieldCount fields in declaration order (position 1 first), built from the field list in
// state/ProgramState.h: kind, number type, bounds and accessors follow from each field's type.
const std::array<FieldInfo, kFieldCount>& fieldTable();

}  // namespace bj
