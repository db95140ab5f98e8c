/*
 * Keeps named, typed values in a fixed order and reads, changes and compares them by index. The
 * names sit in a layout and the values in slots, where index n means the same parameter in both.
 * Copies of a set share both, and array cells are shared once more below the slots. A public
 * method passes to a template helper, which finds the slot, checks its kind, converts the value
 * and asks for an own copy of the shared data just before a real change. Failures return before
 * that point, so they leave the set as it was.
 */
#include "PartRuntime/Parameters.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "Foundation/Report.hpp"
#include "PartRuntime/ParameterValues.hpp"

namespace KPS {

namespace Inside {

// Without the NaN case, a set holding NaN would differ from its own copy, and writing NaN over NaN
// would count as a change and split shared data. 0.0 and -0.0 count as equal, so writing one over
// the other keeps the old sign.
bool SameNumber(double left, double right) {
    return left == right || (std::isnan(left) && std::isnan(right));
}

bool SameValue(const Value& left, const Value& right) {
    // Equal variant indices guarantee that std::get below finds the same type and cannot throw.
    if (left.index() != right.index()) {
        return false;
    }
    return std::visit(
        [&](const auto& leftValue) {
            using T = std::decay_t<decltype(leftValue)>;
            const T& rightValue = std::get<T>(right);
            if constexpr (std::is_same_v<T, double>) {
                return SameNumber(leftValue, rightValue);
            } else if constexpr (std::is_same_v<T, QZ::Ref<NumberGrid>>) {
                // The same grid object is equal without a look at its cells. The dimensions must
                // be compared as well, since 2 x 3 and 3 x 2 grids both have six cells. The grid's
                // own comparison would not do here, because it treats NaN as different from NaN.
                return leftValue == rightValue ||
                       (leftValue->rows == rightValue->rows && leftValue->columns == rightValue->columns &&
                        std::ranges::equal(leftValue->cells, rightValue->cells, SameNumber));
            } else if constexpr (IsGrid<T>) {
                return leftValue == rightValue || *leftValue == *rightValue;
            } else {
                return leftValue == rightValue;
            }
        },
        left);
}

// Names are also searched as C strings, which end at the first zero byte. A name with one inside
// could be added but not found again by GetIndexOfName.
bool IsValidName(std::string_view name) {
    return !name.empty() && name.find('\0') == std::string_view::npos;
}

// The Int64 arguments keep the product of two Int32 dimensions from overflowing: 100000 x 100000
// is 10000000000, far beyond 32 bits. A dimension of 0 is valid and gives an array without cells.
bool AreValidDimensions(Int64 rows, Int64 columns) {
    return rows >= 0 && columns >= 0 && rows * columns <= Parameters::MaxArrayCells;
}

}  // namespace Inside

namespace {

using namespace Inside;

template <class T>
concept Numeric = std::is_same_v<T, double> || std::is_same_v<T, Int32> || std::is_same_v<T, bool>;

/// Numbers, integers and booleans convert into each other; false when the value does not fit the target.
template <Numeric To, Numeric From>
bool Convert(From from, To& to) {
    // The order of the branches matters: equal types and both directions of bool are settled
    // first, so the last branch sees just a double going to an Int32. That is also the one
    // conversion that can fail, and it leaves `to` untouched when it does.
    if constexpr (std::is_same_v<To, From>) {
        to = from;
    } else if constexpr (std::is_same_v<To, bool>) {
        if constexpr (std::is_same_v<From, double>) {
            // This agrees with rounding to an integer first: 0.4 is false, while 0.5 and -0.5 are
            // true. NaN fails the comparison and becomes false.
            to = std::abs(from) >= 0.5;
        } else {
            to = from != 0;
        }
    } else if constexpr (std::is_same_v<From, bool>) {
        to = from ? To{1} : To{0};
    } else if constexpr (std::is_same_v<To, double>) {
        to = static_cast<double>(from);
    } else {
        // A double to Int32: the nearest integer, half away from zero.
        const double rounded = std::round(from);
        // The test is a negated "inside the range" so that NaN, which fails every comparison, is
        // refused too; casting NaN or a number out of range to Int32 is undefined. 2147483647.4
        // rounds to 2147483647 and fits, 2147483647.5 rounds to 2147483648 and does not.
        if (!(rounded >= std::numeric_limits<Int32>::min() && rounded <= std::numeric_limits<Int32>::max())) {
            return false;
        }
        to = static_cast<Int32>(rounded);
    }
    return true;
}

std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

std::string FormatNumber(double value) {
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), error == std::errc{} ? end : buffer.data());
}

