/*
 * Checks how the settings of a routing node are filled from a placed duct run. The fixture creates
 * an L-shaped run in a stock project, labels the bend and transition generators of three of its
 * nodes, and gives the corner node a bend and a transition of its own. The tests pick settings up
 * through a field mask into newly constructed defaults and read the labels back, so each string
 * tells which element it came from. One test asks the nodes directly, the other goes through the
 * settings of the whole run.
 */
#include <functional>

#include <gtest/gtest.h>

#include "Bend/Bend.hpp"
#include "Bend/BendConstructionParameters.hpp"
#include "Bend/BendDefault.hpp"
#include "Connector/ConnectionType.hpp"
#include "DuctRouting/DuctRoutingElement.hpp"
#include "DuctRouting/DuctRoutingElementConstructionParameters.hpp"
#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementSets/ElemSet.hpp"
#include "MEPElement/MEPElementDefault.hpp"
#include "RigidSegment/RigidSegmentDefault.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingNodeDefault.hpp"
#include "Routing/RoutingSegmentCrossSectionDataValue.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/StockProject.hpp"
#include "Transition/Transition.hpp"
#include "Transition/TransitionConstructionParameters.hpp"
#include "Transition/TransitionDefault.hpp"

namespace {

using MEPElem::RoutingElement;
using MEPElem::RoutingNode;
using MEPElem::RoutingNodeDefault;
using Placement = MEPElem::RouteGeneration::PreferredTransitionPlacement;

/// A duct corner whose generated parts have their stock parts. The corner node gets a bend and a
/// transition of its own; every generator is named after its node so that a pickup shows its source.
class RoutingNodeDefaultPickupTest : public testing::Test {
protected:
    // The stock parts are put into the settings before the run is created from them. Failures here
    // are only recorded by EXPECT, since the fatal ASSERT macros return from the enclosing
    // function and cannot be used in a constructor; each test therefore checks the run before
    // using it.
    RoutingNodeDefaultPickupTest() {
        const LM::LibrarySet& set = stock.GetLibrarySet();
        EXPECT_EQ(Workbench::SetUpToolSettings(settings.GetRoutingSegmentDefault().GetRigidSegmentDefault(),
                                               Workbench::StockPart::DuctStraight, set),
                  QZ::NoError);
        EXPECT_EQ(Workbench::SetUpToolSettings(settings.GetRoutingNodeDefault().GetBendDefault(),
                                               Workbench::StockPart::DuctBend, set),
                  QZ::NoError);
        EXPECT_EQ(Workbench::SetUpToolSettings(settings.GetRoutingNodeDefault().GetTransitionDefault(),
                                               Workbench::StockPart::DuctTransition, set),
                  QZ::NoError);
        // Takes the first available connection type of the duct domain and stops there. If none
        // matches, the segment settings keep the connection type they had.
        for (const MEPElem::ConnectionType& type : MEPElem::ConnectionType::GetAvailableConnectionTypes()) {
            if (type.GetConnectorClass() == MEPElem::DomainToClass(XQAttr::MEPDomain::Duct)) {
                settings.GetRoutingSegmentDefault().SetConnectionType(type);
                break;
            }
        }
        // Three points make two legs that meet at a right angle in (3,0,0), so node 1 is the
        // corner and node 0 an end. The sections array holds one entry per leg, hence 2.
        const QZ::Array<Geometry::Vector3<double>> corner{{0, 0, 0}, {3, 0, 0}, {3, 3, 0}};
        const QZ::Array<MEPElem::RouteGeneration::RoutingSegmentCrossSectionData> sections(
            2, {0.4, 0.2, MEPElem::ConnectorShape::Rectangular, std::nullopt});
        const MEPElem::DuctRoutingElementConstructionParameters parameters(corner, sections, std::nullopt,
                                                                           std::nullopt, {});
        const ODB::Ref<EDB::Project> project = stock.GetProject();
        run = MEPElem::DuctRoutingElement::Create(parameters, settings, project->GetMainElemSet(),
                                                  project->GetFloorStructure(), ODB::NullId);
        // Without a run there are no nodes to label; the tests then stop at their own null check.
        if (run.IsNull()) {
            return;
        }
        for (const auto& [name, node] :
             {QZ::Pair<const char*, ODB::Ref<RoutingNode>>{"end", RoutingElement::GetNode(run, 0)},
              {"corner", RoutingElement::GetNode(run, 1)},
              {"template", RoutingElement::GetDefaultRoutingNode(run)}}) {
            RoutingNode::GetBendGenerator(node)->SetOwnInfoString(QZ::UniString(name) + " generator bend");
            RoutingNode::GetTransitionGenerator(node)->SetOwnInfoString(QZ::UniString(name) +
                                                                        " generator transition");
            // Wider differs from the Narrower that new settings start with, so a placement that
            // was picked up can be told from one that was left alone.
            node->SetPreferredTransitionPlacement(Placement::Wider);
        }
        const ODB::Ref<RoutingNode> corner1 = RoutingElement::GetNode(run, 1);
        // These labels lack the word generator, which sets the corner's own parts apart from its
        // generators. Node 0 and the template get no parts of their own here and so show the other
        // source.
        corner1->CreateBend(MEPElem::BendConstructionParameters())->SetOwnInfoString(QZ::UniString("bend"));
        corner1->CreateTransition(MEPElem::TransitionConstructionParameters())
            ->SetOwnInfoString(QZ::UniString("transition"));
    }

