/*
 * Defines the fields, class descriptions and associations that the object database tests work
 * with. The order of definitions matters: static objects of one source file are initialised from
 * top to bottom, so fields come before the class whose history uses them, Node before the classes
 * derived from it, and the classes before the associations between them. Part carries a history
 * with a deleted field, which lets the tests read data in an older form.
 */
#include "host/ObjectDatabase/TestClasses.hpp"

#include "ObjectDatabase/ClassHistory.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace Testing {

ODB::InternalField<QZ::UniString, 0> Node::label = ODB::Field<QZ::UniString, 0>("label", "unnamed");
ODB::InternalField<Fragile, 0> Node::fragile("fragile", Fragile{});
ODB::DynamicClass Node::dynamicClass("Testing::Node",
                                     {QZ::Guid("{6E0C1B7A-2D4F-4A8B-9C3E-5F1A7B9D2C01}"),
                                      QZ::Constructor{&QZ::Construct<Node>},
                                      ODB::ClassHistory() + ODB::MakeAddFieldOperation(Node::label) +
                                          ODB::MakeAddFieldOperation(Node::fragile)});

ODB::InternalField<double, 0> Part::length("length", 1.0, QZ::String("geometry"));
// The field stays defined although the history deletes it, because the step that once added it
// still needs it.
ODB::InternalField<double, 0> Part::width("width", 0.5);
ODB::InternalField<Int32, 0> Part::count("count", 7);
ODB::InternalField<ODB::Ref<Part>, 0> Part::partner("partner", {});
// The steps count as base class 1, length 2, width 3, deletion of width 4, count 5 and partner 6.
// Part::StepsWithWidth relies on this, so a step put in before the deletion would shift its
// meaning.
ODB::DynamicClass Part::dynamicClass(
    "Testing::Part",
    {QZ::Guid("{6E0C1B7A-2D4F-4A8B-9C3E-5F1A7B9D2C02}"), &Node::dynamicClass,
     QZ::Constructor{&QZ::Construct<Part>},
     ODB::ClassHistory() + Node::dynamicClass + ODB::MakeAddFieldOperation(Part::length) +
         ODB::MakeAddFieldOperation(Part::width) + ODB::DeleteFieldOperation("width") +
         ODB::MakeAddFieldOperation(Part::count) + ODB::MakeAddFieldOperation(Part::partner)});

// Supplies a value for a field that the data read did not have. Just the count is worked out here,
// and that only if an old width was kept; other cases go to the base class.
ODB::FieldValue Part::CalculateNewField(const ODB::FieldId& field) const {
    if (field.Is(count)) {
        if (const double* oldWidth =
                dynamicClass.GetDeletedField(*this, ODB::DeletedField<double, 0>("width"))) {
            // The cast cuts off the fraction: 0.5 gives 5, and 0.59 gives 5 as well.
            const Int32 fromWidth = static_cast<Int32>(*oldWidth * 10);
            return ODB::FieldValue(count.GetType(), &fromWidth);
        }
    }
    return Node::CalculateNewField(field);
}

// This field has no storage and is no history step; its value comes from the getter, so a length
// of 2.0 reads as 4.0.
static const ODB::ExternalField<double, 0> doubleLength(Part::dynamicClass, "doubleLength",
                                                        &Part::GetDoubleLength);

ODB::DynamicClass SelfLinking::dynamicClass("Testing::SelfLinking",
                                            {QZ::Guid("{6E0C1B7A-2D4F-4A8B-9C3E-5F1A7B9D2C03}"),
                                             &Node::dynamicClass,
                                             QZ::Constructor{&QZ::Construct<SelfLinking>}});

// Handing its own description to the protected Node constructor makes the object a SelfLinking
// from the start; the default Node constructor would describe it as a Node.
SelfLinking::SelfLinking() : Node(&dynamicClass) {
    // The association is defined further down, so no object of this class may be made while the
    // statics above it are still being initialised.
    ownedParts.Connect(ODB::Ref<Node>(this), ODB::New<Part>());
}

const ODB::OrderedAssociation1N<Node, Part> ownedParts(QZ::Guid("{6E0C1B7A-2D4F-4A8B-9C3E-5F1A7B9D2C10}"),
                                                       Node::dynamicClass, Part::dynamicClass,
                                                       {ODB::Persistency(1), ODB::Ownership::LeftOwnsRight,
                                                        ODB::Dependency::LeftIsTold, ODB::Ordering(1)});
const ODB::Association11<Part, Node> detail(QZ::Guid("{6E0C1B7A-2D4F-4A8B-9C3E-5F1A7B9D2C11}"),
                                            Part::dynamicClass, Node::dynamicClass,
                                            {ODB::Ownership(1), ODB::MinRightMultiplicity(1)});
const ODB::Association1N<Node, Part> usedParts(QZ::Guid("{6E0C1B7A-2D4F-4A8B-9C3E-5F1A7B9D2C12}"),
                                               Node::dynamicClass, Part::dynamicClass,
                                               {ODB::Ownership(0), ODB::Dependency::RightIsTold});
const ODB::OrderedAssociation1N<Node, Part> partsByLength(
    QZ::Guid("{6E0C1B7A-2D4F-4A8B-9C3E-5F1A7B9D2C13}"), Node::dynamicClass, Part::dynamicClass,
    {ODB::Ordering::ByComparison}, [](const ODB::ConstRef<Part>& first, const ODB::ConstRef<Part>& second) {
        // The result describes the second part in relation to the first: lengths 2.0 and 3.0 give
        // SecondIsLarger, 3.0 and 2.0 give SecondIsSmaller. Equality is tested first so that parts
        // of the same length are not given an order.
        const double a = first->GetLength();
        const double b = second->GetLength();
        return a == b ? ODB::OrderRelation::Equal
                      : (b < a ? ODB::OrderRelation::SecondIsSmaller : ODB::OrderRelation::SecondIsLarger);
    });
const ODB::Association1N<Node, Part> derivedParts(QZ::Guid("{6E0C1B7A-2D4F-4A8B-9C3E-5F1A7B9D2C14}"),
                                                  Node::dynamicClass, Part::dynamicClass,
                                                  {ODB::Ownership::LeftOwnsRight, ODB::DerivedAssociation});
const ODB::Association11<Node, Node> transientLink(QZ::Guid("{6E0C1B7A-2D4F-4A8B-9C3E-5F1A7B9D2C15}"),
                                                   Node::dynamicClass, Node::dynamicClass,
                                                   {ODB::Persistency::Transient});

}  // namespace Testing
