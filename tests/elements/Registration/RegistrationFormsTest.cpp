/*
 * Registers small probe classes through the builder functions and checks what ends up in their
 * class objects: version, base, markers, constructor and schema. The fields and classes are static
 * objects that feed one another during start-up, so their order of definition matters. One test
 * also saves a project as of an earlier history step and opens it with the present class, to show
 * what becomes of deleted and later added fields.
 */
#include <gtest/gtest.h>

#include "ObjectDatabase/Database.hpp"
#include "ObjectDatabase/DynamicObject.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"

namespace {

constexpr QZ::Marker Release{"Testing::Release"};
constexpr QZ::Marker Shared{"Testing::Shared"};

/// The root of the probes, registered without a form.
class ProbeBase : public ODB::DynamicObject {
public:
    // Part of every probe's schema, since each derived probe has this class as its base.
    static ODB::InternalField<double, 0> mLength;
    static ODB::DynamicClass dynamicClass;

protected:
    using ODB::DynamicObject::DynamicObject;
};

/// A class whose history added a field, added and deleted another, then added a third.
class Probe : public ProbeBase {
public:
    // The base is given the most derived class, so the object is created with Probe's schema and
    // defaults.
    Probe() : ProbeBase(&dynamicClass) {}
    static QZ::Owner<QZ::Object> ConstructorFunction() { return QZ::Construct<Probe>(); }

    static ODB::InternalField<double, 0> mWidth;
    static ODB::InternalField<QZ::UniString, 0> mOldName;
    static ODB::InternalField<Int32, 0> mCount;
    static ODB::DynamicClass dynamicClass;

    /// The steps up to and including the addition of mOldName.
    static constexpr UInt32 StepsWithOldName = 3;
};

/// A class that never changed.
class PlainProbe : public ProbeBase {
public:
    PlainProbe() : ProbeBase(&dynamicClass) {}
    static QZ::Owner<QZ::Object> ConstructorFunction() { return QZ::Construct<PlainProbe>(); }
    static ODB::DynamicClass dynamicClass;
};

// Fields are defined above the class that uses them, because the history is built while the class
// object is being initialised and reads the field objects then.
ODB::InternalField<double, 0> ProbeBase::mLength("mLength", 1.0);
ODB::DynamicClass ProbeBase::dynamicClass("Testing::ProbeBase",
                                          {QZ::Guid("{3B8E71C2-5D04-4A9F-8E16-C27A9D3F0B45}"), [] {
                                               // Built in a lambda that is called at once, since
                                               // the history needs several statements and the class
                                               // wants a finished value.
                                               ODB::ClassHistory history =
                                                   MEPElem::RegisterEmptyClassHistory();
                                               MEPElem::AddFieldToClassHistory(history, mLength);
                                               return history;
                                           }()});

ODB::InternalField<double, 0> Probe::mWidth("mWidth", 0.4);
ODB::InternalField<QZ::UniString, 0> Probe::mOldName("mOldName", "none");
ODB::InternalField<Int32, 0> Probe::mCount("mCount", 3);
// Relies on ProbeBase::dynamicClass being constructed already, as its history is read below. The
// version is packed: 257 is 1 + 1 * 256.
ODB::DynamicClass Probe::dynamicClass = MEPElem::BuildVersionedDynamicClass(
    "Testing::Probe", QZ::Guid("{9D2C44A0-7E31-4B6B-A5C8-1F0E93D6B7A2}"), QZ::ClassVersion::FromPacked(257),
    Release, ProbeBase::dynamicClass, ConstructorFunction, {Shared}, [] {
        // Joining the base's history is step 1, adding mWidth 2, adding mOldName 3, deleting it 4
        // and adding mCount 5. StepsWithOldName counts on this order, so a new step belongs at the
        // end.
        ODB::ClassHistory history = MEPElem::RegisterEmptyClassHistory() + ProbeBase::dynamicClass;
        MEPElem::AddFieldToClassHistory(history, mWidth);
        MEPElem::AddFieldToClassHistory(history, mOldName);
        MEPElem::DeleteFieldFromClassHistory(history, mOldName);
        MEPElem::AddFieldToClassHistory(history, mCount);
        return history;
    }());

// This form takes no version, and the history holds nothing beyond the base's.
ODB::DynamicClass PlainProbe::dynamicClass = MEPElem::BuildCrossSectionDynamicClass(
    "Testing::PlainProbe", QZ::Guid("{E5A07B19-2C6D-4F83-9B4E-60D1A8C37F92}"), Release,
    ProbeBase::dynamicClass, ConstructorFunction, {Shared},
    MEPElem::RegisterEmptyClassHistory() + ProbeBase::dynamicClass);

// Keeps the order of the schema, so comparing the result checks order as well as content.
QZ::Array<QZ::String> SchemaNames(const ODB::DynamicClass& dynamicClass) {
    QZ::Array<QZ::String> names;
    for (const ODB::DynamicClass::SchemaField& field : dynamicClass.GetSchema()) {
        names.emplace_back(field.name);
    }
    return names;
}

}  // namespace

