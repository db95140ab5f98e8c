#include "ModelElements/ModelElementConstructionParameters.hpp"

namespace XQElem {

QZ::ClassInfo ModelElementConstructionParameters::classInfo(
    "XQElem::ModelElementConstructionParameters",
    {QZ::Guid("{8E4F1B92-6A3D-4C50-B7E8-2D9A5F0C1E63}"), QZ::ClassVersion{1, 0}});

ModelElementConstructionParameters::~ModelElementConstructionParameters() = default;

}  // namespace XQElem