// Answers the status it was given, so a caller can report and return in one expression. A success
// does not come through here and leaves `errorText` as it was, so an old message can still stand
// in it.
Int16 Fail(QZ::UniString* errorText, Int16 status, const std::string& message) {
    if (errorText != nullptr) {
        *errorText = QZ::UniString(message);
    }
    return status;
}

void Leave(Int16* place, Int16 status) {
    if (place != nullptr) {
        *place = status;
    }
}

using Access = Inside::ParametersAccess;

std::string NoSuchParameter(Int32 index) {
    return "There is no parameter with the index " + std::to_string(index) + ".";
}

// The index must be one that Access::Find accepted, because NameOf does not check it. Reading a
// number as a text gives: The parameter "A" is of the type "number", not a text.
std::string WrongType(const Parameters& parameters, Int32 index, const Slot& slot, std::string_view wanted) {
    return "The parameter " + Quoted(Access::NameOf(parameters, index)) + " is of the type " +
           Quoted(InfoOf(KindOf(slot.value)).name) + ", not " + std::string(wanted) + ".";
}

std::string OutOfRange(const Parameters& parameters, Int32 index, const std::string& value) {
    return "The parameter " + Quoted(Access::NameOf(parameters, index)) + " cannot hold " + value + ".";
}

template <class T>
std::string OutsideGrid(const Parameters& parameters, Int32 index, const Grid<T>& grid, Int32 i, Int32 j) {
    return "The cell (" + std::to_string(i) + ", " + std::to_string(j) + ") lies outside the " +
           std::to_string(grid.rows) + " x " + std::to_string(grid.columns) + " cells of the parameter " +
           Quoted(Access::NameOf(parameters, index)) + ".";
}

// Names the type that the caller asked for or supplied, which can differ from the type of the
// parameter.
template <Numeric Target>
const char* NameOfNumeric() {
    return std::is_same_v<Target, double>  ? "a number"
           : std::is_same_v<Target, Int32> ? "an integer"
                                           : "a boolean";
}

// Two failures are told apart: the visitor answers false when the slot holds a text, an attribute
// or an array, and sets `outcome` when a number is too large for an integer. A slot with 2.5 read
// as Int32 gives 3; one with 1e10 gives 0 and StatusOutOfRange.
template <Numeric Target>
Target ReadNumeric(const Parameters& parameters, Int32 index, Int16* status, QZ::UniString* errorText) {
    Target result{};
    Int16 outcome = StatusOk;
    const Slot* slot = Access::Find(parameters, index);
    if (slot == nullptr) {
        outcome = Fail(errorText, StatusNoSuchParameter, NoSuchParameter(index));
    } else {
        const bool converted = std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (Numeric<T>) {
                    if (!Convert(value, result)) {
                        outcome = Fail(errorText, StatusOutOfRange,
                                       "The value of " + Quoted(Access::NameOf(parameters, index)) +
                                           " does not fit an integer.");
                    }
                    return true;
                } else {
                    return false;
                }
            },
            slot->value);
        if (!converted) {
            outcome = Fail(errorText, StatusWrongType,
                           WrongType(parameters, index, *slot, NameOfNumeric<Target>()));
        }
    }
    Leave(status, outcome);
    return outcome == StatusOk ? result : Target{};
}

// The conversion runs towards the type already in the slot, which is why a write cannot change a
// parameter's type. Writing 2.5 to an integer stores 3, and writing 0.3 to a boolean stores false.
template <Numeric Source>
Int16 WriteNumeric(Parameters& parameters, Int32 index, Source source, QZ::UniString* errorText) {
    const Slot* slot = Access::Find(parameters, index);
    if (slot == nullptr) {
        return Fail(errorText, StatusNoSuchParameter, NoSuchParameter(index));
    }
    return std::visit(
        [&](const auto& current) -> Int16 {
            using T = std::decay_t<decltype(current)>;
            if constexpr (Numeric<T>) {
                T converted{};
                if (!Convert(source, converted)) {
                    return Fail(errorText, StatusOutOfRange,
                                OutOfRange(parameters, index, FormatNumber(static_cast<double>(source))));
                }
                // A write of the value already there must not reach Mutable, which would copy the
                // slots for nothing and end the sharing with other sets. The comparison is made
                // after conversion, so 3.2 written over the integer 3 is no change. The casts are
                // there because both branches must compile for every numeric type.
                const bool same = std::is_same_v<T, double> ? SameNumber(static_cast<double>(current),
                                                                         static_cast<double>(converted))
                                                            : current == converted;
                if (!same) {
                    // Mutable may replace the shared slots by a copy. `current` and `slot` then
                    // still refer to the old ones, so neither may be read after this call.
                    Access::Mutable(parameters, index).value = converted;
                }
                return StatusOk;
            } else {
                return Fail(errorText, StatusWrongType,
                            WrongType(parameters, index, *slot, NameOfNumeric<Source>()));
            }
        },
        slot->value);
}

