#pragma once

#include "AttributeDatabase/AttributeIndex.hpp"
#include "Foundation/Types.hpp"
#include "Foundation/UniString.hpp"
#include "ModelElements/MEPDomain.hpp"

namespace ADB {
class AttributeSet;
}

namespace XQAttr {

/// An MEP system attribute of a project (supply air, waste water ...): the domains it serves and the
/// attributes with which the elements that follow it are drawn.
struct MEPSystem {
    QZ::UniString name;
    /// A bit mask of the domains 1, 2 and 4.
    Int32 domains = 0;
    ADB::AttributeIndex fillType;
    Int16 fillPen = 0;
    Int16 fillBackgroundPen = 0;
    ADB::AttributeIndex centerLineType;
    Int16 centerLinePen = 0;
    Int16 contourPen = 0;
    ADB::AttributeIndex insulationSurfaceMaterial;
    ADB::AttributeIndex surfaceMaterial;

    bool HasDomain(MEPDomain domain) const { return (domains & static_cast<Int32>(domain)) != 0; }
};

/// The system of that index in the set; null for a null set, an invalid index or an index without a system.
const MEPSystem* GetConstMEPSystem(const ADB::AttributeSet* set, const ADB::AttributeIndex& index);

}  // namespace XQAttr
