/*
 * Checks the field type objects that the factory hands out for C++ types: comparison and ordering,
 * binary form through a channel, nested form in an object state, and lookup by GUID. Values pass
 * to a field type as plain addresses, so the type argument of TypeOf has to match the object
 * behind the pointer. ThroughChannel and ThroughObjectState each make a full round trip and return
 * the result, which the tests compare with the original. Failure tests also look at what the
 * target holds afterwards, since an error code alone does not show whether data changed.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "AttributeDatabase/AttributeIndex.hpp"
#include "Connector/ConnectionType.hpp"
#include "FieldTypes.hpp"
#include "Foundation/ObjectState.hpp"
#include "Geometry/Point2.hpp"
#include "ModelElements/Anchor.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Routing/RoutingElementSubElemOverrideParameters.hpp"
#include "Routing/RoutingNodeTransitionPlacement.hpp"

namespace {

using Vector = Geometry::Vector3<double>;
using Vectors = QZ::Array<Vector>;

// Dereferences the factory's pointer without a check, so T needs a field type. Returning a
// reference keeps the object's identity, which the GUID table further down relies on when it
// compares addresses.
template <class T>
const ODB::FieldType& TypeOf() {
    return *ODB::FieldTypeFactory<T>::Get();
}

// Uses EXPECT because the ASSERT macros need a function that returns void; after a failure the
// caller still gets whatever was read. T must be default constructible.
template <class T>
T ThroughChannel(const T& value) {
    QZ::OChannel oc;
    EXPECT_EQ(TypeOf<T>().Write(oc, &value), QZ::NoError);
    QZ::IChannel ic(oc.GetBytes());
    T read{};
    EXPECT_EQ(TypeOf<T>().Read(ic, &read), QZ::NoError);
    // Nothing may be left over: a reader that takes fewer bytes than the writer produced would
    // pass the value comparison yet put the next value in a stream out of step.
    EXPECT_EQ(ic.GetRemaining(), 0u);
    return read;
}

// Restores into a fresh T, so a Restore that reports success without writing shows up as a
// difference for values unlike the default. For a default value, only the error codes tell.
template <class T>
T ThroughObjectState(const T& value) {
    QZ::ObjectState os;
    EXPECT_EQ(TypeOf<T>().Store(os, "field", &value), QZ::NoError);
    T restored{};
    EXPECT_EQ(TypeOf<T>().Restore(os, "field", &restored), QZ::NoError);
    return restored;
}

}  // namespace

TEST(FieldTypesTest, VectorsCompareExactly) {
    const ODB::FieldType& type = TypeOf<Vector>();
    const Vector zero{0.0, 0.0, 0.0};
    const Vector negativeZero{-0.0, 0.0, 0.0};
    const Vector withNaN{std::nan(""), 0.0, 0.0};
    const Vector nearZero{1e-12, 0.0, 0.0};
    // Plain floating-point comparison decides: -0.0 equals 0.0, while 1e-12 differs from 0.0
    // because no tolerance applies.
    EXPECT_TRUE(type.Equal(&zero, &negativeZero));
    // The same address goes in on both sides, so a shortcut that treats identical pointers as
    // equal would fail here; NaN is unequal even to itself.
    EXPECT_FALSE(type.Equal(&withNaN, &withNaN));
    EXPECT_FALSE(type.Equal(&zero, &nearZero));
    EXPECT_FALSE(type.HasOrdering());
}

TEST(FieldTypesTest, VectorsAndTheirArraysRoundTrip) {
    // 1e-300 fits a double but would become zero in a float, so a narrowing step on either path
    // breaks the equality.
    const Vector vector{1.5, -2.0, 1e-300};
    EXPECT_EQ(ThroughChannel(vector), vector);
    EXPECT_EQ(ThroughObjectState(vector), vector);

    for (const Vectors& vectors : {Vectors{}, Vectors{{1, 2, 3}, {4, 5, 6}}}) {
        EXPECT_EQ(ThroughChannel(vectors), vectors);
        EXPECT_EQ(ThroughObjectState(vectors), vectors);
    }
}

TEST(FieldTypesTest, AVectorRestoresOnlyWhenAllThreeComponentsAreThere) {
    // Holds x and y but no z, under the key where a complete vector would be.
    QZ::ObjectState nested;
    nested.Add("x", 1.0);
    nested.Add("y", 2.0);
    QZ::ObjectState os;
    os.Add("field", std::move(nested));

    Vector vector{7.0, 8.0, 9.0};
    EXPECT_EQ(TypeOf<Vector>().Restore(os, "field", &vector), QZ::ErrorCode::BadParameter);
    // The components that were present must not leak into the target: 1.0 and 2.0 were readable,
    // yet the vector keeps 7, 8, 9.
    EXPECT_EQ(vector, (Vector{7.0, 8.0, 9.0}));
    EXPECT_EQ(TypeOf<Vector>().Restore(os, "missing", &vector), QZ::ErrorCode::BadParameter);
}

TEST(FieldTypesTest, StoringUnderATakenKeyFailsAndChangesNothing) {
    QZ::ObjectState os;
    os.Add("field", 1.0);
    // A full copy taken before the attempts, so that a half-written entry left by any of the three
    // failing stores shows in the final comparison.
    const QZ::ObjectState before = os;
    const Vector vector{1, 2, 3};
    const Vectors vectors{vector};
    const QZ::Optional<UInt32> dn = 100u;
    EXPECT_EQ(TypeOf<Vector>().Store(os, "field", &vector), QZ::ErrorCode::BadParameter);
    EXPECT_EQ(TypeOf<Vectors>().Store(os, "field", &vectors), QZ::ErrorCode::BadParameter);
    EXPECT_EQ(TypeOf<QZ::Optional<UInt32>>().Store(os, "field", &dn), QZ::ErrorCode::BadParameter);
    EXPECT_EQ(os, before);
}

// The count claims 2,147,483,647 vectors while the data holds three doubles, enough for one.
// Reading has to grow the array as vectors arrive: room for the claimed count, at three eight-byte
// doubles each, would take about 51 GB.
TEST(FieldTypesTest, AVectorArrayReadStopsAtTheFirstMissingVector) {
    QZ::OChannel oc;
    {
        // The inner block destroys the frame before the bytes are taken from the channel.
        const QZ::OutputFrame frame(oc, &QZ::ArrayPrivate::classInfo);
        QZ::WriteAll(oc, UInt32{0x7FFFFFFF}, 1.0, 2.0, 3.0);  // claims far more vectors than it holds
    }
    QZ::IChannel ic(oc.GetBytes());
    Vectors vectors{{9, 9, 9}};
    EXPECT_EQ(TypeOf<Vectors>().Read(ic, &vectors), QZ::ErrorCode::ReadFailed);
    // The target is not rolled back on failure. Its old {9, 9, 9} is gone and the one vector read
    // before the data ran out remains.
    EXPECT_EQ(vectors, (Vectors{{1, 2, 3}}));
}

TEST(FieldTypesTest, OptionalsHoldValueOnlyWhenPresent) {
    using DN = QZ::Optional<UInt32>;
    for (const DN& dn : {DN{}, DN{125u}}) {
        EXPECT_EQ(ThroughChannel(dn), dn);
        EXPECT_EQ(ThroughObjectState(dn), dn);
        QZ::ObjectState os;
        TypeOf<DN>().Store(os, "field", &dn);
        // An empty optional still puts a nested state under the key, and the missing "value" entry
        // inside marks it as empty. FindState is dereferenced directly, so it must find a state in
        // both cases.
        EXPECT_EQ(os.FindState("field")->Contains("value"), dn.has_value());
    }
}

TEST(FieldTypesTest, EnumerationsAreStoredAsThirtyTwoBitIntegers) {
    const MEPElem::ConnectorShape shape = MEPElem::ConnectorShape::Oval;
    QZ::OChannel oc;
    TypeOf<MEPElem::ConnectorShape>().Write(oc, &shape);
    // Four bytes in total means the integer is written bare, with no frame or header around it.
    EXPECT_EQ(oc.GetBytes().size(), 4u);
    EXPECT_EQ(ThroughObjectState(shape), shape);
    const MEPElem::ConnectorShape circular = MEPElem::ConnectorShape::Circular;
    EXPECT_TRUE(TypeOf<MEPElem::ConnectorShape>().Less(&circular, &shape));
}

TEST(FieldTypesTest, ValuesWithFormsOfTheirOwnAreNestedStatesUnderTheKey) {
    const Geometry::Point2<double> point{1.25, -3.0};
    EXPECT_EQ(ThroughChannel(point), point);
    EXPECT_EQ(ThroughObjectState(point), point);

    const ADB::AttributeIndex system = ADB::CreateAttributeIndex(12);
    EXPECT_EQ(ThroughChannel(system), system);
    EXPECT_EQ(ThroughObjectState(system), system);

    // Index 2 requires at least three available connection types.
    const MEPElem::ConnectionType pipeFlange = MEPElem::ConnectionType::GetAvailableConnectionTypes()[2];
    for (const MEPElem::ConnectionType& read : {ThroughChannel(pipeFlange), ThroughObjectState(pipeFlange)}) {
        EXPECT_EQ(read.GetGuid(), pipeFlange.GetGuid());
        EXPECT_EQ(read.GetName(), pipeFlange.GetName());
        EXPECT_EQ(read.GetStyle(), pipeFlange.GetStyle());
        EXPECT_EQ(read.GetConnectorClass(), pipeFlange.GetConnectorClass());
    }

    KPS::Parameters parameters;
    parameters.AddNumber("A", 0.4);
    parameters.AddNumberArray("MEP_Position", 2, 3);
    EXPECT_EQ(ThroughChannel(parameters), parameters);
    EXPECT_EQ(ThroughObjectState(parameters), parameters);
    // The two checks above use the == of the parameters class itself; the field type does not
    // offer equality, so code that goes through it has to ask HasEquality first.
    EXPECT_FALSE(TypeOf<KPS::Parameters>().HasEquality());

    // All four values share one state under different keys. FindState returning non-null shows
    // that each is a nested state rather than a plain value.
    QZ::ObjectState os;
    ASSERT_EQ(TypeOf<Geometry::Point2<double>>().Store(os, "point", &point), QZ::NoError);
    ASSERT_EQ(TypeOf<ADB::AttributeIndex>().Store(os, "system", &system), QZ::NoError);
    ASSERT_EQ(TypeOf<MEPElem::ConnectionType>().Store(os, "type", &pipeFlange), QZ::NoError);
    ASSERT_EQ(TypeOf<KPS::Parameters>().Store(os, "parameters", &parameters), QZ::NoError);
    for (const char* key : {"point", "system", "type", "parameters"}) {
        EXPECT_NE(os.FindState(key), nullptr) << key;
    }
}

TEST(FieldTypesTest, StoredDataCanNameFieldTypes) {
    // Each row ties a name and a GUID to the address of a field type. Stored data may refer to
    // these identifiers, so changing one here to match changed code would hide a break in reading
    // older data.
    const std::tuple<const char*, const char*, const ODB::FieldType*> named[] = {
        {"Point3D", "{529F6E0D-5064-451B-8814-4FC80BB42887}", &TypeOf<Vector>()},
        {"MEPElem::RouteGeneration::PreferredTransitionPlacement", "{2D385196-0798-4AFF-9BCA-48180EDC8992}",
         &TypeOf<MEPElem::RouteGeneration::PreferredTransitionPlacement>()},
        {"MEPElem::RoutingElementSubElemOverrideParameters", "{1601CBF7-1DB6-4738-9860-4A5919266412}",
         &TypeOf<MEPElem::RoutingElementSubElemOverrideParameters>()},
        {"XQElem::Anchor", "{DA05FEA2-1AC7-4F4D-8B3B-43B689DA83F8}", &TypeOf<XQElem::Anchor>()},
        {"MEPElem::ConnectionType", "{83889206-28A1-4CDE-A29E-AE155C5EE38C}",
         &TypeOf<MEPElem::ConnectionType>()},
    };
    for (const auto& [name, guid, type] : named) {
        // Compares pointers: the lookup must return the very object the factory gives for the
        // type, not an equal copy.
        EXPECT_EQ(ODB::FindFieldType(QZ::Guid(guid)), type) << guid;
        EXPECT_EQ(type->GetName(), name);
    }
}

TEST(FieldTypesTest, OverrideParametersRoundTripInBinaryButHaveNoObjectState) {
    MEPElem::RoutingElementSubElemOverrideParameters parameters;
    parameters.SetContourPen(7);
    parameters.SetUseSystemSurface(true);
    parameters.SetInsulationSurfaceMaterial(ADB::CreateAttributeIndex(12));
    const ODB::FieldType& type = TypeOf<MEPElem::RoutingElementSubElemOverrideParameters>();
    EXPECT_EQ(ThroughChannel(parameters), parameters);
    const MEPElem::RoutingElementSubElemOverrideParameters defaults;
    EXPECT_FALSE(type.Equal(&parameters, &defaults));

    // The state is empty, so the BadParameter below cannot come from a taken key; this type
    // refuses to be stored in an object state at all.
    QZ::ObjectState os;
    EXPECT_EQ(type.Store(os, "overrides", &parameters), QZ::ErrorCode::BadParameter);
}

TEST(FieldTypesTest, TransitionPlacementIsAnOrderedInteger) {
    using Placement = MEPElem::RouteGeneration::PreferredTransitionPlacement;
    const ODB::FieldType& type = TypeOf<Placement>();
    EXPECT_EQ(ThroughChannel(Placement::Wider), Placement::Wider);
    EXPECT_EQ(ThroughObjectState(Placement::Wider), Placement::Wider);
    const Placement narrower = Placement::Narrower;
    const Placement wider = Placement::Wider;
    // Less takes the smaller value first, so Narrower sorts before Wider.
    EXPECT_TRUE(type.Less(&narrower, &wider));
    QZ::OChannel oc;
    ASSERT_EQ(type.Write(oc, &wider), QZ::NoError);
    EXPECT_EQ(oc.GetBytes().size(), sizeof(Int32));
}
