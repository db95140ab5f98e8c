/*
 * Exercises field masks, the sets of fields that say which parts of some settings are meant,
 * together with the registry from which full masks are filled. A mask holds fields of its own and
 * nested sub-masks reached by a SubFieldMaskId, and most of the checks here look at both levels.
 * The tests start from full or empty masks, then change, unite or convert them. The last two deal
 * with registration: what happens when a field goes away, and how mistakes are reported.
 */
#include <gtest/gtest.h>

#include "Support/Host/ExpectedReports.hpp"
#include "TestSettings.hpp"
#include "ToolSettings/FieldMask.hpp"
#include "ToolSettings/FieldRegistry.hpp"

namespace {

using Testing::InsulatedPipeSettings;
using Testing::NozzleSettings;
using Testing::PipeSettings;
using XQUtil::FieldMask;
using XQUtil::FieldMaskT;

const XQUtil::SubFieldMaskId& Classifications() {
    return EDB::DefaultElem::ClassificationsSubFieldMaskId;
}

}  // namespace

TEST(FieldMaskTest, AFullMaskHoldsTheFieldsOfTheWholeChainAndItsSubMasks) {
    // Full gathers the fields of base and derived classes alike, which is why Thickness of
    // InsulatedPipeSettings is in a mask made for PipeSettings.
    const auto full = FieldMaskT<PipeSettings>::Full();

    EXPECT_TRUE(full.IsFieldSet(PipeSettings::Width));
    EXPECT_TRUE(full.IsFieldSet(PipeSettings::Label));
    EXPECT_TRUE(full.IsFieldSet(InsulatedPipeSettings::Thickness)) << "a field of a derived class";
    EXPECT_TRUE(full.GetSubMask(PipeSettings::NozzleSubMaskId).IsFieldSet(NozzleSettings::Diameter));
    EXPECT_TRUE(full.GetSubMask(Classifications()).IsFieldSet(EDB::DefaultElem::ClassificationItems))
        << "a sub-mask of a base class";
    // The nozzle settings carry classifications too, so the same sub-mask id is valid at two
    // depths and leads to separate sub-masks.
    EXPECT_TRUE(full.GetSubMask(PipeSettings::NozzleSubMaskId)
                    .GetSubMask(Classifications())
                    .IsFieldSet(EDB::DefaultElem::ClassificationItems))
        << "sub-masks of sub-masks";
    EXPECT_TRUE(full.IsFull());
    EXPECT_FALSE(full.IsEmpty());

    // A mask of a class outside the chain holds none of them.
    const auto nozzleFull = FieldMaskT<NozzleSettings>::Full();
    EXPECT_FALSE(nozzleFull.IsFieldSet(PipeSettings::Width));
    EXPECT_TRUE(nozzleFull.IsFieldSet(NozzleSettings::Diameter));
}

TEST(FieldMaskTest, AnEmptyMaskHoldsNothingAtAnyDepth) {
    const FieldMaskT<PipeSettings> empty;

    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(empty.IsFull());
    EXPECT_FALSE(empty.IsFieldSet(PipeSettings::Width));
    // The mask is const, so this lookup has to give an empty sub-mask without adding one.
    EXPECT_TRUE(empty.GetSubMask(PipeSettings::NozzleSubMaskId).IsEmpty());
    EXPECT_TRUE(empty.IsEmpty()) << "looking at a sub-mask leaves the mask empty";

    FieldMaskT<PipeSettings> nested;
    // On a mask that is not const, GetSubMask gives access to the stored sub-mask, so the field
    // set through it belongs to nested.
    nested.GetSubMask(PipeSettings::NozzleSubMaskId).SetField(NozzleSettings::Diameter);
    EXPECT_FALSE(nested.IsEmpty()) << "one field deep inside makes a mask not empty";

    auto cleared = FieldMaskT<PipeSettings>::Full();
    cleared.ClearAll();
    EXPECT_TRUE(cleared.IsEmpty());
    EXPECT_EQ(cleared, empty);
}

