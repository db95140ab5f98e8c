#pragma once

#include "DuctFitting/DuctFittingDefault.hpp"
#include "ElementDatabase/Tool.hpp"
#include "Export.hpp"
#include "GeneralFitting/GeneralFitting.hpp"
#include "MEPElement/ElementNeigInfo.hpp"
#include "PlacedElement/PlacedElement.hpp"

namespace MEPElem {

/// A fitting that a user places in a duct run: a cross, a plenum box, a shoe.
class MEP_API DuctFitting final : public PlacedElement<DuctFitting, GeneralFitting, DuctFittingDefault> {
public:
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::Duct;
    /// A duct fitting refreshes its story number from its home story.
    static constexpr CreationOrder Creation{SetMembership::Last, StoryNumber::Refreshed};

    /// "MEP::DuctFitting".
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    DuctFitting();
    DuctFitting(const DuctFitting& other);
    DuctFitting(DuctFitting&& other) noexcept;
    DuctFitting& operator=(const DuctFitting& other);
    ~DuctFitting() override;
};

using DuctFittingNeigInfo = ElementNeigInfo<DuctFitting>;

MEP_API Int16 GetDuctFittingIDElem();
MEP_API EDB::Tool GetDuctFittingTool();

}  // namespace MEPElem
