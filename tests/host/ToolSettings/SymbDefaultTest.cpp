/*
 * Tests symbol settings through each way their values travel: setters and observers, copying and
 * comparing, the binary, object state and XML forms, and the collecting and renumbering of
 * attributes. MakeCustomSymbol supplies settings that differ from new ones, so anything a path
 * drops shows up as a difference, and the field mask filled by Compare names the fields concerned.
 * ToolWithSymbol stands for settings that hold a symbol and pass its changes on. Failed reads are
 * compared with new settings to show that nothing was taken over.
 */
#include <gtest/gtest.h>

#include "AttributeDatabase/IAttributeNewIndexTable.hpp"
#include "AttributeDatabase/IUsedAttrCollection.hpp"
#include "AttributeDatabase/IUsedPenCollection.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "TestSettings.hpp"
#include "ToolSettings/AttributeTypes.hpp"
#include "ToolSettings/DefaultElemChanges.hpp"
#include "ToolSettings/OwnedSymbDefaultExtension.hpp"
#include "ToolSettings/SymbDefault.hpp"

namespace {

using XQElem::KPSObjectDefault;
using XQElem::SymbDefault;
using XQUtil::Field;
using XQUtil::FieldMaskT;

using Collector = EDB::DefaultElemChagesType<SymbDefault, XQElem::IKPSObjectDefaultObserver>;

/// Settings of the test that hold symbol settings and hear of their changes, as element settings do.
class ToolWithSymbol : public XQElem::ModelElementDefault, public XQElem::IKPSObjectDefaultObserver {
public:
    static QZ::ClassInfo classInfo;
    static const XQUtil::SubFieldMaskId SymbolSubMaskId;

    // The attaching is done in the body of this constructor, when symbol already exists and
    // virtual calls reach the overrides below. From a base class constructor neither would hold.
    ToolWithSymbol() : ModelElementDefault(classInfo) { AttachToDirectSubDefaults(); }

    QZ::Owner<QZ::Object> Clone() const override { return nullptr; }
    void EnumerateDirectSubDefaults(const std::function<void(EDB::DefaultElem&)>& function) override {
        function(symbol);
    }
    bool GetSubDefaultFieldMaskId(const EDB::DefaultElem& subDefault,
                                  XQUtil::SubFieldMaskId& id) const override {
        // The sub-settings are recognised by address, not by value. For any other object the
        // result is false and id is left untouched.
        if (&subDefault != &symbol) {
            return false;
        }
        id = SymbolSubMaskId;
        return true;
    }
    void LayerChanged(const KPSObjectDefault& /*settings*/) override { ++layerCalls; }