/// The scalar of type T that the parameter holds, for texts and attributes, which do not convert.
template <class T>
T ReadExact(const Parameters& parameters, Int32 index, Int16* status, QZ::UniString* errorText,
            std::string_view wanted) {
    // `found` stays null both for a bad index and for another kind of value, so either failure
    // answers a default T.
    Int16 outcome = StatusOk;
    const T* found = nullptr;
    if (const Slot* slot = Access::Find(parameters, index); slot == nullptr) {
        outcome = Fail(errorText, StatusNoSuchParameter, NoSuchParameter(index));
    } else if (found = std::get_if<T>(&slot->value); found == nullptr) {
        outcome = Fail(errorText, StatusWrongType, WrongType(parameters, index, *slot, wanted));
    }
    Leave(status, outcome);
    return found != nullptr ? *found : T{};
}

template <class T>
Int16 WriteExact(Parameters& parameters, Int32 index, const T& value, QZ::UniString* errorText,
                 std::string_view wanted) {
    const Slot* slot = Access::Find(parameters, index);
    if (slot == nullptr) {
        return Fail(errorText, StatusNoSuchParameter, NoSuchParameter(index));
    }
    const T* current = std::get_if<T>(&slot->value);
    if (current == nullptr) {
        return Fail(errorText, StatusWrongType, WrongType(parameters, index, *slot, wanted));
    }
    // An equal value leaves the slots shared, as in WriteNumeric.
    if (!(*current == value)) {
        Access::Mutable(parameters, index).value = value;
    }
    return StatusOk;
}

/// Finds the cell (i, j) of the array parameter for a read of `Target`: calls `use` with the grid, or answers
/// why there is none.
template <class Target, class Use>
Int16 WithCell(const Parameters& parameters, Int32 index, Int32 i, Int32 j, QZ::UniString* errorText,
               std::string_view wanted, Use&& use) {
    const Slot* slot = Access::Find(parameters, index);
    if (slot == nullptr) {
        return Fail(errorText, StatusNoSuchParameter, NoSuchParameter(index));
    }
    // Number and integer grids serve each numeric target, since their cells convert; a text grid
    // serves texts alone. A single value is the wrong type here even when its own type matches the
    // target, because no grid holds it.
    return std::visit(
        [&](const auto& value) -> Int16 {
            using T = std::decay_t<decltype(value)>;
            constexpr bool numericGrid =
                std::is_same_v<T, QZ::Ref<NumberGrid>> || std::is_same_v<T, QZ::Ref<IntegerGrid>>;
            if constexpr (std::is_same_v<T, QZ::Ref<TextGrid>> ? std::is_same_v<Target, QZ::UniString>
                                                               : numericGrid && Numeric<Target>) {
                // The check must come before `use`, since At does no checking. Cells count from 1
                // and lie row by row: in a 2 x 3 grid, (2, 1) is element (2 - 1) * 3 + (1 - 1) =
                // 3, while row 0 would give an offset outside the array.
                if (!value->Contains(i, j)) {
                    return Fail(errorText, StatusOutOfRange, OutsideGrid(parameters, index, *value, i, j));
                }
                return use(*value);
            } else {
                return Fail(errorText, StatusWrongType, WrongType(parameters, index, *slot, wanted));
            }
        },
        slot->value);
}

template <Numeric Target>
Target ReadNumericCell(const Parameters& parameters, Int32 index, Int32 i, Int32 j, Int16* status,
                       QZ::UniString* errorText) {
    Target result{};
    constexpr std::string_view wanted =
        std::is_same_v<Target, double> ? "an array of numbers" : "an array of integers";
    // The conversion fails just for a number cell read as an integer, which is why the message
    // speaks of an integer.
    const Int16 outcome = WithCell<Target>(parameters, index, i, j, errorText, wanted, [&](const auto& grid) {
        return Convert(grid.At(i, j), result)
                   ? StatusOk
                   : Fail(errorText, StatusOutOfRange,
                          "The cell (" + std::to_string(i) + ", " + std::to_string(j) + ") of " +
                              Quoted(Access::NameOf(parameters, index)) + " does not fit an integer.");
    });
    Leave(status, outcome);
    return outcome == StatusOk ? result : Target{};
}

