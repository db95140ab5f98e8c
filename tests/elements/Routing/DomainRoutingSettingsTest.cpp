/*
 * Checks the default settings of duct, pipe and cable carrier routing on three levels: a run owns
 * segment and node settings, and these own the settings of rigid segments, bends and transitions.
 * Tables of factories let the same checks run on the classes of each domain. Settings are changed,
 * written as binary, XML or object state, read into newly made settings and compared. Tests that
 * restore stored settings create a stock project first, because restoring looks up library parts.
 */
#include <functional>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "Bend/BendDefault.hpp"
#include "CableCarrierRouting/CableCarrierRoutingElementDefault.hpp"
#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "PipeRouting/PipeRoutingElementDefault.hpp"
#include "RigidSegment/RigidSegmentDefault.hpp"
#include "Routing/RoutingNodeDefault.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/StockProject.hpp"
#include "Transition/TransitionDefault.hpp"

namespace {

using MEPElem::ConnectorShape;
using MEPElem::RoutingElementDefault;
using MEPElem::RoutingSegmentDefault;
using MEPElem::SegmentDimensionConcept;
using MakeSegmentSettings = std::function<QZ::Owner<RoutingSegmentDefault>()>;

// Returns a factory and not an object, so a table can name a concrete class and each call gives
// new settings with initial values, held through the common base class.
template <class Settings>
MakeSegmentSettings Make() {
    return [] { return std::make_unique<Settings>(); };
}

// What new settings of one domain must report before a setter is called.
struct SegmentDomain {
    const char* name;
    MakeSegmentSettings make;
    double width;
    double height;
    ConnectorShape shape;
    // Empty for a domain without nominal sizes, here the cable carrier. The same value is expected
    // for the DN and for the selected DN.
    QZ::Optional<UInt32> dn;
    SegmentDimensionConcept dimensionConcept;
    XQAttr::MEPDomain domain;
};

// Shared by the tests for initial values and for stored forms. It holds factories only, so no
// settings are created while static objects are initialised.
const SegmentDomain SegmentDomains[] = {
    {"DuctRoutingSegmentDefault", Make<MEPElem::DuctRoutingSegmentDefault>(), 0.8, 0.5,
     ConnectorShape::Rectangular, 500u, SegmentDimensionConcept::WidthAndHeight, XQAttr::MEPDomain::Duct},
    {"PipeRoutingSegmentDefault", Make<MEPElem::PipeRoutingSegmentDefault>(), 0.028, 0.028,
     ConnectorShape::Circular, 25u, SegmentDimensionConcept::Diameter, XQAttr::MEPDomain::Pipe},
    {"CableCarrierRoutingSegmentDefault", Make<MEPElem::CableCarrierRoutingSegmentDefault>(), 0.8, 0.4,
     ConnectorShape::Rectangular, std::nullopt, SegmentDimensionConcept::WidthAndHeight,
     XQAttr::MEPDomain::CableCarrier},
};

// A failed write is reported as a test failure, but the channel is still returned, as a function
// with a result cannot use ASSERT.
QZ::OChannel Written(const QZ::Object& object) {
    QZ::OChannel oc;
    EXPECT_EQ(object.Write(oc), QZ::NoError);
    return oc;
}

TEST(DomainRoutingSegmentDefaultTest, NewSettingsHoldTheSizesOfTheirDomain) {
    for (const SegmentDomain& domain : SegmentDomains) {
        SCOPED_TRACE(domain.name);
        const QZ::Owner<RoutingSegmentDefault> settings = domain.make();
        EXPECT_EQ(settings->GetCrossSectionWidth(), domain.width);
        EXPECT_EQ(settings->GetCrossSectionHeight(), domain.height);
        EXPECT_EQ(settings->GetCrossSectionShape(), domain.shape);
        EXPECT_EQ(settings->GetCrossSectionDN(), domain.dn);
        EXPECT_EQ(settings->GetCrossSectionSelectedDN(), domain.dn);
        EXPECT_EQ(settings->GetDimensionConcept(), domain.dimensionConcept);
        EXPECT_EQ(settings->GetDomain(), domain.domain);
        // The label of a row is also the expected class name, so it cannot be reworded freely.
        EXPECT_EQ(settings->GetClassInfo()->GetName(), domain.name);
    }
}

TEST(DomainRoutingSegmentDefaultTest, SettersKeepToTheSizesOfTheDomain) {
    struct Case {
        const char* name;
        MakeSegmentSettings make;
        // Applied once to new settings; the values that it leaves alone are then expected to be
        // the initial ones of the domain.
        std::function<void(RoutingSegmentDefault&)> change;
        double width;
        double height;
        ConnectorShape shape;
        SegmentDimensionConcept dimensionConcept;
    };
    // The rows show which setters a domain follows. Setting a pipe's height to 0.05 moves its
    // width as well, and a pipe or cable carrier ignores a foreign shape. A duct that turns
    // circular keeps 0.8 and 0.5 as stored sizes, and only its dimension concept changes to the
    // diameter.
    const Case cases[] = {
        {"a pipe's height is its diameter", Make<MEPElem::PipeRoutingSegmentDefault>(),
         [](RoutingSegmentDefault& s) { s.SetCrossSectionHeight(0.05); }, 0.05, 0.05,
         ConnectorShape::Circular, SegmentDimensionConcept::Diameter},
        {"a pipe stays circular", Make<MEPElem::PipeRoutingSegmentDefault>(),
         [](RoutingSegmentDefault& s) { s.SetCrossSectionShape(ConnectorShape::Rectangular); }, 0.028, 0.028,
         ConnectorShape::Circular, SegmentDimensionConcept::Diameter},
        {"a cable carrier stays rectangular", Make<MEPElem::CableCarrierRoutingSegmentDefault>(),
         [](RoutingSegmentDefault& s) { s.SetCrossSectionShape(ConnectorShape::Circular); }, 0.8, 0.4,
         ConnectorShape::Rectangular, SegmentDimensionConcept::WidthAndHeight},
        {"a circular duct is sized by its diameter", Make<MEPElem::DuctRoutingSegmentDefault>(),
         [](RoutingSegmentDefault& s) { s.SetCrossSectionShape(ConnectorShape::Circular); }, 0.8, 0.5,
         ConnectorShape::Circular, SegmentDimensionConcept::Diameter},
        {"a duct keeps width and height apart", Make<MEPElem::DuctRoutingSegmentDefault>(),
         [](RoutingSegmentDefault& s) {
             // The height comes last: if its setter also changed the width, as it does for a pipe,
             // the width would end at 0.3 and not at 0.6.
             s.SetCrossSectionWidth(0.6);
             s.SetCrossSectionHeight(0.3);
         },
         0.6, 0.3, ConnectorShape::Rectangular, SegmentDimensionConcept::WidthAndHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QZ::Owner<RoutingSegmentDefault> settings = c.make();
        c.change(*settings);
        EXPECT_EQ(settings->GetCrossSectionWidth(), c.width);
        EXPECT_EQ(settings->GetCrossSectionHeight(), c.height);
        EXPECT_EQ(settings->GetCrossSectionShape(), c.shape);
        EXPECT_EQ(settings->GetDimensionConcept(), c.dimensionConcept);
    }
}

/// Counts the width announcements of segment settings.
class WidthListener : public MEPElem::IRoutingSegmentDefaultObserver {
public:
    // Counts every call without looking at the width, so a needless announcement of an unchanged
    // width shows up too.
    void CrossSectionWidthChanged(const RoutingSegmentDefault& /*settings*/) override { ++count; }
    int count = 0;
};

// A width change below the tolerance is neither stored nor announced by the segment settings, yet
// the rigid segment settings receive it exactly. The two steps enclose the limit: 5e-6 away from
// 0.8 is too little, 2e-5 away is enough.
TEST(DomainRoutingSegmentDefaultTest, AWidthWithinToleranceReachesOnlyTheRigidSegmentSettings) {
    // Declared before the settings and therefore destroyed after them.
    const Workbench::StockProject stock;
    MEPElem::DuctRoutingSegmentDefault settings;
    ASSERT_EQ(Workbench::SetUpToolSettings(settings.GetRigidSegmentDefault(),
                                           Workbench::StockPart::DuctStraight, stock.GetLibrarySet()),
              QZ::NoError);
    WidthListener listener;
    settings.Attach(listener);
    settings.SetCrossSectionWidth(0.8 + 5e-6);
    EXPECT_EQ(settings.GetCrossSectionWidth(), 0.8);
    EXPECT_EQ(settings.GetRigidSegmentDefault().GetWidth(), 0.8 + 5e-6);
    EXPECT_EQ(listener.count, 0);

    // The difference is taken from the stored 0.8, as the first call left that value in place.
    settings.SetCrossSectionWidth(0.8 + 2e-5);
    EXPECT_EQ(settings.GetCrossSectionWidth(), 0.8 + 2e-5);
    EXPECT_EQ(listener.count, 1);
    // The listener is declared after the settings and is destroyed first, so it has to be detached
    // while both still exist.
    settings.Detach(listener);
}

/// Settings of the domain, all three sizes away from the initial ones.
QZ::Owner<RoutingSegmentDefault> Resized(const SegmentDomain& domain) {
    // The setters act differently by domain. A duct ends at 0.6 by 0.3 and circular; a pipe ends
    // at 0.3 in both sizes, because the height set last is its diameter; a cable carrier takes
    // both sizes and stays rectangular.
    QZ::Owner<RoutingSegmentDefault> settings = domain.make();
    settings->SetCrossSectionWidth(0.6);
    settings->SetCrossSectionHeight(0.3);
    settings->SetCrossSectionShape(ConnectorShape::Circular);
    settings->SetAnchor(XQElem::Anchor(2));
    return settings;
}

TEST(DomainRoutingSegmentDefaultTest, SizesSurviveTheBinaryAndTheXMLForm) {
    for (const SegmentDomain& domain : SegmentDomains) {
        SCOPED_TRACE(domain.name);
        // The expected values are read back from this object and not written as numbers, because
        // the domains keep different results of the same setters.
        const QZ::Owner<RoutingSegmentDefault> source = Resized(domain);

        const QZ::OChannel oc = Written(*source);
        QZ::IChannel ic(oc.GetBytes());
        // Starts with the initial values, so a size missing from the stored form is noticed: a
        // duct would report a width of 0.8 and not 0.6.
        const QZ::Owner<RoutingSegmentDefault> fromBinary = domain.make();
        ASSERT_EQ(fromBinary->Read(ic), QZ::NoError);

        QZ::XMLOChannel ox;
        ASSERT_EQ(source->WriteXML(ox), QZ::NoError);
        QZ::XMLIChannel ix(ox.GetText());
        const QZ::Owner<RoutingSegmentDefault> fromXML = domain.make();
        ASSERT_EQ(fromXML->ReadXML(ix), QZ::NoError);

        for (const RoutingSegmentDefault* read : {fromBinary.get(), fromXML.get()}) {
            EXPECT_EQ(read->GetCrossSectionWidth(), source->GetCrossSectionWidth());
            EXPECT_EQ(read->GetCrossSectionHeight(), source->GetCrossSectionHeight());
            EXPECT_EQ(read->GetCrossSectionShape(), source->GetCrossSectionShape());
            EXPECT_EQ(read->GetAnchor(), XQElem::Anchor(2));
        }
    }
}

// Fixes the layout of the XML text: the element of the concrete class opens first, the block of
// the base class lies inside it, and the sizes follow after that block in the listed order.
TEST(DomainRoutingSegmentDefaultTest, TheXMLFormNamesTheClassAndThenTheSizes) {
    struct Case {
        MakeSegmentSettings make;
        std::vector<std::string> children;
    };
    const Case cases[] = {
        {Make<MEPElem::DuctRoutingSegmentDefault>(),
         {"CrossSectionWidth", "CrossSectionHeight", "CrossSectionShape"}},
        {Make<MEPElem::PipeRoutingSegmentDefault>(), {"CrossSectionDiameter"}},
        {Make<MEPElem::CableCarrierRoutingSegmentDefault>(), {"CrossSectionWidth", "CrossSectionHeight"}},
    };
    for (const Case& c : cases) {
        const QZ::Owner<RoutingSegmentDefault> settings = c.make();
        QZ::XMLOChannel ox;
        ASSERT_EQ(settings->WriteXML(ox), QZ::NoError);
        const std::string text(ox.GetText());
        // The rows have no name, so a failure shows the whole XML text.
        SCOPED_TRACE(text);
        const std::string name(settings->GetClassInfo()->GetName());
        // The leading bracket keeps the base class name from matching inside the longer names,
        // such as DuctRoutingSegmentDefault. The space after the name requires the full name,
        // followed by something else within the tag.
        const auto open = text.find("<" + name + " ");
        const auto base = text.find("<RoutingSegmentDefault ");
        ASSERT_NE(open, std::string::npos);
        ASSERT_NE(base, std::string::npos);
        EXPECT_LT(open, base);
        // Each search starts where the last one matched, which makes the order count. If the
        // closing tag is absent, the search starts at npos, finds nothing and the first child
        // fails.
        auto previous = text.find("</RoutingSegmentDefault>");
        for (const std::string& child : c.children) {
            const auto at = text.find("<" + child + ">", previous);
            ASSERT_NE(at, std::string::npos) << child;
            previous = at;
        }
        // Three children identify the duct, the one row with a shape. In the other two texts the
        // word must not occur at all, not even outside the size elements.
        EXPECT_EQ(text.find("CrossSectionShape") != std::string::npos, c.children.size() == 3);
    }
}

TEST(DomainRoutingSegmentDefaultTest, BlocksOfOtherVersionsChangeOnlyWhatTheyHold) {
    MEPElem::DuctRoutingSegmentDefault source;
    source.SetCrossSectionWidth(0.3);
    source.SetAnchor(XQElem::Anchor(2));

    // The first form holds the common segment settings and no sizes.
    QZ::OChannel first;
    // The version has to be requested before Write, which produces the block in that form.
    first.RequestVersion(MEPElem::DuctRoutingSegmentDefault::GetClassInfoStatic(), QZ::ClassVersion{1, 0});
    ASSERT_EQ(source.Write(first), QZ::NoError);
    MEPElem::DuctRoutingSegmentDefault target;
    // Differs from the source's 0.3 and from the initial 0.8, so the check can tell a kept width
    // from one that was read or reset. The anchor, which the first form does hold, must change to
    // 2.
    target.SetCrossSectionWidth(0.6);
    QZ::IChannel ic(first.GetBytes());
    ASSERT_EQ(target.Read(ic), QZ::NoError);
    EXPECT_EQ(target.GetCrossSectionWidth(), 0.6);
    EXPECT_EQ(target.GetAnchor(), XQElem::Anchor(2));

    // A block of a later release is skipped whole.
    QZ::OChannel later;
    later.RequestVersion(MEPElem::DuctRoutingSegmentDefault::GetClassInfoStatic(), QZ::ClassVersion{2, 0});
    ASSERT_EQ(source.Write(later), QZ::NoError);
    MEPElem::DuctRoutingSegmentDefault untouched;
    QZ::IChannel laterInput(later.GetBytes());
    // Skipping counts as success: the read returns NoError and the target keeps its initial width
    // of 0.8 and anchor 4, although the source had 0.3 and 2.
    EXPECT_EQ(untouched.Read(laterInput), QZ::NoError);
    EXPECT_EQ(untouched.GetCrossSectionWidth(), 0.8);
    EXPECT_EQ(untouched.GetAnchor(), XQElem::Anchor(4));
}

TEST(DomainRoutingSegmentDefaultTest, ATruncatedBlockGivesTheFirstError) {
    MEPElem::DuctRoutingSegmentDefault source;
    const QZ::OChannel oc = Written(source);
    // Leaves out the last byte. The span only views the bytes of the channel, so the channel has
    // to stay alive during the read.
    const std::span<const UInt8> bytes = oc.GetBytes().first(oc.GetBytes().size() - 1);
    QZ::IChannel ic(bytes);
    MEPElem::DuctRoutingSegmentDefault target;
    // Any status other than success passes; the test does not fix which one it is.
    EXPECT_NE(target.Read(ic), QZ::NoError);
}

// Node and run settings.

TEST(DomainRoutingNodeDefaultTest, TheDomainAndTheOwnedSettingsFollowTheClass) {
    const MEPElem::DuctRoutingNodeDefault duct;
    const MEPElem::PipeRoutingNodeDefault pipe;
    const MEPElem::CableCarrierRoutingNodeDefault cableCarrier;
    EXPECT_EQ(duct.GetDomain(), XQAttr::MEPDomain::Duct);
    EXPECT_EQ(pipe.GetDomain(), XQAttr::MEPDomain::Pipe);
    EXPECT_EQ(cableCarrier.GetDomain(), XQAttr::MEPDomain::CableCarrier);
    // The class name of the owned object shows that the node settings created the bend or
    // transition settings of their own domain.
    EXPECT_EQ(duct.GetBendDefault().GetClassInfo()->GetName(), "DuctBendDefault");
    EXPECT_EQ(pipe.GetTransitionDefault().GetClassInfo()->GetName(), "PipeTransitionDefault");
    EXPECT_EQ(cableCarrier.GetBendDefault().GetClassInfo()->GetName(), "CableCarrierBendDefault");
}

/// The keys of the schema that a class names, in order.
std::vector<std::string> SchemaKeys(const QZ::ClassInfo& classInfo) {
    // A class that names no schema gives an empty list and no failure, so a caller that compares
    // two lists must also rule out that both are empty.
    const auto* named = classInfo.GetProperties().Find(QZ::ObjectStateSchema);
    std::vector<std::string> keys;
    if (named != nullptr && named->value != nullptr) {
        for (const QZ::ObjectState::Field& field : named->value->GetFields()) {
            keys.emplace_back(field.key);
        }
    }
    return keys;
}

TEST(DomainRoutingSettingsTest, SchemasNameTheOwnedSettingsOnceTheirClassesExist) {
    using Keys = std::vector<std::string>;
    EXPECT_EQ(SchemaKeys(MEPElem::DuctRoutingNodeDefault::classInfo),
              (Keys{"bendDefault", "transitionDefault"}));
    EXPECT_EQ(SchemaKeys(MEPElem::CableCarrierRoutingNodeDefault::classInfo),
              (Keys{"bendDefault", "transitionDefault"}));
    EXPECT_EQ(SchemaKeys(MEPElem::PipeRoutingElementDefault::classInfo),
              (Keys{"segmentDefault", "nodeDefault"}));
    // The segment settings have the same keys as the rigid segment settings they own. The restore
    // test relies on this when it passes a rigid segment state as "segmentDefault".
    EXPECT_EQ(SchemaKeys(MEPElem::DuctRoutingSegmentDefault::classInfo),
              SchemaKeys(*MEPElem::DuctRoutingSegmentDefault().GetRigidSegmentDefault().GetClassInfo()));
    // Without this check, the comparison above would also hold if neither class named a schema.
    EXPECT_FALSE(SchemaKeys(MEPElem::DuctRoutingSegmentDefault::classInfo).empty());
}

TEST(DomainRoutingSettingsTest, ARestoredStateChangesOnlyTheSettingsItNames) {
    // Stored settings name their library part, which restoring looks up.
    const Workbench::StockProject stock;
    MEPElem::DuctRoutingElementDefault changed;
    ASSERT_EQ(Workbench::SetUpToolSettings(changed.GetRoutingSegmentDefault().GetRigidSegmentDefault(),
                                           Workbench::StockPart::DuctStraight, stock.GetLibrarySet()),
              QZ::NoError);
    ASSERT_EQ(Workbench::SetUpToolSettings(changed.GetRoutingNodeDefault().GetTransitionDefault(),
                                           Workbench::StockPart::DuctTransition, stock.GetLibrarySet()),
              QZ::NoError);
    // A length unlike the initial one, so the target shows whether the segment part of a state was
    // applied.
    changed.GetRoutingSegmentDefault().GetRigidSegmentDefault().SetLength(2.5);
    QZ::ObjectState rigidState;
    QZ::ObjectState transitionState;
    ASSERT_TRUE(changed.GetRoutingSegmentDefault().GetRigidSegmentDefault().Store(rigidState).IsOk());
    changed.GetRoutingNodeDefault().GetTransitionDefault().SetAngle(std::numbers::pi / 6);
    ASSERT_TRUE(changed.GetRoutingNodeDefault().GetTransitionDefault().Store(transitionState).IsOk());
    // From here on the state contains the angle whether or not Store wrote it, so the check after
    // the restore has a value to find. The 30 degrees equal the pi / 6 set above.
    if (!transitionState.Contains("transitionAngle")) {
        transitionState.Add("transitionAngle", 30.0);  // degrees, as the transition settings restore it
    }
    // The states are nested by schema key: the run holds "nodeDefault", which holds
    // "transitionDefault", which holds the angle. There is no entry for the bend or, at first, for
    // the segment.
    QZ::ObjectState nodeState;
    nodeState.Add("transitionDefault", transitionState);
    QZ::ObjectState nodeOnly;
    nodeOnly.Add("nodeDefault", nodeState);
    // Copied before the segment entry is added, so `nodeOnly` remains without it.
    QZ::ObjectState both = nodeOnly;
    both.Add("segmentDefault", rigidState);

    // Supplies the initial length for comparison, so the test need not repeat its number.
    const MEPElem::DuctRoutingElementDefault fresh;
    MEPElem::DuctRoutingElementDefault target;
    // The restore in the message runs only if the first one failed, since gtest evaluates the
    // streamed text on failure only.
    ASSERT_TRUE(target.Restore(nodeOnly).IsOk()) << target.Restore(nodeOnly).GetMessage().ToUtf8();
    // The angle goes through degrees and back to radians, so it is compared with a small tolerance
    // and not exactly.
    EXPECT_NEAR(target.GetRoutingNodeDefault().GetTransitionDefault().GetAngle(), std::numbers::pi / 6,
                1e-12);
    EXPECT_EQ(target.GetRoutingSegmentDefault().GetRigidSegmentDefault().GetLength(),
              fresh.GetRoutingSegmentDefault().GetRigidSegmentDefault().GetLength());

    ASSERT_TRUE(target.Restore(both).IsOk());
    EXPECT_EQ(target.GetRoutingSegmentDefault().GetRigidSegmentDefault().GetLength(), 2.5);
    // An empty state names no settings and is accepted as a success.
    EXPECT_TRUE(target.Restore(QZ::ObjectState()).IsOk());
}

/// Run settings of a domain, with the stock parts that their restore looks up.
struct RunDomain {
    const char* name;
    std::function<QZ::Owner<RoutingElementDefault>()> make;
    // The three parts given to the source's rigid segment, bend and transition settings before
    // anything is stored.
    Workbench::StockPart straight;
    Workbench::StockPart bend;
    Workbench::StockPart transition;
};

// Unlike Make, this is itself the factory: the table of runs stores the function without calling
// it.
template <class Settings>
QZ::Owner<RoutingElementDefault> MakeRunSettings() {
    return std::make_unique<Settings>();
}

/// One stored form: writes the source and reads the result into the target; whether it holds the run's and
/// the node's own values besides those of the settings they own.
struct StoredForm {
    const char* name;
    // Returns nothing so that it can use ASSERT. A failed ASSERT leaves only this function; the
    // calling test goes on to its comparisons.
    std::function<void(const RoutingElementDefault&, RoutingElementDefault&)> transfer;
    // When false, the home story, the segment's cross-section width and the node's transition
    // placement are not compared, as the form does not carry them.
    bool holdsOwnValues;
};

const StoredForm StoredForms[] = {
    {"binary",
     [](const RoutingElementDefault& source, RoutingElementDefault& target) {
         const QZ::OChannel oc = Written(source);
         QZ::IChannel ic(oc.GetBytes());
         ASSERT_EQ(target.Read(ic), QZ::NoError);
         // The reader must consume exactly what the writer produced; leftover bytes would mean
         // that the two disagree about the layout.
         EXPECT_EQ(ic.GetRemaining(), 0u);
     },
     true},
    {"XML",
     [](const RoutingElementDefault& source, RoutingElementDefault& target) {
         QZ::XMLOChannel ox;
         ASSERT_EQ(source.WriteXML(ox), QZ::NoError);
         QZ::XMLIChannel ix(ox.GetText());
         ASSERT_EQ(target.ReadXML(ix), QZ::NoError);
     },
     true},
    // The state of run settings holds their segment and node settings only.
    {"object state",
     [](const RoutingElementDefault& source, RoutingElementDefault& target) {
         QZ::ObjectState os;
         ASSERT_TRUE(source.Store(os).IsOk());
         const QZ::ErrorStatus restored = target.Restore(os);
         ASSERT_TRUE(restored.IsOk()) << restored.GetMessage().ToUtf8();
     },
     false},
};

// Sends changed run settings of each domain through each stored form, which gives nine
// combinations. The library parts and the rigid segment's sizes must survive in all of them, the
// values of the run, segment and node themselves only where the form holds them.
TEST(DomainRoutingSettingsTest, RunSettingsSurviveEveryStoredForm) {
    using Workbench::StockPart;
    const RunDomain domains[] = {
        {"duct", MakeRunSettings<MEPElem::DuctRoutingElementDefault>, StockPart::DuctStraight,
         StockPart::DuctBend, StockPart::DuctTransition},
        {"pipe", MakeRunSettings<MEPElem::PipeRoutingElementDefault>, StockPart::PipeStraight,
         StockPart::PipeBend, StockPart::PipeTransition},
        {"cable carrier", MakeRunSettings<MEPElem::CableCarrierRoutingElementDefault>,
         StockPart::CableCarrierStraight, StockPart::CableCarrierBend, StockPart::CableCarrierTransition},
    };
    const Workbench::StockProject stock;
    for (const RunDomain& domain : domains) {
        const QZ::Owner<RoutingElementDefault> source = domain.make();
        MEPElem::RoutingSegmentDefault& segment = source->GetRoutingSegmentDefault();
        MEPElem::RoutingNodeDefault& node = source->GetRoutingNodeDefault();
        ASSERT_EQ(Workbench::SetUpToolSettings(segment.GetRigidSegmentDefault(), domain.straight,
                                               stock.GetLibrarySet()),
                  QZ::NoError);
        ASSERT_EQ(Workbench::SetUpToolSettings(node.GetBendDefault(), domain.bend, stock.GetLibrarySet()),
                  QZ::NoError);
        ASSERT_EQ(Workbench::SetUpToolSettings(node.GetTransitionDefault(), domain.transition,
                                               stock.GetLibrarySet()),
                  QZ::NoError);
        source->SetHomeStory(2);
        // Also reaches the rigid segment settings, which is why their width can be checked after
        // an object state that lacks the segment's own width.
        segment.SetCrossSectionWidth(0.3);
        segment.GetRigidSegmentDefault().SetLength(2.5);
        node.SetPreferredTransitionPlacement(MEPElem::RouteGeneration::PreferredTransitionPlacement::Wider);

        for (const StoredForm& form : StoredForms) {
            SCOPED_TRACE(std::string(domain.name) + ", " + form.name);
            // Made anew for each form, so a value read from the previous form cannot make a later
            // check pass.
            const QZ::Owner<RoutingElementDefault> target = domain.make();
            form.transfer(*source, *target);
            const MEPElem::RoutingSegmentDefault& readSegment = target->GetRoutingSegmentDefault();
            const MEPElem::RoutingNodeDefault& readNode = target->GetRoutingNodeDefault();
            EXPECT_EQ(readSegment.GetRigidSegmentDefault().GetWidth(), 0.3);
            EXPECT_EQ(readSegment.GetRigidSegmentDefault().GetLength(), 2.5);
            // Part ids are compared with those of the source, since they come from the stock
            // library and are not known here as constants.
            EXPECT_EQ(readSegment.GetRigidSegmentDefault().GetMainSymbLibPartId(),
                      segment.GetRigidSegmentDefault().GetMainSymbLibPartId());
            EXPECT_EQ(readNode.GetBendDefault().GetMainSymbLibPartId(),
                      node.GetBendDefault().GetMainSymbLibPartId());
            EXPECT_EQ(readNode.GetTransitionDefault().GetMainSymbLibPartId(),
                      node.GetTransitionDefault().GetMainSymbLibPartId());
            if (form.holdsOwnValues) {
                EXPECT_EQ(target->GetHomeStory(), 2);
                EXPECT_EQ(readSegment.GetCrossSectionWidth(), 0.3);
                EXPECT_EQ(readNode.GetPreferredTransitionPlacement(),
                          MEPElem::RouteGeneration::PreferredTransitionPlacement::Wider);
            }
        }
    }
}

}  // namespace