    SymbDefault symbol;
    int layerCalls = 0;
};

QZ::ClassInfo ToolWithSymbol::classInfo("Testing::ToolWithSymbol",
                                        {QZ::Guid("{9B1E4C72-5A3D-4F86-B2E0-7C4A1D8F3E65}"),
                                         XQElem::ModelElementDefault::GetClassInfoStatic()});
const XQUtil::SubFieldMaskId ToolWithSymbol::SymbolSubMaskId("{E47A2B19-8C5D-4E30-A6F1-3B9D2C7E5A84}",
                                                             ToolWithSymbol::classInfo,
                                                             SymbDefault::classInfo);

// Gives out the symbol held by a ToolWithSymbol as a shared copy, so changing the result does not
// touch the tool. For an owner of another type the cast gives null and so does the method.
class SymbolOfTool : public XQElem::OwnedSymbDefaultExtension {
public:
    SymbolOfTool() : OwnedSymbDefaultExtension(ToolWithSymbol::classInfo) {}
    QZ::Ref<SymbDefault, QZ::Counter> GetOwnedSymbDefault(const EDB::DefaultElem& owner) const override {
        const auto* tool = dynamic_cast<const ToolWithSymbol*>(&owner);
        return tool != nullptr ? std::make_shared<SymbDefault>(tool->symbol) : nullptr;
    }
};
// The tests never name this object; it serves XQElem::GetOwnedSymbDefault just by existing. It is
// defined after ToolWithSymbol::classInfo, which its constructor needs.
const SymbolOfTool symbolOfTool;

const ADB::AttributeIndex Layer7 = ADB::CreateAttributeIndex(7);
const ADB::AttributeIndex Fill12 = ADB::CreateAttributeIndex(12);

/// Symbol settings with a value other than the default in every field.
KPS::Parameters MakeParameters() {
    KPS::Parameters parameters;
    parameters.AddNumber("A", 0.4);
    parameters.AddInteger("MEP_NumberConnections", 2);
    parameters.AddTextArray("MEP_StrConnectionData", 2, 4);
    return parameters;
}

const LM::LibPartId ValvePart(QZ::Guid("{5E0C7B21-A3F4-4D86-9B12-C8E5A7D3F049}"),
                              QZ::Guid("{2D9A6F13-7B4E-4C05-8A31-E6F2B9C4D870}"), "Valve");
const QZ::UnID ValveTool(QZ::Guid("{C3B5E8A7-1F2D-4A69-B0E4-7D8C9A6B5F32}"));

// A setting left at its default here would weaken the round-trip tests, since losing it would go
// unnoticed. CopyingAndComparingCoverEveryField guards this: a new field has to be given a value
// here, or that test fails. Classifications are the exception and stay empty.
SymbDefault MakeCustomSymbol() {
    SymbDefault symbol;
    symbol.SetLibPartId(ValvePart);
    symbol.SetParameters(MakeParameters());
    symbol.SetCreatorToolUnID(ValveTool);
    symbol.SetLayer(Layer7);
    symbol.SetHomeStory(2);
    symbol.SetLevel(1.25);
    symbol.SetInfoString("Valve - 003");
    symbol.SetFixPoint(4);
    symbol.SetOnePen(true);
    // The four pens 21, 5, 6 and 8 are all different, and so are the attribute indices 7, 9, 3 and
    // 12, so a mix-up between two settings changes a result.
    symbol.SetPen(21);
    symbol.SetUseSymbMaterial(true);
    symbol.SetMaterial(ADB::CreateAttributeIndex(9));
    symbol.SetUseSymbLineType(true);
    symbol.SetLineType(ADB::CreateAttributeIndex(3));
    symbol.SetUseSymbSectAttrs(true);
    symbol.SetSideFill(Fill12);
    symbol.SetContourPen(5);
    symbol.SetSideFillPen(6);
    symbol.SetSideFillBGPen(8);
    symbol.SetShowContour(XQElem::OnStoryVisibility(XQElem::OnStoryVisibilityBase(false, true, false, 0, 2)));
    symbol.SetAutoOnStoryVisibility(false);
    symbol.SetReflected(true);
    symbol.SetAngle(0.5);
    symbol.SetXRatioOrSize(0.3);
    symbol.SetYRatioOrSize(0.4);
    symbol.SetUseXYFixSize(true);
    return symbol;
}

}  // namespace

