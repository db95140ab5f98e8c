#pragma once

#include "AttributeDatabase/AttributeIndex.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/ErrorCode.hpp"
#include "Foundation/Types.hpp"
#include "Foundation/UniString.hpp"

namespace KPS {

/// What a parameter holds. Arrays hold numbers, integers or texts, and GetVarType tells them apart from
/// single values. The codes are stored with parameter sets and never change.
enum class VarType : Int16 {
    None = 0,  ///< No such parameter.
    Number = 1,
    Integer = 2,
    Boolean = 3,
    Text = 4,
    Attribute = 5,
};

/// The status codes that the parameter operations return or leave in their status places.
inline constexpr Int16 StatusOk = 0;
/// No parameter has that index (or that name).
inline constexpr Int16 StatusNoSuchParameter = static_cast<Int16>(QZ::ErrorCode::BadParameter);
/// A cell outside the array, a bad dimension, or a number that the parameter's type cannot hold.
inline constexpr Int16 StatusOutOfRange = static_cast<Int16>(QZ::ErrorCode::InvalidArgument);
/// The parameter holds another kind of value: a text or attribute where a number is asked for, an array
/// where a single value is asked for, or the reverse.
inline constexpr Int16 StatusWrongType = static_cast<Int16>(QZ::ErrorCode::Error);

/// Reading the parameters of a library part, by index. Indices count from 0 up to GetVarNumber(); array
/// cells count from 1 in both dimensions (row, then column).
///
/// Every read leaves its status in `status` when that is not null: StatusOk, or why the read failed. A failed
/// read answers 0, 0.0, false, the empty text or the invalid attribute index, and describes the failure in
/// `errorText` when that is not null. Numbers, integers and booleans convert into each other: a number
/// becomes an integer rounded to the nearest (half away from zero; out of range when it does not fit), and is
/// true when it is at least 0.5 away from 0; true is 1. Texts and attributes convert to nothing.
class ParameterGetter {
public:
    virtual ~ParameterGetter() = default;

    /// A null set is no parameter list at all, which is not the same as an empty one.
    virtual bool IsNull() const = 0;
    virtual Int32 GetVarNumber() const = 0;
    /// -1 when there is no parameter of that name (names compare exactly) or the name is null.
    virtual Int32 GetIndexOfName(const char* name) const = 0;
    /// The empty name for an index out of range.
    virtual QZ::String GetVarName(Int32 index) const = 0;

    /// The type of the parameter, and for an array its dimensions (rows, columns); a single value has
    /// dimensions 0 and 0. The outputs may be null, and stay untouched when the index is bad (VarType::None).
    virtual Int16 GetVarType(Int32 index, bool* isArray, Int32* dim1, Int32* dim2, Int16* status) const = 0;
    /// The parameter's flag byte, which the host keeps for the library part's own use.
    virtual UInt8 GetVarFlags(Int32 index, Int16* status = nullptr) const = 0;

    virtual double GetNumVar(Int32 index, Int16* status = nullptr,
                             QZ::UniString* errorText = nullptr) const = 0;
    virtual Int32 GetIntVar(Int32 index, Int16* status = nullptr,
                            QZ::UniString* errorText = nullptr) const = 0;
    virtual QZ::UniString GetUStrVar(Int32 index, Int16* status = nullptr,
                                     QZ::UniString* errorText = nullptr) const = 0;
    virtual ADB::AttributeIndex GetAttrVar(Int32 index, Int16* status = nullptr,
                                           QZ::UniString* errorText = nullptr) const = 0;

    virtual double GetNumArrayVal(Int32 index, Int32 i, Int32 j, Int16* status = nullptr,
                                  QZ::UniString* errorText = nullptr) const = 0;
    virtual Int32 GetIntArrayVal(Int32 index, Int32 i, Int32 j, Int16* status = nullptr,
                                 QZ::UniString* errorText = nullptr) const = 0;
    virtual QZ::UniString GetUStrArrayVal(Int32 index, Int32 i, Int32 j, Int16* status = nullptr,
                                          QZ::UniString* errorText = nullptr) const = 0;

    /// The library part's nominal sizes: the number parameters "A" (along x) and "B" (along y).
    virtual double GetParamA(Int16* status = nullptr) const = 0;
    virtual double GetParamB(Int16* status = nullptr) const = 0;

protected:
    ParameterGetter() = default;
    ParameterGetter(const ParameterGetter&) = default;
    ParameterGetter& operator=(const ParameterGetter&) = default;
};

/// The names of the nominal-size parameters.
inline constexpr const char* ParamAName = "A";
inline constexpr const char* ParamBName = "B";

}  // namespace KPS
