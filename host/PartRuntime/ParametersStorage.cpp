/*
 * Saves and loads parameter sets in two forms: a framed binary stream (Write and Read) and a tree
 * of named states (Store and Restore). Both loaders first collect names and slots in local arrays,
 * checking each entry as it arrives, and replace the set only once the whole input has passed.
 * They end in MakeRead, which takes the table of names from one process-wide pool, so sets loaded
 * with equal names point to the same table. The binary form depends on field order and on the
 * numbering of Kind, while the readable form finds fields and types by name. Each pair must stay
 * matched: what one side writes, the other expects in the same order or under the same key.
 */
#include <mutex>
#include <unordered_map>

#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "PartRuntime/ParameterValues.hpp"

// The binary and the readable forms of parameter sets.

namespace KPS {

namespace {

/// The version that this program writes; what a later main version wrote cannot be read.
constexpr QZ::ClassVersion CurrentVersion{1, 0};

}  // namespace

const QZ::ClassInfo Parameters::classInfo("KPS::Parameters",
                                          {QZ::Guid("{3F6A2C41-8E0B-4D17-9B53-C27E4A19D6F8}"),
                                           CurrentVersion});

namespace {

using namespace Inside;
using Access = Inside::ParametersAccess;

/// The layouts of the sets read so far, so that the many sets of one library part that a project holds
/// share one table of names.
class LayoutPool {
public:
    // Answers the layout that holds exactly these names in this order, building one if no living
    // layout matches. The hash only narrows the search. Different name lists may share a hash, so
    // the full comparison decides, and the multimap can keep both under one key.
    QZ::Ref<const Layout> Intern(QZ::Array<QZ::String> names) {
        std::size_t hash = names.size();
        for (const QZ::String& name : names) {
            hash = hash * 31 + std::hash<QZ::String>{}(name);
        }
        // Hashing needs no shared state and is done before the lock. Lookup and insertion stay
        // under one lock, as otherwise two threads could both miss and add separate layouts for
        // the same names.
        const std::lock_guard lock(mutex);
        const auto [first, last] = layouts.equal_range(hash);
        for (auto entry = first; entry != last; ++entry) {
            // A weak entry may have outlived its layout. Locking it yields either null or an
            // owning reference, which keeps the layout alive during the comparison and for the
            // caller.
            if (QZ::Ref<const Layout> layout = entry->second.lock();
                layout != nullptr && layout->names == names) {
                return layout;
            }
        }
        auto layout = std::make_shared<Layout>();
        for (QZ::String& name : names) {
            layout->Append(std::move(name));
        }
        // Set while the lock is still held and before the layout enters the pool, so no other
        // caller of the pool can find a layout without the mark. From here on it is handed out as
        // const.
        layout->interned = true;
        layouts.emplace(hash, layout);
        // Expired entries are dropped only when the pool has doubled since the last sweep, which
        // keeps the average cost of an insertion low. The first sweep comes at 128 entries. If 100
        // survive it, the next comes at 200; if 10 survive, the floor of 64 puts it at 128 again.
        if (layouts.size() >= 2 * sizeAfterSweep) {
            std::erase_if(layouts, [](const auto& entry) { return entry.second.expired(); });
            sizeAfterSweep = std::max<std::size_t>(layouts.size(), InitialSweepSize);
        }
        return layout;
    }

private:
    static constexpr std::size_t InitialSweepSize = 64;