template <Numeric Source>
Int16 WriteNumericCell(Parameters& parameters, Int32 index, Int32 i, Int32 j, Source source,
                       QZ::UniString* errorText) {
    constexpr std::string_view wanted =
        std::is_same_v<Source, double> ? "an array of numbers" : "an array of integers";
    // WithCell hands out a read-only grid, which serves for the range check and the comparison.
    // The cell type comes from that grid and not from the source, so 1.5 written to an integer
    // array is stored as 2.
    return WithCell<Source>(parameters, index, i, j, errorText, wanted, [&](const auto& grid) -> Int16 {
        using Cell = std::decay_t<decltype(grid.At(i, j))>;
        Cell converted{};
        if (!Convert(source, converted)) {
            return Fail(errorText, StatusOutOfRange,
                        OutOfRange(parameters, index, FormatNumber(static_cast<double>(source))));
        }
        const bool same = std::is_same_v<Cell, double>
                              ? SameNumber(static_cast<double>(grid.At(i, j)), static_cast<double>(converted))
                              : grid.At(i, j) == converted;
        if (!same) {
            // The write goes through MutableGrid and not through `grid`, which other sets may
            // share. MutableGrid first makes the slots the set's own; copying them adds an owner
            // to every grid, so the grid is then seen as shared and copied as well. Checking the
            // grid before the slots would miss that owner and change the other set's cells.
            Access::MutableGrid<Cell>(parameters, index).At(i, j) = converted;
        }
        return StatusOk;
    });
}

}  // namespace

// Appends one parameter and answers its index, or -1 when a precondition is broken. Both checks
// come before any change, so a refused name leaves even a null set null.
Int32 Inside::ParametersAccess::Add(Parameters& parameters, std::string_view name, Value value, UInt8 flags) {
    if (!QZ::Precondition(IsValidName(name), "IsValidName (name)",
                          "a name is not empty and holds no zero byte") ||
        !QZ::Precondition(parameters.layout == nullptr || parameters.layout->Find(name) < 0,
                          "GetIndexOfName (name) < 0", "every name of a parameter set differs")) {
        return -1;
    }
    // The layout and the values are made together, so they are both null or both present. Other
    // methods test one of them and then use the other.
    if (parameters.layout == nullptr) {
        parameters.layout = std::make_shared<Layout>();
        parameters.values = std::make_shared<Values>();
    }
    // A layout can be shared with copies of this set or be interned, and an added name would show
    // in every set that uses it. The copied structure brings the interned flag along; it is
    // cleared because the pool does not hold the copy, and a flag left set would force another
    // copy at each later Add.
    if (parameters.layout.use_count() > 1 || parameters.layout->interned) {
        auto copy = std::make_shared<Layout>(*parameters.layout);
        copy->interned = false;
        parameters.layout = std::move(copy);
    }
    // The values have their own owner count and need their own test: sets read with the same names
    // share a layout while each has its own values.
    if (parameters.values.use_count() > 1) {
        parameters.values = std::make_shared<Values>(*parameters.values);
    }
    // The layout is the set's own, unshared and not interned, and was made as a mutable object.
    auto& layout = const_cast<Layout&>(*parameters.layout);
    // The two appends must stay paired, since the position is the one link between a name and its
    // slot. The third parameter added gets index 2 in both arrays.
    layout.Append(QZ::String(name));
    parameters.values->slots.push_back({flags, std::move(value)});
    return static_cast<Int32>(layout.names.size()) - 1;
}

// Copying a set copies two references, whatever its size; the data is split later, by the first
// write that changes something. A moved-from set has given its references away and is null.
Parameters::Parameters() = default;
Parameters::Parameters(const Parameters& other) = default;
Parameters::Parameters(Parameters&& other) noexcept = default;
Parameters& Parameters::operator=(const Parameters& other) = default;
Parameters& Parameters::operator=(Parameters&& other) noexcept = default;
Parameters::~Parameters() = default;

// Takes over a layout and values that exist already. They must match, with one slot for each name
// in the same order.
Parameters::Parameters(QZ::Ref<const Inside::Layout> layout, QZ::Ref<Inside::Values> values)
    : layout(std::move(layout)), values(std::move(values)) {}

