/*
 * Checks how tools are registered, numbered and given current settings. Registering a tool just
 * announces its class and the variables for its numbers; Resolve then writes the numbers, and
 * destroying the registration sets them back to 0. The element classes refer to the same
 * variables, so the class properties and the neighbour information see each change at once. The
 * registry and the variables are shared by all tests here, and each test leaves them empty because
 * its registrations end with it.
 */
#include <optional>

#include <gtest/gtest.h>

#include "ElementDatabase/INeigInfo.hpp"
#include "ElementDatabase/NeigStore.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "Foundation/ClassInfo.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "TestElements.hpp"
#include "ToolSettings/DefaultElem.hpp"

namespace {

/// The numbers that the host writes for one element class, as a module keeps them.
struct ToolNumbers {
    // In all three members 0 means that no number has been handed out.
    Int16 id = 0;
    UInt32 neig = 0;
    UInt32 onNeig = 0;
};

// These are global objects because a template argument passed by reference needs static storage,
// and because the classes below keep the addresses of their members.
ToolNumbers pipeNumbers;
ToolNumbers ductNumbers;

/// Stores the two neighbour types of an element type, as the module's neighbour information does.
template <ToolNumbers& numbers>
class NeigInfo : public EDB::INeigInfo {
public:
    bool StoreNeigs(EDB::NeigStore& store) const override {
        // The result of this first store is dropped; the method answers for the second one alone.
        StoreElemNeig(store);
        return StoreOnNeig(store);
    }
    bool StoreElemNeig(EDB::NeigStore& store) const override {
        // The numbers are read through the reference at the time of the call, so the store gets
        // what Resolve has written. Before that they are 0 and the store refuses them.
        return store.SetElemNeig(numbers.id, numbers.neig);
    }
    bool StoreOnNeig(EDB::NeigStore& store) const override {
        return store.SetElemNeig(numbers.id, numbers.onNeig);
    }
    bool StoreSectionOnNeig(EDB::NeigStore& store) const override { return StoreOnNeig(store); }
};

template <ToolNumbers& numbers>
const EDB::INeigInfo* GetNeigInfo() {
    // Each set of numbers has its own instance of this function and so its own static object,
    // whose address stays valid until the program ends.
    static const NeigInfo<numbers> neigInfo;
    return &neigInfo;
}

// The pipe's GUID sorts before the duct's.
const ODB::DynamicClass pipeClass(
    "Testing::ToolPipe",
    {QZ::Guid("{10000000-0000-4000-8000-000000000001}"), &Testing::TestElem::dynamicClass,
     EDB::GetXQElemIDProperty()(&pipeNumbers.id, "idToolPipe"),
     EDB::XQElemNeigInfoFuncProperty(&GetNeigInfo<pipeNumbers>, "toolPipeNeigInfoFunc"),
     ODB::ClassHistory()});
const ODB::DynamicClass ductClass(
    "Testing::ToolDuct",
    {QZ::Guid("{20000000-0000-4000-8000-000000000002}"), &Testing::TestElem::dynamicClass,
     EDB::GetXQElemIDProperty()(&ductNumbers.id, "idToolDuct"),
     EDB::XQElemNeigInfoFuncProperty(&GetNeigInfo<ductNumbers>, "toolDuctNeigInfoFunc"),
     ODB::ClassHistory()});
/// The settings of the test tools: only an info string.
class ToolSettings : public EDB::DefaultElem {
public:
    // Serves as the identity of the settings class: the registry compares it when new settings are
    // handed in.
    static QZ::ClassInfo classInfo;

    ToolSettings() : DefaultElem(classInfo) {}

    QZ::Owner<QZ::Object> Clone() const override { return std::make_unique<ToolSettings>(*this); }
    QZ::UniString GetInfoString() const override { return infoString; }
    void SetInfoString(const QZ::UniString& text) override { infoString = text; }

private:
    QZ::UniString infoString = "Tool - 001";
};

QZ::ClassInfo ToolSettings::classInfo("Testing::ToolSettings",
                                      {QZ::Guid("{30000000-0000-4000-8000-000000000003}"),
                                       EDB::DefaultElem::GetClassInfoStatic(),
                                       QZ::Constructor{&QZ::Construct<ToolSettings>}});

/// Settings of another tool.
class OtherSettings : public EDB::DefaultElem {
public:
    static QZ::ClassInfo classInfo;

