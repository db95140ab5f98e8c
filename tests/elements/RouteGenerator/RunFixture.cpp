#include "RunFixture.hpp"

#include "Bend/BendDefault.hpp"
#include "DuctRouting/DuctRoutingElementConstructionParameters.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementSets/ElemSet.hpp"
#include "RigidSegment/RigidSegmentDefault.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNodeDefault.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Routing/RoutingSegmentDefault.hpp"
#include "Tools/ElementTools.hpp"
#include "Transition/TransitionDefault.hpp"

namespace Testing {

void RunFixture::SetUp() {
    for (const MEPElem::ConnectionType& type : MEPElem::ConnectionType::GetAvailableConnectionTypes()) {
        if (type.GetConnectorClass() == MEPElem::ConnectorClass::Duct) {
            settings.GetRoutingSegmentDefault().SetConnectionType(type);
            break;
        }
    }
    const LM::LibrarySet& set = project.GetLibrarySet();
    ASSERT_EQ(Workbench::SetUpToolSettings(settings.GetRoutingSegmentDefault().GetRigidSegmentDefault(),
                                           Workbench::StockPart::DuctStraight, set),
              QZ::NoError);
    ASSERT_EQ(Workbench::SetUpToolSettings(settings.GetRoutingNodeDefault().GetBendDefault(),
                                           Workbench::StockPart::DuctBend, set),
              QZ::NoError);
    ASSERT_EQ(Workbench::SetUpToolSettings(settings.GetRoutingNodeDefault().GetTransitionDefault(),
                                           Workbench::StockPart::DuctTransition, set),
              QZ::NoError);
}

ODB::Ref<MEPElem::RoutingElement> RunFixture::Draw(const QZ::Array<Geometry::Vector3<double>>& points,
                                                   const QZ::Array<Leg>& legs) {
    const std::size_t legCount = points.empty() ? 0 : points.size() - 1;
    MEPElem::RoutingElementConstructionParameters::CrossSections sections;
    for (std::size_t index = 0; index < legCount; ++index) {
        const Leg leg = index < legs.size() ? legs[index] : Leg{};
        sections.emplace_back(leg.width, leg.height, leg.shape, std::nullopt);
    }
    const MEPElem::DuctRoutingElementConstructionParameters parameters(points, sections, std::nullopt,
                                                                       std::nullopt, {});
    const ODB::Ref<EDB::Project>& target = project.GetProject();
    const ODB::Ref<MEPElem::RoutingElement> run = MEPElem::DuctRoutingElement::Create(
        parameters, settings, target->GetMainElemSet(), target->GetFloorStructure(), ODB::NullId);
    if (run.IsNull()) {
        ADD_FAILURE() << "the run could not be made";
        return run;
    }
    for (std::size_t index = 0; index < legCount && index < legs.size(); ++index) {
        const ODB::Ref<MEPElem::RoutingSegment> segment =
            MEPElem::RoutingElement::GetSegment(run, static_cast<UInt32>(index));
        segment->SetAnchor(legs[index].anchor);
        segment->SetReferenceOffsetX(legs[index].offset.x);
        segment->SetReferenceOffsetY(legs[index].offset.y);
    }
    return run;
}

}  // namespace Testing
