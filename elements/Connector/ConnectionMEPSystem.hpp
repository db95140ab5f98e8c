#pragma once

#include "AttributeDatabase/AttributeIndex.hpp"
#include "Export.hpp"
#include "Foundation/UniString.hpp"

/// The MEP system of a port. The port keeps it in its library part as the decimal text of the attribute
/// index ("%d").
namespace MEPElem::ConnectionMEPSystem {

/// What an element reports when it has no representative port: the composite attribute index 1.
MEP_API extern const ADB::AttributeIndex MissingMEPSystem;

/// The invalid attribute index.
MEP_API extern const ADB::AttributeIndex UndefinedMEPSystem;

/// The attribute index of the whole text read as a 32-bit integer; UndefinedMEPSystem for any other text.
MEP_API ADB::AttributeIndex FromString(const QZ::UniString& text);

}  // namespace MEPElem::ConnectionMEPSystem
