#pragma once

#include "Export.hpp"
#include "Foundation/ClassInfo.hpp"
#include "MEPElement/MEPElementDefault.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "ToolSettings/FieldMask.hpp"

namespace MEPElem {
class MEPPort;
}

/// The steps that the element classes and tool settings of every family share.
namespace MEPElem::FamilySteps {

/// Reports "defElem.GetClassInfo ()->IsCompatibleWith (<name>::GetClassInfoStatic ())" unless the settings
/// are of the class; the answer.
MEP_API bool CheckSettingsClass(const EDB::DefaultElem& defaults, const QZ::ClassInfo& expected);

/// False when the library part's own parameters for the settings are not empty and equal the settings'
/// parameters.
MEP_API bool NeedsAddparUpdate(const MEPElementDefault& settings);

/// Makes the own port connectable to the partner: it takes the partner's shape, connection type and sizes
/// (width and height exchanged with `swap`). The port adjustment of fittings, terminals and accessories.
MEP_API void MakePortConnectable(const ODB::Ref<MEPPort>& ownPort, const ODB::ConstRef<MEPPort>& otherPort,
                                 bool swap);

/// A mask of the class whose main-symbol sub-mask holds the library-part data only.
MEP_API XQUtil::FieldMask LibraryPartDataMask(const QZ::ClassInfo& classInfo);

}  // namespace MEPElem::FamilySteps
