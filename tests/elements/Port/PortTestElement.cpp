/*
 * Supplies a concrete MEPElement for port tests, together with its class registration, its
 * library-part extension and helpers that build it from rows. The extension object is tied to the
 * class through the address of dynamicClass and answers with fixed values for everything but the
 * library-part reference. MakeElementWithPorts creates an element, connects a library part, stores
 * the parameters made from the rows and then creates the ports. Those steps must keep their order,
 * because the ports are made from the stored parameters.
 */
#include "PortTestElement.hpp"

#include "AddParWrapper.hpp"
#include "ModelElements/LibPartExtension.hpp"
#include "ModelElements/LibPartReference.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Registration/ClassHistorySteps.hpp"

namespace PortTests {

namespace {

/// The test element reaches its library part through the base element's reference.
class PortTestElementLibPartExtension : public XQElem::LibPartBasedElemExtension {
public:
    using XQElem::LibPartBasedElemExtension::LibPartBasedElemExtension;

    // The general element is narrowed to MEPElement first, because the association has that class
    // on its left; the right end is the library part's reference. The const overload below takes
    // the same path and hands out a read-only reference.
    ODB::Ref<XQElem::LibPartReference> GetLibPartReference(
        const ODB::Ref<EDB::GeneralElem>& element) const override {
        return MEPElem::MEPElement::GetLibPartAssociation().GetRight(
            ODB::DynamicCast<MEPElem::MEPElement>(element));
    }
    ODB::ConstRef<XQElem::LibPartReference> GetLibPartReference(
        const ODB::ConstRef<EDB::GeneralElem>& element) const override {
        return MEPElem::MEPElement::GetLibPartAssociation().GetRight(
            ODB::DynamicCast<MEPElem::MEPElement>(element));
    }

