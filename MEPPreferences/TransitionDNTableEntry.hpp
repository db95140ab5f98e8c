/*
 * Defines rows that pair two DNs with two diameters, a description and either a length or an
 * angle. Each level of the hierarchy adds its own fields and passes itself and its parent to
 * RowLevel; the concrete pipe and duct rows close the chain with TableRow and have public
 * constructors, while the levels above them can only be built as bases. Each level also has its
 * own classInfo and a private Layout that LayoutAccess can reach. A row is filled at once through
 * the long constructor, or by its DNs first and the setters afterwards.
 */
#pragma once

#include "DNTableEntryBase.hpp"
#include "Foundation/UniString.hpp"

namespace MEPPreferences {

/// A row of a transition from DN to DN2.
class MEP_API TransitionDNTableEntryBase
    : public RowLevel<TransitionDNTableEntryBase, DoubleDNTableEntryBase> {
public:
    static const QZ::ClassInfo classInfo;

    // Defined out of line, so under the Itanium C++ ABI this is the key function and the vtable is
    // emitted where it is defined. Declaring it also suppresses this class's implicit move
    // operations.
    ~TransitionDNTableEntryBase() override;

    double GetDiameter() const override { return diameter; }
    // Stores the value unchecked, zero and negative numbers included, and leaves diameter2 as it
    // was.
    void SetDiameter(double newDiameter) { diameter = newDiameter; }
    double GetDiameter2() const override { return diameter2; }
    void SetDiameter2(double newDiameter2) { diameter2 = newDiameter2; }
    // Refers to the row's own string: a later SetDescription shows through the reference, which
    // must not outlive the row.
    const QZ::UniString& GetDescription() const { return description; }
    void SetDescription(const QZ::UniString& newDescription) { description = newDescription; }

protected:
    TransitionDNTableEntryBase() = default;
    // Both diameters stay 0.0 until the setters run.
    TransitionDNTableEntryBase(UInt32 dn, UInt32 dn2) : RowLevel(dn, dn2) {}
    // Each diameter follows its own DN. Integers and doubles convert implicitly, so a call with
    // the two swapped can still compile, and 0.1 passed as a DN becomes 0.
    TransitionDNTableEntryBase(UInt32 dn, double diameter, UInt32 dn2, double diameter2,
                               const QZ::UniString& description);

private:
    // Friendship is not inherited, so each level names LayoutAccess again for its own private
    // members.
    friend struct LayoutAccess;
    static const RowLayout<TransitionDNTableEntryBase>& Layout();

    double diameter = 0.0;   ///< metres
    double diameter2 = 0.0;  ///< metres
    QZ::UniString description;
};

// Stops implicit instantiation of the template's non-inline members in units that include this
// header; they link against one explicit instantiation in the program.
extern template class RowLevel<TransitionDNTableEntryBase, DoubleDNTableEntryBase>;

/// A transition described by its angle, which is kept and exchanged as given. Its forms add the angle after
/// the transition's.
class MEP_API AngleBasedTransitionDNTableEntryBase
    : public RowLevel<AngleBasedTransitionDNTableEntryBase, TransitionDNTableEntryBase> {
public:
    static const QZ::ClassInfo classInfo;

    ~AngleBasedTransitionDNTableEntryBase() override;

    double GetAngle() const { return angle; }
    void SetAngle(double newAngle) { angle = newAngle; }

protected:
    AngleBasedTransitionDNTableEntryBase() = default;
    // RowLevel means the instantiation for this class, not the one further up the hierarchy.
    AngleBasedTransitionDNTableEntryBase(UInt32 dn, UInt32 dn2) : RowLevel(dn, dn2) {}
    AngleBasedTransitionDNTableEntryBase(UInt32 dn, double diameter, UInt32 dn2, double diameter2,
                                         double angle, const QZ::UniString& description);

private:
    friend struct LayoutAccess;
    static const RowLayout<AngleBasedTransitionDNTableEntryBase>& Layout();

    double angle = 0.0;
};

extern template class RowLevel<AngleBasedTransitionDNTableEntryBase, TransitionDNTableEntryBase>;

/// A transition described by its length. Its forms add the length after the transition's.
class MEP_API LengthBasedTransitionDNTableEntryBase
    : public RowLevel<LengthBasedTransitionDNTableEntryBase, TransitionDNTableEntryBase> {
public:
    static const QZ::ClassInfo classInfo;

    ~LengthBasedTransitionDNTableEntryBase() override;

    double GetLength() const { return length; }
    void SetLength(double newLength) { length = newLength; }

protected:
    LengthBasedTransitionDNTableEntryBase() = default;
    LengthBasedTransitionDNTableEntryBase(UInt32 dn, UInt32 dn2) : RowLevel(dn, dn2) {}
    LengthBasedTransitionDNTableEntryBase(UInt32 dn, double diameter, UInt32 dn2, double diameter2,
                                          double length, const QZ::UniString& description);

private:
    friend struct LayoutAccess;
    static const RowLayout<LengthBasedTransitionDNTableEntryBase>& Layout();

    double length = 0.0;  ///< metres
};

extern template class RowLevel<LengthBasedTransitionDNTableEntryBase, TransitionDNTableEntryBase>;

/// A pipe transition from DN to DN2, with both diameters and its length in metres.
class MEP_API PipeTransitionDNTableEntry
    : public TableRow<PipeTransitionDNTableEntry, LengthBasedTransitionDNTableEntryBase> {
public:
    static const QZ::ClassInfo classInfo;

    PipeTransitionDNTableEntry() = default;
    PipeTransitionDNTableEntry(UInt32 dn, UInt32 dn2) : TableRow(dn, dn2) {}
    // For example, (100, 0.1, 80, 0.08, 0.2, text) goes from DN 100 at 0.1 m to DN 80 at 0.08 m
    // over 0.2 m.
    PipeTransitionDNTableEntry(UInt32 dn, double diameter, UInt32 dn2, double diameter2, double length,
                               const QZ::UniString& description)
        : TableRow(dn, diameter, dn2, diameter2, length, description) {}

private:
    friend struct LayoutAccess;
    static const RowLayout<PipeTransitionDNTableEntry>& Layout();
};

extern template class RowLevel<PipeTransitionDNTableEntry, LengthBasedTransitionDNTableEntryBase>;

/// A duct transition; unlike the duct segment and bend rows, its diameters do not follow from its DNs.
class MEP_API DuctTransitionDNTableEntry
    : public TableRow<DuctTransitionDNTableEntry, AngleBasedTransitionDNTableEntryBase> {
public:
    static const QZ::ClassInfo classInfo;

    DuctTransitionDNTableEntry() = default;
    DuctTransitionDNTableEntry(UInt32 dn, UInt32 dn2) : TableRow(dn, dn2) {}
    // The fifth argument is an angle here but a length in the pipe row; both are double, so the
    // compiler cannot tell them apart.
    DuctTransitionDNTableEntry(UInt32 dn, double diameter, UInt32 dn2, double diameter2, double angle,
                               const QZ::UniString& description)
        : TableRow(dn, diameter, dn2, diameter2, angle, description) {}

private:
    friend struct LayoutAccess;
    static const RowLayout<DuctTransitionDNTableEntry>& Layout();
};

extern template class RowLevel<DuctTransitionDNTableEntry, AngleBasedTransitionDNTableEntryBase>;

}  // namespace MEPPreferences
