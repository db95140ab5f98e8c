/*
 * Keeps the placement of an MEP element and converts points and vectors between the part's frame
 * and the global one. The stored placement is a plan position, a level above a story, a rotation
 * about the vertical axis and a mirror flag; the absolute level is worked out from the story at
 * each call. Direction and width are stored in the part's frame, so they turn with the element
 * when its rotation or flag changes. The functions in MEPUtils mirror, rotate and then move on the
 * way out, and undo this in reverse order on the way back.
 */
#include <cmath>
#include <numbers>
#include <utility>

#include "ElementDatabase/Floor.hpp"
#include "Foundation/Report.hpp"
#include "Geometry/Angles.hpp"
#include "Geometry/TRANMAT.hpp"
#include "Geometry/Transformation3D.hpp"
#include "MEPElement/MEPElement.hpp"
#include "VectorUtilities.hpp"

namespace MEPElem {

namespace {

/// Offsets of a position at or below this length (metres) move nothing unless forced.
constexpr double PositionTolerance = 1e-5;
/// A direction not longer than this is no direction.
constexpr double ZeroVectorLength = 1e-12;
/// Angles that a mirroring turns into [0, 2π) are reduced with this tolerance (radians).
constexpr double MirroredAngleTolerance = 1e-7;

const Geometry::Vector3<double> DefaultDirection{1.0, 0.0, 0.0};

/// The story whose level the element's level is measured from: a sub-element measures from the home story of
/// the main element of its hierarchy, so that it moves with its run or equipment.
ODB::ConstRef<EDB::Floor> LevelStory(const MEPElement& element) {
    if (element.IsSubElem()) {
        const ODB::ConstRef<XQElem::ModelElement> main = element.GetHierarchicalMainElem();
        // A hierarchy without a main element gives a null story, which LevelStoryLevel counts as
        // level 0.
        return main.IsNull() ? ODB::ConstRef<EDB::Floor>() : main->GetHomeFloor();
    }
    return element.GetHomeFloor();
}

/// The level of that story; a missing story counts as level 0.
double LevelStoryLevel(const MEPElement& element) {
    const ODB::ConstRef<EDB::Floor> story = LevelStory(element);
    return story.IsNull() ? 0.0 : story->GetLevel();
}

// Avoids dividing by a length near zero: (0, 3, 4) becomes (0, 0.6, 0.8), while (0, 0, 0) becomes
// the default direction.
Geometry::Vector3<double> UnitOrDefault(const Geometry::Vector3<double>& vector) {
    const double length = vector.GetLength();
    return length <= ZeroVectorLength ? DefaultDirection : vector / length;
}

/// Whether the linear part of a transformation has no inverse: such a map collapses the element, so it
/// counts as the identity.
bool IsSingular(const TRANMAT& tm) {
    // InvMatrix works on this local copy, so the caller's transformation is not altered by the
    // test.
    Geometry::Matrix33 linear = tm.matrix.GetMatrix33();
    return !linear.InvMatrix();
}

}  // namespace

Geometry::Point2<double> MEPElement::GetPosition2D() const {
    return GetField(mLibPartPosition);
}

void MEPElement::SetPosition2D(Geometry::Point2<double> position) {
    SetField(mLibPartPosition, position);
}

Geometry::Vector3<double> MEPElement::GetPosition() const {
    const Geometry::Point2<double> plan = GetPosition2D();
    return {plan.x, plan.y, GetLevel()};
}

// The height goes through SetLevel, which ignores it for an element without a home story and for a
// default sub-element; the plan position is changed even then.
void MEPElement::SetPosition(const Geometry::Vector3<double>& position) {
    SetPosition2D({position.x, position.y});
    SetLevel(position.z);
}

void MEPElement::SetPositionAndFloor(const Geometry::Vector3<double>& position) {
    SetPosition2D({position.x, position.y});
    // Writes the relative level directly, without the conditions of SetLevel. A height of 3.4 over
    // a story at 3.0 is stored as 0.4, and without a story the full 3.4 is stored.
    SetRelativeLevel(position.z - LevelStoryLevel(*this));
}

void MEPElement::OffsetPosition2D(const Geometry::Vector2<double>& offset, bool force) {
    // Each axis is tested by itself here, while OffsetPosition tests the length. An offset of 8e-6
    // on both axes is ignored here, but its length of about 1.13e-5 moves the element there.
    // Ignored offsets are not added up over several calls.
    if (!force && std::abs(offset.x) <= PositionTolerance && std::abs(offset.y) <= PositionTolerance) {
        return;
    }
    Geometry::Vector3<double> position = GetPosition();
    position.x += offset.x;
    position.y += offset.y;
    SetPosition(position);
}

void MEPElement::OffsetPosition(const Geometry::Vector3<double>& offset, bool force) {
    if (!force && offset.GetLength() <= PositionTolerance) {
        return;
    }
    // The vertical part of the offset passes through SetLevel and is subject to its conditions.
    SetPosition(GetPosition() + offset);
}

double MEPElement::GetRelativeLevel() const {
    return GetField(mLibPartLevel);
}

void MEPElement::SetRelativeLevel(double level) {
    SetField(mLibPartLevel, level);
}

double MEPElement::GetLevel() const {
    // The sum is not stored, so the element follows its story: 2.5 above a story at 3.0 gives 5.5,
    // and 5.7 once that story lies at 3.2.
    return GetRelativeLevel() + LevelStoryLevel(*this);
}

void MEPElement::SetLevel(double level) {
    // Default sub-elements stand in tool settings, and an element on no story has no level to keep.
    if (GetHomeFloor().IsNull() || IsDefaultSubElement()) {
        return;
    }
    // The inverse of GetLevel: 5.5 with the story at 3.0 is stored as 2.5.
    SetRelativeLevel(level - LevelStoryLevel(*this));
}

Int16 MEPElement::GetFloorNumber() const {
    return GetFloorNumberInConnectedFloorStructure();
}

Geometry::Vector3<double> MEPElement::GetInnerPosition() const {
    return GetField(mMEPPosition);
}

void MEPElement::GetInnerPosition(Geometry::Vector3<double>& position) const {
    position = GetInnerPosition();
}

// Stored just as given, unlike the vectors in SetInnerRotation, which are converted first.
void MEPElement::SetInnerPosition(const Geometry::Vector3<double>& position) {
    SetField(mMEPPosition, position);
}

Geometry::Vector3<double> MEPElement::GetDirVector() const {
    return GetField(mDirVector);
}

Geometry::Vector3<double> MEPElement::GetWidthVector() const {
    return GetField(mWidthVector);
}

void MEPElement::GetInnerRotation(Geometry::Vector3<double>& direction,
                                  Geometry::Vector3<double>& width) const {
    direction = GetDirVector();
    width = GetWidthVector();
}

// Gives the stored vectors in global directions; GetInnerRotation gives them in the part's frame.
void MEPElement::GetRotation(Geometry::Vector3<double>& direction, Geometry::Vector3<double>& width) const {
    GetInnerRotation(direction, width);
    TransformVectorToGlobal(direction);
    TransformVectorToGlobal(width);
}

// Takes global vectors and stores them in the part's frame, so GetRotation returns them and
// GetInnerRotation does not. The conversion uses the current rotation and mirror flag, which
// therefore have to be set beforehand. With a rotation of 90 degrees, a global (0, 1, 0) is stored
// as (1, 0, 0).
void MEPElement::SetInnerRotation(const Geometry::Vector3<double>& direction,
                                  const Geometry::Vector3<double>& width) {
    // Scaling before the conversion is enough, as mirroring and rotating keep the length at 1.
    Geometry::Vector3<double> localDirection = UnitOrDefault(direction);
    Geometry::Vector3<double> localWidth = UnitOrDefault(width);
    TransformVectorToLocal(localDirection);
    TransformVectorToLocal(localWidth);
    SetField(mDirVector, localDirection);
    SetField(mWidthVector, localWidth);
}

double MEPElement::GetBaseRotation() const {
    return GetField(mLibPartAngle);
}

// The angle is stored without being reduced to one turn. The vectors kept in the part's frame stay
// the same, so their global directions turn with it.
void MEPElement::SetBaseRotation(double angle) {
    SetField(mLibPartAngle, angle);
}

bool MEPElement::GetReflected() const {
    return GetField(mLibPartReflected);
}

void MEPElement::SetReflected(bool reflected) {
    SetField(mLibPartReflected, reflected);
}

Int16 MEPElement::GetFixPoint() const {
    return GetField(mLibPartFixPoint);
}

void MEPElement::SetFixPoint(Int16 fixPoint) {
    SetField(mLibPartFixPoint, fixPoint);
}

double MEPElement::GetXSize() const {
    return GetField(mXSize);
}

void MEPElement::SetXSize(double size) {
    SetField(mXSize, size);
}

double MEPElement::GetYSize() const {
    return GetField(mYSize);
}

void MEPElement::SetYSize(double size) {
    SetField(mYSize, size);
}

void MEPElement::TransformPointToGlobal(Geometry::Vector3<double>& point) const {
    MEPUtils::TransformLibPointToGlobal(ThisMEPElement(), point);
}

void MEPElement::TransformPointToLocal(Geometry::Vector3<double>& point) const {
    MEPUtils::TransformPointToLib(ThisMEPElement(), point);
}

void MEPElement::TransformVectorToGlobal(Geometry::Vector3<double>& vector) const {
    MEPUtils::TransformLibVectorToGlobal(ThisMEPElement(), vector);
}

void MEPElement::TransformVectorToLocal(Geometry::Vector3<double>& vector) const {
    MEPUtils::TransformVectorToLib(ThisMEPElement(), vector);
}

// Changes the plan position, the rotation, the mirror flag and the relative level. The home story
// and the vectors in the part's frame stay as they are.
void MEPElement::Transform(const TRANMAT& tm, const SelType* /*selection*/,
                           const TransformEnv* /*environment*/) {
    if (tm.IsIdentity() || IsSingular(tm)) {
        return;
    }
    SetPosition2D(Geometry::Transform2dPoint(tm, GetPosition2D()));
    double angle = Geometry::TranAngle(tm, GetBaseRotation());
    if (tm.IsMirroring()) {
        // A mirrored part turned half round shows the mirror image of the part as it was.
        SetReflected(!GetReflected());
        // For a mirroring of x to -x and an angle of 0, the direction turns to π, and adding π
        // gives a full turn, reduced to 0. The flag alone then takes the part's (1, 0) to (-1, 0),
        // as the mirroring does.
        angle = Geometry::NormFi02Pi(angle + std::numbers::pi, MirroredAngleTolerance);
    }
    SetBaseRotation(angle);
    // The vertical shift goes to the relative level, so 2.5 raised by 0.3 becomes 2.8 over the
    // same story.
    SetRelativeLevel(GetRelativeLevel() + tm.matrix.GetOffsetVector3d().z);
}

}  // namespace MEPElem