// The C++ type of the argument alone picks the kind of the parameter, here and in the next four
// methods: a double becomes a Number, an Int32 an Integer and a bool a Boolean. That kind stays
// for good.
Int32 Parameters::AddNumber(std::string_view name, double value, UInt8 flags) {
    return Access::Add(*this, name, value, flags);
}

Int32 Parameters::AddInteger(std::string_view name, Int32 value, UInt8 flags) {
    return Access::Add(*this, name, value, flags);
}

Int32 Parameters::AddBoolean(std::string_view name, bool value, UInt8 flags) {
    return Access::Add(*this, name, value, flags);
}

Int32 Parameters::AddText(std::string_view name, const QZ::UniString& value, UInt8 flags) {
    return Access::Add(*this, name, value, flags);
}

Int32 Parameters::AddAttribute(std::string_view name, const ADB::AttributeIndex& value, UInt8 flags) {
    return Access::Add(*this, name, value, flags);
}

// The dimensions are checked before the grid is made, because Resize turns them into unsigned
// sizes, where -1 would become a huge count. The cells start at 0 and are filled later with
// ModifyNumArrayVal.
Int32 Parameters::AddNumberArray(std::string_view name, Int32 rows, Int32 columns, UInt8 flags) {
    if (!QZ::Precondition(AreValidDimensions(rows, columns), "AreValidDimensions (rows, columns)")) {
        return -1;
    }
    return Access::Add(*this, name, MakeGrid<double>(rows, columns), flags);
}

Int32 Parameters::AddIntegerArray(std::string_view name, Int32 rows, Int32 columns, UInt8 flags) {
    if (!QZ::Precondition(AreValidDimensions(rows, columns), "AreValidDimensions (rows, columns)")) {
        return -1;
    }
    return Access::Add(*this, name, MakeGrid<Int32>(rows, columns), flags);
}

Int32 Parameters::AddTextArray(std::string_view name, Int32 rows, Int32 columns, UInt8 flags) {
    if (!QZ::Precondition(AreValidDimensions(rows, columns), "AreValidDimensions (rows, columns)")) {
        return -1;
    }
    return Access::Add(*this, name, MakeGrid<QZ::UniString>(rows, columns), flags);
}

bool Parameters::IsNull() const {
    return layout == nullptr;
}

Int32 Parameters::GetVarNumber() const {
    return layout != nullptr ? static_cast<Int32>(layout->names.size()) : 0;
}

namespace {

/// A name looked up lately: callers mostly ask the same layouts for the same literals again and again. An
/// entry only counts when the layout's name at its index is the same text, so an address that a freed
/// layout or name leaves behind never gives a wrong index.
struct RecentName {
    // Both pointers serve as keys for comparison and are not followed, since what they pointed to
    // may be gone by now.
    const Layout* layout = nullptr;
    const char* name = nullptr;
    Int32 index = -1;
};

constexpr std::size_t RecentNameCount = 512;  // a power of two
// Each thread has its own table, so lookups need no lock even when threads read the same layout.
thread_local std::array<RecentName, RecentNameCount> recentNames;

RecentName& RecentNameFor(const Layout* layout, const char* name) {
    constexpr std::uint64_t Spread = 0x9E3779B97F4A7C15U;  // Fibonacci hashing
    // Addresses are aligned and close together, so their low bits vary little. The multiplication
    // spreads the differences upwards, and the entry number is taken from bits 20 to 28 of the
    // key, nine bits for 512 entries. Two pairs can fall on one entry; the later lookup then takes
    // it over.
    const auto key =
        (reinterpret_cast<std::uintptr_t>(name) * Spread) ^ reinterpret_cast<std::uintptr_t>(layout);
    return recentNames[(key >> 20) & (RecentNameCount - 1)];
}

}  // namespace

Int32 Parameters::GetIndexOfName(const char* name) const {
    if (layout == nullptr || name == nullptr) {
        return -1;
    }
    const Layout* table = layout.get();
    RecentName& recent = RecentNameFor(table, name);
    // The order of the tests matters: the index is checked against the current number of names
    // before the name there is read. The text comparison comes last and decides, because a caller
    // can reuse one buffer address for different names.
    if (recent.layout == table && recent.name == name && recent.index >= 0 &&
        static_cast<std::size_t>(recent.index) < table->names.size() &&
        std::strcmp(table->names[static_cast<std::size_t>(recent.index)].c_str(), name) == 0) {
        return recent.index;
    }
    const Int32 index = table->Find(name);
    // A name that is missing is not remembered, so it costs a full lookup each time, and one that
    // Add appends later is found at once.
    if (index >= 0) {
        recent = {table, name, index};
    }
    return index;
}