TEST(SymbDefaultTest, EachSetterAnnouncesItsOwnFieldOnce) {
    struct Case {
        const char* name;
        void (*set)(SymbDefault&);
        QZ::Array<const Field*> fields;
    };
    // Some setters do not map one to one to fields. Parameters and creator tool both count as
    // LibraryPartData, and SetLevel announces Level together with OpLevel.
    const Case cases[] = {
        {"library part", [](SymbDefault& s) { s.SetLibPartId(ValvePart); }, {&KPSObjectDefault::LibPartId}},
        {"parameters",
         [](SymbDefault& s) { s.SetParameters(MakeParameters()); },
         {&KPSObjectDefault::LibraryPartData}},
        {"creator tool",
         [](SymbDefault& s) { s.SetCreatorToolUnID(ValveTool); },
         {&KPSObjectDefault::LibraryPartData}},
        {"layer", [](SymbDefault& s) { s.SetLayer(Layer7); }, {&KPSObjectDefault::Layer}},
        {"level",
         [](SymbDefault& s) { s.SetLevel(0.4); },
         {&KPSObjectDefault::Level, &KPSObjectDefault::OpLevel}},
        {"home story", [](SymbDefault& s) { s.SetHomeStory(-1); }, {&KPSObjectDefault::HomeStory}},
        {"visibility",
         [](SymbDefault& s) {
             s.SetShowContour(
                 XQElem::OnStoryVisibility(XQElem::OnStoryVisibilityBase(true, true, true, 0, 0)));
         },
         {&KPSObjectDefault::VisibilityOnStories}},
        {"side fill", [](SymbDefault& s) { s.SetSideFill(Fill12); }, {&KPSObjectDefault::SideFill}},
        {"fix size", [](SymbDefault& s) { s.SetUseXYFixSize(true); }, {&KPSObjectDefault::UseXYFixSize}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New settings and a new collector for each case keep the recorded mask down to what this
        // one setter announced.
        SymbDefault symbol;
        Collector collector;
        symbol.Attach(collector);
        c.set(symbol);
        c.set(symbol);
        FieldMaskT<SymbDefault> expected;
        for (const Field* field : c.fields) {
            expected.SetField(*field);
        }
        // Comparing whole masks catches a field announced by mistake as well as one that is
        // missing.
        EXPECT_EQ(collector.GetChanges(), expected);
    }
}

TEST(SymbDefaultTest, TheObserversOfTheLibraryPartHearOfItByName) {
    struct PartObserver : XQElem::IKPSObjectDefaultObserver {
        void LibPartIdChanged(const KPSObjectDefault& /*settings*/) override { ++partCalls; }
        void LibraryPartDataChanged(const KPSObjectDefault& /*settings*/) override { ++dataCalls; }
        int partCalls = 0;
        int dataCalls = 0;
    } observer;
    SymbDefault symbol;
    symbol.Attach(observer);

    symbol.SetLibPartId(ValvePart);
    EXPECT_TRUE(symbol.SetParameters(MakeParameters()));
    // Null parameters are refused: the result is false, the earlier parameters stay and no
    // observer is called, so dataCalls remains 1 below.
    EXPECT_FALSE(symbol.SetParameters(KPS::Parameters())) << "a library part always has parameters";

    // Changing the library part alone does not count as a change of its data, and the reverse
    // holds too; each call is heard once.
    EXPECT_EQ(observer.partCalls, 1);
    EXPECT_EQ(observer.dataCalls, 1);
    EXPECT_FALSE(symbol.GetParameters().IsNull());
}

TEST(SymbDefaultTest, AChangedSymbolReachesTheSettingsThatHoldIt) {
    ToolWithSymbol tool;
    Collector toolChanges;
    tool.Attach(toolChanges);

    tool.symbol.SetLayer(Layer7);
    tool.symbol.SetAngle(1.0);

    // The change of angle that follows the layer does not add to this count. Both changes still
    // arrive in toolChanges, under the sub-mask of the symbol.
    EXPECT_EQ(tool.layerCalls, 1) << "the holder hears the symbol's own observer calls";
    FieldMaskT<SymbDefault> expected;
    expected.SetField(KPSObjectDefault::Layer);
    expected.SetField(KPSObjectDefault::Angle);
    EXPECT_EQ(toolChanges.GetChanges().GetSubMask(ToolWithSymbol::SymbolSubMaskId), expected);

    const auto copy = XQElem::GetOwnedSymbDefault(tool);
    ASSERT_NE(copy, nullptr);
    // The address differs while the values are equal: what comes back is a copy.
    EXPECT_NE(copy.get(), &tool.symbol);
    EXPECT_EQ(copy->Compare(tool.symbol), EDB::DefaultElem::Equal);
    EXPECT_EQ(XQElem::GetOwnedSymbDefault(tool.symbol), nullptr) << "symbol settings hold no symbol";
}

TEST(SymbDefaultTest, CopyingAndComparingCoverEveryField) {
    const SymbDefault custom = MakeCustomSymbol();
    SymbDefault plain;

    FieldMaskT<SymbDefault> differences;
    EXPECT_EQ(plain.Compare(custom, FieldMaskT<SymbDefault>::Full(), &differences),
              EDB::DefaultElem::Different);
    FieldMaskT<SymbDefault> everyValue = FieldMaskT<SymbDefault>::Full();
    // MakeCustomSymbol sets no classifications, so both sides have none and that sub-mask cannot
    // appear among the differences.
    everyValue.ClearSubMask(EDB::DefaultElem::ClassificationsSubFieldMaskId);
    EXPECT_EQ(differences, everyValue) << "every field differs from the default";

    Collector collector;
    plain.Attach(collector);
    plain.Copy(custom, FieldMaskT<SymbDefault>::Full());
    EXPECT_EQ(plain.Compare(custom), EDB::DefaultElem::Equal);
    // The copy was asked for with a full mask, but the announced fields are just those whose value
    // changed; the equal classifications are not among them.
    EXPECT_EQ(collector.GetChanges(), everyValue);

    // Init brings back the values of new settings and announces them.
    plain.Init();
    // The comparison is with newly constructed settings, so Init and the constructor have to agree
    // on every value compared.
    EXPECT_EQ(plain.Compare(SymbDefault()), EDB::DefaultElem::Equal);
}

TEST(SymbDefaultTest, TheBinaryFormRoundTripsAndReadsTheOlderVersion) {
    const SymbDefault custom = MakeCustomSymbol();
    {
        QZ::OChannel oc;
        ASSERT_EQ(custom.Write(oc), QZ::NoError);
        SymbDefault read;
        QZ::IChannel ic(oc.GetBytes());
        ASSERT_EQ(read.Read(ic), QZ::NoError);
        EXPECT_EQ(ic.GetRemaining(), 0u);
        EXPECT_EQ(read.Compare(custom), EDB::DefaultElem::Equal);
    }
    QZ::OChannel oc;
    // The request names KPSObjectDefault, the class whose stored form gained two fields after
    // version 1.0.
    oc.RequestVersion(KPSObjectDefault::GetClassInfoStatic(), QZ::ClassVersion{1, 0});
    ASSERT_EQ(custom.Write(oc), QZ::NoError);
    SymbDefault read;
    QZ::IChannel ic(oc.GetBytes());
    ASSERT_EQ(read.Read(ic), QZ::NoError);
    FieldMaskT<SymbDefault> differences;
    // The result of Compare is not needed here; the mask it fills tells which fields did not
    // survive.
    read.Compare(custom, FieldMaskT<SymbDefault>::Full(), &differences);
    FieldMaskT<SymbDefault> missing;
    // The reader keeps its defaults for both fields. Automatic visibility is then true against
    // false in custom, and the fixed size false against true, so both show up as differences.
    missing.SetField(KPSObjectDefault::AutoOnStoryVisibility);
    missing.SetField(KPSObjectDefault::UseXYFixSize);
    EXPECT_EQ(differences, missing) << "all but what version 1.0 lacked";
}

TEST(SymbDefaultTest, TheObjectStateRoundTripsAndRefusesBadValues) {
    const SymbDefault custom = MakeCustomSymbol();
    QZ::ObjectState os;
    ASSERT_TRUE(custom.Store(os).IsOk());
    SymbDefault restored;
    ASSERT_TRUE(restored.Restore(os).IsOk());
    EXPECT_EQ(restored.Compare(custom), EDB::DefaultElem::Equal);

    struct Case {
        const char* name;
        const char* key;
        QZ::ObjectState::Value value;
    };
    const Case cases[] = {
        {"wrong kind", "angle", QZ::ObjectState::Value("wide")},
        {"pen out of range", "pen", QZ::ObjectState::Value(Int32{70000})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QZ::ObjectState bad;
        // A valid value goes in beside the bad one. If Restore stored values while still checking,
        // "Changed" would be left in target and the comparison with new settings would fail.
        bad.Add("infoString", "Changed");
        bad.Add(c.key, c.value);
        SymbDefault target;
        const QZ::ErrorStatus status = target.Restore(bad);
        EXPECT_FALSE(status.IsOk());
        EXPECT_FALSE(status.GetMessage().IsEmpty());
        EXPECT_EQ(target.Compare(SymbDefault()), EDB::DefaultElem::Equal) << "nothing was taken";
    }

    // Keys that are not there keep their values.
    QZ::ObjectState partial;
    partial.Add("pen", Int32{3});
    // Starting from the custom symbol makes kept values visible: the pen goes from 21 to 3 while
    // the layer is still 7.
    SymbDefault target = custom;
    ASSERT_TRUE(target.Restore(partial).IsOk());
    EXPECT_EQ(target.GetPen(), 3);
    EXPECT_EQ(target.GetLayer(), Layer7);
}

TEST(SymbDefaultTest, AttributesAndPensAreCollectedAndRenumbered) {
    SymbDefault symbol = MakeCustomSymbol();
    ADB::UsedAttrCollection attributes;
    symbol.CollectUsedAttrs(attributes);
    EXPECT_TRUE(attributes.Contains(XQAttr::idLayer, Layer7));
    EXPECT_TRUE(attributes.Contains(XQAttr::idFill, Fill12));
    EXPECT_TRUE(attributes.Contains(XQAttr::idMaterial, ADB::CreateAttributeIndex(9)));
    EXPECT_TRUE(attributes.Contains(XQAttr::idLineType, ADB::CreateAttributeIndex(3)));
    ADB::UsedPenCollection pens;
    symbol.CollectUsedPens(pens);
    // The comparison includes the order: general pen, contour pen, fill pen, then fill background
    // pen.
    EXPECT_EQ(pens.GetAll(), (QZ::Array<Int16>{21, 5, 6, 8}));

    ADB::AttributeNewIndexTable table;
    table.Set(XQAttr::idLayer, Layer7, ADB::CreateAttributeIndex(2));
    // With index 7 mapped for two kinds, a lookup that ignored the kind could turn the layer into
    // 30 instead of 2. The fill of the symbol is 12, for which the table has no entry, so it
    // stays.
    table.Set(XQAttr::idFill, Layer7, ADB::CreateAttributeIndex(30));  // a fill numbered like the layer
    symbol.ReindAttr(table);
    EXPECT_EQ(symbol.GetLayer(), ADB::CreateAttributeIndex(2));
    EXPECT_EQ(symbol.GetSideFill(), Fill12) << "only indices of their own kind change";
}

TEST(SymbDefaultTest, TheXMLFormRoundTripsAndReadsTheOlderVersion) {
    SymbDefault custom = MakeCustomSymbol();
    // MakeCustomSymbol leaves the classifications empty, so one is added to have the XML form
    // carry them as well.
    custom.SetClassificationItems({QZ::Guid("{7E2A9C14-3B5D-4F68-A0C1-9D4E6B8F2A37}")});
    QZ::XMLOChannel ox;
    ASSERT_EQ(custom.WriteXML(ox), QZ::NoError);
    {
        QZ::XMLIChannel ix(ox.GetText());
        SymbDefault read;
        ASSERT_EQ(read.ReadXML(ix), QZ::NoError) << ix.GetErrorStatus().GetMessage();
        EXPECT_EQ(read.Compare(custom), EDB::DefaultElem::Equal);
    }

    // Version 1.0 had neither automatic story visibility nor fixed sizes.
    std::string older(ox.GetText());
    // Each part has to match the written text exactly, including its value. The check makes a
    // changed spelling fail here, with the part named, and not later as a puzzling difference.
    const auto erase = [&](const std::string& part) {
        const auto at = older.find(part);
        ASSERT_NE(at, std::string::npos) << part;
        older.erase(at, part.size());
    };
    erase("<AutoOnStoryVisibility>false</AutoOnStoryVisibility>");
    erase("<UseXYFixSize>true</UseXYFixSize>");
    // The opening tag is 32 characters long before and after, and the minor version is all that
    // changes. If the tag were not found, replace would throw std::out_of_range because the
    // position lies past the end.
    older.replace(older.find("<KPSObjectDefault version=\"1.1\">"), 32, "<KPSObjectDefault version=\"1.0\">");
    QZ::XMLIChannel ix(older);
    SymbDefault read;
    ASSERT_EQ(read.ReadXML(ix), QZ::NoError) << ix.GetErrorStatus().GetMessage();
    FieldMaskT<SymbDefault> differences;
    read.Compare(custom, FieldMaskT<SymbDefault>::Full(), &differences);
    FieldMaskT<SymbDefault> missing;
    missing.SetField(KPSObjectDefault::AutoOnStoryVisibility);
    // Without their elements both fields keep the reader's defaults, the opposite of what custom
    // holds.
    missing.SetField(KPSObjectDefault::UseXYFixSize);
    EXPECT_EQ(differences, missing);
}

TEST(SymbDefaultTest, XMLOfANewerVersionOrWithDamagedParametersIsRefused) {
    QZ::XMLOChannel ox;
    ASSERT_EQ(MakeCustomSymbol().WriteXML(ox), QZ::NoError);
    const std::string written(ox.GetText());
    struct Case {
        const char* name;
        std::string from;
        std::string to;
        QZ::ErrorCode expected;
    };
    // The three cases fail at different stages: at the version, at a character that is no
    // hexadecimal digit, and at data that ends too early. The last one removes four digits, an
    // even number, so the remaining text is still made of digit pairs.
    const Case cases[] = {
        {"newer main version", "<KPSObjectDefault version=\"1.1\">", "<KPSObjectDefault version=\"2.0\">",
         QZ::ErrorCode::BadParameter},
        {"parameters not hexadecimal", "<LibraryPartData>01", "<LibraryPartData>0Z",
         QZ::ErrorCode::ReadFailed},
        {"parameters cut short", "0000</LibraryPartData>", "</LibraryPartData>", QZ::ErrorCode::ReadFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = written;
        // Without this check a text that no longer matched would go unedited into the reader, or
        // make replace throw.
        ASSERT_NE(text.find(c.from), std::string::npos);
        text.replace(text.find(c.from), c.from.size(), c.to);
        QZ::XMLIChannel ix(text);
        SymbDefault read;
        EXPECT_EQ(read.ReadXML(ix), c.expected);
        EXPECT_FALSE(ix.GetErrorStatus().GetMessage().IsEmpty());
        // The elements ahead of the damaged spot are readable, so equality with new settings shows
        // that values are not taken over piece by piece.
        EXPECT_EQ(read.Compare(SymbDefault()), EDB::DefaultElem::Equal) << "nothing was taken";
    }
}
