/*
 * Tests the behaviour that fittings, junctions and junction settings inherit from their base
 * classes, using small concrete subclasses built on stock library parts. Elements come from the
 * fixture's Make, which prepares settings for a part and creates the element outside any project.
 * Settings are tested separately: a recorder attached as observer collects change masks, while an
 * overridden UpdateAddpar counts its calls. Several tests add a parameter to the library part's
 * set first, because a length without its parameter reads 0 and cannot be set.
 */
#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "Fitting/Fitting.hpp"
#include "Fitting/Junction.hpp"
#include "Fitting/JunctionDefault.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"
#include "Support/Elements/TestElement.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/StockProject.hpp"

using MEPElem::AddParWrapper;
using Workbench::StockPart;

namespace {

// Supplies the two overrides with fixed zeros and hands its own class object to the base
// constructor; the behaviour under test stays that of the base.
class TestFitting final : public MEPElem::Fitting {
public:
    static ODB::DynamicClass dynamicClass;
    TestFitting() : Fitting(&dynamicClass) {}
    TestFitting(const TestFitting&) = default;
    UInt32 GetNeig() const override { return 0; }
    UInt32 GetOnNeig() const override { return 0; }
};

// Names the parent class and the function that constructs a TestFitting. The GUID identifies the
// class, so it must differ from that of the other test classes.
ODB::DynamicClass TestFitting::dynamicClass("Testing::TestFitting",
                                            {QZ::Guid("{2C8F41D7-6B3A-4E95-8D02-F7A1C5E93B60}"),
                                             &MEPElem::Fitting::dynamicClass,
                                             QZ::Constructor{&QZ::Construct<TestFitting>}});

class TestJunction final : public MEPElem::Junction {
public:
    static ODB::DynamicClass dynamicClass;
    TestJunction() : Junction(&dynamicClass) {}
    TestJunction(const TestJunction&) = default;
    UInt32 GetNeig() const override { return 0; }
    UInt32 GetOnNeig() const override { return 0; }
};

ODB::DynamicClass TestJunction::dynamicClass("Testing::TestJunction",
                                             {QZ::Guid("{9E05B3C1-47D2-4A8F-B61E-3D9C70F24A85}"),
                                              &MEPElem::Junction::dynamicClass,
                                              QZ::Constructor{&QZ::Construct<TestJunction>}});

// Settings whose UpdateAddpar does nothing but count, so tests can see how often the base class
// calls it.
class TestJunctionDefault final : public MEPElem::JunctionDefault {
public:
    static QZ::ClassInfo classInfo;
    TestJunctionDefault() : JunctionDefault(classInfo) {}
    TestJunctionDefault(const TestJunctionDefault&) = default;
    /// Keeps its own count of UpdateAddpar calls.
    TestJunctionDefault& operator=(const TestJunctionDefault& other) {
        JunctionDefault::operator=(other);
        return *this;
    }
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    // Goes through the defaulted copy constructor, so unlike an assigned object a clone starts
    // with the source's count.
    QZ::Owner<QZ::Object> Clone() const override { return std::make_unique<TestJunctionDefault>(*this); }
    void UpdateAddpar() override { ++addparUpdates; }
    int addparUpdates = 0;
};

QZ::ClassInfo TestJunctionDefault::classInfo("Testing::TestJunctionDefault",
                                             {QZ::Guid("{5B7E2A90-C3D4-4F16-9A8B-02E6F1D7C345}"),
                                              QZ::ClassVersion{1, 0}, &MEPElem::JunctionDefault::classInfo});

// Keeps one mask per notification in order of arrival, so the array's size is the number of
// deliveries.
struct MaskRecorder : MEPElem::IJunctionDefaultObserver {
    void DefaultChanged(const EDB::DefaultElem& /*sender*/, const XQUtil::FieldMask& changes) override {
        masks.push_back(changes);
    }
    QZ::Array<XQUtil::FieldMask> masks;
};

class FittingBasesTest : public testing::Test {
protected:
    /// A new element of the stock part, in no project.
    template <class Element>
    ODB::Ref<Element> Make(StockPart part) {
        // A failed setup is recorded with EXPECT, since this function returns a value and ASSERT
        // cannot be used. Callers therefore check the returned reference before using it.
        Testing::TestElementDefault settings;
        EXPECT_EQ(Workbench::SetUpToolSettings(settings, part, stock.GetLibrarySet()), QZ::NoError);
        const ODB::Ref<MEPElem::MEPElement> element = Workbench::CreateElement(
            ODB::New<Element>(), settings, MEPElem::MEPElementConstructionParameters(), nullptr);
        return ODB::DynamicCast<Element>(element);
    }

