#pragma once

#include "Foundation/Containers.hpp"

namespace XQUtil {

/// The partners that an observer or an observed object is linked with. A copy or an assigned object keeps its
/// own links: copying an observer never makes it observe anything.
template <class Partner>
class ObserverLinks {
public:
    ObserverLinks() = default;
    ObserverLinks(const ObserverLinks& /*other*/) {}
    ObserverLinks& operator=(const ObserverLinks& /*other*/) { return *this; }

    QZ::Array<Partner*> items;
};

}  // namespace XQUtil
