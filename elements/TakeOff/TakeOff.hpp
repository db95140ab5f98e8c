#pragma once

#include "Export.hpp"
#include "Fitting/Fitting.hpp"

namespace MEPElem {

class RoutingHole;

/// The kind of a take-off: the library part's "MEP_StraightLength" read as an integer. Values other than
/// NoChamfer are passed on as the library part gives them.
enum class TakeOffType : Int32 {
    NoChamfer = 0,
};

/// A fitting that branches off the side of a routing segment, hosted in a hole of that segment. Its plan
/// position, level and vectors are those of the hole, read each time they are asked for, so it follows the
/// hole whenever the hole or its segment changes; moving or turning it otherwise does nothing. Its length,
/// chamfer and kind are library-part parameters.
///
/// Life cycle. A concrete take-off is created in a new hole of its segment and owns that hole from then on;
/// deleting the segment deletes the hole and the take-off with it. Without a hole (a take-off being made, or
/// one whose hole is gone) the placement queries answer as every MEP element does. Lengths in metres.
class MEP_API TakeOff : public Fitting {
public:
    /// Abstract; "MEP::TakeOff".
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    ~TakeOff() override;

    /// "MEP_StraightLength" as an integer; NoChamfer when the part lacks it.
    TakeOffType GetType() const;
    /// "InclPartLength"; a take-off without chamfer is reported, and answers the parameter all the same.
    double GetChamferLength() const;

    /// Port 0's sizes (0 without ports); setting one gives it to port 0 and then to port 1.
    virtual void SetWidth(double width);
    virtual void SetHeight(double height);
    /// "ConLength_1", the reach of the outlet beyond the duct's surface.
    virtual void SetLength(double length);
    virtual double GetWidth() const;
    virtual double GetHeight() const;
    virtual double GetLength() const;

    /// Moves the hole to the transformed position projected onto its segment, then transforms the element.
    void Transform(const TRANMAT& tm, const SelType* selection, const TransformEnv* environment) override;
    /// Fills as every MEP element, then turns the base rotation back to 0; the filling's result.
    Int32 FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask) override;
    /// Always 0: the hole fixes the orientation.
    void SetBaseRotation(double angle) override;
    /// The hole's position in plan.
    Geometry::Point2<double> GetPosition2D() const override;
    /// Nothing: the hole fixes the position.
    void SetPosition2D(Geometry::Point2<double> position) override;
    /// The hole's height above the home story; without a home story reported, and measured from 0.
    double GetRelativeLevel() const override;
    /// Nothing: the hole fixes the level.
    void SetRelativeLevel(double level) override;
    /// The MEP element's derived data; then, with both ports written, port 0's MEP system in port 1's row.
    void UpdateDerivedDataInSymb(KPS::Parameters& parameters) const override;
    /// Along the host segment: the hole's width vector.
    Geometry::Vector3<double> GetDirVector() const override;
    /// Out of the host segment, the way the hole faces: the hole's direction vector.
    Geometry::Vector3<double> GetWidthVector() const override;

protected:
    explicit TakeOff(const ODB::DynamicClass* dynamicClass);
    TakeOff(const TakeOff& other);
    TakeOff& operator=(const TakeOff& other);

    /// The hole that holds the element; null when it has none.
    ODB::ConstRef<RoutingHole> GetHostingHole() const;
};

}  // namespace MEPElem
