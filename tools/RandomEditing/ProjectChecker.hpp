#pragma once

#include <string>

#include "Foundation/Containers.hpp"
#include "ObjectDatabase/Id.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace EDB {
class Project;
}

namespace RandomEditing {

/// How close linked ports must lie, and how far from opposite their directions may be, to count as meeting.
inline constexpr double PortMeetTolerance = 2e-5;

/// What must hold of a project after every edit: every run is one chain of nodes and segments; every link
/// between objects resolves to a live object of the right class and both ends agree; no position, size,
/// port vector or part parameter is NaN; the parts along a run and the ports that are linked meet where the
/// leg between them has room; and no take-off went while the leg it sat on stayed.
class ProjectChecker {
public:
    /// Notes where each take-off of the project sits, for the next Check.
    void Remember(const ODB::Ref<EDB::Project>& project);
    /// Forgets the take-offs: a project opened again has objects of its own.
    void Forget() { takeOffs.clear(); }

    /// One line per fault found; empty when everything holds. The elements given were deleted on purpose.
    QZ::Array<std::string> Check(const ODB::Ref<EDB::Project>& project,
                                 const QZ::Array<ODB::Id>& deleted = {}) const;

private:
    /// A take-off, and the leg it sat on when remembered.
    struct TakeOffPlace {
        ODB::Id takeOff;
        ODB::Id segment;
    };
    QZ::Array<TakeOffPlace> takeOffs;
};

}  // namespace RandomEditing
