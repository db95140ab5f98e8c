#pragma once

#include <string_view>

#include "Foundation/ClassInfo.hpp"
#include "Foundation/ErrorStatus.hpp"
#include "PartRuntime/ParameterAccessor.hpp"

namespace QZ {
class IChannel;
class OChannel;
class ObjectState;
}  // namespace QZ

namespace KPS {

namespace Inside {
struct Layout;
struct Values;
struct ParametersAccess;
}  // namespace Inside

/// The parameters of a library part: named values in a fixed order, each a number, an integer, a boolean, a
/// text, an attribute index, or a two-dimensional array of numbers, integers or texts, with a flag byte.
///
/// A value type, and cheap to copy: copies share the table of names, which the copies of one library part's
/// defaults keep in common, and the values until one of them is written, array by array. A
/// default-constructed set is null; adding the first parameter makes it a list. Not for use from several
/// threads at once.
class Parameters final : public ParameterAccessor {
public:
    /// A field that holds parameters is never compared by the object database.
    static constexpr bool comparedByDatabase = false;

    Parameters();
    Parameters(const Parameters& other);
    Parameters(Parameters&& other) noexcept;
    Parameters& operator=(const Parameters& other);
    Parameters& operator=(Parameters&& other) noexcept;
    ~Parameters() override;

    /// Adding parameters, as a library part declares its defaults. Each answers the new parameter's index, or
    /// -1 (a broken precondition) when the name is empty, holds a zero byte or is taken, or an array's
    /// dimensions are negative or too large. Array cells start as 0 or the empty text.
    Int32 AddNumber(std::string_view name, double value, UInt8 flags = 0);
    Int32 AddInteger(std::string_view name, Int32 value, UInt8 flags = 0);
    Int32 AddBoolean(std::string_view name, bool value, UInt8 flags = 0);
    Int32 AddText(std::string_view name, const QZ::UniString& value, UInt8 flags = 0);
    Int32 AddAttribute(std::string_view name, const ADB::AttributeIndex& value, UInt8 flags = 0);
    Int32 AddNumberArray(std::string_view name, Int32 rows, Int32 columns, UInt8 flags = 0);
    Int32 AddIntegerArray(std::string_view name, Int32 rows, Int32 columns, UInt8 flags = 0);
    Int32 AddTextArray(std::string_view name, Int32 rows, Int32 columns, UInt8 flags = 0);

    bool IsNull() const override;
    Int32 GetVarNumber() const override;
    Int32 GetIndexOfName(const char* name) const override;
    QZ::String GetVarName(Int32 index) const override;
    /// True when both are lists with one table of names in common (as copies of one set are until a
    /// parameter is added), so that each name has the same index in both.
    bool SharesNamesWith(const Parameters& other) const {
        return layout != nullptr && layout == other.layout;
    }
    /// True when both are lists that share their names and their values, as a copy does until either is
    /// written: then they are equal without a look at the values.
    bool SharesValuesWith(const Parameters& other) const {
        return SharesNamesWith(other) && values == other.values;
    }
    Int16 GetVarType(Int32 index, bool* isArray, Int32* dim1, Int32* dim2, Int16* status) const override;
    UInt8 GetVarFlags(Int32 index, Int16* status = nullptr) const override;

    double GetNumVar(Int32 index, Int16* status = nullptr, QZ::UniString* errorText = nullptr) const override;
    Int32 GetIntVar(Int32 index, Int16* status = nullptr, QZ::UniString* errorText = nullptr) const override;
    QZ::UniString GetUStrVar(Int32 index, Int16* status = nullptr,
                             QZ::UniString* errorText = nullptr) const override;
    ADB::AttributeIndex GetAttrVar(Int32 index, Int16* status = nullptr,
                                   QZ::UniString* errorText = nullptr) const override;
    double GetNumArrayVal(Int32 index, Int32 i, Int32 j, Int16* status = nullptr,
                          QZ::UniString* errorText = nullptr) const override;
    Int32 GetIntArrayVal(Int32 index, Int32 i, Int32 j, Int16* status = nullptr,
                         QZ::UniString* errorText = nullptr) const override;
    QZ::UniString GetUStrArrayVal(Int32 index, Int32 i, Int32 j, Int16* status = nullptr,
                                  QZ::UniString* errorText = nullptr) const override;
    double GetParamA(Int16* status = nullptr) const override;
    double GetParamB(Int16* status = nullptr) const override;