    std::mutex mutex;
    // Weak references, so the pool keeps no layout alive by itself: a layout dies with the last
    // set that uses it.
    std::unordered_multimap<std::size_t, std::weak_ptr<const Layout>> layouts;
    std::size_t sizeAfterSweep = InitialSweepSize;
};

// The pool is built on the first call, and the language makes that construction happen once even
// if several threads arrive together.
LayoutPool& GetLayoutPool() {
    static LayoutPool pool;
    return pool;
}

/// The smallest stored forms, which bound what a stored count may claim.
constexpr std::size_t MinStoredParameterBytes = sizeof(UInt32) + 1 + 2 * sizeof(UInt8) + 1;

// A text counts with its length field alone, since it may be empty. The other cell types count
// with their full size.
template <class T>
constexpr std::size_t MinStoredCellBytes = std::is_same_v<T, QZ::UniString> ? sizeof(UInt32) : sizeof(T);

// The length goes in front and no terminator follows, so ReadName must take exactly that many
// bytes.
QZ::ErrorCode WriteName(QZ::OChannel& oc, const QZ::String& name) {
    return QZ::FirstError([&] { return oc.Write(static_cast<UInt32>(name.size())); },
                          [&] { return oc.WriteBytes(name.data(), name.size()); });
}

QZ::ErrorCode ReadName(QZ::IChannel& ic, QZ::String& name) {
    UInt32 length = 0;
    if (QZ::Failed(ic.Read(length))) {
        return ic.GetStatus();
    }
    // Tested before the resize, so that a damaged length cannot ask for a huge allocation. A
    // length of 0 passes here and is refused later by IsValidName in Read.
    if (length > ic.GetRemaining()) {
        return ic.Fail(QZ::ErrorCode::ReadFailed, "A parameter name is longer than the data that holds it.");
    }
    name.resize(length);
    ic.ReadBytes(name.data(), length);
    return ic.GetStatus();
}

template <class T>
QZ::ErrorCode WriteGrid(QZ::OChannel& oc, const Grid<T>& grid) {
    // Single results are not looked at here. The channel keeps its status, and the return below
    // reports it for the dimensions and the cells together.
    QZ::WriteAll(oc, grid.rows, grid.columns);
    for (const T& cell : grid.cells) {
        QZ::Write(oc, cell);
    }
    return oc.GetStatus();
}

template <class T>
QZ::ErrorCode ReadGrid(QZ::IChannel& ic, Value& value) {
    Int32 rows = 0;
    Int32 columns = 0;
    if (QZ::Failed(QZ::ReadAll(ic, rows, columns))) {
        return ic.GetStatus();
    }
    // The dimensions are validated first because a negative value would turn into a huge one in
    // the casts. Dividing the remaining bytes, instead of multiplying the cell count, avoids
    // overflow. With 90 bytes left, an array of 3 by 4 numbers is refused: 90 / 8 = 11, but 12
    // cells are claimed.
    if (!AreValidDimensions(rows, columns) ||
        static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns) >
            ic.GetRemaining() / MinStoredCellBytes<T>) {
        return ic.Fail(QZ::ErrorCode::ReadFailed,
                       "An array parameter claims more cells than its data holds.");
    }
    auto grid = std::make_shared<Grid<T>>();
    grid->Resize(rows, columns);
    for (T& cell : grid->cells) {
        if (QZ::Failed(QZ::Read(ic, cell))) {
            return ic.GetStatus();
        }
    }
    value = std::move(grid);
    return QZ::NoError;
}

// Emplacing first selects the alternative of the variant that belongs to the kind, then reads into
// it. The slot has no separate kind field here: Write and Store derive the kind from the
// alternative held, so each case must pick the matching type.
QZ::ErrorCode ReadValue(QZ::IChannel& ic, Kind kind, Value& value) {
    switch (kind) {
        case Kind::Number: return ic.Read(value.emplace<double>());
        case Kind::Integer: return ic.Read(value.emplace<Int32>());
        case Kind::Boolean: return ic.Read(value.emplace<bool>());
        case Kind::Text: return ic.Read(value.emplace<QZ::UniString>());
        case Kind::Attribute: return value.emplace<ADB::AttributeIndex>().Read(ic);
        case Kind::NumberArray: return ReadGrid<double>(ic, value);
        case Kind::IntegerArray: return ReadGrid<Int32>(ic, value);
        case Kind::TextArray: return ReadGrid<QZ::UniString>(ic, value);
        // Count is no real kind. Read passes it for a stored number outside the known range, which
        // ends in the failure below.
        case Kind::Count: break;
    }
    return ic.Fail(QZ::ErrorCode::ReadFailed, "A parameter has a type that this version does not know.");
}

// Positions count from 0 in the loops but from 1 in the message. Position 2 with the name "w"
// gives: Parameter 3 ("w"): problem. The closing period is added here, so callers leave it out.
QZ::ErrorStatus BadState(std::size_t position, const QZ::String& name, const QZ::String& problem) {
    return {QZ::ErrorCode::BadParameter,
            QZ::UniString("Parameter " + std::to_string(position + 1) +
                          (name.empty() ? "" : " (\"" + name + "\")") + ": " + problem + ".")};
}

/// A number of the readable form as the cell type T; false when it is of another kind or does not fit.
template <class T>
bool FromStateValue(const QZ::ObjectState::Value& item, T& cell) {
    if constexpr (std::is_same_v<T, double>) {
        if (const auto* real = item.As<double>()) {
            cell = *real;
            return true;
        }
        // A whole number may be held as an integer in the state, so a number parameter accepts
        // both. The reverse does not hold: an integer parameter refuses a real, even 2.0.
        if (const auto* integer = item.As<Int64>()) {
            cell = static_cast<double>(*integer);
            return true;
        }
        return false;
    } else if constexpr (std::is_same_v<T, Int32>) {
        const auto* integer = item.As<Int64>();
        // Checked in 64 bits before narrowing. 2147483648, one above the largest Int32, is refused
        // instead of wrapping to a negative value.
        if (integer == nullptr || *integer < std::numeric_limits<Int32>::min() ||
            *integer > std::numeric_limits<Int32>::max()) {
            return false;
        }
        cell = static_cast<Int32>(*integer);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        const auto* flag = item.As<bool>();
        // The comma expression makes the result true whatever was copied. Without it, a stored
        // false would look like a failed conversion.
        return flag != nullptr && (cell = *flag, true);
    } else if constexpr (std::is_same_v<T, QZ::UniString>) {
        const auto* text = item.As<QZ::UniString>();
        return text != nullptr && (cell = *text, true);
    } else {
        const auto* state = item.As<QZ::ObjectState>();
        return state != nullptr && !QZ::Failed(cell.Restore(*state));
    }
}

// The inverse of FromStateValue: an attribute index becomes a nested state, which is what the last
// branch there expects, and other types are stored directly.
template <class T>
QZ::ObjectState::Value ToStateValue(const T& cell) {
    if constexpr (std::is_same_v<T, ADB::AttributeIndex>) {
        QZ::ObjectState state;
        cell.Store(state);
        return state;
    } else {
        return cell;
    }
}

// Serves the messages of RestoreGrid, which is used for numbers, integers and texts only, so the
// last case needs no test.
template <class T>
const char* CellName() {
    return std::is_same_v<T, double> ? "a number" : std::is_same_v<T, Int32> ? "an integer" : "a text";
}

template <class T>
QZ::ErrorStatus RestoreGrid(const QZ::ObjectState& item, std::size_t position, const QZ::String& name,
                            Value& value) {
    Int32 rows = 0;
    Int32 columns = 0;
    if (QZ::Failed(item.Get("rows", rows)) || QZ::Failed(item.Get("columns", columns)) ||
        !AreValidDimensions(rows, columns)) {
        return BadState(position, name, "an array needs \"rows\" and \"columns\" of at least 0");
    }
    const QZ::ObjectState::Value* storedValue = item.Find("value");
    const auto* stored = storedValue != nullptr ? storedValue->As<QZ::ObjectState::List>() : nullptr;
    // The outer list must have exactly as many rows as declared. For 0 rows an empty list is
    // right, and both loops below are then skipped.
    if (stored == nullptr || stored->size() != static_cast<std::size_t>(rows)) {
        return BadState(position, name, "the value is not a list of " + std::to_string(rows) + " rows");
    }
    // Every row is checked before the cells are made, so that the dimensions size nothing by themselves.
    for (Int32 i = 1; i <= rows; ++i) {
        const auto* row = (*stored)[static_cast<std::size_t>(i - 1)].As<QZ::ObjectState::List>();
        if (row == nullptr || row->size() != static_cast<std::size_t>(columns)) {
            return BadState(
                position, name,
                "row " + std::to_string(i) + " is not a list of " + std::to_string(columns) + " cells");
        }
    }
    auto grid = std::make_shared<Grid<T>>();
    grid->Resize(rows, columns);
    for (Int32 i = 1; i <= rows; ++i) {
        // The pointer needs no test here, because the pass above has already established that
        // every row is a list of the right length. Grid indices start at 1 and list indices at 0,
        // hence the subtraction.
        const auto& row = *(*stored)[static_cast<std::size_t>(i - 1)].As<QZ::ObjectState::List>();
        for (Int32 j = 1; j <= columns; ++j) {
            if (!FromStateValue(row[static_cast<std::size_t>(j - 1)], grid->At(i, j))) {
                return BadState(position, name,
                                "the cell (" + std::to_string(i) + ", " + std::to_string(j) +
                                    ") does not hold " + CellName<T>());
            }
        }
    }
    // Assigned only after the last cell has converted, so a failure leaves the caller's slot
    // untouched.
    value = std::move(grid);
    return {};
}

template <class T>
QZ::ErrorStatus RestoreScalar(const QZ::ObjectState& item, std::size_t position, const QZ::String& name,
                              Value& value) {
    const QZ::ObjectState::Value* stored = item.Find("value");
    T scalar{};
    if (stored == nullptr || !FromStateValue(*stored, scalar)) {
        // The type name in the message comes from T itself: wrapping the scalar in a Value selects
        // the alternative, and KindOf and InfoOf turn that into the name that the readable form
        // uses.
        return BadState(
            position, name,
            "the value is not of the type \"" + QZ::String(InfoOf(KindOf(Value(scalar))).name) + "\"");
    }
    value = std::move(scalar);
    return {};
}

QZ::ErrorStatus RestoreValue(const QZ::ObjectState& item, Kind kind, std::size_t position,
                             const QZ::String& name, Value& value) {
    switch (kind) {
        case Kind::Number: return RestoreScalar<double>(item, position, name, value);
        case Kind::Integer: return RestoreScalar<Int32>(item, position, name, value);
        case Kind::Boolean: return RestoreScalar<bool>(item, position, name, value);
        case Kind::Text: return RestoreScalar<QZ::UniString>(item, position, name, value);
        case Kind::Attribute: return RestoreScalar<ADB::AttributeIndex>(item, position, name, value);
        case Kind::NumberArray: return RestoreGrid<double>(item, position, name, value);
        case Kind::IntegerArray: return RestoreGrid<Int32>(item, position, name, value);
        case Kind::TextArray: return RestoreGrid<QZ::UniString>(item, position, name, value);
        case Kind::Count: break;
    }
    return BadState(position, name, "the type is unknown");
}

// Store and Restore must use the same key, since Restore takes a missing key for a null set and
// would report no error.
constexpr const char* ParametersKey = "parameters";

}  // namespace

