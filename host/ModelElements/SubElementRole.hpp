#pragma once

#include "ObjectDatabase/Ref.hpp"

namespace EDB {
class GeneralElem;
}

namespace XQElem {

/// How a new sub-element joins its owner. The creation of a sub-element hands a role to the host, which
/// calls Connect once the sub-element is made and before it is filled; the role links the two through the
/// owner's association and passes on what the owner's links carry (the shared-project owner user).
class SubElementRole {
public:
    virtual ~SubElementRole() = default;

    virtual void Connect(ODB::Ref<EDB::GeneralElem> owner, ODB::Ref<EDB::GeneralElem> subElement) const = 0;

protected:
    SubElementRole() = default;
    SubElementRole(const SubElementRole&) = default;
    SubElementRole& operator=(const SubElementRole&) = default;
};

}  // namespace XQElem