    Int16 ModifyNumVar(Int32 index, double value, QZ::UniString* errorText = nullptr) override;
    Int16 ModifyIntVar(Int32 index, Int32 value, QZ::UniString* errorText = nullptr) override;
    Int16 ModifyUStrVar(Int32 index, const QZ::UniString& value, QZ::UniString* errorText = nullptr) override;
    Int16 ModifyAttrVar(Int32 index, const ADB::AttributeIndex& value,
                        QZ::UniString* errorText = nullptr) override;
    Int16 ModifyNumArrayVal(Int32 index, Int32 i, Int32 j, double value,
                            QZ::UniString* errorText = nullptr) override;
    Int16 ModifyIntArrayVal(Int32 index, Int32 i, Int32 j, Int32 value,
                            QZ::UniString* errorText = nullptr) override;
    Int16 ModifyUStrArrayVal(Int32 index, Int32 i, Int32 j, const QZ::UniString& value,
                             QZ::UniString* errorText = nullptr) override;
    Int16 ModifyArrayDimensions(Int32 index, Int32 dim1, Int32 dim2,
                                QZ::UniString* errorText = nullptr) override;
    Int16 ModifyVarFlags(Int32 index, UInt8 flags, QZ::UniString* errorText = nullptr) override;
    Int16 ModifyParamA(double value, QZ::UniString* errorText = nullptr) override;
    Int16 ModifyParamB(double value, QZ::UniString* errorText = nullptr) override;

    /// The binary form, in a frame of `classInfo`. A failed read leaves the set as it was.
    QZ::ErrorCode Read(QZ::IChannel& ic);
    QZ::ErrorCode Write(QZ::OChannel& oc) const;

    /// The readable form: under "parameters", a list with one state per parameter ("name", "type", "flags",
    /// "value"; arrays also "rows" and "columns", and their value is a list of rows). A null set stores
    /// nothing. A failed restore leaves the set as it was.
    QZ::ErrorStatus Store(QZ::ObjectState& os) const;
    QZ::ErrorStatus Restore(const QZ::ObjectState& os);

    /// Equal when both are null, or both hold the same names in the same order with the same types, flags and
    /// values. Numbers compare exactly; NaN equals NaN.
    friend bool operator==(const Parameters& left, const Parameters& right);

    /// "KPS::Parameters", version 1.0.
    static const QZ::ClassInfo classInfo;

    /// The most cells that one array may have.
    static constexpr Int32 MaxArrayCells = 1 << 24;

private:
    friend struct Inside::ParametersAccess;

    Parameters(QZ::Ref<const Inside::Layout> layout, QZ::Ref<Inside::Values> values);

    QZ::Ref<const Inside::Layout> layout;  ///< Null for a null set.
    QZ::Ref<Inside::Values> values;        ///< Shared with copies until written.
};

/// Whether two parameter lists hold the same parameters and values.
bool KPSEqualAddPars(const Parameters& left, const Parameters& right);
/// Whether `parameters` holds every parameter of `expected` under its name, with its type and as an array
/// where it is one; values, flags, sizes and further parameters do not count. A null `expected` fits any set.
bool HoldsParametersOf(const Parameters& parameters, const Parameters& expected);
/// Whether parameter `leftIndex` of `left` and parameter `rightIndex` of `right` have the same name, kind and
/// size and the same values: numbers and booleans within `tolerance`, everything else exactly.
bool KPSEqualAddParEntries(const Parameters& left, Int32 leftIndex, const Parameters& right, Int32 rightIndex,
                           double tolerance);

}  // namespace KPS