namespace MEPUtils {

// The mirroring acts on the part's own x axis and so has to come before the rotation. A mirrored
// element turned by 90 degrees takes (1, 0, 0) to (-1, 0, 0) and then to (0, -1, 0); the other
// order would give (0, 1, 0).
void TransformLibVectorToGlobal(const ODB::ConstRef<MEPElem::MEPElement>& element,
                                Geometry::Vector3<double>& vector) {
    if (!QZ::Precondition(!element.IsNull(), "element != nullptr")) {
        return;
    }
    if (element->GetReflected()) {
        vector.x = -vector.x;
    }
    if (const double angle = element->GetBaseRotation(); angle != 0.0) {
        vector = Geometry::TMRotateVect(vector, MEPElem::VerticalAxis, angle);
    }
}

void TransformLibPointToGlobal(const ODB::ConstRef<MEPElem::MEPElement>& element,
                               Geometry::Vector3<double>& point) {
    if (!QZ::Precondition(!element.IsNull(), "element != nullptr")) {
        return;
    }
    // The point is first treated as a vector from the part's origin and then moved to the
    // element's position, whose height is absolute.
    TransformLibVectorToGlobal(element, point);
    point += element->GetPosition();
}

// Undoes TransformLibVectorToGlobal, so the rotation is taken back first and the mirroring second:
// (0, -1, 0) from the example there becomes (-1, 0, 0) and then (1, 0, 0).
void TransformVectorToLib(const ODB::ConstRef<MEPElem::MEPElement>& element,
                          Geometry::Vector3<double>& vector) {
    if (!QZ::Precondition(!element.IsNull(), "element != nullptr")) {
        return;
    }
    if (const double angle = element->GetBaseRotation(); angle != 0.0) {
        vector = Geometry::TMRotateVect(vector, MEPElem::VerticalAxis, -angle);
    }
    if (element->GetReflected()) {
        vector.x = -vector.x;
    }
}

void TransformPointToLib(const ODB::ConstRef<MEPElem::MEPElement>& element,
                         Geometry::Vector3<double>& point) {
    if (!QZ::Precondition(!element.IsNull(), "element != nullptr")) {
        return;
    }
    // Subtracted before the turn, because the rotation is about the part's origin and not the
    // global one.
    point -= element->GetPosition();
    TransformVectorToLib(element, point);
}

}  // namespace MEPUtils
