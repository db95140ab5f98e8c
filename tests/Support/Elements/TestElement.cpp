/*
 * Supplies a concrete element and matching tool settings for tests of the abstract element code.
 * The element is registered with a constructor function, so it can be made by class as well as
 * directly. The settings derive their domain from the connection data of the library part.
 */
#include "Support/Elements/TestElement.hpp"

#include <cmath>

#include "AddParWrapper.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Registration/ClassHistorySteps.hpp"

namespace Testing {

ODB::DynamicClass TestElement::dynamicClass("Testing::TestElement",
                                            {QZ::Guid("{4E0B7F3A-2C91-4D58-9A6E-51C8D03B7F26}"),
                                             &MEPElem::MEPElement::dynamicClass,
                                             QZ::Constructor{&TestElement::ConstructorFunction},
                                             MEPElem::RegisterEmptyClassHistory() +
                                                 MEPElem::MEPElement::dynamicClass});

QZ::Owner<QZ::Object> TestElement::ConstructorFunction() {
    return QZ::Construct<TestElement>();
}

// Hands the class's own descriptor to the base, so the object is tied to TestElement and not to
// the base class.
TestElement::TestElement() : MEPElem::MEPElement(&dynamicClass) {}
TestElement::TestElement(const TestElement& other) = default;
TestElement::~TestElement() = default;

QZ::Owner<QZ::Object> TestElement::Clone() const {
    return std::make_unique<TestElement>(*this);
}

QZ::ClassInfo TestElementDefault::classInfo("Testing::TestElementDefault",
                                            {QZ::Guid("{B1D64E2F-7A05-4C3B-8E9D-26F0A5C71B84}"),
                                             QZ::ClassVersion{1, 0},
                                             MEPElem::MEPElementDefault::GetClassInfoStatic()});

XQAttr::MEPDomain TestElementDefault::GetDomain() const {
    const double connectorClass = MEPElem::AddParWrapper::GetDoubleArrayOneValue(
        GetMainSymbParameters(), MEPElem::PortParameter::NumConnectionData, 1,
        MEPElem::PortColumn::ConnectorClass);
    // The parameter arrives as a double, so it is rounded before the cast: 2.9999 becomes 3, where
    // plain truncation would give 2.
    return MEPElem::ClassToDomain(static_cast<MEPElem::ConnectorClass>(std::lround(connectorClass)));
}

}  // namespace Testing
