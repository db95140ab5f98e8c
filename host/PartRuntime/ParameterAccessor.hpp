#pragma once

#include "PartRuntime/ParameterGetter.hpp"

namespace KPS {

/// Writing the parameters of a library part, by index. Every write returns its status (ParameterGetter
/// lists them) and describes a failure in `errorText` when that is not null. A failed write changes nothing.
/// Writes convert numbers, integers and booleans as reads do; a parameter never changes its type, and an
/// array never grows by itself: only ModifyArrayDimensions resizes it.
class ParameterAccessor : public ParameterGetter {
public:
    virtual Int16 ModifyNumVar(Int32 index, double value, QZ::UniString* errorText = nullptr) = 0;
    virtual Int16 ModifyIntVar(Int32 index, Int32 value, QZ::UniString* errorText = nullptr) = 0;
    virtual Int16 ModifyUStrVar(Int32 index, const QZ::UniString& value,
                                QZ::UniString* errorText = nullptr) = 0;
    virtual Int16 ModifyAttrVar(Int32 index, const ADB::AttributeIndex& value,
                                QZ::UniString* errorText = nullptr) = 0;

    virtual Int16 ModifyNumArrayVal(Int32 index, Int32 i, Int32 j, double value,
                                    QZ::UniString* errorText = nullptr) = 0;
    virtual Int16 ModifyIntArrayVal(Int32 index, Int32 i, Int32 j, Int32 value,
                                    QZ::UniString* errorText = nullptr) = 0;
    virtual Int16 ModifyUStrArrayVal(Int32 index, Int32 i, Int32 j, const QZ::UniString& value,
                                     QZ::UniString* errorText = nullptr) = 0;

    /// Makes an array `dim1` rows by `dim2` columns. Cells inside both the old and the new bounds keep their
    /// values at their row and column; new cells are 0 or empty.
    virtual Int16 ModifyArrayDimensions(Int32 index, Int32 dim1, Int32 dim2,
                                        QZ::UniString* errorText = nullptr) = 0;
    virtual Int16 ModifyVarFlags(Int32 index, UInt8 flags, QZ::UniString* errorText = nullptr) = 0;

    virtual Int16 ModifyParamA(double value, QZ::UniString* errorText = nullptr) = 0;
    virtual Int16 ModifyParamB(double value, QZ::UniString* errorText = nullptr) = 0;

protected:
    ParameterAccessor() = default;
    ParameterAccessor(const ParameterAccessor&) = default;
    ParameterAccessor& operator=(const ParameterAccessor&) = default;
};

}  // namespace KPS
