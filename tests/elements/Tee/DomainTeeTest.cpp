/*
 * Checks the duct, pipe and cable-carrier tees, mostly by the same steps: registration, settings
 * records of several versions, creation, and saving with reopening. The Variants table holds what
 * differs between the domains, and many tests loop over it. The fixture builds a variant's
 * settings and creates tees through the creator extension of its class. Settings need their stock
 * part before a tee is made from them, because the expected ports are worked out from that part's
 * parameters. The tees made this way go into the main element set of the fixture's stock project.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "AddParWrapper.hpp"
#include "CableCarrierRouting/CableCarrierRoutingElementDefault.hpp"
#include "CableCarrierTee/CableCarrierTee.hpp"
#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "DuctTee/DuctTee.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/INeigInfo.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "ElementSets/ElemSet.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "ModelElements/ModelElementCreatorExtension.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "PipeRouting/PipeRoutingElementDefault.hpp"
#include "PipeTee/PipeTee.hpp"
#include "Port/MEPPort.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Support/Elements/Registered.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/RunTools.hpp"
#include "Tools/StockProject.hpp"

using MEPElem::AddParWrapper;
using MEPElem::TeeConstructionParameters;
using MEPElem::TeeDefault;
using MEPElem::RouteGeneration::TeeSizingMethod;
using Workbench::StockPart;
using Vector = Geometry::Vector3<double>;

namespace {

// What is expected of one domain's tee. The strings and GUIDs are compared with what the two class
// infos report. The last two members are functions, not values, so the ids are asked for when a
// test runs and not when this table is initialized.
struct Variant {
    const char* element;
    const char* elementGuid;
    const char* settings;
    const char* settingsGuid;
    const char* infoString;
    const char* elemIdName;
    const char* neigInfoName;
    XQAttr::MEPDomain domain;
    StockPart part;
    const QZ::ClassInfo* elementClass;
    const QZ::ClassInfo* settingsClass;
    Int16 (*elemTypeId)();
    EDB::Tool (*tool)();
};

// The order matters: one test takes Variants[1] as the pipe tee, and the run settings test pairs
// its own array with these rows by index. A further row needs a further entry in that array too.
const Variant Variants[] = {
    {"MEP::DuctTee", "{321A2F01-E0BC-46DF-8109-5D86580090CF}", "DuctTeeDefault",
     "{CD2E34A6-3BE7-4C0F-B2F1-BEC8787349A7}", "DUCT TEE - 001", "idDuctTee", "ductTeeNeigInfoFunc",
     XQAttr::MEPDomain::Duct, StockPart::DuctTee, &MEPElem::DuctTee::dynamicClass,
     &MEPElem::DuctTeeDefault::classInfo, &MEPElem::GetDuctTeeIDElem, &MEPElem::GetDuctTeeTool},
    {"MEP::PipeTee", "{519B4ECE-8D98-495C-B7DD-206F2067E059}", "PipeTeeDefault",
     "{AC30A2C4-A0B4-463B-BE05-35DE47C3F786}", "Pipe TEE - 001", "idPipeTee", "PipeTeeNeigInfoFunc",
     XQAttr::MEPDomain::Pipe, StockPart::PipeTee, &MEPElem::PipeTee::dynamicClass,
     &MEPElem::PipeTeeDefault::classInfo, &MEPElem::GetPipeTeeIDElem, &MEPElem::GetPipeTeeTool},
    {"MEP::CableCarrierTee", "{AED9773F-E32C-4894-B33A-8D96580B998B}", "CableCarrierTeeDefault",
     "{C528D45B-7AD4-4F38-984F-0E15433CD706}", "CABLECARRIER TEE - 001", "idCableCarrierTee",
     "cableCarrierTeeNeigInfoFunc", XQAttr::MEPDomain::CableCarrier, StockPart::CableCarrierTee,
     &MEPElem::CableCarrierTee::dynamicClass, &MEPElem::CableCarrierTeeDefault::classInfo,
     &MEPElem::GetCableCarrierTeeIDElem, &MEPElem::GetCableCarrierTeeTool},
};

// Gtest makes a new fixture object for each test, so each test gets its own stock project and
// element counts start afresh.
class DomainTeeTest : public testing::Test {
protected:
    /// Settings of the variant with its stock tee.
    QZ::Owner<TeeDefault> SettingsOf(const Variant& v) const {
        // ASSERT macros cannot be used in a function that returns a value. A failed construction
        // is therefore recorded with EXPECT and handed on as null, which callers have to check
        // before using the settings.
        QZ::Owner<TeeDefault> settings = Testing::ConstructRegistered<TeeDefault>(*v.settingsClass);
        EXPECT_TRUE(settings);
        if (settings) {
            EXPECT_EQ(Workbench::SetUpToolSettings(*settings, v.part, stock.GetLibrarySet()), QZ::NoError);
        }
        return settings;
    }

    /// What the host's tools do: the creator extension of the variant's class.
    ODB::Ref<EDB::GeneralElem> CreateThroughExtension(
        const Variant& v, const XQElem::ModelElementConstructionParameters& parameters,
        const EDB::DefaultElem& settings, const ODB::Id& id = ODB::NullId) const {
        const XQElem::ModelElementCreatorExtension* extension =
            XQElem::ModelElementCreatorExtension::Find(v.elementClass);
        // Recorded as a failure here because an empty result alone is not enough: the refusal test
        // expects empty results and would otherwise pass with no extension registered.
        EXPECT_NE(extension, nullptr);
        if (extension == nullptr) {
            return {};
        }
        // The project's floor structure and main element set are always passed, so callers vary
        // only the parameters, the settings and the id. Without an id the extension gets
        // ODB::NullId.
        return extension->Create(parameters, settings, Project()->GetFloorStructure(),
                                 Project()->GetMainElemSet().Get(), id);
    }

    const ODB::Ref<EDB::Project>& Project() const { return stock.GetProject(); }

    Workbench::StockProject stock;
};

}  // namespace

TEST_F(DomainTeeTest, EachVariantIsRegisteredWithItsIdentity) {
    for (const Variant& v : Variants) {
        SCOPED_TRACE(v.element);
        EXPECT_EQ(v.elementClass->GetName(), v.element);
        EXPECT_EQ(v.elementClass->GetGuid(), QZ::Guid(v.elementGuid));
        EXPECT_EQ(v.elementClass->GetVersion(), (QZ::ClassVersion{1, 0}));
        EXPECT_EQ(v.elementClass->GetBase(), &MEPElem::Tee::dynamicClass);
        EXPECT_EQ(XQElem::GetHierarchicalMainElemClass(*v.elementClass), nullptr) << "no sub-element";
        EXPECT_EQ(v.settingsClass->GetName(), v.settings);
        EXPECT_EQ(v.settingsClass->GetGuid(), QZ::Guid(v.settingsGuid));
        EXPECT_EQ(v.settingsClass->GetVersion(), (QZ::ClassVersion{2, 1}));
        EXPECT_EQ(v.settingsClass->GetBase(), &TeeDefault::classInfo);
        EXPECT_TRUE(v.settingsClass->GetProperties().Has(XQElem::IsFavoritableType));

        const auto* elemId = v.elementClass->GetProperties().Find(EDB::GetXQElemIDProperty());
        ASSERT_NE(elemId, nullptr);
        EXPECT_EQ(elemId->name, v.elemIdName);
        // The property holds a callable. It is called below, and what it returns must not be null
        // either.
        const auto* neigInfo = v.elementClass->GetProperties().Find(EDB::XQElemNeigInfoFuncProperty);
        ASSERT_NE(neigInfo, nullptr);
        EXPECT_EQ(neigInfo->name, v.neigInfoName);
        EXPECT_NE(neigInfo->value(), nullptr);

        const EDB::ToolRegistration* tool = EDB::ToolRegistry::FindByElementClass(v.elementClass);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->GetSettingsClass(), v.settingsClass);
        EXPECT_NE(v.elemTypeId(), 0) << "the host resolved the tools";
        // The expected tool is put together from the element type id and 0, so the two getters of
        // a variant have to agree.
        EXPECT_EQ(v.tool(), (EDB::Tool{v.elemTypeId(), 0}));

        // Built through the class info and held as the base class, so domain and id come from the
        // registered class itself.
        const QZ::Owner<MEPElem::Tee> element = Testing::ConstructRegistered<MEPElem::Tee>(*v.elementClass);
        ASSERT_TRUE(element);
        EXPECT_EQ(element->GetDomain(), v.domain);
        EXPECT_EQ(element->GetIDElem(), v.elemTypeId());
        EXPECT_FALSE(element->IsSubElem());

        const QZ::Owner<TeeDefault> settings = Testing::ConstructRegistered<TeeDefault>(*v.settingsClass);
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings->GetInfoString(), QZ::UniString(v.infoString));
        EXPECT_EQ(settings->GetDomain(), v.domain);
        // New settings start with LargerMainSegment. Later tests set SmallerMainSegment for that
        // reason: a value that was carried over can then be told from the default.
        EXPECT_EQ(settings->GetSizingMethod(), TeeSizingMethod::LargerMainSegment);
        EXPECT_NE(XQElem::ModelElementCreatorExtension::Find(v.elementClass), nullptr);
    }
    // In the loop each id is compared only with its own getter, which would also hold if two
    // domains shared one id.
    EXPECT_NE(MEPElem::GetDuctTeeIDElem(), MEPElem::GetPipeTeeIDElem());
}

// No level between the tee settings and the MEP element settings adds a field of its own.
TEST_F(DomainTeeTest, TheSchemaStartsWithTheElementSettingsFields) {
    const auto* elementSchema =
        MEPElem::MEPElementDefault::GetClassInfoStatic()->GetProperties().Find(QZ::ObjectStateSchema);
    ASSERT_NE(elementSchema, nullptr);
    for (const Variant& v : Variants) {
        SCOPED_TRACE(v.settings);
        const auto* schema = v.settingsClass->GetProperties().Find(QZ::ObjectStateSchema);
        ASSERT_NE(schema, nullptr);
        const auto& fields = schema->value->GetFields();
        const auto& expected = elementSchema->value->GetFields();
        // Fatal, because the loop below indexes `fields` up to the size of `expected`. The
        // settings may have more fields, as long as these come after the element's.
        ASSERT_GE(fields.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(fields[i].key, expected[i].key);
        }
        // Names the first key outright, since the loop would also pass if both schemas changed in
        // the same way.
        EXPECT_EQ(fields.front().key, "libpart");
    }
}

// Version 2.1 holds the tee settings' record; 2.0 held the MEP settings' record in its place and 1 their
// body, so both give the reader's own method back.
TEST_F(DomainTeeTest, TheSettingsRecordReadsItsOldVersions) {
    // Writes one settings object as 2.1, 2.0, 1.1 and 3.0 and reads each record into new settings.
    // The method tells whether the tee's own value was stored, the library part whether the MEP
    // settings were.
    for (const Variant& v : Variants) {
        SCOPED_TRACE(v.settings);
        const QZ::Owner<TeeDefault> settings = SettingsOf(v);
        ASSERT_TRUE(settings);
        settings->SetSizingMethod(TeeSizingMethod::SmallerMainSegment);

        QZ::OChannel current;
        ASSERT_EQ(settings->Write(current), QZ::NoError);
        QZ::OChannel old;
        // The version has to be requested before Write, which chooses the layout by it.
        old.RequestVersion(v.settingsClass, QZ::ClassVersion{2, 0});
        ASSERT_EQ(settings->Write(old), QZ::NoError);
        // The MEP settings' body: their record without its frame (main, minor, length).
        constexpr std::size_t FrameHeader = 6;
        QZ::OChannel element;
        // The qualified call bypasses the virtual Write, so only the MEP settings' record lands in
        // this channel.
        ASSERT_EQ(settings->MEPElementDefault::Write(element), QZ::NoError);
        // Only a view into the bytes of `element`, which has to stay alive and unchanged until the
        // body has been copied into `first`.
        const std::span<const UInt8> body = element.GetBytes().subspan(FrameHeader);
        QZ::OChannel first;
        {
            // Builds the version 1 record by hand: a frame of the settings class at 1.1 around the
            // bare body. The block ends the frame's life before the bytes of `first` are used.
            first.RequestVersion(v.settingsClass, QZ::ClassVersion{1, 1});
            const QZ::OutputFrame frame(first, v.settingsClass);
            ASSERT_EQ(first.WriteBytes(body.data(), body.size()), QZ::NoError);
        }
        QZ::OChannel future;
        future.RequestVersion(v.settingsClass, QZ::ClassVersion{3, 0});
        ASSERT_EQ(settings->Write(future), QZ::NoError);

        // The spans point into the four channels above and own nothing, so the channels have to
        // outlive the cases. `part` says whether the library part read equals the written one.
        struct Case {
            const char* name;
            std::span<const UInt8> bytes;
            TeeSizingMethod method;
            bool part;
        };
        // The written method is SmallerMainSegment and only 2.1 gives it back. From 2.0 and 1 the
        // part arrives but the method stays at the default; from 3 neither arrives.
        const Case cases[] = {
            {"2.1", current.GetBytes(), TeeSizingMethod::SmallerMainSegment, true},
            {"2.0", old.GetBytes(), TeeSizingMethod::LargerMainSegment, true},
            {"1", first.GetBytes(), TeeSizingMethod::LargerMainSegment, true},
            {"3, of another release", future.GetBytes(), TeeSizingMethod::LargerMainSegment, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // New settings for each case, so no value read from an earlier record can remain.
            const QZ::Owner<TeeDefault> read = Testing::ConstructRegistered<TeeDefault>(*v.settingsClass);
            ASSERT_TRUE(read);
            QZ::IChannel ic(c.bytes);
            EXPECT_EQ(read->Read(ic), QZ::NoError);
            EXPECT_EQ(read->GetSizingMethod(), c.method);
            EXPECT_EQ(read->GetMainSymbLibPartId() == settings->GetMainSymbLibPartId(), c.part);
            // The record has to be used up in each case, the unknown version included, so that
            // whatever follows it in a channel is read from the right place.
            EXPECT_EQ(ic.GetRemaining(), 0u);
        }
        // The 2.0 record lacks the tee's own part and so has to be the shorter one.
        EXPECT_LT(old.GetBytes().size(), current.GetBytes().size());

        // One byte short of the complete 2.1 record. Reading has to fail, and the settings keep
        // LargerMainSegment although SmallerMainSegment was written.
        const std::span<const UInt8> cut = current.GetBytes().first(current.GetBytes().size() - 1);
        const QZ::Owner<TeeDefault> damaged = Testing::ConstructRegistered<TeeDefault>(*v.settingsClass);
        QZ::IChannel ic(cut);
        EXPECT_TRUE(QZ::Failed(damaged->Read(ic)));
        EXPECT_EQ(damaged->GetSizingMethod(), TeeSizingMethod::LargerMainSegment);
    }
}

// Through the class and through the host's creator extension alike: the stock part's three ports, on the
// settings' story, in the project's element set, with the settings' sizing method.
TEST_F(DomainTeeTest, ATeeIsCreatedWithTheThreePortsOfItsPart) {
    // A position away from the origin, so that ports placed without regard to it would be noticed.
    const Vector position{2, 1, 3.5};
    const TeeConstructionParameters parameters(position, {1, 0, 0}, {0, 1, 0}, 0.25);
    for (const Variant& v : Variants) {
        SCOPED_TRACE(v.element);
        const QZ::Owner<TeeDefault> settings = SettingsOf(v);
        ASSERT_TRUE(settings);
        // Story 1 and SmallerMainSegment are both set on purpose: the directly created tee below
        // keeps the setup's story and lands on floor 0.
        settings->SetHomeStory(1);
        settings->SetSizingMethod(TeeSizingMethod::SmallerMainSegment);
        // The lengths are read from the settings' part instead of being written as numbers, so the
        // same checks hold for all three stock parts.
        const KPS::Parameters& part = settings->GetMainSymbParameters();
        const double length = AddParWrapper::GetDouble(part, "MEP_StraightLength");
        const double offset = AddParWrapper::GetDouble(part, "MEP_BranchOffset");
        const double reach = AddParWrapper::GetDouble(part, "ConLength_3");

        const ODB::Ref<MEPElem::Tee> tee =
            MEPElem::AsTeeRef(CreateThroughExtension(v, parameters, *settings));
        ASSERT_TRUE(tee);
        EXPECT_EQ(tee->GetClassInfo(), v.elementClass);
        EXPECT_EQ(tee->GetDrawIndex(), 8);
        EXPECT_EQ(tee->GetFloorNumber(), 1);
        EXPECT_TRUE(Project()->GetMainElemSet()->Contains(tee));
        EXPECT_EQ(tee->GetSizingMethod(), TeeSizingMethod::SmallerMainSegment);
        EXPECT_EQ(XQElem::LibPartConnections::GetLibPartId(tee), Workbench::StockPartId(v.part));
        // Fatal, as the checks below use ports 0 to 2.
        ASSERT_EQ(tee->GetPortCount(), 3u);
        // Port 0 lies at the position itself, port 1 a straight length further along x. Port 2
        // lies the branch offset along x and the connection length along y, and it points along
        // +y.
        EXPECT_TRUE(Testing::VectorsNear(tee->GetPort(0)->GetPosition(), position));
        EXPECT_TRUE(Testing::VectorsNear(tee->GetPort(1)->GetPosition(), position + Vector{length, 0, 0}));
        EXPECT_TRUE(
            Testing::VectorsNear(tee->GetPort(2)->GetPosition(), position + Vector{offset, reach, 0}));
        EXPECT_TRUE(Testing::VectorsNear(tee->GetPort(2)->GetDirectionVector(), {0, 1, 0}));
    }
    MEPElem::DuctTeeDefault settings;
    ASSERT_EQ(Workbench::SetUpToolSettings(settings, StockPart::DuctTee, stock.GetLibrarySet()), QZ::NoError);
    // The typed Create needs no cast and takes the element set before the floor structure, the
    // other way round from the extension.
    const ODB::Ref<MEPElem::DuctTee> direct = MEPElem::DuctTee::Create(
        parameters, settings, Project()->GetMainElemSet(), Project()->GetFloorStructure(), ODB::NullId);
    ASSERT_TRUE(direct);
    EXPECT_EQ(direct->GetPortCount(), 3u);
    EXPECT_EQ(direct->GetFloorNumber(), 0);
    // The main is 1 long here, so port 1 is expected at (3, 1, 3.5) for the position (2, 1, 3.5).
    EXPECT_TRUE(Testing::VectorsNear(direct->GetPort(1)->GetPosition(), position + Vector{1, 0, 0}));
}

// A free id is taken as it is; one that the project holds already is not taken from its owner.
TEST_F(DomainTeeTest, ATeeTakesAGivenIdOnlyWhenItIsFree) {
    MEPElem::PipeTeeDefault settings;
    ASSERT_EQ(Workbench::SetUpToolSettings(settings, StockPart::PipeTee, stock.GetLibrarySet()), QZ::NoError);
    const ODB::Id free(QZ::Guid("{6D0B3C2E-51A4-4F87-9E1D-2B7C80A4F359}"));
    // Both calls use the same parameters and settings, so the id is the one thing that can make
    // the results differ.
    const auto create = [&](const ODB::Id& id) {
        return MEPElem::PipeTee::Create(TeeConstructionParameters(), settings, Project()->GetMainElemSet(),
                                        Project()->GetFloorStructure(), id);
    };
    const ODB::Ref<MEPElem::PipeTee> first = create(free);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.GetId(), free);
    const ODB::Ref<MEPElem::PipeTee> second = create(free);
    ASSERT_TRUE(second);
    // A taken id does not make the creation fail: the second tee exists under another id. The
    // first one's id is then checked again, to show that it was not renamed.
    EXPECT_NE(second.GetId(), free);
    EXPECT_EQ(first.GetId(), free);
}

// Settings whose home story is no story of the project make nothing, and leave nothing behind.
TEST_F(DomainTeeTest, WithoutTheSettingsStoryNoTeeIsMade) {
    MEPElem::DuctTeeDefault settings;
    ASSERT_EQ(Workbench::SetUpToolSettings(settings, StockPart::DuctTee, stock.GetLibrarySet()), QZ::NoError);
    settings.SetHomeStory(7);
    const ODB::Id id(QZ::Guid("{0A7E5D13-C2B9-4E60-8F4A-93D15B26C7E8}"));
    // The element count and the id space are checked separately, since an id could stay taken even
    // when no tee was added to the set.
    const UInt32 before = Project()->GetMainElemSet()->GetElemCount();
    EXPECT_FALSE(MEPElem::DuctTee::Create(TeeConstructionParameters(), settings, Project()->GetMainElemSet(),
                                          Project()->GetFloorStructure(), id));
    EXPECT_EQ(Project()->GetMainElemSet()->GetElemCount(), before);
    EXPECT_FALSE(Project()->GetIdSpace()->Contains(id));
}

// Duct and pipe extensions refuse input of another class silently; the cable-carrier one reports it first.
TEST_F(DomainTeeTest, CreatorExtensionsRefuseParametersAndSettingsOfAnotherClass) {
    // Parameters of the tee parameters' general kind, without being tee parameters themselves.
    const MEPElem::MEPElementConstructionParameters plain({1, 0, 0});
    for (const Variant& v : Variants) {
        SCOPED_TRACE(v.element);
        const QZ::Owner<TeeDefault> own = SettingsOf(v);
        // Duct is paired with pipe, and the other two with duct, so the foreign settings are of a
        // different class in each round.
        const Variant& other = &v == &Variants[0] ? Variants[1] : Variants[0];
        const QZ::Owner<TeeDefault> foreign = SettingsOf(other);
        ASSERT_TRUE(own && foreign);
        const UInt32 before = Project()->GetMainElemSet()->GetElemCount();
        // Each call has one wrong input: first the parameters with the variant's own settings,
        // then the settings with proper tee parameters. The two expected reports belong to these
        // two calls in that order.
        if (v.domain == XQAttr::MEPDomain::CableCarrier) {
            const Testing::ExpectedReports parameters(
                QZ::Report::Kind::Precondition,
                "params.GetClassInfo () == "
                "MEPElem::TeeConstructionParameters::GetClassInfoStatic ()");
            const Testing::ExpectedReports settings(
                QZ::Report::Kind::Precondition,
                "defaultElem.GetClassInfo () == MEPElem::CableCarrierTeeDefault::GetClassInfoStatic ()");
            EXPECT_FALSE(CreateThroughExtension(v, plain, *own));
            EXPECT_FALSE(CreateThroughExtension(v, TeeConstructionParameters(), *foreign));
        } else {
            // No report is expected in this branch, which is what tells these extensions from the
            // cable-carrier one.
            EXPECT_FALSE(CreateThroughExtension(v, plain, *own));
            EXPECT_FALSE(CreateThroughExtension(v, TeeConstructionParameters(), *foreign));
        }
        // Counted after both calls, so neither refusal may leave an element in the set.
        EXPECT_EQ(Project()->GetMainElemSet()->GetElemCount(), before);
    }
}

// Filling from settings of another domain is reported and done all the same.
TEST_F(DomainTeeTest, FillingFromSettingsOfAnotherDomainIsReported) {
    const QZ::Owner<TeeDefault> pipe = SettingsOf(Variants[1]);
    ASSERT_TRUE(pipe);
    pipe->SetSizingMethod(TeeSizingMethod::SmallerMainSegment);
    // A tee that belongs to no project is enough here, as only its own fields are filled.
    MEPElem::DuctTee tee;
    const Testing::ExpectedReports expected(
        QZ::Report::Kind::Precondition,
        "defElem.GetClassInfo ()->IsCompatibleWith (DuctTeeDefault::GetClassInfoStatic ())");
    // The mask is that of the pipe settings, the class of the source, and it is full, so the
    // sizing method is among the fields offered.
    tee.FillWithDefaults(*pipe, XQUtil::FieldMask::Full(&MEPElem::PipeTeeDefault::classInfo));
    EXPECT_EQ(tee.GetSizingMethod(), TeeSizingMethod::SmallerMainSegment);
}

// A copy is a whole tee of the same class.
TEST_F(DomainTeeTest, ACloneIsATeeOfTheSameClass) {
    MEPElem::CableCarrierTee tee;
    tee.SetSizingMethod(TeeSizingMethod::SmallerMainSegment);
    const QZ::Owner<QZ::Object> clone = tee.Clone();
    // Clone returns a plain QZ::Object. The cast gives null if the clone were only of a base
    // class, so this checks the class as well as the copy.
    const auto* copy = dynamic_cast<const MEPElem::CableCarrierTee*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetSizingMethod(), TeeSizingMethod::SmallerMainSegment);
}

// Tee forming makes a run's branch tee from the current settings of the domain's tee tool, so setting up
// the run's settings gives those the stock tee too.
TEST_F(DomainTeeTest, SettingUpARunGivesItsDomainsTeeToolTheStockTee) {
    MEPElem::DuctRoutingElementDefault duct;
    MEPElem::PipeRoutingElementDefault pipe;
    MEPElem::CableCarrierRoutingElementDefault tray;
    // In the order of Variants, because the loop uses one index for both arrays.
    MEPElem::RoutingElementDefault* runs[] = {&duct, &pipe, &tray};
    for (std::size_t i = 0; i < std::size(Variants); ++i) {
        const Variant& v = Variants[i];
        SCOPED_TRACE(v.element);
        ASSERT_EQ(Workbench::SetUpRunSettings(*runs[i], stock.GetLibrarySet()), QZ::NoError);
        // Only the run's settings were passed to the setup. The tee settings are therefore looked
        // up in the registry as the current ones of the variant's tool; the cast gives null if
        // there are none.
        const auto* current =
            dynamic_cast<const MEPElem::MEPElementDefault*>(EDB::ToolRegistry::GetCurrentDefault(v.tool()));
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->GetClassInfo(), v.settingsClass);
        EXPECT_EQ(current->GetMainSymbLibPartId(), Workbench::StockPartId(v.part));
    }
}

// A saved tee comes back as a tee of its class, with its method and the ports of its part.
TEST_F(DomainTeeTest, ATeeIsSavedAndReopenedWithItsClassMethodAndPorts) {
    // Turned away from the axes' usual directions, with a negative coordinate, so that a pose lost
    // on saving does not pass as a default one.
    const TeeConstructionParameters parameters({1, -2, 0.5}, {0, 1, 0}, {-1, 0, 0}, 0.5);
    // Keeps the tees of the first project alive, as each reopened tee is compared with its
    // original.
    QZ::Array<ODB::Ref<MEPElem::Tee>> tees;
    for (const Variant& v : Variants) {
        const QZ::Owner<TeeDefault> settings = SettingsOf(v);
        ASSERT_TRUE(settings);
        settings->SetSizingMethod(TeeSizingMethod::SmallerMainSegment);
        tees.push_back(MEPElem::AsTeeRef(CreateThroughExtension(v, parameters, *settings)));
        ASSERT_TRUE(tees.back());
    }
    // The process id in the name keeps test processes that run at the same time from writing to
    // the same file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("domain-tees-" + std::to_string(getpid()));
    auto reopened = stock.SaveAndReopen(file);
    // Removed before the result is checked, because a failing ASSERT leaves the test at once and
    // the file would stay behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(reopened.IsOk()) << reopened.UnwrapErr().GetMessage();
    const ODB::Ref<EDB::Project> project = reopened.Unwrap();
    for (const ODB::Ref<MEPElem::Tee>& tee : tees) {
        SCOPED_TRACE(tee->GetClassInfo()->GetName());
        // The id is the link between the two projects. An id that is not found, or one that
        // belongs to something other than a tee, ends in an empty reference and fails the check
        // below.
        const ODB::Ref<MEPElem::Tee> copy =
            ODB::DynamicCast<MEPElem::Tee>(project->GetIdSpace()->Find(tee->GetId()));
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->GetClassInfo(), tee->GetClassInfo());
        EXPECT_EQ(copy->GetSizingMethod(), TeeSizingMethod::SmallerMainSegment);
        // Fatal, so that the loop does not ask for ports that the reopened tee lacks.
        ASSERT_EQ(copy->GetPortCount(), 3u);
        for (UInt32 index = 0; index < 3; ++index) {
            // Whole poses are compared, not just positions, so a port that came back turned would
            // fail too.
            EXPECT_TRUE(Testing::PosesNear(Testing::PoseOf(copy->GetPort(index)),
                                           Testing::PoseOf(tee->GetPort(index))));
        }
    }
    project->Close();
}
