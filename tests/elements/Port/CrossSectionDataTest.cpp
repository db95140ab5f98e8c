#include <gtest/gtest.h>

#include "ObjectDatabase/DynamicClass.hpp"
#include "Port/MEPPortData.hpp"
#include "Support/Host/ExpectedReports.hpp"

using MEPElem::AssociativeCrossSectionData;
using MEPElem::CableCarrierCrossSectionData;
using MEPElem::ConnectorShape;
using MEPElem::DuctCrossSectionData;
using MEPElem::MEPCrossSectionData;
using MEPElem::PipeCrossSectionData;

namespace {

/// An associative cross section of a generated element that turns its source.
class SwappedCrossSection : public AssociativeCrossSectionData {
public:
    SwappedCrossSection() : AssociativeCrossSectionData(&AssociativeCrossSectionData::dynamicClass) {}
    bool DimensionsAreSwapped() const override { return true; }
};

/// One that caps the width it reports.
class CappedCrossSection : public AssociativeCrossSectionData {
public:
    double GetMaxWidth() const override { return 0.25; }
};

ODB::Ref<DuctCrossSectionData> Duct(double width, double height) {
    ODB::Ref<DuctCrossSectionData> duct = ODB::New<DuctCrossSectionData>();
    duct->SetWidth(width);
    duct->SetHeight(height);
    return duct;
}

QZ::Array<QZ::String> SchemaNames(const ODB::DynamicClass& dynamicClass) {
    QZ::Array<QZ::String> names;
    for (const ODB::DynamicClass::SchemaField& field : dynamicClass.GetSchema()) {
        names.emplace_back(field.name);
    }
    return names;
}

}  // namespace

TEST(CrossSectionDataTest, NewCrossSectionsHaveTheDefaultsOfTheirDomain) {
    struct Case {
        const char* what;
        ODB::Ref<MEPCrossSectionData> section;
        double width;
        double height;
        ConnectorShape shape;
    };
    const Case cases[] = {
        {"duct", ODB::New<DuctCrossSectionData>(), 0.8, 0.5, ConnectorShape::Rectangular},
        {"pipe", ODB::New<PipeCrossSectionData>(), 0.025, 0.025, ConnectorShape::Circular},
        {"cable carrier", ODB::New<CableCarrierCrossSectionData>(), 0.8, 0.4, ConnectorShape::Rectangular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.section->GetWidth(), c.width);
        EXPECT_EQ(c.section->GetHeight(), c.height);
        EXPECT_EQ(c.section->GetShape(), c.shape);
        EXPECT_FALSE(c.section->GetDN().has_value());
    }
}

TEST(CrossSectionDataTest, TheClassesStoreTheirFieldsInHistoryOrder) {
    EXPECT_EQ(SchemaNames(DuctCrossSectionData::dynamicClass),
              (QZ::Array<QZ::String>{"mDuctWidth", "mDuctHeight", "mDuctShape", "mDuctDN"}));
    EXPECT_EQ(SchemaNames(PipeCrossSectionData::dynamicClass),
              (QZ::Array<QZ::String>{"mPipeDiameter", "mPipeDN"}));
    EXPECT_EQ(SchemaNames(CableCarrierCrossSectionData::dynamicClass),
              (QZ::Array<QZ::String>{"mCableCarrierWidth", "mCableCarrierHeight"}));
    EXPECT_TRUE(SchemaNames(AssociativeCrossSectionData::dynamicClass).empty());
    EXPECT_EQ(DuctCrossSectionData::dynamicClass.GetGuid(),
              QZ::Guid("{622E89DA-1776-499B-899E-002CC40ED323}"));
    EXPECT_EQ(DuctCrossSectionData::dynamicClass.GetBase(), &MEPCrossSectionData::dynamicClass);
    EXPECT_EQ(MEPCrossSectionData::dynamicClass.CreateInstance(), nullptr);
}

TEST(CrossSectionDataTest, ACloneCopiesTheFields) {
    const ODB::Ref<DuctCrossSectionData> duct = Duct(0.6, 0.3);
    duct->SetShape(ConnectorShape::Oval);
    duct->SetDN(100);
    const QZ::Owner<DuctCrossSectionData> copy = QZ::CloneOf(*duct);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetWidth(), 0.6);
    EXPECT_EQ(copy->GetHeight(), 0.3);
    EXPECT_EQ(copy->GetShape(), ConnectorShape::Oval);
    EXPECT_EQ(copy->GetDN(), 100u);
}

