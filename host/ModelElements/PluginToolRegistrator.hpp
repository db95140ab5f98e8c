#pragma once

#include "ElementDatabase/ToolRegistration.hpp"

namespace XQElem {

/// A variable of the module that receives a neighbour type from the host: index 0 the element's own type,
/// index 1 the type of points on it.
struct NeigTypeClaim {
    UInt32* neigType;
    UInt32 index;
};

/// The registration of the element tool of a class of building elements: one static object beside the class,
/// built from the element class, its tool-settings class, the variable that receives the element type id and
/// the neighbour-type claims. It keeps only addresses; the host fills the variables when it resolves the
/// tools and sets them back to 0 when the registration goes.
class PluginToolRegistrator : public EDB::ToolRegistration {
public:
    PluginToolRegistrator(const QZ::ClassInfo& elementClass, const QZ::ClassInfo& settingsClass,
                          Int16* elemTypeId, const QZ::Array<NeigTypeClaim>& claims = {});
};

}  // namespace XQElem
