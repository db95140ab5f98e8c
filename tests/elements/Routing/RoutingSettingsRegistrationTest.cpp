#include <gtest/gtest.h>

#include "ElementDatabase/ClassProperties.hpp"
#include "Routing/RoutingElementDefault.hpp"
#include "Routing/RoutingElementSubElemOverrideParameters.hpp"
#include "Routing/RoutingNodeDefault.hpp"
#include "Routing/RoutingSegmentCrossSectionData.hpp"
#include "Routing/RoutingSegmentDefault.hpp"
#include "ToolSettings/DefaultElem.hpp"

TEST(RoutingSettingsRegistrationTest, StoredDataFindsEachClassByItsGuidAndVersion) {
    struct Case {
        const char* name;
        const char* guid;
        QZ::Optional<QZ::ClassVersion> version;
        const QZ::ClassInfo* base;
        QZ::Optional<Int32> availableFrom;
    };
    const Case cases[] = {
        {"RoutingElementDefault", "{58095224-243F-4725-8E94-F86CD829A5C0}", QZ::ClassVersion{5, 0},
         XQElem::ModelElementDefault::GetClassInfoStatic(), 26100},
        {"RoutingNodeDefault", "{009F818E-9FD0-4A0E-BB89-13846120986C}", QZ::ClassVersion{1, 1},
         XQElem::ModelElementDefault::GetClassInfoStatic(), 26100},
        {"RoutingSegmentDefault", "{A35855E0-9625-4983-89FA-0C11D45B6940}", QZ::ClassVersion{3, 1},
         XQElem::ModelElementDefault::GetClassInfoStatic(), 26100},
        {"MEPElem::RoutingElementSubElemOverrideParameters", "{F1F3FC2E-B06C-4A1E-8110-FF7B63C0B144}",
         QZ::ClassVersion{1, 1}, nullptr, std::nullopt},
        {"MEPElem::RoutingSegmentCrossSectionData", "{DE82BFDA-2A68-4D92-B0DC-BE94B3CD3478}", std::nullopt,
         MEPElem::MEPCrossSectionData::GetClassInfoStatic(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QZ::ClassInfo* found = QZ::ClassInfo::Find(QZ::Guid(c.guid));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetName(), c.name);
        EXPECT_EQ(found->GetVersion(), c.version);
        EXPECT_EQ(found->GetBase(), c.base);
        EXPECT_EQ(EDB::GetAvailableFrom(found), c.availableFrom);
    }
    EXPECT_NE(MEPElem::RoutingSegmentCrossSectionData::GetClassInfoStatic()->CreateInstance(), nullptr);
}
