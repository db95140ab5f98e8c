/*
 * Declares the tee rows: a base with five lengths and a description, and a leaf row each for pipes
 * and ducts. RowLevel and TableRow sit between a class and its data base and take the class itself
 * as a template argument, while Layout() gives a field layout per class. DNs and diameters are
 * stored separately, so setting one does not update the other.
 */
#pragma once

#include "DNTableEntryBase.hpp"
#include "Foundation/UniString.hpp"

namespace MEPPreferences {

/// A row of a tee: main and branch diameters and the tee's lengths for a pair (DN, DN2).
class MEP_API BranchDNTableEntryBase : public RowLevel<BranchDNTableEntryBase, DoubleDNTableEntryBase> {
public:
    static const QZ::ClassInfo classInfo;

    ~BranchDNTableEntryBase() override;

    double GetDiameter() const override { return diameter; }
    // Stores the value without a range check; the number is in metres, not a DN.
    void SetDiameter(double newDiameter) { diameter = newDiameter; }
    double GetDiameter2() const override { return diameter2; }
    void SetDiameter2(double newDiameter2) { diameter2 = newDiameter2; }
    double GetLength() const { return length; }
    void SetLength(double newLength) { length = newLength; }
    double GetBranchOffset() const { return branchOffset; }
    void SetBranchOffset(double newBranchOffset) { branchOffset = newBranchOffset; }
    double GetConnectionLength() const { return connectionLength; }
    void SetConnectionLength(double newConnectionLength) { connectionLength = newConnectionLength; }
    const QZ::UniString& GetDescription() const { return description; }
    void SetDescription(const QZ::UniString& newDescription) { description = newDescription; }

protected:
    BranchDNTableEntryBase() = default;
    // Sets the key only; the initialisers below leave the five lengths at 0.0 and the description
    // empty.
    BranchDNTableEntryBase(UInt32 dn, UInt32 dn2) : RowLevel(dn, dn2) {}
    BranchDNTableEntryBase(UInt32 dn, UInt32 dn2, double diameter, double diameter2, double length,
                           double branchOffset, double connectionLength, const QZ::UniString& description);

private:
    // Gives LayoutAccess entry to the private Layout() and to the fields.
    friend struct LayoutAccess;
    static const RowLayout<BranchDNTableEntryBase>& Layout();

    double diameter = 0.0;          ///< metres
    double diameter2 = 0.0;         ///< metres
    double length = 0.0;            ///< metres
    double branchOffset = 0.0;      ///< metres
    double connectionLength = 0.0;  ///< metres
    QZ::UniString description;
};

// Keeps including files from instantiating the template implicitly; they link to an explicit
// instantiation instead.
extern template class RowLevel<BranchDNTableEntryBase, DoubleDNTableEntryBase>;

/// A pipe tee: its main and branch diameters (metres) are given for the pair of DNs, not derived from them.
class MEP_API PipeBranchDNTableEntry : public TableRow<PipeBranchDNTableEntry, BranchDNTableEntryBase> {
public:
    static const QZ::ClassInfo classInfo;

    PipeBranchDNTableEntry() = default;
    // Computes no diameters from the DNs, unlike the duct constructor with the same parameters, so
    // they have to be supplied separately.
    PipeBranchDNTableEntry(UInt32 dn, UInt32 dn2) : TableRow(dn, dn2) {}
    PipeBranchDNTableEntry(UInt32 dn, UInt32 dn2, double diameter, double diameter2, double length,
                           double branchOffset, double connectionLength, const QZ::UniString& description)
        : TableRow(dn, dn2, diameter, diameter2, length, branchOffset, connectionLength, description) {}

private:
    friend struct LayoutAccess;
    static const RowLayout<PipeBranchDNTableEntry>& Layout();
};

extern template class RowLevel<PipeBranchDNTableEntry, BranchDNTableEntryBase>;

/// A round duct tee: both diameters follow from the DNs in millimetres.
class MEP_API DuctBranchDNTableEntry : public TableRow<DuctBranchDNTableEntry, BranchDNTableEntryBase> {
public:
    static const QZ::ClassInfo classInfo;

    DuctBranchDNTableEntry() = default;
    /// Diameters DN / 1000 and DN2 / 1000 m, no lengths.
    DuctBranchDNTableEntry(UInt32 dn, UInt32 dn2);
    // Has no diameter parameters because they come from the DNs: 315 gives 0.315 m. The three
    // lengths are in metres.
    DuctBranchDNTableEntry(UInt32 dn, UInt32 dn2, double length, double branchOffset, double connectionLength,
                           const QZ::UniString& description);

private:
    friend struct LayoutAccess;
    static const RowLayout<DuctBranchDNTableEntry>& Layout();
};

extern template class RowLevel<DuctBranchDNTableEntry, BranchDNTableEntryBase>;

}  // namespace MEPPreferences