QZ::String Parameters::GetVarName(Int32 index) const {
    // Find serves as the range check here, since NameOf reads the array of names without one.
    return Access::Find(*this, index) != nullptr ? Access::NameOf(*this, index) : QZ::String();
}

Int16 Parameters::GetVarType(Int32 index, bool* isArray, Int32* dim1, Int32* dim2, Int16* status) const {
    const Slot* slot = Access::Find(*this, index);
    if (slot == nullptr) {
        Leave(status, StatusNoSuchParameter);
        return static_cast<Int16>(VarType::None);
    }
    const KindInfo& info = InfoOf(KindOf(slot->value));
    Int32 rows = 0;
    Int32 columns = 0;
    // Just the grids have dimensions; for a single value the visitor does nothing and both stay 0.
    std::visit(
        [&](const auto& value) {
            if constexpr (IsGrid<std::decay_t<decltype(value)>>) {
                rows = value->rows;
                columns = value->columns;
            }
        },
        slot->value);
    if (isArray != nullptr) {
        *isArray = info.isArray;
    }
    if (dim1 != nullptr) {
        *dim1 = rows;
    }
    if (dim2 != nullptr) {
        *dim2 = columns;
    }
    Leave(status, StatusOk);
    return static_cast<Int16>(info.type);
}

UInt8 Parameters::GetVarFlags(Int32 index, Int16* status) const {
    const Slot* slot = Access::Find(*this, index);
    Leave(status, slot != nullptr ? StatusOk : StatusNoSuchParameter);
    return slot != nullptr ? slot->flags : UInt8{0};
}

double Parameters::GetNumVar(Int32 index, Int16* status, QZ::UniString* errorText) const {
    return ReadNumeric<double>(*this, index, status, errorText);
}

Int32 Parameters::GetIntVar(Int32 index, Int16* status, QZ::UniString* errorText) const {
    return ReadNumeric<Int32>(*this, index, status, errorText);
}

QZ::UniString Parameters::GetUStrVar(Int32 index, Int16* status, QZ::UniString* errorText) const {
    return ReadExact<QZ::UniString>(*this, index, status, errorText, "a text");
}

ADB::AttributeIndex Parameters::GetAttrVar(Int32 index, Int16* status, QZ::UniString* errorText) const {
    return ReadExact<ADB::AttributeIndex>(*this, index, status, errorText, "an attribute");
}

double Parameters::GetNumArrayVal(Int32 index, Int32 i, Int32 j, Int16* status,
                                  QZ::UniString* errorText) const {
    return ReadNumericCell<double>(*this, index, i, j, status, errorText);
}

Int32 Parameters::GetIntArrayVal(Int32 index, Int32 i, Int32 j, Int16* status,
                                 QZ::UniString* errorText) const {
    return ReadNumericCell<Int32>(*this, index, i, j, status, errorText);
}

QZ::UniString Parameters::GetUStrArrayVal(Int32 index, Int32 i, Int32 j, Int16* status,
                                          QZ::UniString* errorText) const {
    QZ::UniString result;
    // With a text target WithCell calls `use` for text grids alone, so the lambda can name
    // TextGrid. On a failure it is not called and `result` stays empty.
    const Int16 outcome = WithCell<QZ::UniString>(*this, index, i, j, errorText, "an array of texts",
                                                  [&](const TextGrid& grid) {
                                                      result = grid.At(i, j);
                                                      return StatusOk;
                                                  });
    Leave(status, outcome);
    return result;
}

double Parameters::GetParamA(Int16* status) const {
    // When no parameter is named "A" the index is -1, which Find refuses: the answer is 0 with
    // StatusNoSuchParameter. An integer or boolean "A" is converted.
    return GetNumVar(GetIndexOfName(ParamAName), status);
}

double Parameters::GetParamB(Int16* status) const {
    return GetNumVar(GetIndexOfName(ParamBName), status);
}

Int16 Parameters::ModifyNumVar(Int32 index, double value, QZ::UniString* errorText) {
    return WriteNumeric(*this, index, value, errorText);
}

Int16 Parameters::ModifyIntVar(Int32 index, Int32 value, QZ::UniString* errorText) {
    return WriteNumeric(*this, index, value, errorText);
}

Int16 Parameters::ModifyUStrVar(Int32 index, const QZ::UniString& value, QZ::UniString* errorText) {
    return WriteExact(*this, index, value, errorText, "a text");
}

