#pragma once

#include "Export.hpp"
#include "Fitting/GeneratedFitting.hpp"
#include "MEPElement/FamilyDefault.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "RigidSegment/RigidSegmentConstructionParameters.hpp"
#include "RigidSegment/RigidSegmentDefault.hpp"

namespace MEPElem {

/// The rigid segment of one domain: the shared creation and identity of generated elements, and the minimum
/// length that the connectors of the two end ports take up. `Self` gives the identity (see GeneratedFitting).
template <class Self, class Default>
class DomainRigidSegment : public GeneratedFitting<Self, RigidSegment, Default> {
public:
    /// The depths of both end ports' connectors for the routing segment's connection type, as the domain's
    /// connectors measure them; 0 without a routing segment or ports.
    double GetMinimumLength(bool /*unused*/) const override { return this->GetEndConnectorDepths(); }

protected:
    DomainRigidSegment() = default;
};

/// The tool settings of the rigid segments of one domain. Besides the shared machinery they know the wall
/// thickness, column 14 of rows 1 and 2 of "MEP_NumConnectionData", and restore it from "wallThickness".
/// `Self` gives the identity (see FamilyDefault) and `Observer` is its observer interface.
template <class Self, class Element, class Observer>
class DomainRigidSegmentDefault : public FamilyDefault<Self, RigidSegmentDefault, Element> {
    using Base = FamilyDefault<Self, RigidSegmentDefault, Element>;

public:
    void Attach(Observer& observer) { RigidSegmentDefault::Attach(observer); }
    void Detach(Observer& observer) { RigidSegmentDefault::Detach(observer); }
    using RigidSegmentDefault::Attach;
    using RigidSegmentDefault::Detach;

    /// Metres.
    double GetWallThickness() const { return this->GetEndRowsWallThickness(); }
    /// Stores rows 1 and 2 without comparing and without "SetProgram".
    void SetWallThickness(double thickness) { this->SetEndRowsWallThickness(thickness); }

    /// The rigid segment's state with "wallThickness".
    QZ::ErrorStatus Store(QZ::ObjectState& os) const override { return this->StoreWithWallThickness(os); }

protected:
    DomainRigidSegmentDefault() = default;

    /// The rigid segment's values, then "wallThickness".
    QZ::ErrorStatus RestoreValidated(const QZ::ObjectState& os) override {
        return this->RestoreWithWallThickness(os);
    }
    /// Settings of another class are not compared and answer 0 (Equal), as the bases do; callers compare
    /// settings of one domain only.
    EDB::DefaultElem::CompareResult CompareInternal(const EDB::DefaultElem& other,
                                                    const XQUtil::FieldMask& mask,
                                                    XQUtil::FieldMask* differences) const override {
        if (dynamic_cast<const Self*>(&other) == nullptr) {
            return EDB::DefaultElem::Equal;
        }
        return Base::CompareInternal(other, mask, differences);
    }
};

}  // namespace MEPElem
