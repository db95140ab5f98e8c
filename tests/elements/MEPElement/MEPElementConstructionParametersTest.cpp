
/*
 * Checks the parameters from which an MEP element is constructed: a position, and optionally a
 * direction, a width, a clicked port and a clicked node. Equality comes first, since the later
 * tests rely on it to compare objects. The binary form is then held against bytes put together by
 * hand and read back into objects with other contents. Failing reads and writes must answer an
 * error code, and a failed read must leave its target as it was. The remaining tests cover moving,
 * cloning and the class information.
 */
#include <gtest/gtest.h>

#include "Connector/DuctConnector.hpp"
#include "DuctRouting/DuctRoutingNode.hpp"
#include "Foundation/Channel.hpp"
#include "MEPElement/MEPElement.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "Support/Host/StoredBytes.hpp"

namespace {

using Testing::AppendDoubles;
using Testing::FramedRecord;
using Testing::Written;

using Geometry::Vector3;
using MEPElem::MEPElementConstructionParameters;
using MEPElem::MEPPort;

const Vector3<double> Position{1.5, -2.0, 3.25};
const Vector3<double> Direction{0.0, 1.0, 0.0};
const Vector3<double> Width{-1.0, 0.0, 0.0};

class ConstructionParametersTest : public testing::Test {
protected:
    ConstructionParametersTest() {
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow. Both objects get an ID here so that the tests can write parameters that
        // refer to them.
        EXPECT_EQ(port.GenerateId(&space), QZ::NoError);
        EXPECT_EQ(node.GenerateId(&space), QZ::NoError);
    }

    // Declared before the port and the node, so it is destroyed after them.
    ODB::IdSpace space;
    ODB::Ref<MEPPort> port = ODB::New<MEPElem::DuctConnector>();
    ODB::Ref<MEPElem::RoutingNode> node = ODB::New<MEPElem::DuctRoutingNode>();
};

}  // namespace

TEST_F(ConstructionParametersTest, EveryFieldTakesPartInEquality) {
    const MEPElementConstructionParameters plain;
    // Applies one change to a default object, so each case differs from the plain one in a single
    // field.
    const auto changed = [](auto change) {
        MEPElementConstructionParameters parameters;
        change(parameters);
        return parameters;
    };
    struct Case {
        const char* name;
        MEPElementConstructionParameters parameters;
    };
    // Equality is exact, so 1e-9 in one coordinate already counts. A zero direction or width is a
    // value that is present, which differs from the absent one in the plain object.
    const Case cases[] = {
        {"position", changed([](auto& p) {
             p.SetPosition({0.0, 0.0, 1e-9});
         })},
        {"zero direction", changed([](auto& p) { p.SetDirectionVector({}); })},
        {"zero width", changed([](auto& p) { p.SetWidthVector({}); })},
        {"clicked port", changed([&](auto& p) { p.SetClickedPort(port); })},
        {"clicked node", changed([&](auto& p) { p.SetClickedNode(node); })},
        {"NaN position", changed([](auto& p) {
             // NaN is neither less nor greater than any number, so a comparison that merely looks
             // for a difference in order would take it for equal.
             p.SetPosition({std::nan(""), 0.0, 0.0});
         })},
    };
    EXPECT_TRUE(plain == MEPElementConstructionParameters());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both orders are checked, because an optional field that is filled on one side only could
        // be missed in one direction.
        EXPECT_FALSE(plain == c.parameters);
        EXPECT_FALSE(c.parameters == plain);
    }
}

TEST_F(ConstructionParametersTest, ClickedPortsCompareByTheObjectTheyName) {
    MEPElementConstructionParameters left(Position);
    MEPElementConstructionParameters right(Position);
    left.SetClickedPort(port);
    // A second reference made from the raw object, so equality cannot depend on it being the same
    // reference.
    right.SetClickedPort(ODB::Ref<MEPPort>(port.Get()));

    EXPECT_TRUE(left == right);
    // Another connector of the same class, with nothing set on it, is still a different object.
    right.SetClickedPort(ODB::New<MEPElem::DuctConnector>());
    EXPECT_FALSE(left == right);
}

