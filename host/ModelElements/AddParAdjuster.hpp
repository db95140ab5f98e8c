#pragma once

#include <string_view>

#include "Foundation/Property.hpp"
#include "ModelElements/AdjustAddParResult.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace EDB {
class GeneralElem;
}

namespace KPS {
class Parameters;
}

namespace XQElem {

class ElemParameterQueryFactory;

/// Writes an element's own data (its position, its ports) into a copy of its library-part parameters before
/// the part's script runs. It must not store anything on the element.
using AddParHdlDerivedDataAdjusterFunc =
    AdjustAddParResult (*)(const ODB::ConstRef<EDB::GeneralElem>& element,
                           const ElemParameterQueryFactory& factory, KPS::Parameters& parameters);

/// The property that names the adjuster of the elements whose library-part reference an association links, or
/// of a class's elements. The association's adjuster comes first.
inline constexpr QZ::PropertyKey<AddParHdlDerivedDataAdjusterFunc> AddParHdlDerivedDataAdjusterFuncProperty{
    "XQElem::AddParHdlDerivedDataAdjusterFuncProperty"};

/// The property value of an adjuster under a name, to be held as a static and listed among the properties:
/// `CreateAddParHdlDerivedDataAdjusterFuncPropertyValue(&Adjust, "MepObjectAddParHdlAdjusterFunc")`.
inline QZ::CustomPropertyValue<AddParHdlDerivedDataAdjusterFunc>
CreateAddParHdlDerivedDataAdjusterFuncPropertyValue(AddParHdlDerivedDataAdjusterFunc adjuster,
                                                    std::string_view name) {
    return AddParHdlDerivedDataAdjusterFuncProperty(adjuster, name);
}

}  // namespace XQElem
