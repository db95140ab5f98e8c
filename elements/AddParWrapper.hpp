#pragma once

#include "AttributeDatabase/AttributeIndex.hpp"
#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "Geometry/Vector3.hpp"
#include "PartRuntime/ParameterAccessor.hpp"
#include "PartRuntime/ParameterDump.hpp"

namespace MEPElem {

/// The module's one way to a library part's parameters, by name. A parameter that the part lacks is never
/// the caller's error: reading it gives the default named below, writing it does nothing, and only the
/// operations that answer a status say so, with BadParameter (-7003).
///
/// Each reader comes in two forms. The plain one first asks whether the parameter set is null and then
/// answers the default; the `_Ptr` one goes straight to the name. Array cells count from 1 in both
/// dimensions; a vector in a matrix is the three neighbouring cells (row, column), (row, column + 1), (row,
/// column + 2). Booleans live in number parameters: at least 0.5 reads as true, and true is written as 1.0.
class MEP_API AddParWrapper {
public:
    using Getter = KPS::ParameterGetter;
    using Accessor = KPS::ParameterAccessor;

    /// 0.0
    static double GetDouble(const Getter& parameters, const char* name);
    static double GetDouble_Ptr(const Getter& parameters, const char* name);
    /// 0
    static int GetInt(const Getter& parameters, const char* name);
    static int GetInt_Ptr(const Getter& parameters, const char* name);
    /// false
    static bool GetBool(const Getter& parameters, const char* name);
    static bool GetBool_Ptr(const Getter& parameters, const char* name);
    /// the empty text
    static QZ::UniString GetString(const Getter& parameters, const char* name);
    static QZ::UniString GetString_Ptr(const Getter& parameters, const char* name);
    /// `ADB::InvalidAttributeIndex`
    static ADB::AttributeIndex GetAttr(const Getter& parameters, const char* name);

    /// 0.0, 0 and the empty text for a missing array.
    static double GetDoubleArrayOneValue(const Getter& parameters, const char* name, int i, int j);
    static double GetDoubleArrayOneValue_Ptr(const Getter& parameters, const char* name, int i, int j);
    static int GetIntArrayOneValue(const Getter& parameters, const char* name, int i, int j);
    static int GetIntArrayOneValue_Ptr(const Getter& parameters, const char* name, int i, int j);
    static QZ::UniString GetStringArrayOneValue(const Getter& parameters, const char* name, int i, int j);
    static QZ::UniString GetStringArrayOneValue_Ptr(const Getter& parameters, const char* name, int i, int j);

    /// False, and the vector untouched, for a missing matrix. A cell that cannot be read stops the reading
    /// with false; the components read before it are kept.
    static bool GetVectorFromMatrix(const Getter& parameters, const char* name, int row, int firstColumn,
                                    Geometry::Vector3<double>& vector);
    static bool GetVectorFromMatrix_Ptr(const Getter& parameters, const char* name, int row, int firstColumn,
                                        Geometry::Vector3<double>& vector);

    /// The host's status, with the KPS type code in `type`; -7003 for a missing name. The outputs may be
    /// null.
    static short GetVarType(const Getter& parameters, const char* name, short* type, bool* isArray, int* dim1,
                            int* dim2);
    static short GetVarType_Ptr(const Getter& parameters, const char* name, short* type, bool* isArray,
                                int* dim1, int* dim2);

    /// The parameter's index; -1 for a missing name and for an index that is not below the parameter count.
    static int GetParamIndex(const Getter& parameters, const char* name);
    static int GetParamIndex_Ptr(const Getter& parameters, const char* name);
    static bool IsParamAvailable(const Getter& parameters, const char* name);
    static bool IsParamAvailable_Ptr(const Getter& parameters, const char* name);
    /// -1 for a null parameter set (plain form only).
    static int GetNumberOfParams(const Getter& parameters);
    static int GetNumberOfParams_Ptr(const Getter& parameters);

    /// The nominal sizes "A" and "B": -7003, and nothing asked of the host, when `value` is null.
    static short GetParamA_Ptr(const Getter& parameters, double* value);
    static short GetParamB_Ptr(const Getter& parameters, double* value);

    // Writers go straight to the name; the host's result is dropped.
    static void SetDouble(Accessor& parameters, const char* name, double value);
    static void SetBool(Accessor& parameters, const char* name, bool value);
    static void SetInt(Accessor& parameters, const char* name, int value);
    static void SetString(Accessor& parameters, const char* name, const QZ::UniString& value);
    static void SetAttr(Accessor& parameters, const char* name, const ADB::AttributeIndex& value);
    static void SetDoubleArrayOneValue(Accessor& parameters, const char* name, int i, int j, double value);
    static void SetIntArrayOneValue(Accessor& parameters, const char* name, int i, int j, int value);
    static void SetStringArrayOneValue(Accessor& parameters, const char* name, int i, int j,
                                       const QZ::UniString& value);
    /// False for a missing matrix, or at the first cell that cannot be written (the cells before it keep
    /// their new values).
    static bool SetVectorInMatrix(Accessor& parameters, const char* name, int row, int firstColumn,
                                  const Geometry::Vector3<double>& vector);

    /// -7003 for a missing name, else the host's status.
    static short ModifyArrayDimensions(Accessor& parameters, const char* name, int dim1, int dim2);
    static short ModifyVarFlags(Accessor& parameters, const char* name, unsigned char flags);

    /// The host's text dump of the parameters, for diagnostics: passed to a handler, or each line with a line
    /// end appended to a text or to an array of texts. Not re-entrant: a handler must not start another dump.
    static void DumpVariableHdl_Ptr(const Getter& parameters, KPS::DumpLineHandler handler);
    static void DumpVariableHdl_Ptr(const Getter& parameters, QZ::UniString& text);
    static void DumpVariableHdl_Ptr(const Getter& parameters, QZ::Array<QZ::UniString>& lines);
};

}  // namespace MEPElem