Int16 Parameters::ModifyAttrVar(Int32 index, const ADB::AttributeIndex& value, QZ::UniString* errorText) {
    return WriteExact(*this, index, value, errorText, "an attribute");
}

Int16 Parameters::ModifyNumArrayVal(Int32 index, Int32 i, Int32 j, double value, QZ::UniString* errorText) {
    return WriteNumericCell(*this, index, i, j, value, errorText);
}

Int16 Parameters::ModifyIntArrayVal(Int32 index, Int32 i, Int32 j, Int32 value, QZ::UniString* errorText) {
    return WriteNumericCell(*this, index, i, j, value, errorText);
}

Int16 Parameters::ModifyUStrArrayVal(Int32 index, Int32 i, Int32 j, const QZ::UniString& value,
                                     QZ::UniString* errorText) {
    return WithCell<QZ::UniString>(*this, index, i, j, errorText, "an array of texts",
                                   [&](const TextGrid& grid) {
                                       // The comparison reads the shared grid; an own copy is made
                                       // just when the text differs.
                                       if (!(grid.At(i, j) == value)) {
                                           Access::MutableGrid<QZ::UniString>(*this, index).At(i, j) = value;
                                       }
                                       return StatusOk;
                                   });
}

Int16 Parameters::ModifyArrayDimensions(Int32 index, Int32 dim1, Int32 dim2, QZ::UniString* errorText) {
    const Slot* slot = Access::Find(*this, index);
    if (slot == nullptr) {
        return Fail(errorText, StatusNoSuchParameter, NoSuchParameter(index));
    }
    if (!InfoOf(KindOf(slot->value)).isArray) {
        return Fail(errorText, StatusWrongType, WrongType(*this, index, *slot, "an array"));
    }
    // The dimensions are checked before any copy is made. 0 x 0 is allowed and empties the array
    // without removing the parameter.
    if (!AreValidDimensions(dim1, dim2)) {
        return Fail(errorText, StatusOutOfRange,
                    "An array cannot have " + std::to_string(dim1) + " x " + std::to_string(dim2) +
                        " cells; the dimensions are at least 0 and their product at most " +
                        std::to_string(MaxArrayCells) + ".");
    }
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (IsGrid<T>) {
                // Unchanged dimensions leave the grid shared. Going from 2 x 3 to 3 x 2 keeps the
                // four cells of rows 1 and 2 in columns 1 and 2, drops column 3 and adds an empty
                // row 3.
                if (value->rows != dim1 || value->columns != dim2) {
                    Access::MutableGrid<typename T::element_type::Cell>(*this, index).Resize(dim1, dim2);
                }
            }
        },
        slot->value);
    return StatusOk;
}

Int16 Parameters::ModifyVarFlags(Int32 index, UInt8 flags, QZ::UniString* errorText) {
    const Slot* slot = Access::Find(*this, index);
    if (slot == nullptr) {
        return Fail(errorText, StatusNoSuchParameter, NoSuchParameter(index));
    }
    if (slot->flags != flags) {
        // This makes the slots the set's own, but array grids stay shared with the former owners
        // until a cell or a dimension is changed.
        Access::Mutable(*this, index).flags = flags;
    }
    return StatusOk;
}

Int16 Parameters::ModifyParamA(double value, QZ::UniString* errorText) {
    // A missing "A" is not added: the index -1 makes the write fail with StatusNoSuchParameter.
    return ModifyNumVar(GetIndexOfName(ParamAName), value, errorText);
}

Int16 Parameters::ModifyParamB(double value, QZ::UniString* errorText) {
    return ModifyNumVar(GetIndexOfName(ParamBName), value, errorText);
}

bool operator==(const Parameters& left, const Parameters& right) {
    const auto* leftLayout = Access::LayoutOf(left);
    const auto* rightLayout = Access::LayoutOf(right);
    if (leftLayout == nullptr || rightLayout == nullptr) {
        // At least one layout is null here, so the pointers are equal just when both are. A null
        // set therefore differs from one that has a layout without names.
        return leftLayout == rightLayout;
    }
    // Names are compared in order, so two sets with the same parameters in a different order are
    // unequal.
    if (leftLayout != rightLayout && leftLayout->names != rightLayout->names) {
        return false;
    }
    const auto* leftValues = Access::ValuesOf(left);
    const auto* rightValues = Access::ValuesOf(right);
    // Shared values are equal without a look at the slots. This agrees with the slot comparison
    // even when they hold NaN, because SameValue takes NaN as equal to NaN. Flags count as well.
    return leftValues == rightValues ||
           std::ranges::equal(leftValues->slots, rightValues->slots, [](const Slot& a, const Slot& b) {
               return a.flags == b.flags && SameValue(a.value, b.value);
           });
}