    OtherSettings() : DefaultElem(classInfo) {}

    QZ::Owner<QZ::Object> Clone() const override { return std::make_unique<OtherSettings>(*this); }
};

QZ::ClassInfo OtherSettings::classInfo("Testing::OtherSettings",
                                       {QZ::Guid("{40000000-0000-4000-8000-000000000004}"),
                                        EDB::DefaultElem::GetClassInfoStatic(),
                                        QZ::Constructor{&QZ::Construct<OtherSettings>}});

using Registration = std::optional<EDB::ToolRegistration>;

// Constructs the registration in place inside the optional, so a test can end it early with reset
// or leave that to the end of the scope. The claim for onNeig is listed first but carries 1, and
// neig carries 0; the numbers follow these values and not the order of the list, so neig becomes
// the smaller one.
void Register(Registration& registration, const ODB::DynamicClass& elementClass, ToolNumbers& numbers) {
    registration.emplace(elementClass, ToolSettings::classInfo, &numbers.id,
                         QZ::Array<EDB::NeigClaim>{{&numbers.onNeig, 1}, {&numbers.neig, 0}});
}

TEST(ToolRegistry, ToolsGetTheirNumbersWhenResolvedAndLoseThemWhenTheyGo) {
    Registration pipe;
    Registration duct;
    Register(pipe, pipeClass, pipeNumbers);
    Register(duct, ductClass, ductNumbers);
    // Registering alone hands out nothing, so a number read before Resolve is still 0.
    EXPECT_EQ(pipeNumbers.id, 0);
    EXPECT_EQ(pipeNumbers.neig, 0u);
    EXPECT_EQ(EDB::Deprecated::GetIDElem(&pipeClass), 0);

    EDB::ToolRegistry::Resolve();

    for (const ToolNumbers* numbers : {&pipeNumbers, &ductNumbers}) {
        EXPECT_NE(numbers->id, 0);
        EXPECT_NE(numbers->neig, 0u);
        EXPECT_NE(numbers->onNeig, 0u);
        EXPECT_NE(numbers->neig, numbers->onNeig);
        EXPECT_TRUE(EDB::ToolRegistry::GetNeigStore().HasElemNeig(numbers->id, numbers->neig));
        EXPECT_TRUE(EDB::ToolRegistry::GetNeigStore().HasElemNeig(numbers->id, numbers->onNeig));
    }
    EXPECT_NE(pipeNumbers.id, ductNumbers.id);
    EXPECT_NE(pipeNumbers.neig, ductNumbers.neig);
    EXPECT_EQ(EDB::Deprecated::GetIDElem(&pipeClass), pipeNumbers.id);
    EXPECT_EQ(pipe->GetTool(), EDB::Tool(pipeNumbers.id, 0));
    EXPECT_EQ(EDB::ToolRegistry::Find(pipe->GetTool()), &*pipe);
    EXPECT_EQ(EDB::ToolRegistry::FindByElementClass(&ductClass), &*duct);

    const ToolNumbers before = pipeNumbers;
    // Resolving again with no new tools must not renumber those that have their numbers, since
    // they may already be in use.
    EDB::ToolRegistry::Resolve();
    EXPECT_EQ(pipeNumbers.id, before.id);
    EXPECT_EQ(pipeNumbers.onNeig, before.onNeig);

    // The tool is copied before the reset, because the registration that answers it is gone
    // afterwards and the id has gone back to 0.
    const EDB::Tool pipeTool = pipe->GetTool();
    pipe.reset();
    EXPECT_EQ(pipeNumbers.id, 0);
    EXPECT_EQ(pipeNumbers.neig, 0u);
    EXPECT_EQ(pipeNumbers.onNeig, 0u);
    EXPECT_EQ(EDB::ToolRegistry::Find(pipeTool), nullptr);
    EXPECT_TRUE(EDB::ToolRegistry::GetNeigStore().GetElemNeigs(pipeTool.elemType).empty());
    // The duct keeps its number and its entry when the pipe goes.
    EXPECT_EQ(EDB::ToolRegistry::Find(duct->GetTool()), &*duct);
}

TEST(ToolRegistry, NumbersFollowTheClassesNotTheOrderOfRegistration) {
    // Both registrations end with each round, so the second round is numbered from a fresh start,
    // with the order of the calls swapped.
    for (const bool pipeFirst : {true, false}) {
        SCOPED_TRACE(pipeFirst ? "pipe registered first" : "duct registered first");
        Registration first;
        Registration second;
        Register(first, pipeFirst ? pipeClass : ductClass, pipeFirst ? pipeNumbers : ductNumbers);
        Register(second, pipeFirst ? ductClass : pipeClass, pipeFirst ? ductNumbers : pipeNumbers);

        EDB::ToolRegistry::Resolve();

        EXPECT_LT(pipeNumbers.id, ductNumbers.id);
        EXPECT_LT(pipeNumbers.neig, pipeNumbers.onNeig);
        // All numbers of the pipe come before those of the duct, in both rounds, as the pipe's
        // class has the lower GUID.
        EXPECT_LT(pipeNumbers.onNeig, ductNumbers.neig);
    }
}

TEST(ToolRegistry, EachToolKeepsCurrentSettingsWhileItIsRegistered) {
    Registration pipe;
    Register(pipe, pipeClass, pipeNumbers);
    // Before Resolve the tool has no element type yet, so no settings can be found for it.
    EXPECT_EQ(EDB::ToolRegistry::GetCurrentDefault(pipe->GetTool()), nullptr);
    EDB::ToolRegistry::Resolve();
    const EDB::Tool tool = pipe->GetTool();

    EDB::DefaultElem* current = EDB::ToolRegistry::GetCurrentDefault(tool);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetClassInfo(), &ToolSettings::classInfo);
    // The same object comes back on the next call, so changes made through the pointer are kept.
    EXPECT_EQ(EDB::ToolRegistry::GetCurrentDefault(tool), current);

