#pragma once

// The kinds of attribute (XQAttr::idLayer, idLineType, idFill, idMaterial, idComposite, idMEPSystem) are
// defined once, with the tool settings that report them too.
#include "ToolSettings/AttributeTypes.hpp"