TEST(RegistrationFormsTest, AFormRegistersItsPropertiesInOrder) {
    const ODB::DynamicClass& probe = Probe::dynamicClass;
    EXPECT_EQ(probe.GetGuid(), QZ::Guid("{9D2C44A0-7E31-4B6B-A5C8-1F0E93D6B7A2}"));
    // The low byte holds the first number and the next byte the second: 257 gives {1, 1}, while 1
    // gives {1, 0}, as checked at the end.
    EXPECT_EQ(probe.GetVersion(), (QZ::ClassVersion{1, 1}));
    EXPECT_EQ(probe.GetBase(), &ProbeBase::dynamicClass);
    EXPECT_TRUE(probe.GetProperties().Has(Release));
    EXPECT_TRUE(probe.GetProperties().Has(Shared));
    EXPECT_FALSE(probe.IsAbstract());
    // The owner returned by CreateInstance lives until the end of this statement, so its raw
    // pointer is still valid for the cast.
    EXPECT_NE(dynamic_cast<Probe*>(probe.CreateInstance().get()), nullptr);
    EXPECT_EQ(QZ::ClassVersion::FromPacked(1), (QZ::ClassVersion{1, 0}));
}

TEST(RegistrationFormsTest, TheSchemaHoldsWhatTheHistoryAddedAndDidNotDelete) {
    // Own fields come first, in the order they were added, then the base's. mOldName was added and
    // deleted again, so it is absent.
    EXPECT_EQ(SchemaNames(Probe::dynamicClass), (QZ::Array<QZ::String>{"mWidth", "mCount", "mLength"}));
    EXPECT_EQ(SchemaNames(PlainProbe::dynamicClass), (QZ::Array<QZ::String>{"mLength"}));
    // Nothing is set on this object, so the values read are the defaults given with the field
    // definitions.
    const Probe probe;
    EXPECT_EQ(probe.GetField(Probe::mWidth), 0.4);
    EXPECT_EQ(probe.GetField(Probe::mCount), 3);
}

TEST(RegistrationFormsTest, AnObjectStoredBeforeAFieldWasDeletedStillOpens) {
    ODB::Database project;
    ODB::Ref<Probe> probe = ODB::New<Probe>();
    // Both values differ from the defaults 0.4 and 3, so after reopening it is clear whether a
    // value was stored or replaced by its default.
    probe->SetField(Probe::mWidth, 0.8);
    probe->SetField(Probe::mCount, 9);
    ASSERT_EQ(project.Add(probe), QZ::NoError);
    // The id is used to find the same object again in the reopened project.
    const ODB::Id id = probe->GetId();

    QZ::Bytes bytes;
    ODB::SaveOptions old;
    // Saves Probe as it stood after step 3: mWidth and mOldName are written, but mCount, added in
    // step 5, is not, so its 9 is lost.
    old.historySteps.emplace_back(&Probe::dynamicClass, Probe::StepsWithOldName);
    ASSERT_TRUE(project.SaveToBytes(bytes, old).IsOk());

    ODB::Database reopened;
    const QZ::ErrorStatus opened = reopened.LoadFromBytes(bytes);
    ASSERT_TRUE(opened.IsOk()) << opened.GetMessage();
    const auto read = ODB::DynamicCast<Probe>(reopened.GetIdSpace().Find(id));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetField(Probe::mWidth), 0.8);
    EXPECT_EQ(read->GetField(Probe::mCount), 3) << "added after the stored step: its default";
    // The field is no longer in the schema, so its stored value is fetched by name. The test never
    // set it, hence the default "none".
    const ODB::FieldValue* oldName = Probe::dynamicClass.GetDeletedField(*read, "mOldName");
    ASSERT_NE(oldName, nullptr);
    EXPECT_EQ(*oldName->As<QZ::UniString>(), QZ::UniString("none"));
}

