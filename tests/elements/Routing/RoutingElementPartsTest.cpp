
/*
 * Checks what a run offers through its generated parts: the order in which they are enumerated,
 * the height and stories they cover, and the pens they draw with. These tests start from the same
 * corner run, whose two straights and one bend are generated when it is made. The last test needs
 * no parts and compares drawn runs by their nodes and legs.
 */
#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "Bend/Bend.hpp"
#include "MEPElement/MEPElement.hpp"
#include "MEPUtils.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "RouteGenerator/Routing.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementDisplay.hpp"
#include "Routing/RoutingElementSubElemOverrideParameters.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "elements/RouteGenerator/RunFixture.hpp"

namespace {

using MEPElem::MEPElement;
using MEPElem::RoutingElement;
using MEPElem::RoutingNode;
using MEPElem::RoutingSegment;

class RoutingElementPartsTest : public Testing::RunFixture {
protected:
    /// A duct corner with its parts generated: a straight on each leg, a bend at (3, 0, 0).
    ODB::Ref<RoutingElement> Corner() {
        const ODB::Ref<RoutingElement> run = Draw({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}});
        // The counts in the tests below, two straights and one bend, rest on this call having made
        // the parts.
        MEPElem::RouteGeneration::UpdateRoutingElement(run);
        return run;
    }
};

// Builds the expected list by walking segments and nodes directly, then compares it element by
// element, so a change of order fails as surely as a missing part.
TEST_F(RoutingElementPartsTest, EnumeratesStraightsBySegmentThenFittingsByNodeThenTemplates) {
    const ODB::Ref<RoutingElement> run = Corner();
    QZ::Array<ODB::Ref<MEPElement>> expected;
    for (const ODB::Ref<RoutingSegment>& segment : RoutingElement::GetSegments(run)) {
        for (const auto& rigidSegment : RoutingSegment::GetRigidSegments(segment)) {
            expected.emplace_back(rigidSegment);
        }
    }
    ASSERT_EQ(expected.size(), 2u);
    // Node 1 is the corner at (3, 0, 0). The end nodes add nothing to the expected list.
    const ODB::RefList<MEPElem::Bend> bends = RoutingNode::GetBends(RoutingElement::GetNode(run, 1));
    ASSERT_EQ(bends.size(), 1u);
    expected.emplace_back(bends.front());

    QZ::Array<ODB::Ref<MEPElement>> real;
    RoutingElement::EnumerateRealMEPElements(run,
                                             [&](const ODB::Ref<MEPElement>& part) { real.push_back(part); });
    EXPECT_EQ(real, expected);
    EXPECT_TRUE(RoutingElement::HasRealMEPElements(run));

    QZ::Array<ODB::Ref<MEPElement>> all;
    RoutingElement::EnumerateAllMEPElements(run,
                                            [&](const ODB::Ref<MEPElement>& part) { all.push_back(part); });
    // The real parts take indices 0 to 2 and three templates follow, six in all. The template
    // straight comes at 3 and the template bend at 4; the last is covered by the count alone.
    ASSERT_EQ(all.size(), expected.size() + 3);
    EXPECT_EQ(all[3], ODB::Ref<MEPElement>(RoutingSegment::GetDefaultRigidSegment(
                          RoutingElement::GetDefaultRoutingSegment(run))));
    EXPECT_EQ(all[4],
              ODB::Ref<MEPElement>(RoutingNode::GetDefaultBend(RoutingElement::GetDefaultRoutingNode(run))));
}

TEST_F(RoutingElementPartsTest, ExtentAndAutomaticStoriesFollowTheGeneratedParts) {
    const ODB::Ref<RoutingElement> run = Corner();
    // A 0.4 x 0.2 duct, centred on a run at level 0: from -0.1 to 0.1.
    EXPECT_NEAR(run->GetAbsoluteBottom(), -0.1, 1e-9);
    EXPECT_NEAR(run->GetAbsoluteTop(), 0.1, 1e-9);
    const XQElem::Extensions::IElemVisibilityExtension::FloorStructureProvider none;
    // The duct reaches 0.1 up into this story, which starts at level 0.
    EXPECT_TRUE(MEPElem::IsRoutingElementInStoryRange(
        run, {.upperLevel = 3.0, .lowerLevel = 0.0, .number = 5}, none));
    // It reaches less than 1e-5 into a story whose bottom is 0.099995.
    EXPECT_FALSE(MEPElem::IsRoutingElementInStoryRange(
        run, {.upperLevel = 3.0, .lowerLevel = 0.099995, .number = 5}, none));
    // The lower half, from -0.1 to 0, hangs into the story below. One run can thus belong to two
    // stories at once.
    EXPECT_TRUE(MEPElem::IsRoutingElementInStoryRange(
        run, {.upperLevel = 0.0, .lowerLevel = -3.0, .number = 4}, none));
}

// Values set on the run have to reach the parameters of its straights and its bend alike.
TEST_F(RoutingElementPartsTest, EveryPartDrawsWithItsRunsOverrideParameters) {
    const ODB::Ref<RoutingElement> run = Corner();
    run->SetMainPen(23);
    run->ModifyOverrideParameters(
        [](MEPElem::RoutingElementSubElemOverrideParameters& parameters) { parameters.SetFillPen(7); });
    int parts = 0;
    RoutingElement::EnumerateRealMEPElements(run, [&parts](const ODB::Ref<MEPElement>& part) {
        KPS::Parameters parameters;
        // Both parameters start at 0, so 23 and 7 can only come from the update.
        parameters.AddInteger("qz_cont_pen", 0);
        parameters.AddInteger("qz_fill_pen", 0);
        MEPUtils::UpdateOverrideParametersInSymb(part, parameters);
        EXPECT_EQ(MEPElem::AddParWrapper::GetInt(parameters, "qz_cont_pen"), 23);
        EXPECT_EQ(MEPElem::AddParWrapper::GetInt(parameters, "qz_fill_pen"), 7);
        ++parts;
    });
    // Without this count the test would pass even if the enumeration called the lambda for no part
    // at all.
    EXPECT_EQ(parts, 3);
}

// Equality means the same number of nodes, the same positions and the same leg sizes. Separate
// objects with the same route are equal.
TEST_F(RoutingElementPartsTest, RunsDifferAtTheirFirstDifferentCountNodeOrLeg) {
    const ODB::Ref<RoutingElement> run = Draw({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}});
    struct Case {
        const char* name;
        ODB::Ref<RoutingElement> other;
        bool equal;
    };
    // The cases differ from the run in one respect at a time: the last node at y = 4 instead of 3,
    // two nodes instead of three, or a second leg 0.3 wide while the first keeps its default size.
    // A null run is a valid argument and compares as different.
    const Case cases[] = {
        {"the same run drawn again", Draw({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}), true},
        {"a node elsewhere", Draw({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}), false},
        {"a node fewer", Draw({{0, 0, 0}, {3, 0, 0}}), false},
        {"another leg size", Draw({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, {{}, {0.3, 0.2}}), false},
        {"none", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run->IsEqualForRouteUpdater(c.other), c.equal);
    }
}

}  // namespace