// The last step of both loaders. Names and slots are parallel: entry i of one belongs to entry i
// of the other, so their lengths must agree. Nothing here tests the names, so callers must have
// refused invalid and repeated ones before.
Parameters Inside::ParametersAccess::MakeRead(QZ::Array<QZ::String> names, QZ::Array<Slot> slots) {
    auto values = std::make_shared<Values>();
    values->slots = std::move(slots);
    return Parameters(GetLayoutPool().Intern(std::move(names)), std::move(values));
}

QZ::ErrorCode Parameters::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    // The null flag comes first, and a null set ends right after it. A list goes on with its
    // count, then name, kind, flags and value for each parameter.
    if (QZ::Failed(oc.Write(IsNull())) || IsNull()) {
        return oc.GetStatus();
    }
    oc.Write(static_cast<UInt32>(GetVarNumber()));
    for (Int32 index = 0; index < GetVarNumber() && !QZ::Failed(oc.GetStatus()); ++index) {
        const Slot& slot = *Access::Find(*this, index);
        WriteName(oc, Access::NameOf(*this, index));
        // Kinds are stored from 1, so a zero byte never stands for one. The number follows the
        // order of the Kind enumerators: reordering them, or inserting one before existing ones,
        // would change the meaning of stored data.
        QZ::WriteAll(oc, static_cast<UInt8>(static_cast<UInt8>(KindOf(slot.value)) + 1), slot.flags);
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // Arrays are held through a shared pointer, so the grid behind it is written, not
                // the pointer.
                if constexpr (IsGrid<T>) {
                    WriteGrid(oc, *value);
                } else {
                    QZ::Write(oc, value);
                }
            },
            slot.value);
    }
    return oc.GetStatus();
}