TEST(FieldMaskTest, OneFieldCanBeClearedFromAFullMask) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*clear)(FieldMask&);
        bool widthSet;
        bool diameterSet;
        bool classificationsSet;
    };
    const Case cases[] = {
        {"own field", [](FieldMask& m) { m.ClearField(PipeSettings::Width); }, false, true, true},
        {"field of a sub-mask",
         [](FieldMask& m) {
             m.GetSubMask(PipeSettings::NozzleSubMaskId).ClearField(NozzleSettings::Diameter);
         },
         true, false, true},
        {"whole sub-mask of a base class", [](FieldMask& m) { m.ClearSubMask(Classifications()); }, true,
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new full mask, so a field cleared by one case cannot hide a
        // mistake in the next.
        auto mask = FieldMaskT<PipeSettings>::Full();
        c.clear(mask);
        EXPECT_EQ(mask.IsFieldSet(PipeSettings::Width), c.widthSet);
        EXPECT_EQ(mask.GetSubMask(PipeSettings::NozzleSubMaskId).IsFieldSet(NozzleSettings::Diameter),
                  c.diameterSet);
        EXPECT_EQ(mask.GetSubMask(Classifications()).IsFieldSet(EDB::DefaultElem::ClassificationItems),
                  c.classificationsSet);
        EXPECT_TRUE(mask.IsFieldSet(PipeSettings::Label)) << "the other fields stay";
        EXPECT_FALSE(mask.IsFull());
        EXPECT_FALSE(mask.IsEmpty());
    }
}

TEST(FieldMaskTest, MasksOfOneChainMixAndUnite) {
    FieldMaskT<PipeSettings> base;
    base.SetField(PipeSettings::Width);
    base.GetSubMask(PipeSettings::NozzleSubMaskId).SetField(NozzleSettings::Diameter);
    FieldMaskT<InsulatedPipeSettings> derived;
    derived.SetField(InsulatedPipeSettings::Thickness);
    derived.SetField(PipeSettings::Label);

    // united starts as a copy of the derived mask and keeps its class when base is added. It ends
    // with Width, Label, Thickness and the nozzle's Diameter; base has just Width and Diameter, so
    // it does not contain the union.
    FieldMask united = derived;
    united |= base;
    EXPECT_EQ(united.GetClassInfo(), InsulatedPipeSettings::GetClassInfoStatic());
    EXPECT_TRUE(united.IsFieldSet(PipeSettings::Width));
    EXPECT_TRUE(united.IsFieldSet(PipeSettings::Label));
    EXPECT_TRUE(united.IsFieldSet(InsulatedPipeSettings::Thickness));
    EXPECT_TRUE(united.GetSubMask(PipeSettings::NozzleSubMaskId).IsFieldSet(NozzleSettings::Diameter));
    EXPECT_EQ(united, base | derived) << "union does not depend on the order";
    EXPECT_TRUE(united.Contains(base));
    EXPECT_FALSE(base.Contains(united));

    // A mask taken as one of another class of the chain keeps its fields.
    const FieldMaskT<PipeSettings> asBase(united);
    EXPECT_EQ(asBase.GetClassInfo(), PipeSettings::GetClassInfoStatic());
    // The two masks name different classes and are still equal, so equality goes by the fields
    // held.
    EXPECT_EQ(asBase, united);

    // The union of the full masks of base and derived class is full for both.
    FieldMask fullUnion = FieldMaskT<PipeSettings>::Full();
    fullUnion |= FieldMaskT<InsulatedPipeSettings>::Full();
    // IsFull is asked relative to the class of the mask, hence the conversion to the derived class
    // first.
    EXPECT_TRUE(FieldMaskT<InsulatedPipeSettings>(fullUnion).IsFull());
}

