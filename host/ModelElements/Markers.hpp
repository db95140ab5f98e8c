#pragma once

#include "Foundation/Property.hpp"

// Markers that classes and associations carry for other parts of the host. The host only keeps them and
// answers whether a registration has one (`PropertyList::Has`); none of them changes what the databases do.
namespace XQUtil {

/// The release that introduced a class.
inline constexpr QZ::Marker ClassSinceVQ27{"XQUtil::ClassSinceVQ27"};
inline constexpr QZ::Marker ClassSinceVQ28{"XQUtil::ClassSinceVQ28"};

/// The release that introduced an association.
inline constexpr QZ::Marker SinceVQ27{"XQUtil::SinceVQ27"};
inline constexpr QZ::Marker SinceVQ28{"XQUtil::SinceVQ28"};

/// A class whose elements own elements that are derived from them, such as the parts generated along a run.
inline constexpr QZ::Marker DerivableElemOwner{"XQUtil::DerivableElemOwner"};

/// Which side's model must be rebuilt when the other side changes.
inline constexpr QZ::Marker RawModelOfLeftDependsOnRight{"XQUtil::RawModelOfLeftDependsOnRight"};
inline constexpr QZ::Marker RawModelOfRightDependsOnLeft{"XQUtil::RawModelOfRightDependsOnLeft"};
inline constexpr QZ::Marker RegenerateRightObjectIn2D{"XQUtil::RegenerateRightObjectIn2D"};

/// How links behave between proxies and real objects in shared projects.
inline constexpr QZ::Marker ProxyNotProxyLinkPropertyByClientOnly{
    "XQUtil::ProxyNotProxyLinkPropertyByClientOnly"};
inline constexpr QZ::Marker ProxyNotProxyLinkCreatedInHost{"XQUtil::ProxyNotProxyLinkCreatedInHost"};

/// How links behave while interactive feedback copies objects.
inline constexpr QZ::Marker AutoFeedbackOpenLinkProperty{"XQUtil::AutoFeedbackOpenLinkProperty"};
inline constexpr QZ::Marker AutoFeedbackLeftRightCopyPropagation{
    "XQUtil::AutoFeedbackLeftRightCopyPropagation"};

/// How selection, editing and operator targets spread from the left side to the right side.
inline constexpr QZ::Marker LeftToRightSEOTargetPropagation{"XQUtil::LeftToRightSEOTargetPropagation"};
inline constexpr QZ::Marker LeftToRightSEOOperatorPropagation{"XQUtil::LeftToRightSEOOperatorPropagation"};

/// The right side holds the library-part data of the left side, which moves with it when libraries migrate.
inline constexpr QZ::Marker LeftRightKPSElementMigrationRelation{
    "XQUtil::LeftRightKPSElementMigrationRelation"};

}  // namespace XQUtil
