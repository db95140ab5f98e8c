#pragma once

#include "ElementDatabase/GeneralElem.hpp"
#include "ObjectDatabase/Association.hpp"

namespace Testing {

/// A main element that notes what its project told it. When it joins a project it takes the number of its
/// home story, as elements whose number follows their story do.
class TestElem : public EDB::GeneralElem {
public:
    static ODB::DynamicClass dynamicClass;

    TestElem();
    TestElem(const TestElem& other) = default;

    void AddedToDatabase(bool opened) override;

    int timesAdded = 0;
    bool opened = false;
};

/// An element owned by another (testSubElems), which answers it as its owner.
class TestSubElem : public EDB::GeneralElem {
public:
    static ODB::DynamicClass dynamicClass;

    TestSubElem();
    TestSubElem(const TestSubElem& other) = default;

    ODB::Ref<EDB::GeneralElem> GetOwnerElem() override;
    void AddedToDatabase(bool opened) override;

    int timesAdded = 0;
};

/// An element owns its sub-elements, which may own sub-elements of their own.
extern const ODB::Association1N<EDB::GeneralElem, TestSubElem> testSubElems;

/// A sub-element made and linked to its owner.
ODB::Ref<TestSubElem> MakeSubElem(const ODB::Ref<EDB::GeneralElem>& owner);

}  // namespace Testing