    Workbench::StockProject stock;
};

/// The sizes of a port, to see which ports an adjustment changed.
struct Size {
    double width;
    double height;
    // Compares the doubles exactly: an untouched port must keep its very values, not merely close
    // ones.
    friend bool operator==(const Size&, const Size&) = default;
};

Size SizeOf(const ODB::ConstRef<MEPElem::MEPPort>& port) {
    return {port->GetWidth(), port->GetHeight()};
}

}  // namespace

TEST_F(FittingBasesTest, AFittingIsValidOnlyWithAPort) {
    const ODB::Ref<TestFitting> fitting = Make<TestFitting>(StockPart::DuctFitting);
    ASSERT_TRUE(fitting);
    EXPECT_TRUE(fitting->IsValid());
    // Disconnecting removes the port from the fitting, so the loop brings the count to 0 and with
    // it turns a valid fitting invalid.
    for (const ODB::Ref<MEPElem::MEPPort>& port : fitting->GetPorts()) {
        fitting->DisconnectPort(port);
    }
    EXPECT_EQ(fitting->GetPortCount(), 0u);
    EXPECT_FALSE(fitting->IsValid());
}

// The fitting adjusts the port it is given; the junction only when it is a duct junction.
TEST_F(FittingBasesTest, AdjustingToAPartnerChangesOnlyTheGivenPortOfFittingsAndDuctJunctions) {
    // One row per combination of element class and part; `changes` says whether port 1 should take
    // over the partner's width.
    struct Case {
        const char* name;
        bool junction;
        StockPart part;
        StockPart partner;
        bool changes;
    };
    const Case cases[] = {
        {"duct fitting", false, StockPart::DuctFitting, StockPart::DuctStraight, true},
        {"duct junction", true, StockPart::DuctFitting, StockPart::DuctStraight, true},
        {"pipe junction", true, StockPart::PipeFitting, StockPart::PipeStraight, false},
        {"cable-carrier junction", true, StockPart::CableCarrierFitting, StockPart::CableCarrierStraight,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The conversions give both branches of the conditional the same type, which two unrelated
        // Ref types would lack.
        const ODB::Ref<MEPElem::MEPElement> element =
            c.junction ? ODB::Ref<MEPElem::MEPElement>(Make<TestJunction>(c.part))
                       : ODB::Ref<MEPElem::MEPElement>(Make<TestFitting>(c.part));
        const ODB::Ref<Testing::TestElement> partner = Make<Testing::TestElement>(c.partner);
        ASSERT_TRUE(element);
        ASSERT_TRUE(partner);
        // 0.9 serves as a marker: it must differ from the width port 1 starts with, or the rows
        // that expect no change would fail.
        partner->GetPort(0)->SetWidth(0.9);
        // Copies the sizes as values before the adjustment, since reading them through the ports
        // later would give the new ones. The part needs at least three ports.
        const Size before[] = {SizeOf(element->GetPort(0)), SizeOf(element->GetPort(1)),
                               SizeOf(element->GetPort(2))};

        element->AdjustPortToPort(element->GetPort(1), partner->GetPort(0), false);

        EXPECT_EQ(SizeOf(element->GetPort(0)), before[0]);
        EXPECT_EQ(SizeOf(element->GetPort(2)), before[2]);
        // Compares a truth value with the expectation, so one line covers both outcomes: for the
        // duct junction the width must be 0.9, for the pipe junction it must not.
        EXPECT_EQ(element->GetPort(1)->GetWidth() == 0.9, c.changes);
    }
}

TEST_F(FittingBasesTest, AJunctionSetsTheHeightOfItsMainPortsOnly) {
    const ODB::Ref<TestJunction> junction = Make<TestJunction>(StockPart::DuctFitting);
    ASSERT_TRUE(junction);
    // Read before SetHeight, so that the check on port 2 compares with its earlier height. Ports 0
    // and 1 are the main ones, port 2 the branch.
    const double branchHeight = junction->GetPort(2)->GetHeight();
    junction->SetHeight(0.35);
    EXPECT_EQ(junction->GetPort(0)->GetHeight(), 0.35);
    EXPECT_EQ(junction->GetPort(1)->GetHeight(), 0.35);
    EXPECT_EQ(junction->GetPort(2)->GetHeight(), branchHeight);
    EXPECT_EQ(junction->GetHeight(), 0.35);
    EXPECT_TRUE(junction->IsAsymmetrical());
}

// Each length lives in its own parameter; a part that lacks it reads 0 and takes no value.
TEST_F(FittingBasesTest, AJunctionKeepsItsLengthsInTheLibraryPart) {
    // Pointers to the accessors let one loop test three lengths. The setters are overloaded, and
    // the type of each member decides which overload the same name yields: setOwn changes the
    // junction, setGiven is const and writes into the parameters passed to it.
    struct Length {
        const char* parameter;
        void (MEPElem::Junction::*setOwn)(double);
        void (MEPElem::Junction::*setGiven)(KPS::Parameters&, double) const;
        double (MEPElem::Junction::*get)() const;
    };
    const Length lengths[] = {
        {"MEP_StraightLength", &MEPElem::Junction::SetLength, &MEPElem::Junction::SetLength,
         &MEPElem::Junction::GetLength},
        {"MEP_BranchOffset", &MEPElem::Junction::SetBranchOffset, &MEPElem::Junction::SetBranchOffset,
         &MEPElem::Junction::GetBranchOffset},
        {"ConLength_3", &MEPElem::Junction::SetBranchLength, &MEPElem::Junction::SetBranchLength,
         &MEPElem::Junction::GetBranchLength},
    };
    const ODB::Ref<TestJunction> junction = Make<TestJunction>(StockPart::DuctFitting);
    ASSERT_TRUE(junction);
    for (const Length& length : lengths) {
        SCOPED_TRACE(length.parameter);
        EXPECT_EQ(((*junction).*length.get)(), 0.0) << "the stock fitting has no such parameter";
        // Works on a copy of the junction's parameters and hands it back through UpdateAddPar.
        // Until that is done the setter below has nowhere to put 0.75.
        KPS::Parameters withLength(junction->GetAddPar());
        withLength.AddNumber(length.parameter, 0.0);
        junction->UpdateAddPar(withLength);

        ((*junction).*length.setOwn)(0.75);
        EXPECT_EQ(((*junction).*length.get)(), 0.75);
        EXPECT_EQ(AddParWrapper::GetDouble(junction->GetAddPar(), length.parameter), 0.75);

        // A separate copy receives 1.25 while the junction still reads 0.75, which tells the two
        // overloads apart.
        KPS::Parameters given(junction->GetAddPar());
        ((*junction).*length.setGiven)(given, 1.25);
        EXPECT_EQ(AddParWrapper::GetDouble(given, length.parameter), 1.25);
        EXPECT_EQ(((*junction).*length.get)(), 0.75) << "the element's own parameters are left alone";
    }
}

// Each level of the hierarchy announces its own full mask, under its own guard, and copies end with
// UpdateAddpar.
TEST_F(FittingBasesTest, AssigningJunctionSettingsNotifiesEachLevelOnceAndSelfAssignmentNothing) {
    TestJunctionDefault settings;
    TestJunctionDefault other;
    ASSERT_EQ(Workbench::SetUpToolSettings(other, StockPart::DuctFitting, stock.GetLibrarySet()),
              QZ::NoError);
    MaskRecorder recorder;
    settings.Attach(recorder);

    // The cast changes only the type, so the object is assigned to itself; neither a notification
    // nor an UpdateAddpar call may follow.
    settings = static_cast<const TestJunctionDefault&>(settings);
    EXPECT_TRUE(recorder.masks.empty());
    EXPECT_EQ(settings.addparUpdates, 0);

    settings.addparUpdates = 0;
    settings = other;
    ASSERT_EQ(recorder.masks.size(), 1u) << "the guards deliver once";
    // Refers into the recorder's array, so it would dangle if a further notification made the
    // array grow.
    const XQUtil::FieldMask& delivered = recorder.masks.front();
    EXPECT_TRUE(delivered.Contains(XQUtil::FieldMask::Full(&MEPElem::FittingDefault::classInfo)));
    EXPECT_TRUE(delivered.Contains(XQUtil::FieldMask::Full(&MEPElem::JunctionDefault::classInfo)));
    // One delivery but two calls: notifications are merged into a single mask, whereas
    // UpdateAddpar runs twice during the assignment.
    EXPECT_EQ(settings.addparUpdates, 2);
    EXPECT_EQ(settings.GetMainSymbLibPartId(), other.GetMainSymbLibPartId());
    // The recorder is declared after the settings and so destroyed before them; detaching keeps
    // the settings from holding on to a dead observer.
    settings.Detach(recorder);
}

TEST_F(FittingBasesTest, JunctionSettingsCopyOnlyFromJunctionSettingsAndReadTheStraightLength) {
    TestJunctionDefault settings;
    TestJunctionDefault source;
    ASSERT_EQ(Workbench::SetUpToolSettings(source, StockPart::DuctFitting, stock.GetLibrarySet()),
              QZ::NoError);
    Testing::TestElementDefault foreign;
    ASSERT_EQ(Workbench::SetUpToolSettings(foreign, StockPart::PipeFitting, stock.GetLibrarySet()),
              QZ::NoError);

    // The full mask asks for everything, so the refusal comes from the source's class and not from
    // the mask. Neither the part nor the call count may change.
    settings.Copy(foreign, *settings.GetFullFieldMask());
    EXPECT_NE(settings.GetMainSymbLibPartId(), foreign.GetMainSymbLibPartId());
    EXPECT_EQ(settings.addparUpdates, 0);

    settings.Copy(source, *settings.GetFullFieldMask());
    EXPECT_EQ(settings.GetMainSymbLibPartId(), source.GetMainSymbLibPartId());
    EXPECT_GE(settings.addparUpdates, 1);
    EXPECT_EQ(settings.Compare(source), EDB::DefaultElem::Equal);
    EXPECT_EQ(settings.GetDomain(), XQAttr::MEPDomain::None);

    EXPECT_EQ(settings.GetLength(), 0.0);
    settings.SetLength(2.0);
    // SetLength must not create the parameter as a side effect, so the earlier call with 2.0
    // leaves no trace.
    EXPECT_FALSE(AddParWrapper::IsParamAvailable(settings.GetMainSymbParameters(), "MEP_StraightLength"))
        << "a part without the length takes none";
    KPS::Parameters withLength(settings.GetMainSymbParameters());
    // Starts at 1.0 so that reading 2.0 afterwards proves SetLength wrote the value.
    withLength.AddNumber("MEP_StraightLength", 1.0);
    ASSERT_TRUE(settings.SetMainSymbParameters(withLength));
    settings.SetLength(2.0);
    EXPECT_EQ(settings.GetLength(), 2.0);
}