TEST(CrossSectionDataTest, ACircularDuctIsAsHighAsItIsWideAndKeepsItsStoredHeight) {
    const ODB::Ref<DuctCrossSectionData> duct = Duct(0.8, 0.5);
    duct->SetShape(ConnectorShape::Circular);
    EXPECT_EQ(duct->GetHeight(), 0.8);
    duct->SetHeight(0.3);
    EXPECT_EQ(duct->GetWidth(), 0.3);
    EXPECT_EQ(duct->GetField(DuctCrossSectionData::mDuctHeight), 0.5);
    duct->SetShape(ConnectorShape::Rectangular);
    EXPECT_EQ(duct->GetWidth(), 0.3);
    EXPECT_EQ(duct->GetHeight(), 0.5);
}

TEST(CrossSectionDataTest, APipeHasOneDiameterAndStaysCircular) {
    const ODB::Ref<PipeCrossSectionData> pipe = ODB::New<PipeCrossSectionData>();
    pipe->SetWidth(0.1);
    EXPECT_EQ(pipe->GetHeight(), 0.1);
    pipe->SetHeight(0.2);
    EXPECT_EQ(pipe->GetWidth(), 0.2);
    pipe->SetShape(ConnectorShape::Rectangular);
    EXPECT_EQ(pipe->GetShape(), ConnectorShape::Circular);
}

TEST(CrossSectionDataTest, DNsAreKeptByDuctsAndPipesOnly) {
    const ODB::Ref<DuctCrossSectionData> duct = ODB::New<DuctCrossSectionData>();
    const ODB::Ref<PipeCrossSectionData> pipe = ODB::New<PipeCrossSectionData>();
    const ODB::Ref<MEPCrossSectionData> sections[] = {duct, pipe};
    for (const ODB::Ref<MEPCrossSectionData>& section : sections) {
        section->SetDN(100);
        EXPECT_EQ(section->GetDN(), 100u);
        section->InvalidateDN_ForConversion();
        EXPECT_FALSE(section->GetDN().has_value());
    }

    const ODB::Ref<CableCarrierCrossSectionData> carrier = ODB::New<CableCarrierCrossSectionData>();
    carrier->SetShape(ConnectorShape::Circular);
    EXPECT_EQ(carrier->GetShape(), ConnectorShape::Rectangular);
    {
        const Testing::ExpectedReports reported(QZ::Report::Kind::Assertion,
                                                "SetDN called for CableCarrierCrossSectionData.");
        carrier->SetDN(100);
    }
    EXPECT_FALSE(carrier->GetDN().has_value());
}

TEST(CrossSectionDataTest, AnAssociativeCrossSectionFollowsItsSource) {
    const ODB::Ref<DuctCrossSectionData> source = Duct(0.6, 0.3);
    source->SetDN(200);
    const ODB::Ref<AssociativeCrossSectionData> follower = ODB::New<AssociativeCrossSectionData>();
    AssociativeCrossSectionData::ConnectCrossSection(follower, source);

    EXPECT_EQ(follower->GetWidth(), 0.6);
    EXPECT_EQ(follower->GetHeight(), 0.3);
    EXPECT_EQ(follower->GetShape(), ConnectorShape::Rectangular);
    EXPECT_FALSE(follower->GetDN().has_value());
    EXPECT_EQ(follower->GetAssociativeDN(), 200u);

    follower->SetWidth(0.7);
    follower->SetShape(ConnectorShape::Oval);
    EXPECT_EQ(source->GetWidth(), 0.7);
    EXPECT_EQ(source->GetShape(), ConnectorShape::Oval);
    {
        const Testing::ExpectedReports reported(QZ::Report::Kind::Assertion,
                                                "SetDN called for AssociativeCrossSectionData");
        follower->SetDN(300);
    }
    EXPECT_EQ(source->GetDN(), 200u);
    EXPECT_TRUE(MEPElem::IsAssociativeCrossSectionData(follower));
    EXPECT_FALSE(MEPElem::IsAssociativeCrossSectionData(source));
    EXPECT_FALSE(MEPElem::IsAssociativeCrossSectionData(ODB::Ref<MEPCrossSectionData>()));
    // Neither is owned, so the link keeps both alive until the source is deleted, which takes its followers.
    source->Delete();
    EXPECT_TRUE(follower.IsNull());
}

