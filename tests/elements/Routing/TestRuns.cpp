#include "elements/Routing/TestRuns.hpp"

#include "Port/MEPPortData.hpp"

namespace RoutingTests {

ODB::Ref<Testing::TestRoutingElement> MakeRun(const QZ::Array<Geometry::Vector3<double>>& points,
                                              const QZ::Array<Section>& sections) {
    const ODB::Ref<Testing::TestRoutingElement> run = Testing::TestRoutingElement::NewChain(points);
    for (UInt32 i = 0; i < sections.size(); ++i) {
        const ODB::Ref<MEPElem::RoutingSegment> segment = SegmentOf(run, i);
        segment->SetCrossSectionData(ODB::New<MEPElem::DuctCrossSectionData>());
        segment->SetCrossSectionShape(sections[i].shape);
        segment->SetCrossSectionWidth(sections[i].width);
        segment->SetCrossSectionHeight(sections[i].height);
    }
    return run;
}

ODB::Ref<Testing::TestRoutingElement> Leg() {
    return MakeRun({{0.0, 0.0, 0.0}, {LegLength, 0.0, 0.0}}, {{0.4, 0.2}});
}

ODB::Ref<MEPElem::RoutingNode> NodeOf(const ODB::Ref<Testing::TestRoutingElement>& run, UInt32 index) {
    return MEPElem::RoutingElement::GetNode(ODB::Ref<MEPElem::RoutingElement>(run), index);
}

ODB::Ref<MEPElem::RoutingSegment> SegmentOf(const ODB::Ref<Testing::TestRoutingElement>& run, UInt32 index) {
    return MEPElem::RoutingElement::GetSegment(ODB::Ref<MEPElem::RoutingElement>(run), index);
}

}  // namespace RoutingTests