    Workbench::StockProject stock;
    MEPElem::DuctRoutingElementDefault settings;
    ODB::Ref<RoutingElement> run;
};

}  // namespace

TEST_F(RoutingNodeDefaultPickupTest, TakesTheNodesOwnPartsOrElseItsGenerators) {
    ASSERT_FALSE(run.IsNull());
    struct Case {
        const char* name;
        std::function<ODB::Ref<RoutingNode>()> node;
        // Whether the placement field goes into the mask. The end node's case leaves it out and
        // expects Narrower, although the node itself is set to Wider.
        bool placementMasked;
        const char* bend;
        const char* transition;
        Placement placement;
    };
    const Case cases[] = {
        {"a corner with its own parts", [&] { return RoutingElement::GetNode(run, 1); }, true, "bend",
         "transition", Placement::Wider},
        {"an end without parts", [&] { return RoutingElement::GetNode(run, 0); }, false, "end generator bend",
         "end generator transition", Placement::Narrower},
        {"the run's template node", [&] { return RoutingElement::GetDefaultRoutingNode(run); }, true,
         "template generator bend", "template generator transition", Placement::Wider},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New settings for each case, so no string or placement from an earlier pickup can satisfy
        // a later check.
        MEPElem::DuctRoutingElementDefault fresh;
        RoutingNodeDefault& nodeSettings = fresh.GetRoutingNodeDefault();
        XQUtil::FieldMaskT<RoutingNodeDefault> mask;
        RoutingNodeDefault::SetBendDefaultField(mask, MEPElem::MEPElementDefault::InfoString);
        RoutingNodeDefault::SetTransitionDefaultField(mask, MEPElem::MEPElementDefault::InfoString);
        if (c.placementMasked) {
            mask.SetField(RoutingNodeDefault::PreferredTransitionPlacementField);
        }
        nodeSettings.PickupDefaults(ODB::ConstRef<EDB::GeneralElem>(c.node()), mask);
        EXPECT_EQ(nodeSettings.GetBendDefault().GetInfoString(), QZ::UniString(c.bend));
        EXPECT_EQ(nodeSettings.GetTransitionDefault().GetInfoString(), QZ::UniString(c.transition));
        EXPECT_EQ(nodeSettings.GetPreferredTransitionPlacement(), c.placement);
    }
}

// The pickup starts at the run instead of a node, and the expected strings are those of the
// template node, not of the corner or the end.
TEST_F(RoutingNodeDefaultPickupTest, RunSettingsTakeTheTemplateNodesSettingsUnderTheNodeSubMask) {
    ASSERT_FALSE(run.IsNull());
    MEPElem::DuctRoutingElementDefault fresh;
    XQUtil::FieldMaskT<MEPElem::RoutingElementDefault> mask;
    XQUtil::FieldMaskT<RoutingNodeDefault> nodeMask;
    RoutingNodeDefault::SetBendDefaultField(nodeMask, MEPElem::MEPElementDefault::InfoString);
    nodeMask.SetField(RoutingNodeDefault::PreferredTransitionPlacementField);
    // The accessor gives the part of the run's mask that belongs to the node settings, and
    // assigning to it places the whole node mask inside. Without this step the run mask would stay
    // empty.
    MEPElem::RoutingElementDefault::GetRoutingNodeDefaultFieldMask(mask) = nodeMask;
    fresh.PickupDefaults(ODB::ConstRef<EDB::GeneralElem>(run), mask);
    const RoutingNodeDefault& nodeSettings = fresh.GetRoutingNodeDefault();
    EXPECT_EQ(nodeSettings.GetBendDefault().GetInfoString(), QZ::UniString("template generator bend"));
    EXPECT_EQ(nodeSettings.GetPreferredTransitionPlacement(), Placement::Wider);
    // The transition settings were not in the mask.
    EXPECT_EQ(nodeSettings.GetTransitionDefault().GetInfoString(),
              settings.GetRoutingNodeDefault().GetTransitionDefault().GetInfoString());
}