TEST(CrossSectionDataTest, SubclassesTurnAndCapWhatTheyTakeFromTheSource) {
    const ODB::Ref<DuctCrossSectionData> source = Duct(0.6, 0.3);
    const ODB::Ref<SwappedCrossSection> swapped = ODB::New<SwappedCrossSection>();
    AssociativeCrossSectionData::ConnectCrossSection(swapped, source);
    EXPECT_EQ(swapped->GetWidth(), 0.3);
    EXPECT_EQ(swapped->GetHeight(), 0.6);
    swapped->SetWidth(0.5);
    EXPECT_EQ(source->GetHeight(), 0.5);
    EXPECT_EQ(source->GetWidth(), 0.6);

    const ODB::Ref<CappedCrossSection> capped = ODB::New<CappedCrossSection>();
    AssociativeCrossSectionData::ConnectCrossSection(capped, source);
    EXPECT_EQ(capped->GetWidth(), 0.25);
    EXPECT_EQ(capped->GetHeight(), 0.5);
    source->Delete();
}

TEST(CrossSectionDataTest, ConnectingAFollowerAgainMovesItToTheNewSource) {
    const ODB::Ref<DuctCrossSectionData> first = Duct(0.6, 0.3);
    const ODB::Ref<DuctCrossSectionData> second = Duct(0.4, 0.2);
    const ODB::Ref<AssociativeCrossSectionData> a = ODB::New<AssociativeCrossSectionData>();
    const ODB::Ref<AssociativeCrossSectionData> b = ODB::New<AssociativeCrossSectionData>();
    AssociativeCrossSectionData::ConnectCrossSection(a, first);
    AssociativeCrossSectionData::ConnectCrossSection(b, first);
    EXPECT_EQ(AssociativeCrossSectionData::GetAssociatedCrossSectionDataList(first),
              (ODB::RefList<AssociativeCrossSectionData>{a, b}));

    AssociativeCrossSectionData::ConnectCrossSection(a, second);
    EXPECT_EQ(AssociativeCrossSectionData::GetAssociatedCrossSectionDataListConst(first),
              (ODB::ConstRefList<AssociativeCrossSectionData>{b}));
    EXPECT_EQ(AssociativeCrossSectionData::GetOriginalCrossSectionData(a), second);
    EXPECT_EQ(a->GetWidth(), 0.4);
    EXPECT_TRUE(AssociativeCrossSectionData::GetOriginalCrossSectionData(
                    ODB::ConstRef<AssociativeCrossSectionData>(ODB::New<AssociativeCrossSectionData>()))
                    .IsNull());
    first->Delete();
    second->Delete();
    EXPECT_TRUE(a.IsNull() && b.IsNull());
}

TEST(CrossSectionDataTest, RouteUpdatingComparesSizesWithinTheToleranceAndDNsExactly) {
    struct Case {
        const char* what;
        double otherWidth;
        QZ::Optional<UInt32> otherDN;
        bool equal;
    };
    const Case cases[] = {
        {"same", 0.5, 100u, true},
        {"width within tolerance", 0.500009, 100u, true},
        {"width beyond tolerance", 0.50002, 100u, false},
        {"no DN against one", 0.5, std::nullopt, false},
    };
    const ODB::Ref<DuctCrossSectionData> section = Duct(0.5, 0.3);
    section->SetDN(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ODB::Ref<DuctCrossSectionData> other = Duct(c.otherWidth, 0.3);
        if (c.otherDN.has_value()) {
            other->SetDN(*c.otherDN);
        }
        EXPECT_EQ(section->IsEqualForRouteUpdater(other), c.equal);
    }
    const ODB::Ref<DuctCrossSectionData> oval = Duct(0.5, 0.3);
    oval->SetShape(ConnectorShape::Oval);
    oval->SetDN(100);
    EXPECT_FALSE(section->IsEqualForRouteUpdater(oval));
}

TEST(CrossSectionDataTest, NarrownessIsTheLargerDimensionThenTheShape) {
    const ODB::Ref<DuctCrossSectionData> circular = Duct(0.4, 0.4);
    circular->SetShape(ConnectorShape::Circular);
    const ODB::Ref<DuctCrossSectionData> flat = Duct(0.4, 0.2);
    const ODB::Ref<DuctCrossSectionData> upright = Duct(0.2, 0.4);
    const ODB::Ref<DuctCrossSectionData> wide = Duct(0.5, 0.2);
    EXPECT_TRUE(circular->IsNarrower(flat));
    EXPECT_FALSE(flat->IsNarrower(circular));
    EXPECT_TRUE(flat->IsNarrower(upright));
    EXPECT_TRUE(upright->IsNarrower(flat));
    EXPECT_TRUE(flat->IsNarrower(wide));
    EXPECT_FALSE(wide->IsNarrower(circular));

    EXPECT_TRUE(circular->IsSymmetric());
    EXPECT_TRUE(Duct(0.4, 0.400005)->IsSymmetric());
    EXPECT_FALSE(Duct(0.4, 0.41)->IsSymmetric());
}
