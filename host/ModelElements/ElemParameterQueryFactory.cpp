/*
 * Passes parameter queries straight on to LibPartConnections and hands out one shared factory,
 * built on the first GetDefault call.
 */
#include "ModelElements/ElemParameterQueryFactory.hpp"

#include "ModelElements/LibPartConnections.hpp"

namespace XQElem {

const KPS::Parameters& ElemParameterQueryFactory::GetStoredParameters(
    const ODB::ConstRef<EDB::GeneralElem>& element) const {
    return LibPartConnections::GetParameters(element);
}

const ElemParameterQueryFactory& ElemParameterQueryFactory::GetDefault() {
    static const ElemParameterQueryFactory factory;
    return factory;
}

}  // namespace XQElem