QZ::ErrorCode Parameters::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return ic.GetStatus();
    }
    // Only the main version counts. Data marked 1.7 is still read, while 2.0 is refused.
    if (frame.GetVersion().main > CurrentVersion.main) {
        return ic.Fail(QZ::ErrorCode::BadParameter,
                       "The parameters were stored by a later version of the program.");
    }
    bool isNull = true;
    UInt32 count = 0;
    if (QZ::Failed(ic.Read(isNull))) {
        return ic.GetStatus();
    }
    if (isNull) {
        *this = Parameters();
        return QZ::NoError;
    }
    if (QZ::Failed(ic.Read(count))) {
        return ic.GetStatus();
    }
    // Tested before the arrays are sized by the count. The smallest entry takes 4 + 1 + 2 + 1 = 8
    // bytes, so 100 remaining bytes allow at most 12 entries.
    if (count > ic.GetRemaining() / MinStoredParameterBytes) {
        return ic.Fail(QZ::ErrorCode::ReadFailed, "The parameters claim more entries than their data holds.");
    }
    QZ::Array<QZ::String> names(count);
    QZ::Array<Slot> slots(count);
    // Serves as a set: only the keys matter, and the mapped 0 is never read.
    std::unordered_map<QZ::String, Int32, NameHash, std::equal_to<>> seen;
    for (UInt32 position = 0; position < count; ++position) {
        UInt8 storedKind = 0;
        if (QZ::Failed(ReadName(ic, names[position])) ||
            QZ::Failed(QZ::ReadAll(ic, storedKind, slots[position].flags))) {
            return ic.GetStatus();
        }
        if (!IsValidName(names[position]) || !seen.emplace(names[position], 0).second) {
            return ic.Fail(QZ::ErrorCode::ReadFailed,
                           "A parameter name is empty, holds a zero byte or appears twice.");
        }
        // Undoes the shift by 1 made in Write. With 0 or a number above Count the kind becomes
        // Count, so the cast never yields an enumerator outside the list and ReadValue reports the
        // error.
        const Kind kind = storedKind >= 1 && storedKind <= static_cast<UInt8>(Kind::Count)
                              ? static_cast<Kind>(storedKind - 1)
                              : Kind::Count;
        if (QZ::Failed(ReadValue(ic, kind, slots[position].value))) {
            return ic.GetStatus();
        }
    }
    *this = Access::MakeRead(std::move(names), std::move(slots));
    return QZ::NoError;
}

