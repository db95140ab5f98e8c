/*
 * Reads and writes a part's parameters by name on top of an interface that works by index. Where a
 * getter comes as a pair, the plain form tests for a null getter and answers a default, and its
 * _Ptr twin does the lookup and relies on that test having been made. The setters make no null
 * test. ReadNamed and WriteNamed carry the simple accesses and turn an unknown name into a
 * fallback or into no action; functions that report success look the index up themselves. The text
 * and array dumps collect their lines through two shared pointers.
 */
#include "AddParWrapper.hpp"

namespace MEPElem {

namespace {

// Narrowed to short so that it can be returned in the same place as the host's own status codes.
constexpr short MissingParameter = static_cast<short>(QZ::ErrorCode::BadParameter);
constexpr int NoIndex = -1;

/// Reads a parameter through `read(index, status)`, or answers `fallback` when the part has no such name.
template <class T, class Read>
T ReadNamed(const KPS::ParameterGetter& parameters, const char* name, T fallback, Read read) {
    const Int32 index = parameters.GetIndexOfName(name);
    // Index 0 is a valid parameter; just a negative index means that the name is unknown.
    if (index < 0) {
        return fallback;
    }
    // The status is needed for the call but is not passed on: the fallback covers an unknown name,
    // while the result of the read itself is returned as it comes.
    Int16 status = KPS::StatusOk;
    return read(index, &status);
}

/// Writes through `write(index)` when the part has such a name; the host's result is dropped.
template <class Write>
void WriteNamed(KPS::ParameterAccessor& parameters, const char* name, Write write) {
    if (const Int32 index = parameters.GetIndexOfName(name); index >= 0) {
        write(index);
    }
}

// The targets of the dumps into a text or an array, for the duration of one dump.
QZ::UniString* dumpText = nullptr;
// The handlers receive a line and an id but no context, so the target has to be reachable from
// here. Dumps of the same kind share one pointer and must not overlap.
QZ::Array<QZ::UniString>* dumpLines = nullptr;

Int16 AppendToDumpText(const QZ::UniString& line, const QZ::Guid* /*id*/) {
    // Outside a dump the pointer is null; the line is then dropped and the handler still reports
    // success.
    if (dumpText != nullptr) {
        *dumpText += line + "\n";
    }
    return KPS::StatusOk;
}

Int16 AppendToDumpLines(const QZ::UniString& line, const QZ::Guid* /*id*/) {
    if (dumpLines != nullptr) {
        QZ::UniString copy = line + "\n";  // the line may be an element of the array that grows
        dumpLines->push_back(std::move(copy));
    }
    return KPS::StatusOk;
}

}  // namespace

double AddParWrapper::GetDouble(const Getter& parameters, const char* name) {
    return parameters.IsNull() ? 0.0 : GetDouble_Ptr(parameters, name);
}

double AddParWrapper::GetDouble_Ptr(const Getter& parameters, const char* name) {
    // An unknown name and a stored zero both give 0.0; IsParamAvailable tells the two apart.
    return ReadNamed(parameters, name, 0.0,
                     [&](Int32 index, Int16* status) { return parameters.GetNumVar(index, status); });
}

int AddParWrapper::GetInt(const Getter& parameters, const char* name) {
    return parameters.IsNull() ? 0 : GetInt_Ptr(parameters, name);
}

int AddParWrapper::GetInt_Ptr(const Getter& parameters, const char* name) {
    return ReadNamed(parameters, name, 0,
                     [&](Int32 index, Int16* status) { return parameters.GetIntVar(index, status); });
}

bool AddParWrapper::GetBool(const Getter& parameters, const char* name) {
    // The null test must stand first, since the short circuit is what keeps the twin from being
    // called on a null getter.
    return !parameters.IsNull() && GetBool_Ptr(parameters, name);
}

bool AddParWrapper::GetBool_Ptr(const Getter& parameters, const char* name) {
    constexpr double trueFrom = 0.5;
    // The flag is read as a number: 1.0 gives true, 0.4 and negative values give false, and an
    // unknown name gives false through the 0.0 fallback.
    return GetDouble_Ptr(parameters, name) >= trueFrom;
}

QZ::UniString AddParWrapper::GetString(const Getter& parameters, const char* name) {
    return parameters.IsNull() ? QZ::UniString() : GetString_Ptr(parameters, name);
}

QZ::UniString AddParWrapper::GetString_Ptr(const Getter& parameters, const char* name) {
    return ReadNamed(parameters, name, QZ::UniString(),
                     [&](Int32 index, Int16* status) { return parameters.GetUStrVar(index, status); });
}

// Has no _Ptr twin, so the null test and the lookup are both made here; either failure gives the
// invalid index.
ADB::AttributeIndex AddParWrapper::GetAttr(const Getter& parameters, const char* name) {
    if (parameters.IsNull()) {
        return ADB::InvalidAttributeIndex;
    }
    return ReadNamed(parameters, name, ADB::InvalidAttributeIndex,
                     [&](Int32 index, Int16* status) { return parameters.GetAttrVar(index, status); });
}

double AddParWrapper::GetDoubleArrayOneValue(const Getter& parameters, const char* name, int i, int j) {
    return parameters.IsNull() ? 0.0 : GetDoubleArrayOneValue_Ptr(parameters, name, i, j);
}

double AddParWrapper::GetDoubleArrayOneValue_Ptr(const Getter& parameters, const char* name, int i, int j) {
    // i and j go to the host as they are, with no range check here; the same holds for the integer
    // and string forms.
    return ReadNamed(parameters, name, 0.0, [&](Int32 index, Int16* status) {
        return parameters.GetNumArrayVal(index, i, j, status);
    });
}

int AddParWrapper::GetIntArrayOneValue(const Getter& parameters, const char* name, int i, int j) {
    return parameters.IsNull() ? 0 : GetIntArrayOneValue_Ptr(parameters, name, i, j);
}

int AddParWrapper::GetIntArrayOneValue_Ptr(const Getter& parameters, const char* name, int i, int j) {
    return ReadNamed(parameters, name, 0, [&](Int32 index, Int16* status) {
        return parameters.GetIntArrayVal(index, i, j, status);
    });
}

QZ::UniString AddParWrapper::GetStringArrayOneValue(const Getter& parameters, const char* name, int i,
                                                    int j) {
    return parameters.IsNull() ? QZ::UniString() : GetStringArrayOneValue_Ptr(parameters, name, i, j);
}

QZ::UniString AddParWrapper::GetStringArrayOneValue_Ptr(const Getter& parameters, const char* name, int i,
                                                        int j) {
    return ReadNamed(parameters, name, QZ::UniString(), [&](Int32 index, Int16* status) {
        return parameters.GetUStrArrayVal(index, i, j, status);
    });
}

bool AddParWrapper::GetVectorFromMatrix(const Getter& parameters, const char* name, int row, int firstColumn,
                                        Geometry::Vector3<double>& vector) {
    return !parameters.IsNull() && GetVectorFromMatrix_Ptr(parameters, name, row, firstColumn, vector);
}

bool AddParWrapper::GetVectorFromMatrix_Ptr(const Getter& parameters, const char* name, int row,
                                            int firstColumn, Geometry::Vector3<double>& vector) {
    const Int32 index = parameters.GetIndexOfName(name);
    if (index < 0) {
        return false;
    }
    // The order of the pointers fixes the layout: x, y and z lie in neighbouring columns of one
    // row. With firstColumn 4 they come from columns 4, 5 and 6.
    double* const components[] = {&vector.x, &vector.y, &vector.z};
    for (int k = 0; k < 3; ++k) {
        Int16 status = KPS::StatusOk;
        const double value = parameters.GetNumArrayVal(index, row, firstColumn + k, &status);
        // Components are stored one by one, so a failure at z leaves x and y already overwritten.
        // The vector is complete only when the result is true.
        if (status != KPS::StatusOk) {
            return false;
        }
        *components[k] = value;
    }
    return true;
}

short AddParWrapper::GetVarType(const Getter& parameters, const char* name, short* type, bool* isArray,
                                int* dim1, int* dim2) {
    // With a null getter none of the output arguments is written, so callers must look at the
    // result before using them.
    return parameters.IsNull() ? MissingParameter
                               : GetVarType_Ptr(parameters, name, type, isArray, dim1, dim2);
}

short AddParWrapper::GetVarType_Ptr(const Getter& parameters, const char* name, short* type, bool* isArray,
                                    int* dim1, int* dim2) {
    const Int32 index = parameters.GetIndexOfName(name);
    if (index < 0) {
        return MissingParameter;
    }
    Int16 status = KPS::StatusOk;
    const Int16 varType = parameters.GetVarType(index, isArray, dim1, dim2, &status);
    // The type may be null for a caller who wants just the array data. It is written whatever the
    // status says, whereas an unknown name returns earlier and leaves it untouched.
    if (type != nullptr) {
        *type = varType;
    }
    return status;
}

int AddParWrapper::GetParamIndex(const Getter& parameters, const char* name) {
    return parameters.IsNull() ? NoIndex : GetParamIndex_Ptr(parameters, name);
}

int AddParWrapper::GetParamIndex_Ptr(const Getter& parameters, const char* name) {
    const Int32 index = parameters.GetIndexOfName(name);
    // Also demands that the index lie below the parameter count: with 5 parameters, 4 is returned
    // and 5 becomes -1. IsParamAvailable_Ptr makes no such upper test.
    return index >= 0 && index < parameters.GetVarNumber() ? index : NoIndex;
}

bool AddParWrapper::IsParamAvailable(const Getter& parameters, const char* name) {
    return !parameters.IsNull() && IsParamAvailable_Ptr(parameters, name);
}

bool AddParWrapper::IsParamAvailable_Ptr(const Getter& parameters, const char* name) {
    return parameters.GetIndexOfName(name) >= 0;
}

int AddParWrapper::GetNumberOfParams(const Getter& parameters) {
    // -1 sets a null getter apart from a part that has 0 parameters.
    return parameters.IsNull() ? NoIndex : GetNumberOfParams_Ptr(parameters);
}

int AddParWrapper::GetNumberOfParams_Ptr(const Getter& parameters) {
    return parameters.GetVarNumber();
}

short AddParWrapper::GetParamA_Ptr(const Getter& parameters, double* value) {
    // Starts as an error so that a null target, for which nothing is read, is reported as a
    // failure; otherwise the host is given the status to fill in.
    Int16 status = MissingParameter;
    if (value != nullptr) {
        *value = parameters.GetParamA(&status);
    }
    return status;
}

short AddParWrapper::GetParamB_Ptr(const Getter& parameters, double* value) {
    Int16 status = MissingParameter;
    if (value != nullptr) {
        *value = parameters.GetParamB(&status);
    }
    return status;
}

void AddParWrapper::SetDouble(Accessor& parameters, const char* name, double value) {
    WriteNamed(parameters, name, [&](Int32 index) { parameters.ModifyNumVar(index, value); });
}

void AddParWrapper::SetBool(Accessor& parameters, const char* name, bool value) {
    // Stored as the number 1.0 or 0.0, which lie on either side of the 0.5 limit in GetBool_Ptr,
    // so a written flag reads back unchanged.
    SetDouble(parameters, name, value ? 1.0 : 0.0);
}

void AddParWrapper::SetInt(Accessor& parameters, const char* name, int value) {
    WriteNamed(parameters, name, [&](Int32 index) { parameters.ModifyIntVar(index, value); });
}

void AddParWrapper::SetString(Accessor& parameters, const char* name, const QZ::UniString& value) {
    WriteNamed(parameters, name, [&](Int32 index) { parameters.ModifyUStrVar(index, value); });
}

void AddParWrapper::SetAttr(Accessor& parameters, const char* name, const ADB::AttributeIndex& value) {
    WriteNamed(parameters, name, [&](Int32 index) { parameters.ModifyAttrVar(index, value); });
}

void AddParWrapper::SetDoubleArrayOneValue(Accessor& parameters, const char* name, int i, int j,
                                           double value) {
    // An unknown name and a host refusal both pass silently here; SetVectorInMatrix is the array
    // write that tells its caller.
    WriteNamed(parameters, name, [&](Int32 index) { parameters.ModifyNumArrayVal(index, i, j, value); });
}

void AddParWrapper::SetIntArrayOneValue(Accessor& parameters, const char* name, int i, int j, int value) {
    WriteNamed(parameters, name, [&](Int32 index) { parameters.ModifyIntArrayVal(index, i, j, value); });
}

void AddParWrapper::SetStringArrayOneValue(Accessor& parameters, const char* name, int i, int j,
                                           const QZ::UniString& value) {
    WriteNamed(parameters, name, [&](Int32 index) { parameters.ModifyUStrArrayVal(index, i, j, value); });
}

bool AddParWrapper::SetVectorInMatrix(Accessor& parameters, const char* name, int row, int firstColumn,
                                      const Geometry::Vector3<double>& vector) {
    // WriteNamed gives nothing back, so the lookup is made directly in order to return false for
    // an unknown name.
    const Int32 index = parameters.GetIndexOfName(name);
    if (index < 0) {
        return false;
    }
    const double components[] = {vector.x, vector.y, vector.z};
    for (int k = 0; k < 3; ++k) {
        // Stops at the first refused component without undoing the earlier ones: if y fails, x is
        // already written and z is not attempted.
        if (parameters.ModifyNumArrayVal(index, row, firstColumn + k, components[k]) != KPS::StatusOk) {
            return false;
        }
    }
    return true;
}

short AddParWrapper::ModifyArrayDimensions(Accessor& parameters, const char* name, int dim1, int dim2) {
    const Int32 index = parameters.GetIndexOfName(name);
    // Unlike the value setters, this hands the host's status to the caller, with MissingParameter
    // standing for an unknown name.
    return index < 0 ? MissingParameter : parameters.ModifyArrayDimensions(index, dim1, dim2);
}

short AddParWrapper::ModifyVarFlags(Accessor& parameters, const char* name, unsigned char flags) {
    const Int32 index = parameters.GetIndexOfName(name);
    return index < 0 ? MissingParameter : parameters.ModifyVarFlags(index, flags);
}

void AddParWrapper::DumpVariableHdl_Ptr(const Getter& parameters, KPS::DumpLineHandler handler) {
    KPS::KPSDumpVariableHdl(parameters, handler);
}

void AddParWrapper::DumpVariableHdl_Ptr(const Getter& parameters, QZ::UniString& text) {
    // The pointer is set just before the dump and cleared right after it, so it doesn't outlive
    // the caller's text. Lines are added behind whatever the text already holds; it is not emptied
    // first.
    dumpText = &text;
    KPS::KPSDumpVariableHdl(parameters, AppendToDumpText);
    dumpText = nullptr;
}

void AddParWrapper::DumpVariableHdl_Ptr(const Getter& parameters, QZ::Array<QZ::UniString>& lines) {
    // Existing elements stay and new ones follow them. Each added element keeps its closing line
    // break, just as in the text form.
    dumpLines = &lines;
    KPS::KPSDumpVariableHdl(parameters, AppendToDumpLines);
    dumpLines = nullptr;
}

}  // namespace MEPElem