    ToolSettings chosen;
    chosen.SetInfoString("Tool - 007");
    ASSERT_TRUE(EDB::ToolRegistry::SetCurrentDefault(tool, chosen));
    // The pointer is fetched again, since setting new defaults may have replaced the object it
    // pointed to.
    current = EDB::ToolRegistry::GetCurrentDefault(tool);
    // The registry keeps a copy, so the local object may go without harm.
    EXPECT_NE(current, &chosen);
    EXPECT_EQ(current->GetInfoString(), QZ::UniString("Tool - 007"));

    {
        const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition, "tool's settings class");
        EXPECT_FALSE(EDB::ToolRegistry::SetCurrentDefault(tool, OtherSettings()));
    }
    // The refused settings left the earlier choice in place.
    EXPECT_EQ(EDB::ToolRegistry::GetCurrentDefault(tool)->GetInfoString(), QZ::UniString("Tool - 007"));

    pipe.reset();
    EXPECT_EQ(EDB::ToolRegistry::GetCurrentDefault(tool), nullptr);
}

TEST(ToolRegistry, ANeighbourTypeIsStoredOnceAndOnlyWhenHandedOut) {
    EDB::NeigStore store;
    // A 0 in either place is a number that was not handed out, so nothing is stored.
    EXPECT_FALSE(store.SetElemNeig(0, 5));
    EXPECT_FALSE(store.SetElemNeig(3, 0));
    EXPECT_TRUE(store.SetElemNeig(3, 5));
    // The pair is already there. The false result means that nothing was added, and the list below
    // holds 5 just once.
    EXPECT_FALSE(store.SetElemNeig(3, 5));
    EXPECT_TRUE(store.SetElemNeig(3, 6));
    EXPECT_EQ(store.GetElemNeigs(3), (QZ::Array<UInt32>{5, 6}));
}

TEST(ToolRegistry, AClassWithoutToolHasNoElementType) {
    // TestElem has no element id among its class properties. The pipe and duct classes derive from
    // it and add their own, which does not change the base.
    EXPECT_EQ(EDB::Deprecated::GetIDElem(&Testing::TestElem::dynamicClass), 0);
    EXPECT_EQ(EDB::Deprecated::GetIDElem(nullptr), 0);
    EXPECT_EQ(ODB::New<Testing::TestElem>()->GetIDElem(), 0);
    EXPECT_EQ(EDB::ToolRegistry::Find(EDB::Tool(0, 0)), nullptr);
}

}  // namespace
