#include "ModelElements/ModelElementCreatorExtension.hpp"

namespace XQElem {

ModelElementCreatorExtension::ModelElementCreatorExtension(const QZ::ClassInfo* elementClass)
    : QZ::ClassExtension(elementClass, typeid(ModelElementCreatorExtension)) {}

}  // namespace XQElem
