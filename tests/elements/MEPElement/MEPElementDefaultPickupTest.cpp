/*
 * Checks how the MEP settings take over values from an element already placed. MakeElement fills a
 * minimal MEP element with distinctive values, PickupDefaults copies those selected by a field
 * mask into the settings, and an observer counts the announcements. The mask has two levels:
 * fields of the main symbol sit in a sub-mask, and the settings' own fields sit directly in it. An
 * element that is no MEP element fails a precondition, which is reported, and the settings stay as
 * they were.
 */
#include <gtest/gtest.h>

#include "ElementDatabase/GeneralElem.hpp"
#include "MEPElement/MEPElement.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "ObjectDatabase/ClassHistory.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "TestMEPSettings.hpp"

namespace {

using MEPElem::MEPElementDefault;
using KPSDefault = XQElem::KPSObjectDefault;

/// An MEP element of no particular kind.
class PickupElement final : public MEPElem::MEPElement {
public:
    // The class object that the constructor hands to the base. Its definition below names
    // MEPElement as parent, which makes the element count as an MEP element at run time.
    static ODB::DynamicClass dynamicClass;

    PickupElement() : MEPElement(&dynamicClass) {}
    PickupElement(const PickupElement& other) = default;

    UInt32 GetNeig() const override { return 0; }
    UInt32 GetOnNeig() const override { return 0; }
};

ODB::DynamicClass PickupElement::dynamicClass("Testing::PickupElement",
                                              {QZ::Guid("{1E7C3A95-4B2D-4F80-9A61-C5D8E2F0B347}"),
                                               MEPElem::MEPElement::GetDynamicClassStatic(),
                                               QZ::Constructor{&QZ::Construct<PickupElement>},
                                               ODB::ClassHistory() +
                                                   *MEPElem::MEPElement::GetDynamicClassStatic()});

/// An element that is no MEP element.
class PlainElement final : public EDB::GeneralElem {
public:
    static ODB::DynamicClass dynamicClass;

    PlainElement() : GeneralElem(&dynamicClass) {}
};

// The parent here is GeneralElem, so a cast of this element to an MEP element yields null.
ODB::DynamicClass PlainElement::dynamicClass("Testing::PlainElement",
                                             {QZ::Guid("{9A4F2C61-7D3E-4B58-8E10-B6C2D4F8A913}"),
                                              EDB::GeneralElem::GetDynamicClassStatic(),
                                              QZ::Constructor{&QZ::Construct<PlainElement>},
                                              ODB::ClassHistory() +
                                                  *EDB::GeneralElem::GetDynamicClassStatic()});

const LM::LibPartId PartId(QZ::Guid("{4C6E8A0B-2D4F-4618-9A3C-5E7B9D1F3A25}"), {},
                           QZ::UniString("Duct Bend"));
const QZ::UnID Creator(QZ::Guid("{0B2D4F61-8A3C-4E5B-9D7F-1A3C5E7B9D20}"), {});

// The values are chosen to differ from those of new settings. Fix point and layer are set too,
// although the mask leaves them out, so that the test can see them being ignored.
ODB::Ref<PickupElement> MakeElement() {
    const ODB::Ref<PickupElement> element = ODB::New<PickupElement>();
    // The library part is connected first, since the part's id, parameters and creator tool are
    // set below.
    MEPElem::MEPElement::ConnectNewLibPart(element);
    XQElem::LibPartConnections::SetLibPartId(element, PartId, nullptr);
    element->UpdateAddPar(Testing::MakeMEPParameters({{.width = 0.6, .height = 0.4}}, 1));
    XQElem::LibPartConnections::SetCreatorToolUnID(element, Creator);
    element->SetMainPen(17);
    element->SetFixPoint(3);
    element->SetReflected(true);
    element->SetOwnInfoString(QZ::UniString("Bend - 004"));
    element->SetLayer(ADB::CreateAttributeIndex(11));
    return element;
}

// Counts the general announcement only. The more specific callbacks keep the behaviour of the
// interface.
struct CountingObserver : MEPElem::IMEPElementDefaultObserver {
    void DefaultChanged(const EDB::DefaultElem& /*sender*/, const XQUtil::FieldMask& /*changes*/) override {
        ++calls;
    }
    int calls = 0;
};

}  // namespace

TEST(MEPElementDefaultPickupTest, TheMaskedValuesOfAnMEPElementAreTakenAndAnnouncedOnce) {
    const ODB::Ref<PickupElement> element = MakeElement();
    Testing::TestMEPSettings settings;
    // Set to the opposite of what is expected after the pickup, and before the observer is
    // attached, so that this change is not counted.
    settings.GetMainSymbDefault().SetUseXYFixSize(false);
    CountingObserver observer;
    settings.Attach(observer);
    XQUtil::FieldMaskT<MEPElementDefault> mask;
    for (const XQUtil::Field* field :
         {&KPSDefault::LibPartId, &KPSDefault::LibraryPartData, &KPSDefault::Pen, &KPSDefault::Reflected}) {
        // Fields of the main symbol must go into the sub-mask with this id, because the mask
        // itself holds the settings' own fields.
        mask.GetSubMask(MEPElementDefault::MainSymbSubFieldMaskId).SetField(*field);
    }
    mask.SetField(MEPElementDefault::InfoString);

    settings.PickupDefaults(element, mask);

    const XQElem::SymbDefault& symb = settings.GetMainSymbDefault();
    EXPECT_EQ(settings.GetMainSymbLibPartId(), PartId);
    EXPECT_DOUBLE_EQ(settings.GetWidthOfPort(0), 0.6);
    // The creator tool is taken along with the library part; the mask names no field for it.
    EXPECT_EQ(settings.GetCreatorToolUnID(), Creator);
    EXPECT_EQ(symb.GetPen(), 17);
    EXPECT_TRUE(symb.GetReflected());
    EXPECT_EQ(settings.GetInfoString(), QZ::UniString("Bend - 004"));
    // The pickup turns this back on, although the mask does not name it.
    EXPECT_TRUE(symb.GetUseXYFixSize());
    EXPECT_EQ(symb.GetFixPoint(), XQElem::SymbDefault().GetFixPoint()) << "not in the mask";
    EXPECT_NE(settings.GetLayer(), ADB::CreateAttributeIndex(11)) << "not in the mask";
    // Several values change in one pickup, but the observer is told once.
    EXPECT_EQ(observer.calls, 1);
}

TEST(MEPElementDefaultPickupTest, AnElementThatIsNoMEPElementIsReportedAndTakesNothing) {
    const ODB::Ref<PlainElement> element = ODB::New<PlainElement>();
    // A layer unlike the default makes it visible if the pickup took anything from this element.
    element->SetLayer(ADB::CreateAttributeIndex(11));
    Testing::TestMEPSettings settings;
    const Testing::TestMEPSettings before(settings);

    {
        // The scope holds the expected report only around the pickup. The full mask is passed, so
        // it is the failed precondition and not the mask that keeps the values out.
        const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition, "mepElem != nullptr");
        settings.PickupDefaults(element, *settings.GetFullFieldMask());
    }

    EXPECT_EQ(settings.GetMainSymbDefault().Compare(before.GetMainSymbDefault()), EDB::DefaultElem::Equal);
}
