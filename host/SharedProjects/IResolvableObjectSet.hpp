#pragma once

#include "Foundation/Containers.hpp"
#include "Foundation/Guid.hpp"

namespace JZCB {
/// The permission that a user of a shared project needs for an operation.
using PermissionID = UInt32;
}  // namespace JZCB

namespace JZ {

/// A group of objects whose conflicts the shared-project layer resolves together: after a receive the
/// group compares the server's state with its own, so that objects that clients created on their own are
/// not lost.
class IResolvableObjectSet {
public:
    virtual ~IResolvableObjectSet() = default;

    /// The permission needed to create objects in the group, and that needed to delete or change them.
    virtual JZCB::PermissionID GetCreatePermissionID() const = 0;
    virtual JZCB::PermissionID GetDeleteModifyPermissionID() const = 0;
    /// The associations (by id) whose changes count as changes of the group.
    virtual QZ::Array<QZ::Guid> GetAssociationsForModificationDetection() const = 0;

protected:
    IResolvableObjectSet() = default;
    IResolvableObjectSet(const IResolvableObjectSet&) = default;
    IResolvableObjectSet& operator=(const IResolvableObjectSet&) = default;
};

}  // namespace JZ