TEST(FieldMaskTest, AClassMakesItsMasksThroughTheFactoryItRegisters) {
    // The counter is static so that the lambda can change it without a capture.
    static int made = 0;
    static QZ::ClassInfo counted(
        "Testing::CountedMaskSettings",
        {QZ::Guid("{8D4B1F63-2A7E-4C95-B0D3-6E9A1C4F7B28}"), PipeSettings::GetClassInfoStatic(),
         XQUtil::FieldMaskProperty(
             [](const FieldMask* source) {
                 ++made;
                 // The factory makes a mask of PipeSettings although it is registered for counted,
                 // which lets the test tell a factory mask from a plain one by its class.
                 return XQUtil::MakeFieldMask<PipeSettings>(source);
             },
             "FieldMaskFunction")});
    FieldMaskT<NozzleSettings> source;
    source.SetField(NozzleSettings::Diameter);

    const auto copy = XQUtil::CreateFieldMask(&counted, &source);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(copy->GetClassInfo(), PipeSettings::GetClassInfoStatic()) << "what the factory made";
    // Diameter belongs to NozzleSettings, outside the chain of the new mask, and is carried over
    // all the same.
    EXPECT_EQ(*copy, source);
    // Without a source the factory is still used, which brings the count to 2, and the mask starts
    // empty.
    EXPECT_TRUE(XQUtil::CreateFieldMask(&counted)->IsEmpty());
    EXPECT_EQ(made, 2);

    // A class without a factory gets a plain mask of its own class.
    const auto plain = XQUtil::CreateFieldMask(InsulatedPipeSettings::GetClassInfoStatic(), &source);
    EXPECT_EQ(plain->GetClassInfo(), InsulatedPipeSettings::GetClassInfoStatic());
    EXPECT_EQ(*plain, source);
}

TEST(FieldMaskTest, FieldsAndSubMaskIdsUnregisterWhenTheyGoAway) {
    // The field is constructed with this class info, so the class info is declared first and
    // outlives it.
    const QZ::ClassInfo classInfo("Testing::ShortLivedSettings",
                                  {QZ::Guid("{2E8C5A13-6F4B-4D97-A1E0-8B3D7C2F5A64}")});
    const QZ::Guid guid("{5A1D8E36-9C2F-4B70-8E4A-1F6B3D9C2E85}");
    FieldMask full;
    {
        // Construction enters the field in the registry and destruction removes it, so the inner
        // block sets how long it can be found.
        const XQUtil::Field field("{5A1D8E36-9C2F-4B70-8E4A-1F6B3D9C2E85}", classInfo);
        EXPECT_EQ(XQUtil::FieldRegistry::FindField(guid), &field);
        full = FieldMask::Full(&classInfo);
        EXPECT_TRUE(full.IsFieldSet(field));
    }
    EXPECT_EQ(XQUtil::FieldRegistry::FindField(guid), nullptr);
    EXPECT_TRUE(FieldMask::Full(&classInfo).IsEmpty())
        << "a full mask made afterwards no longer holds the field";
}

TEST(FieldMaskTest, RegistrationMistakesAreReported) {
    {
        // The report is expected before the field is constructed, because the constructor is what
        // raises it. The GUID is already taken by Width.
        const Testing::ExpectedReports expected(QZ::Report::Kind::Assertion, "FindField (guid) == nullptr");
        const XQUtil::Field copy("{4B9D2E61-7F3A-4C05-8E1B-6A2D9C4F0B73}", PipeSettings::classInfo);
    }
    // By now the rejected copy has been destroyed too, so this also shows that its destructor did
    // not remove the entry of Width.
    EXPECT_EQ(XQUtil::FieldRegistry::FindField(PipeSettings::Width.GetGuid()), &PipeSettings::Width)
        << "the first registration stays";

    XQUtil::SubFieldMaskId registered("{1E5B8D37-C4A2-4F69-9B03-7D2E6A1C8F45}", PipeSettings::classInfo,
                                      NozzleSettings::classInfo);
    const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition, "!registered");
    // Assigning to an id that was constructed with its classes is refused with a report, and it
    // keeps its own GUID. Changing it would leave the registry with an entry that no longer
    // matches.
    registered = PipeSettings::NozzleSubMaskId;
    EXPECT_EQ(registered.GetGuid(), QZ::Guid("{1E5B8D37-C4A2-4F69-9B03-7D2E6A1C8F45}"));
    XQUtil::SubFieldMaskId value;
    value = PipeSettings::NozzleSubMaskId;
    EXPECT_EQ(value, PipeSettings::NozzleSubMaskId) << "an unregistered id takes any value";
}