QZ::ErrorStatus Parameters::Store(QZ::ObjectState& os) const {
    // Leaves the key out entirely, which Restore reads back as a null set. A list without
    // parameters would instead store an empty list, so the two remain distinct.
    if (IsNull()) {
        return {};
    }
    QZ::ObjectState::List items;
    items.reserve(static_cast<std::size_t>(GetVarNumber()));
    for (Int32 index = 0; index < GetVarNumber(); ++index) {
        const Slot& slot = *Access::Find(*this, index);
        QZ::ObjectState item;
        item.Add("name", QZ::UniString(Access::NameOf(*this, index)));
        // The type goes in by name, not by number, so this form does not depend on the order of
        // the kinds.
        item.Add("type", InfoOf(KindOf(slot.value)).name);
        item.Add("flags", Int32{slot.flags});
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (IsGrid<T>) {
                    item.Add("rows", value->rows);
                    item.Add("columns", value->columns);
                    QZ::ObjectState::List rows;
                    rows.reserve(static_cast<std::size_t>(value->rows));
                    for (Int32 i = 1; i <= value->rows; ++i) {
                        QZ::ObjectState::List row;
                        row.reserve(static_cast<std::size_t>(value->columns));
                        for (Int32 j = 1; j <= value->columns; ++j) {
                            row.emplace_back(ToStateValue(value->At(i, j)));
                        }
                        rows.emplace_back(std::move(row));
                    }
                    item.Add("value", std::move(rows));
                } else {
                    item.Add("value", ToStateValue(value));
                }
            },
            slot.value);
        items.emplace_back(std::move(item));
    }
    if (QZ::Failed(os.Add(ParametersKey, std::move(items)))) {
        return {QZ::ErrorCode::BadParameter, "The state holds parameters already."};
    }
    return {};
}