TEST_F(ConstructionParametersTest, TheBinaryFormHasTheStoredLayout) {
    const MEPElementConstructionParameters parameters(Position, Direction, Width);

    // The body is the position, a flag for the port, a flag and vector each for direction and
    // width, and a flag for the node. With 24 bytes per vector that makes 24 + 1 + 25 + 25 + 1 =
    // 76 bytes. An absent field takes up its flag byte and nothing more.
    QZ::Array<UInt8> body;
    AppendDoubles(body, {1.5, -2.0, 3.25});
    body.push_back(0);  // no clicked port
    body.push_back(1);
    AppendDoubles(body, {0.0, 1.0, 0.0});
    body.push_back(1);
    AppendDoubles(body, {-1.0, 0.0, 0.0});
    body.push_back(0);  // no clicked node
    EXPECT_EQ(Written(parameters), FramedRecord(1, body));
}

TEST_F(ConstructionParametersTest, WrittenParametersReadBackEqual) {
    MEPElementConstructionParameters full(Position, Direction, Width);
    full.SetClickedPort(port);
    full.SetClickedNode(node);
    // One case leaves out all optional fields and the other fills them all, so both values of each
    // flag are read.
    const MEPElementConstructionParameters cases[] = {MEPElementConstructionParameters(Position), full};
    for (const MEPElementConstructionParameters& written : cases) {
        // What was there before is replaced, absent fields included.
        MEPElementConstructionParameters read({9.0, 9.0, 9.0}, Width, Direction);
        const QZ::Array<UInt8> bytes = Written(written);
        QZ::IChannel ic(bytes);
        ASSERT_EQ(read.Read(ic), QZ::NoError);
        // Reading must use up exactly what was written, or whatever follows in the same channel
        // would be read from the wrong place.
        EXPECT_EQ(ic.GetRemaining(), 0u);
        EXPECT_TRUE(read == written);
    }
    MEPElementConstructionParameters read;
    const QZ::Array<UInt8> bytes = Written(full);
    QZ::IChannel ic(bytes);
    ASSERT_EQ(read.Read(ic), QZ::NoError);
    ASSERT_TRUE(read.GetClickedNode().has_value());
    // Checks the node directly, without relying on the equality operator that the loop above uses.
    EXPECT_EQ(*read.GetClickedNode(), node);
}

