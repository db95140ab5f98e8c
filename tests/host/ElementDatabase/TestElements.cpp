/*
 * Defines the two element classes of the tests and the association that links owners to their
 * parts. The association serves both ways: MakeSubElem writes the link, and GetOwnerElem reads it
 * back.
 */
#include "TestElements.hpp"

#include "ElementDatabase/ClassProperties.hpp"

namespace Testing {

ODB::DynamicClass TestElem::dynamicClass(
    "Testing::TestElem", {QZ::Guid("{1D7F0C52-93B8-4A6E-8E21-5B4C0A9F3D67}"), &EDB::GeneralElem::dynamicClass,
                          QZ::Constructor{&QZ::Construct<TestElem>}, EDB::DefaultDrawIndexValue(8),
                          EDB::HierarchicalMainElem, ODB::ClassHistory()});

ODB::DynamicClass TestSubElem::dynamicClass("Testing::TestSubElem",
                                            {QZ::Guid("{6A2E9B41-C07D-4F35-B8A6-E19D3C5F0B82}"),
                                             &EDB::GeneralElem::dynamicClass,
                                             QZ::Constructor{&QZ::Construct<TestSubElem>},
                                             EDB::HierarchicalSubElem, ODB::ClassHistory()});

// Objects in one source file are initialised from top to bottom, so the association stands after
// the two classes it refers to. Being persistent, its links are saved with a project.
const ODB::Association1N<EDB::GeneralElem, TestSubElem> testSubElems(
    QZ::Guid("{B5C8D3E0-7A14-4962-9F0B-2D6E8A1C4F73}"), EDB::GeneralElem::dynamicClass,
    TestSubElem::dynamicClass, {ODB::Persistency::Persistent, ODB::Ownership::LeftOwnsRight});

TestElem::TestElem() : EDB::GeneralElem(&dynamicClass) {}

void TestElem::AddedToDatabase(bool openedNow) {
    ++timesAdded;
    opened = openedNow;
    // Stores the number of the home story in the element, which works only if the home is
    // connected before this call.
    RefreshFloorNumber();
}

TestSubElem::TestSubElem() : EDB::GeneralElem(&dynamicClass) {}

ODB::Ref<EDB::GeneralElem> TestSubElem::GetOwnerElem() {
    // An element without a link has a null owner.
    return testSubElems.GetLeft(ODB::Ref<TestSubElem>(this));
}

void TestSubElem::AddedToDatabase(bool /*opened*/) {
    ++timesAdded;
}

ODB::Ref<TestSubElem> MakeSubElem(const ODB::Ref<EDB::GeneralElem>& owner) {
    const ODB::Ref<TestSubElem> sub = ODB::New<TestSubElem>();
    static_cast<void>(testSubElems.Connect(owner, sub));
    return sub;
}

}  // namespace Testing