namespace {

constexpr QZ::Marker SubElement{"Testing::SubElement"};
constexpr QZ::PropertyKey<Int16*> ElementId{"Testing::ElementId"};
// Only the address of this variable matters: the property stores the pointer and the test compares
// it.
Int16 idProbeSubElement = 0;

class ProbeSubElement : public ProbeBase {
public:
    ProbeSubElement() : ProbeBase(&dynamicClass) {}
    static QZ::Owner<QZ::Object> ConstructorFunction() { return QZ::Construct<ProbeSubElement>(); }
    static ODB::DynamicClass dynamicClass;
};

// No history is passed to this form, unlike the two above.
ODB::DynamicClass ProbeSubElement::dynamicClass = MEPElem::BuildSubElementDynamicClass(
    "Testing::ProbeSubElement", QZ::Guid("{6C1F9E27-0B3A-4D58-A7E2-95F4D03B8C61}"),
    QZ::ClassVersion::FromPacked(1), Release, ProbeBase::dynamicClass, SubElement, ConstructorFunction,
    ElementId(&idProbeSubElement, "idProbe"), QZ::Marker{"Testing::NeigInfo"}, QZ::Marker{"Testing::Owner"},
    {Shared});

// Yields a plain ClassInfo although its base is a DynamicClass.
const QZ::ClassInfo probeSettings = MEPElem::BuildNestedDefaultClassInfo(
    "Testing::ProbeSettings", QZ::Guid("{0E7D4B93-6F21-4C8A-B35D-A19C7E2F4086}"),
    QZ::ClassVersion::FromPacked(2), Release, ProbeBase::dynamicClass, QZ::Marker{"Testing::Schema"}, nullptr,
    QZ::Marker{"Testing::FieldMask"});

}  // namespace

TEST(RegistrationFormsTest, TheFormsOfGeneratedElementsAndNestedSettingsCarryTheirProperties) {
    const ODB::DynamicClass& subElement = ProbeSubElement::dynamicClass;
    EXPECT_EQ(subElement.GetBase(), &ProbeBase::dynamicClass);
    for (const char* marker : {"Testing::Release", "Testing::SubElement", "Testing::NeigInfo",
                               "Testing::Owner", "Testing::Shared"}) {
        // The markers are made anew from their text, so they must be found by content and not by
        // being the same object.
        EXPECT_TRUE(subElement.GetProperties().Has(QZ::Marker{marker})) << marker;
    }
    // Stops the test when the property is missing, because the next line dereferences the result.
    ASSERT_NE(subElement.GetProperties().Find(ElementId), nullptr);
    EXPECT_EQ(subElement.GetProperties().Find(ElementId)->value, &idProbeSubElement);
    EXPECT_FALSE(subElement.IsAbstract());

    // The version was packed as 2, which has nothing in the second byte.
    EXPECT_EQ(probeSettings.GetVersion(), (QZ::ClassVersion{2, 0}));
    EXPECT_EQ(probeSettings.GetBase(), &ProbeBase::dynamicClass);
    EXPECT_TRUE(probeSettings.GetProperties().Has(QZ::Marker{"Testing::Schema"}));
    EXPECT_TRUE(probeSettings.GetProperties().Has(QZ::Marker{"Testing::FieldMask"}));
}
