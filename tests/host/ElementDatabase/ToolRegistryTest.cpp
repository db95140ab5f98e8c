#include <gtest/gtest.h>

#include <optional>

#include "ElementDatabase/INeigInfo.hpp"
#include "ElementDatabase/NeigStore.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "Foundation/ClassInfo.hpp"
#include "TestElements.hpp"

namespace {

/// The numbers that the host writes for one element class, as a module keeps them.
struct ToolNumbers {
    Int16 id = 0;
    UInt32 neig = 0;
    UInt32 onNeig = 0;
};

ToolNumbers pipeNumbers;
ToolNumbers ductNumbers;

/// Stores the two neighbour types of an element type, as the module's neighbour information does.
template <ToolNumbers& numbers>
class NeigInfo : public EDB::INeigInfo {
public:
    bool StoreNeigs(EDB::NeigStore& store) const override {
        StoreElemNeig(store);
        return StoreOnNeig(store);
    }
    bool StoreElemNeig(EDB::NeigStore& store) const override { return store.SetElemNeig(numbers.id, numbers.neig); }
    bool StoreOnNeig(EDB::NeigStore& store) const override { return store.SetElemNeig(numbers.id, numbers.onNeig); }
    bool StoreSectionOnNeig(EDB::NeigStore& store) const override { return StoreOnNeig(store); }
};

template <ToolNumbers& numbers>
const EDB::INeigInfo* GetNeigInfo() {
    static const NeigInfo<numbers> neigInfo;
    return &neigInfo;
}

// The pipe's GUID sorts before the duct's.
const ODB::DynamicClass pipeClass("Testing::ToolPipe",
                                  {QZ::Guid("{10000000-0000-4000-8000-000000000001}"),
                                   &Testing::TestElem::dynamicClass,
                                   EDB::GetXQElemIDProperty()(&pipeNumbers.id, "idToolPipe"),
                                   EDB::XQElemNeigInfoFuncProperty(&GetNeigInfo<pipeNumbers>, "toolPipeNeigInfoFunc"),
                                   ODB::ClassHistory()});
const ODB::DynamicClass ductClass("Testing::ToolDuct",
                                  {QZ::Guid("{20000000-0000-4000-8000-000000000002}"),
                                   &Testing::TestElem::dynamicClass,
                                   EDB::GetXQElemIDProperty()(&ductNumbers.id, "idToolDuct"),
                                   EDB::XQElemNeigInfoFuncProperty(&GetNeigInfo<ductNumbers>, "toolDuctNeigInfoFunc"),
                                   ODB::ClassHistory()});
const QZ::ClassInfo settingsClass("Testing::ToolSettings", {QZ::Guid("{30000000-0000-4000-8000-000000000003}")});

using Registration = std::optional<EDB::ToolRegistration>;

void Register(Registration& registration, const ODB::DynamicClass& elementClass, ToolNumbers& numbers) {
    registration.emplace(elementClass, settingsClass, &numbers.id,
                         QZ::Array<EDB::NeigClaim>{{&numbers.onNeig, 1}, {&numbers.neig, 0}});
}

TEST(ToolRegistry, ToolsGetTheirNumbersWhenResolvedAndLoseThemWhenTheyGo) {
    Registration pipe;
    Registration duct;
    Register(pipe, pipeClass, pipeNumbers);
    Register(duct, ductClass, ductNumbers);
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
    EDB::ToolRegistry::Resolve();
    EXPECT_EQ(pipeNumbers.id, before.id);
    EXPECT_EQ(pipeNumbers.onNeig, before.onNeig);

    const EDB::Tool pipeTool = pipe->GetTool();
    pipe.reset();
    EXPECT_EQ(pipeNumbers.id, 0);
    EXPECT_EQ(pipeNumbers.neig, 0u);
    EXPECT_EQ(pipeNumbers.onNeig, 0u);
    EXPECT_EQ(EDB::ToolRegistry::Find(pipeTool), nullptr);
    EXPECT_TRUE(EDB::ToolRegistry::GetNeigStore().GetElemNeigs(pipeTool.elemType).empty());
    EXPECT_EQ(EDB::ToolRegistry::Find(duct->GetTool()), &*duct);
}

TEST(ToolRegistry, NumbersFollowTheClassesNotTheOrderOfRegistration) {
    for (const bool pipeFirst : {true, false}) {
        SCOPED_TRACE(pipeFirst ? "pipe registered first" : "duct registered first");
        Registration first;
        Registration second;
        Register(first, pipeFirst ? pipeClass : ductClass, pipeFirst ? pipeNumbers : ductNumbers);
        Register(second, pipeFirst ? ductClass : pipeClass, pipeFirst ? ductNumbers : pipeNumbers);

        EDB::ToolRegistry::Resolve();

        EXPECT_LT(pipeNumbers.id, ductNumbers.id);
        EXPECT_LT(pipeNumbers.neig, pipeNumbers.onNeig);
        EXPECT_LT(pipeNumbers.onNeig, ductNumbers.neig);
    }
}

TEST(ToolRegistry, ANeighbourTypeIsStoredOnceAndOnlyWhenHandedOut) {
    EDB::NeigStore store;
    EXPECT_FALSE(store.SetElemNeig(0, 5));
    EXPECT_FALSE(store.SetElemNeig(3, 0));
    EXPECT_TRUE(store.SetElemNeig(3, 5));
    EXPECT_FALSE(store.SetElemNeig(3, 5));
    EXPECT_TRUE(store.SetElemNeig(3, 6));
    EXPECT_EQ(store.GetElemNeigs(3), (QZ::Array<UInt32>{5, 6}));
}

TEST(ToolRegistry, AClassWithoutToolHasNoElementType) {
    EXPECT_EQ(EDB::Deprecated::GetIDElem(&Testing::TestElem::dynamicClass), 0);
    EXPECT_EQ(EDB::Deprecated::GetIDElem(nullptr), 0);
    EXPECT_EQ(ODB::New<Testing::TestElem>()->GetIDElem(), 0);
    EXPECT_EQ(EDB::ToolRegistry::Find(EDB::Tool(0, 0)), nullptr);
}

}  // namespace