    // The test element draws with default attributes and keeps its placement in the base element.
    using Element = ODB::ConstRef<EDB::GeneralElem>;
    using MutableElement = ODB::Ref<EDB::GeneralElem>;
    bool IsOnePen(const Element&) const override { return false; }
    Int16 GetMainPen(const Element&) const override { return 1; }
    // The pen is dropped, so GetMainPen still answers 1 after any call. SetMaterial ignores its
    // value in the same way.
    void SetMainPen(const MutableElement&, Int16) const override {}
    Int16 GetContourPen(const Element&) const override { return 1; }
    ADB::AttributeIndex GetSideFill(const Element&) const override { return ADB::InvalidAttributeIndex; }
    Int16 GetSideFillPen(const Element&) const override { return 1; }
    Int16 GetSideFillBkgPen(const Element&) const override { return 1; }
    bool IsUseLineType(const Element&) const override { return false; }
    ADB::AttributeIndex GetLineType(const Element&) const override { return ADB::InvalidAttributeIndex; }
    bool IsUseMaterial(const Element&) const override { return false; }
    ADB::AttributeIndex GetMaterial(const Element&) const override { return ADB::InvalidAttributeIndex; }
    void SetMaterial(const MutableElement&, const ADB::AttributeIndex&) const override {}
    bool GetReflected(const Element&) const override { return false; }
    // From here to GetYSize the answers are constants that don't depend on the element, so a test
    // can't check placement or size through this extension.
    Geometry::Point2<double> GetPosition(const Element&) const override { return {}; }
    double GetAngle(const Element&) const override { return 0.0; }
    double GetLevel(const Element&) const override { return 0.0; }
    double GetXSize(const Element&) const override { return 0.0; }
    double GetYSize(const Element&) const override { return 0.0; }
    // The string is left as the caller passed it, so it must not be read as if it had been filled.
    void GetOwnInfoString(const Element&, QZ::UniString&) const override {}
    void SetOwnInfoString(const MutableElement&, const QZ::UniString&) const override {}
    // Answers false and leaves the accessor untouched: no parameter is copied out, and the
    // function below copies none back.
    bool CopyABParametersToAddParHdl(const Element&, KPS::ParameterAccessor&) const override { return false; }
    void CopyABParametersToMembers(const MutableElement&, const KPS::ParameterGetter&) const override {}
};

}  // namespace

// The class adds no field of its own, so its history is an empty one joined with that of
// MEPElement. The constructor property is what lets the registry make an instance without naming
// the type.
ODB::DynamicClass PortTestElement::dynamicClass("PortTests::PortTestElement",
                                                {QZ::Guid("{7C1E5A20-94B3-4D7E-A0C2-3F6B81D9E514}"),
                                                 &MEPElem::MEPElement::dynamicClass,
                                                 QZ::Constructor{&PortTestElement::ConstructorFunction},
                                                 MEPElem::RegisterEmptyClassHistory() +
                                                     MEPElem::MEPElement::dynamicClass});

namespace {
// Must stay below the definition of dynamicClass: objects at namespace scope in one file are
// constructed in order, so the class is complete when its address is passed on.
const PortTestElementLibPartExtension libPartExtension(&PortTestElement::dynamicClass);
}  // namespace

QZ::Owner<QZ::Object> PortTestElement::ConstructorFunction() {
    return QZ::Construct<PortTestElement>();
}

// Hands this class's own dynamicClass to the base, so that the object is known as a
// PortTestElement and not as a plain MEPElement.
PortTestElement::PortTestElement() : MEPElem::MEPElement(&dynamicClass) {}
PortTestElement::PortTestElement(const PortTestElement& other) = default;
PortTestElement::~PortTestElement() = default;

// Copies through the copy constructor as exactly this type. A class derived from this one would
// need its own Clone, or the copy would lose the derived part.
QZ::Owner<QZ::Object> PortTestElement::Clone() const {
    return std::make_unique<PortTestElement>(*this);
}

KPS::Parameters MakePortParameters(const QZ::Array<TestPortRow>& rows) {
    using MEPElem::AddParWrapper;
    namespace Column = MEPElem::PortColumn;
    namespace Name = MEPElem::PortParameter;
    const auto count = static_cast<Int32>(rows.size());
    KPS::Parameters parameters;
    parameters.AddInteger(Name::NumberConnections, count);
    parameters.AddNumberArray(Name::Position, 3, 3);
    parameters.AddNumberArray(Name::NumConnectionData, count, Column::Count);
    parameters.AddNumberArray(Name::NumConnectedConnectionData, count, Column::Count);
    parameters.AddTextArray(Name::StrConnectionData, count, Column::TextCount);
    // Rows 2 and 3 get the x and y axes, while row 1, the origin, is not written. Each vector
    // starts at column 1 and so fills its row of three.
    AddParWrapper::SetVectorInMatrix(parameters, Name::Position, 2, 1, {1.0, 0.0, 0.0});
    AddParWrapper::SetVectorInMatrix(parameters, Name::Position, 3, 1, {0.0, 1.0, 0.0});
    // For two ports, count is 2 and the loop writes rows 1 and 2 from rows[0] and rows[1].
    for (Int32 row = 1; row <= count; ++row) {
        const TestPortRow& port = rows[static_cast<std::size_t>(row - 1)];
        AddParWrapper::SetVectorInMatrix(parameters, Name::NumConnectionData, row, Column::Position,
                                         port.position);
        AddParWrapper::SetVectorInMatrix(parameters, Name::NumConnectionData, row, Column::DirectionVector,
                                         port.direction);
        AddParWrapper::SetVectorInMatrix(parameters, Name::NumConnectionData, row, Column::WidthVector,
                                         port.width);
        AddParWrapper::SetDoubleArrayOneValue(parameters, Name::NumConnectionData, row,
                                              Column::ConnectorClass,
                                              static_cast<double>(port.connectorClass));
        // Texts live in an array of their own with its own column numbering, under the same row
        // number as the port's numeric data.
        AddParWrapper::SetStringArrayOneValue(parameters, Name::StrConnectionData, row,
                                              Column::ConnectionType, port.connectionType);
        AddParWrapper::SetStringArrayOneValue(parameters, Name::StrConnectionData, row, Column::MEPSystem,
                                              port.mepSystem);
    }
    return parameters;
}

// Returns the concrete type, so tests can use the element without a cast.
ODB::Ref<PortTestElement> MakeElementWithPorts(const QZ::Array<TestPortRow>& rows) {
    const ODB::Ref<PortTestElement> element = ODB::New<PortTestElement>();
    MEPElem::MEPElement::ConnectNewLibPart(element);
    element->UpdateAddPar(MakePortParameters(rows));
    element->CreatePorts();
    return element;
}

}  // namespace PortTests
