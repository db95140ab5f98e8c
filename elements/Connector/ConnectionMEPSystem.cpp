/*
 * Defines the two special MEP system values and turns the text stored in a port into an attribute
 * index.
 */
#include "Connector/ConnectionMEPSystem.hpp"

#include "Foundation/StringConversion.hpp"

namespace MEPElem::ConnectionMEPSystem {

const ADB::AttributeIndex MissingMEPSystem = ADB::CreateCompositeIndex_Deprecated(1);
const ADB::AttributeIndex UndefinedMEPSystem = ADB::InvalidAttributeIndex;

ADB::AttributeIndex FromString(const QZ::UniString& text) {
    Int32 index = 0;
    // The whole text must be the number: "12" gives index 12, while "12a" and " 12" give
    // UndefinedMEPSystem.
    if (QZ::Failed(QZ::strtovalue(text, index, QZ::ConversionMode::WholeText, QZ::WhiteSpaceMode::Refused))) {
        return UndefinedMEPSystem;
    }
    return ADB::CreateAttributeIndex(index);
}

}  // namespace MEPElem::ConnectionMEPSystem
