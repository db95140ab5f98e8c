#pragma once

#include "ObjectDatabase/Ref.hpp"

namespace EDB {
class GeneralElem;
}

namespace KPS {
class Parameters;
}

namespace XQElem {

/// What an adjuster of library-part parameters may ask of other elements while it derives an element's data:
/// their stored parameters. The host passes its own factory; adjusters that need nothing of other elements
/// ignore it.
class ElemParameterQueryFactory {
public:
    virtual ~ElemParameterQueryFactory() = default;

    /// The stored parameters of a library-part element; the null set for a null element or one without a
    /// library part. Never adjusted, so that asking from inside an adjuster ends.
    virtual const KPS::Parameters& GetStoredParameters(const ODB::ConstRef<EDB::GeneralElem>& element) const;

    /// The factory that the host passes.
    static const ElemParameterQueryFactory& GetDefault();
};

}  // namespace XQElem
