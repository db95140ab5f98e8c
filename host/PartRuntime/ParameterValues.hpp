#pragma once

// The inside of a parameter set, shared by the sources that implement it.

#include <unordered_map>
#include <variant>

#include "PartRuntime/Parameters.hpp"

namespace KPS::Inside {

/// The cells of an array parameter, row by row.
template <class T>
struct Grid {
    using Cell = T;

    Int32 rows = 0;
    Int32 columns = 0;
    QZ::Array<T> cells;

    bool Contains(Int32 i, Int32 j) const { return i >= 1 && i <= rows && j >= 1 && j <= columns; }
    const T& At(Int32 i, Int32 j) const { return cells[Offset(i, j, columns)]; }
    T& At(Int32 i, Int32 j) { return cells[Offset(i, j, columns)]; }

    /// Keeps every cell that lies inside both the old and the new bounds at its row and column.
    void Resize(Int32 newRows, Int32 newColumns) {
        QZ::Array<T> resized(static_cast<std::size_t>(newRows) * static_cast<std::size_t>(newColumns));
        for (Int32 i = 1; i <= std::min(rows, newRows); ++i) {
            for (Int32 j = 1; j <= std::min(columns, newColumns); ++j) {
                resized[Offset(i, j, newColumns)] = std::move(At(i, j));
            }
        }
        rows = newRows;
        columns = newColumns;
        cells = std::move(resized);
    }

    friend bool operator==(const Grid&, const Grid&) = default;

private:
    static std::size_t Offset(Int32 i, Int32 j, Int32 columns) {
        return static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(columns) +
               static_cast<std::size_t>(j - 1);
    }
};

using NumberGrid = Grid<double>;
using IntegerGrid = Grid<Int32>;
using TextGrid = Grid<QZ::UniString>;

/// What one parameter holds. The order gives the stored kind codes (index + 1) and never changes.
using Value = std::variant<double, Int32, bool, QZ::UniString, ADB::AttributeIndex, QZ::Ref<NumberGrid>,
                           QZ::Ref<IntegerGrid>, QZ::Ref<TextGrid>>;

enum class Kind : UInt8 {
    Number,
    Integer,
    Boolean,
    Text,
    Attribute,
    NumberArray,
    IntegerArray,
    TextArray,
    Count
};

template <class T>
inline constexpr bool IsGrid = false;
template <class T>
inline constexpr bool IsGrid<QZ::Ref<Grid<T>>> = true;

/// What each kind of value is: its type, whether it is an array and its name.
struct KindInfo {
    VarType type;
    bool isArray;
    const char* name;  ///< In the readable form and in messages.
};

inline constexpr KindInfo Kinds[] = {
    {VarType::Number, false, "number"},        {VarType::Integer, false, "integer"},
    {VarType::Boolean, false, "boolean"},      {VarType::Text, false, "text"},
    {VarType::Attribute, false, "attribute"},  {VarType::Number, true, "number array"},
    {VarType::Integer, true, "integer array"}, {VarType::Text, true, "text array"},
};
static_assert(std::size(Kinds) == static_cast<std::size_t>(Kind::Count));
static_assert(std::variant_size_v<Value> == static_cast<std::size_t>(Kind::Count));

inline Kind KindOf(const Value& value) {
    return static_cast<Kind>(value.index());
}

inline const KindInfo& InfoOf(Kind kind) {
    return Kinds[static_cast<std::size_t>(kind)];
}

/// Exact, except that NaN equals NaN.
bool SameNumber(double left, double right);
bool SameValue(const Value& left, const Value& right);

/// A cell of that type, to put where an array grows or is read.
template <class T>
Value MakeGrid(Int32 rows, Int32 columns) {
    auto grid = std::make_shared<Grid<T>>();
    grid->Resize(rows, columns);
    return grid;
}

bool IsValidName(std::string_view name);
bool AreValidDimensions(Int64 rows, Int64 columns);

/// Hashes names and looks them up without making a string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

/// One parameter's value with its flag byte.
struct Slot {
    UInt8 flags = 0;
    Value value;
};

/// The names of a set, in order, with their indices; shared by the copies of a set.
struct Layout {
    QZ::Array<QZ::String> names;
    std::unordered_map<QZ::String, Int32, NameHash, std::equal_to<>> indices;
    bool interned = false;  ///< Held by the pool of layouts read from data, which must not see it change.

    Int32 Find(std::string_view name) const {
        const auto found = indices.find(name);
        return found != indices.end() ? found->second : -1;
    }
    void Append(QZ::String name) {
        indices.emplace(name, static_cast<Int32>(names.size()));
        names.push_back(std::move(name));
    }
};

/// The values of a set, one slot per name of its layout; shared by copies until one is written.
struct Values {
    QZ::Array<Slot> slots;
};

/// What the helpers of the implementation need of the set's inside.
struct ParametersAccess {
    static const Slot* Find(const Parameters& parameters, Int32 index) {
        if (parameters.values == nullptr || index < 0 || index >= parameters.GetVarNumber()) {
            return nullptr;
        }
        return &parameters.values->slots[static_cast<std::size_t>(index)];
    }

    /// The slot to write, after the values were made the set's own.
    static Slot& Mutable(Parameters& parameters, Int32 index) {
        if (parameters.values.use_count() > 1) {
            parameters.values = std::make_shared<Values>(*parameters.values);
        }
        return parameters.values->slots[static_cast<std::size_t>(index)];
    }

    /// The grid to write, after it was made the set's own.
    template <class T>
    static Grid<T>& MutableGrid(Parameters& parameters, Int32 index) {
        auto& grid = std::get<QZ::Ref<Grid<T>>>(Mutable(parameters, index).value);
        if (grid.use_count() > 1) {
            grid = std::make_shared<Grid<T>>(*grid);
        }
        return *grid;
    }

    static const QZ::String& NameOf(const Parameters& parameters, Int32 index) {
        return parameters.layout->names[static_cast<std::size_t>(index)];
    }

    static Int32 Add(Parameters& parameters, std::string_view name, Value value, UInt8 flags);

    /// A set of these names and values. The layout is shared with every set read with the same names.
    static Parameters MakeRead(QZ::Array<QZ::String> names, QZ::Array<Slot> slots);

    static const Layout* LayoutOf(const Parameters& parameters) { return parameters.layout.get(); }
    static const Values* ValuesOf(const Parameters& parameters) { return parameters.values.get(); }
};

}  // namespace KPS::Inside
