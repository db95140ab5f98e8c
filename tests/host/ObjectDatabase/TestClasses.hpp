#pragma once

#include "ObjectDatabase/Association.hpp"
#include "ObjectDatabase/DynamicObject.hpp"

namespace Testing {

/// A value whose binary form can be made to fail, as a full disk would.
struct Fragile {
    Int32 value = 0;
    static inline bool failWriting = false;

    QZ::ErrorCode Read(QZ::IChannel& ic) { return QZ::Read(ic, value); }
    QZ::ErrorCode Write(QZ::OChannel& oc) const {
        return failWriting ? oc.Fail(QZ::ErrorCode::WriteFailed, "The value cannot be written.")
                           : QZ::Write(oc, value);
    }
    friend bool operator==(const Fragile&, const Fragile&) = default;
};

/// A base class with one field of its own.
class Node : public ODB::DynamicObject {
public:
    Node() : Node(&dynamicClass) {}
    QZ::UniString GetLabel() const { return GetField(label); }
    void SetLabel(const QZ::UniString& text) { SetField(label, text); }

    /// Partners whose deletion this object was told of.
    int deletedPartnersSeen = 0;
    void ObjectDeleted(const ODB::Association&, const ODB::Object&) override { ++deletedPartnersSeen; }

    static ODB::InternalField<QZ::UniString, 0> label;
    static ODB::InternalField<Fragile, 0> fragile;
    static ODB::DynamicClass dynamicClass;

protected:
    explicit Node(const ODB::DynamicClass* dynamicClass) : ODB::DynamicObject(dynamicClass) {}
};

/// A class whose history added, deleted and computed fields. Its "count" did not exist in old data and is
/// worked out from the deleted "width" when that was stored.
class Part : public Node {
public:
    Part() : Node(&dynamicClass) {}

    double GetLength() const { return GetField(length); }
    double GetDoubleLength() const { return 2 * GetField(length); }

    static ODB::InternalField<double, 0> length;
    static ODB::InternalField<double, 0> width;  ///< deleted by the history
    static ODB::InternalField<Int32, 0> count;
    static ODB::InternalField<ODB::Ref<Part>, 0> partner;
    static ODB::DynamicClass dynamicClass;

    /// The history steps before "width" was deleted and "count" added.
    static constexpr UInt32 StepsWithWidth = 3;

protected:
    ODB::FieldValue CalculateNewField(const ODB::FieldId& field) const override;
};

/// A class that refers to itself while it is made: it links itself to a new part it owns.
class SelfLinking : public Node {
public:
    SelfLinking();
    ODB::ConstRef<SelfLinking> GetSelf() const { return this; }
    static ODB::DynamicClass dynamicClass;
};

// Node owns parts, in connection order; they tell the node when one goes.
extern const ODB::OrderedAssociation1N<Node, Part> ownedParts;
// Part owns one detail node and cannot live without it.
extern const ODB::Association11<Part, Node> detail;
// Node uses parts without owning them; a part is told when its user goes.
extern const ODB::Association1N<Node, Part> usedParts;
// Node keeps parts sorted by length, without owning them.
extern const ODB::OrderedAssociation1N<Node, Part> partsByLength;
// Derived links: made again when needed, so copying leaves them out.
extern const ODB::Association1N<Node, Part> derivedParts;
// Not saved.
extern const ODB::Association11<Node, Node> transientLink;

}  // namespace Testing