TEST_F(ConstructionParametersTest, AFailedReadAnswersTheErrorAndChangesNothing) {
    MEPElementConstructionParameters written(Position, Direction, Width);
    written.SetClickedPort(port);
    const QZ::Array<UInt8> bytes = Written(written);
    QZ::Array<UInt8> otherVersion = bytes;
    // The first byte of the frame carries the main version, which is 1 in a valid record.
    otherVersion[0] = 2;
    // A record whose direction vector ends after two coordinates.
    QZ::Array<UInt8> cutBody;
    AppendDoubles(cutBody, {1.0, 2.0, 3.0});
    cutBody.push_back(0);
    cutBody.push_back(1);
    // The flag promises a vector of 24 bytes, but only 16 follow. The position (1, 2, 3) before it
    // is complete, so this case shows whether a partly read record leaks into the target.
    AppendDoubles(cutBody, {0.0, 1.0});
    const QZ::Array<UInt8> cut = FramedRecord(1, cutBody);

    struct Case {
        const char* name;
        // A reference is enough, as the arrays are declared above the table and outlive it.
        const QZ::Array<UInt8>& bytes;
        QZ::ErrorCode expected;
        const char* warning;
    };
    const Case cases[] = {
        {"another main version", otherVersion, QZ::ErrorCode::BadParameter, "Unsupported object version"},
        {"cut short", cut, QZ::ErrorCode::ReadFailed, "ReadVector (ic, directionVector)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Testing::ExpectedReports expected(QZ::Report::Kind::Warning, c.warning);
        MEPElementConstructionParameters read(Vector3<double>{4.0, 5.0, 6.0});
        const MEPElementConstructionParameters before(read);
        QZ::IChannel ic(c.bytes);
        EXPECT_EQ(read.Read(ic), c.expected);
        // The position must still be (4, 5, 6), even where the new position was read before the
        // failure.
        EXPECT_TRUE(read == before);
    }
}

TEST_F(ConstructionParametersTest, AFailedWriteAnswersTheError) {
    const MEPElementConstructionParameters parameters(Position, Direction, Width);
    {
        QZ::OChannel oc;
        // Asks for main version 2, while the class writes version 1, so Write has to refuse.
        oc.RequestVersion(MEPElementConstructionParameters::GetClassInfoStatic(), QZ::ClassVersion{2, 0});
        EXPECT_EQ(parameters.Write(oc), QZ::ErrorCode::BadParameter);
    }
    // The position is the first field after the header. Its 24 bytes cannot fit into a channel of
    // 8, so the warning names this step.
    const Testing::ExpectedReports expected(QZ::Report::Kind::Warning, "WriteVector (oc, position)");
    QZ::OChannel full(8);  // room for the frame's header and little more
    EXPECT_EQ(parameters.Write(full), QZ::ErrorCode::WriteFailed);
}

TEST_F(ConstructionParametersTest, MovingLeavesTheSourceWithItsPositionOnly) {
    MEPElementConstructionParameters source(Position, Direction, Width);
    source.SetClickedPort(port);
    source.SetClickedNode(node);
    // Taken before the move, since the source can no longer serve for comparison afterwards.
    const MEPElementConstructionParameters copy(source);

    const MEPElementConstructionParameters moved(std::move(source));

    EXPECT_TRUE(moved == copy);
    EXPECT_EQ(source.GetPosition(), Position);  // NOLINT(bugprone-use-after-move)
    // A moved-from std::optional keeps its now moved-from value, so a member-wise move of such
    // fields would not be enough to leave them empty as expected here.
    EXPECT_FALSE(source.GetClickedPort().has_value());
    EXPECT_FALSE(source.GetClickedNode().has_value());
    EXPECT_FALSE(source.GetDirectionVector().has_value());
    EXPECT_FALSE(source.GetWidthVector().has_value());
}

TEST_F(ConstructionParametersTest, TheClassMakesAndClonesItsObjectsAndCreatesMEPElements) {
    MEPElementConstructionParameters parameters(Position, Direction, Width);
    parameters.SetClickedPort(port);

    const QZ::Owner<QZ::Object> clone = parameters.Clone();
    const QZ::Owner<QZ::Object> made = MEPElementConstructionParameters::ConstructorFunction();

    // Clone and the constructor function both return an owner of the base Object, so the cast
    // checks the real class before the result is dereferenced.
    ASSERT_NE(dynamic_cast<MEPElementConstructionParameters*>(clone.get()), nullptr);
    EXPECT_TRUE(*dynamic_cast<MEPElementConstructionParameters*>(clone.get()) == parameters);
    ASSERT_NE(dynamic_cast<MEPElementConstructionParameters*>(made.get()), nullptr);
    EXPECT_TRUE(*dynamic_cast<MEPElementConstructionParameters*>(made.get()) ==
                MEPElementConstructionParameters());
    // Ties the parameters to the class of element they create. The base checked below is that of
    // the general model element parameters.
    EXPECT_EQ(parameters.GetElementClassInfo(), MEPElem::MEPElement::GetClassInfoStatic());
    EXPECT_EQ(MEPElementConstructionParameters::GetClassInfoStatic()->GetBase(),
              XQElem::ModelElementConstructionParameters::GetClassInfoStatic());
}