QZ::ErrorStatus Parameters::Restore(const QZ::ObjectState& os) {
    const QZ::ObjectState::Value* stored = os.Find(ParametersKey);
    if (stored == nullptr) {
        *this = Parameters();
        return {};
    }
    const auto* items = stored->As<QZ::ObjectState::List>();
    if (items == nullptr) {
        return {QZ::ErrorCode::BadParameter, "The parameters are not a list."};
    }
    QZ::Array<QZ::String> names(items->size());
    QZ::Array<Slot> slots(items->size());
    std::unordered_map<QZ::String, Int32, NameHash, std::equal_to<>> seen;
    for (std::size_t position = 0; position < items->size(); ++position) {
        const auto* item = (*items)[position].As<QZ::ObjectState>();
        QZ::UniString name;
        QZ::UniString type;
        Int32 flags = 0;
        // The order of the tests matters: the entry must be a state before it is asked for a name,
        // and the name must be fetched before it is checked. The message gives the position alone,
        // as there is no usable name yet.
        if (item == nullptr || QZ::Failed(item->Get("name", name)) || !IsValidName(name.ToUtf8())) {
            return BadState(position, {}, "the entry has no valid \"name\"");
        }
        names[position] = name.ToUtf8();
        if (!seen.emplace(names[position], 0).second) {
            return BadState(position, names[position], "the name appears twice");
        }
        if (QZ::Failed(item->Get("type", type))) {
            return BadState(position, names[position], "the entry has no \"type\"");
        }
        const auto* info = std::ranges::find(
            Kinds, type.ToUtf8(), [](const KindInfo& known) { return std::string_view(known.name); });
        if (info == std::end(Kinds)) {
            return BadState(position, names[position], "the type \"" + type.ToUtf8() + "\" is unknown");
        }
        // Flags may be left out and then stay 0. The range is tested before the narrowing below,
        // which would otherwise turn 300 into 44 without notice.
        if (item->Contains("flags") && (QZ::Failed(item->Get("flags", flags)) || flags < 0 ||
                                        flags > std::numeric_limits<UInt8>::max())) {
            return BadState(position, names[position], "the flags are not a number from 0 to 255");
        }
        slots[position].flags = static_cast<UInt8>(flags);
        // The place in the Kinds table is the kind, so the table must list its entries in the
        // order of the enumerators. The third entry gives kind 2, which Write would store as 3.
        const auto kind = static_cast<Kind>(info - std::begin(Kinds));
        if (QZ::ErrorStatus status =
                RestoreValue(*item, kind, position, names[position], slots[position].value);
            !status.IsOk()) {
            return status;
        }
    }
    *this = Access::MakeRead(std::move(names), std::move(slots));
    return {};
}

}  // namespace KPS
