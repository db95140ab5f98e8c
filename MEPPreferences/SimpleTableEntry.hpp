#pragma once

#include "Foundation/UniString.hpp"
#include "TableEntryBase.hpp"

namespace MEPPreferences {

/// A row of one length with a free description, keyed by the length within 1e-5 m.
class MEP_API SimpleTableEntry : public TableRow<SimpleTableEntry, TableEntryBase> {
public:
    static const QZ::ClassInfo classInfo;

    SimpleTableEntry() = default;
    SimpleTableEntry(double value, const QZ::UniString& description);

    double GetValue() const { return value; }
    void SetValue(double newValue) { value = newValue; }
    QZ::UniString GetDescription() const { return description; }
    void SetDescription(const QZ::UniString& newDescription) { description = newDescription; }

    /// No tolerance: the tables sort by it.
    bool operator>=(const SimpleTableEntry& other) const { return value >= other.value; }

    bool HasSameKey(const TableEntryBase& other) const override;

private:
    friend struct LayoutAccess;
    static const RowLayout<SimpleTableEntry>& Layout();

    double value = 0.0;  ///< metres
    QZ::UniString description;
};

extern template class RowLevel<SimpleTableEntry, TableEntryBase>;

}  // namespace MEPPreferences
