/*
 * Draws duct runs into a stock project from a list of points and a list of legs. Both ways of
 * drawing first bring the leg list to one leg per pair of points. One then creates the element
 * from construction parameters and sets anchors and offsets on its segments afterwards; the other
 * hands everything over at once in a sketch. Both read the settings that SetUp prepares, so a
 * derived fixture with its own SetUp must call this one before it draws.
 */
#include "RunFixture.hpp"

#include "DuctRouting/DuctRoutingElementConstructionParameters.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementSets/ElemSet.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Tools/RunTools.hpp"

namespace Testing {

namespace {

/// One leg per pair of points; a missing leg takes the default one.
QZ::Array<Leg> LegsFor(const QZ::Array<Geometry::Vector3<double>>& points, const QZ::Array<Leg>& legs) {
    // With no points the unsigned size() - 1 would wrap round to a huge count.
    const std::size_t legCount = points.empty() ? 0 : points.size() - 1;
    QZ::Array<Leg> all;
    for (std::size_t index = 0; index < legCount; ++index) {
        // Three points and one leg give that leg and a default one; legs beyond the count are
        // dropped.
        all.push_back(index < legs.size() ? legs[index] : Leg{});
    }
    return all;
}

}  // namespace

void RunFixture::SetUp() {
    ASSERT_EQ(Workbench::SetUpRunSettings(settings, project.GetLibrarySet()), QZ::NoError);
}

ODB::Ref<MEPElem::RoutingElement> RunFixture::Draw(const QZ::Array<Geometry::Vector3<double>>& points,
                                                   const QZ::Array<Leg>& legs) {
    const QZ::Array<Leg> allLegs = LegsFor(points, legs);
    MEPElem::RoutingElementConstructionParameters::CrossSections sections;
    for (const Leg& leg : allLegs) {
        sections.emplace_back(leg.width, leg.height, leg.shape, std::nullopt);
    }
    const MEPElem::DuctRoutingElementConstructionParameters parameters(points, sections, std::nullopt,
                                                                       std::nullopt, {});
    const ODB::Ref<EDB::Project>& target = project.GetProject();
    const ODB::Ref<MEPElem::RoutingElement> run = MEPElem::DuctRoutingElement::Create(
        parameters, settings, target->GetMainElemSet(), target->GetFloorStructure(), ODB::NullId);
    if (run.IsNull()) {
        // ADD_FAILURE rather than ASSERT, which cannot be used in a function that returns a value;
        // the caller still gets the null run.
        ADD_FAILURE() << "the run could not be made";
        return run;
    }
    // The section data carries no anchor or offset, so they are set here. Only legs the caller
    // gave are visited, and surplus ones are skipped because they have no segment: three points
    // and four legs touch segments 0 and 1.
    for (std::size_t index = 0; index < legs.size() && index < allLegs.size(); ++index) {
        const ODB::Ref<MEPElem::RoutingSegment> segment =
            MEPElem::RoutingElement::GetSegment(run, static_cast<UInt32>(index));
        segment->SetAnchor(legs[index].anchor);
        segment->SetReferenceOffsetX(legs[index].offset.x);
        segment->SetReferenceOffsetY(legs[index].offset.y);
    }
    return run;
}

ODB::Ref<MEPElem::RoutingElement> RunFixture::DrawAndGenerate(
    const QZ::Array<Geometry::Vector3<double>>& points, const QZ::Array<Leg>& legs) {
    Workbench::RunSketch sketch{points, {}};
    for (const Leg& leg : LegsFor(points, legs)) {
        sketch.legs.push_back({{leg.width, leg.height, leg.shape, std::nullopt}, leg.anchor, leg.offset});
    }
    const ODB::Ref<MEPElem::RoutingElement> run = Workbench::DrawRun(settings, sketch, *project.GetProject());
    if (run.IsNull()) {
        ADD_FAILURE() << "the run could not be made";
    }
    return run;
}

}  // namespace Testing