bool KPSEqualAddPars(const Parameters& left, const Parameters& right) {
    return left == right;
}

// Tells whether each expected parameter is present with the same kind. Values, flags and array
// dimensions are not compared, and further parameters do no harm. A null `expected` asks for
// nothing and is met by any set, even a null one.
bool HoldsParametersOf(const Parameters& parameters, const Parameters& expected) {
    const auto* expectedValues = Access::ValuesOf(expected);
    if (expectedValues == nullptr) {
        return true;
    }
    const auto* values = Access::ValuesOf(parameters);
    if (values == nullptr) {
        return expectedValues->slots.empty();
    }
    // The kind of a value is its type and whether it is an array.
    if (parameters.SharesNamesWith(expected)) {
        return std::ranges::equal(expectedValues->slots, values->slots, [](const Slot& a, const Slot& b) {
            return KindOf(a.value) == KindOf(b.value);
        });
    }
    // Here the order may differ, so each parameter is looked up by name. A missing name gives -1,
    // for which Find answers null. If "A" is expected as a number, an integer "A" does not pass,
    // although reads would convert it.
    for (Int32 index = 0; index < expected.GetVarNumber(); ++index) {
        const Slot* found =
            Access::Find(parameters, parameters.GetIndexOfName(Access::NameOf(expected, index).c_str()));
        if (found == nullptr ||
            KindOf(found->value) != KindOf(expectedValues->slots[static_cast<std::size_t>(index)].value)) {
            return false;
        }
    }
    return true;
}

// Compares one parameter of each set by name, type, dimensions and value; flags are left out. The
// tolerance applies to numbers and booleans, whereas integers, texts and attributes must match
// exactly.
bool KPSEqualAddParEntries(const Parameters& left, Int32 leftIndex, const Parameters& right, Int32 rightIndex,
                           double tolerance) {
    // A difference equal to the tolerance still passes. NaN is not near anything, itself included,
    // so unlike in SameNumber two NaN values differ here.
    const auto near = [tolerance](double a, double b) { return std::abs(a - b) <= tolerance; };
    bool leftArray = false;
    bool rightArray = false;
    Int32 leftRows = 0;
    Int32 leftColumns = 0;
    Int32 rightRows = 0;
    Int32 rightColumns = 0;
    // GetVarType leaves the outputs untouched for a bad index, so the starting values above
    // matter. Two bad indices give an empty name and VarType::None on both sides and end as equal.
    const Int16 type = left.GetVarType(leftIndex, &leftArray, &leftRows, &leftColumns, nullptr);
    if (left.GetVarName(leftIndex) != right.GetVarName(rightIndex) ||
        type != right.GetVarType(rightIndex, &rightArray, &rightRows, &rightColumns, nullptr) ||
        leftArray != rightArray || leftRows != rightRows || leftColumns != rightColumns) {
        return false;
    }
    const auto varType = static_cast<VarType>(type);
    if (!leftArray) {
        switch (varType) {
            case VarType::Number:
            // Booleans read as 0 or 1, so they must match when the tolerance is below 1; from 1
            // upwards true and false count as equal.
            case VarType::Boolean: return near(left.GetNumVar(leftIndex), right.GetNumVar(rightIndex));
            case VarType::Integer: return left.GetIntVar(leftIndex) == right.GetIntVar(rightIndex);
            case VarType::Text: return left.GetUStrVar(leftIndex) == right.GetUStrVar(rightIndex);
            case VarType::Attribute: return left.GetAttrVar(leftIndex) == right.GetAttrVar(rightIndex);
            case VarType::None: return true;
        }
        return true;
    }
    // The dimensions are known to be equal here, so the left ones bound both arrays. Arrays
    // without cells skip the loops and are equal.
    for (Int32 i = 1; i <= leftRows; ++i) {
        for (Int32 j = 1; j <= leftColumns; ++j) {
            const bool same =
                varType == VarType::Text
                    ? left.GetUStrArrayVal(leftIndex, i, j) == right.GetUStrArrayVal(rightIndex, i, j)
                : varType == VarType::Integer
                    ? left.GetIntArrayVal(leftIndex, i, j) == right.GetIntArrayVal(rightIndex, i, j)
                    : near(left.GetNumArrayVal(leftIndex, i, j), right.GetNumArrayVal(rightIndex, i, j));
            if (!same) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace KPS
