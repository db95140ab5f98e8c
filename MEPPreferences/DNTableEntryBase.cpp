#include "DNTableEntryBase.hpp"

#include "RowClassForms.hpp"

namespace MEPPreferences {

const QZ::ClassInfo DNTableEntryBase::classInfo = MEPElem::BuildValueClassInfo(
    "MEPPreferences::DNTableEntryBase", QZ::Guid("{66955AD5-B998-43B4-88AB-CC2D12694508}"),
    QZ::ClassVersion::FromPacked(1));

// Registered without a base, as stored data and peers know it.
const QZ::ClassInfo DoubleDNTableEntryBase::classInfo = MEPElem::BuildValueClassInfo(
    "MEPPreferences::DoubleDNTableEntryBase", QZ::Guid("{335C452F-2D6A-4AC1-8EF6-80D571B421C2}"),
    QZ::ClassVersion::FromPacked(1));

DNTableEntryBase::~DNTableEntryBase() = default;

const RowLayout<DNTableEntryBase>& DNTableEntryBase::Layout() {
    static const RowLayout<DNTableEntryBase> layout{
        .fields = {{&DNTableEntryBase::dn, "dn", XMLTag_DN}},
        .xmlPartOfDerived = true,
    };
    return layout;
}

bool DNTableEntryBase::HasSameKey(const TableEntryBase& other) const {
    const auto* row = AsSameClass<DNTableEntryBase>(other);
    return row != nullptr && dn == row->dn;
}

template class RowLevel<DNTableEntryBase, TableEntryBase>;

DoubleDNTableEntryBase::~DoubleDNTableEntryBase() = default;

const RowLayout<DoubleDNTableEntryBase>& DoubleDNTableEntryBase::Layout() {
    static const RowLayout<DoubleDNTableEntryBase> layout{
        .fields = {{&DoubleDNTableEntryBase::dn2, "dn2", XMLTag_DN2}},
        .xmlPartOfDerived = true,
    };
    return layout;
}

bool DoubleDNTableEntryBase::HasSameKey(const TableEntryBase& other) const {
    const auto* row = AsSameClass<DoubleDNTableEntryBase>(other);
    return row != nullptr && GetDN() == row->GetDN() && dn2 == row->dn2;
}

template class RowLevel<DoubleDNTableEntryBase, DNTableEntryBase>;

}  // namespace MEPPreferences
