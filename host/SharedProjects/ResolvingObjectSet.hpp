#pragma once

#include "ObjectDatabase/InterfaceRef.hpp"
#include "SharedProjects/IResolvableObjectSet.hpp"

namespace JZ {

/// A resolvable object set that resolves its own conflicts: after a receive the client's set is handed the
/// server's version of itself, with the server's state read into the common objects and the client-created
/// objects kept, and brings the client's objects in line with it.
class IResolvingObjectSet : public IResolvableObjectSet {
public:
    /// `serverSet` is the server's version of this set; it is not to be changed.
    virtual void ResolveConflicts(const ODB::ConstIRef<IResolvableObjectSet>& serverSet) = 0;

protected:
    IResolvingObjectSet() = default;
    IResolvingObjectSet(const IResolvingObjectSet&) = default;
    IResolvingObjectSet& operator=(const IResolvingObjectSet&) = default;
};

}  // namespace JZ
