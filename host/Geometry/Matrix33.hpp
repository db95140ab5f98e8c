#pragma once

#include <array>

#include "Geometry/UnitVector3D.hpp"
#include "Geometry/Vector3.hpp"

namespace Geometry {

/// A 3 × 3 matrix of rows. It acts on column vectors: `m * v` has the components row · v. The default is the
/// identity.
class Matrix33 {
public:
    using Rows = std::array<Vector3<double>, 3>;

    Matrix33() : rows{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}} {}
    explicit Matrix33(const Rows& rows) : rows(rows) {}

    /// The matrix whose rows are a, b and a × b: for unit a and b at right angles, the rotation that takes
    /// a to the x axis and b to the y axis.
    static Matrix33 RowVectorsMatrix(const Vector3<double>& a, const Vector3<double>& b);
    static Matrix33 RowVectorsMatrix(const Vector3<double>& a, const Vector3<double>& b,
                                     const Vector3<double>& c);

    /// The right-handed rotation by `angle` radians about the x axis: it takes the y axis towards the z axis.
    static Matrix33 RotationXMatrix(double angle);
    /// The right-handed rotation by `angle` radians about `axis`.
    static Matrix33 RotationMatrix(const UnitVector3D& axis, double angle);

    const Rows& GetRowVectors3d() const { return rows; }

    double GetDeterminant() const;
    Matrix33 GetTransposed() const;

    /// Replaces the matrix by its inverse. A singular matrix (a determinant below SingularMatrixTolerance of
    /// the product of its row lengths) has none: it stays as it was and the answer is false.
    bool InvMatrix();

    friend bool operator==(const Matrix33&, const Matrix33&) = default;

    friend Matrix33 operator*(const Matrix33& a, const Matrix33& b);
    friend Vector3<double> operator*(const Matrix33& m, const Vector3<double>& v) {
        return {Dot(m.rows[0], v), Dot(m.rows[1], v), Dot(m.rows[2], v)};
    }

private:
    Rows rows;
};

}  // namespace Geometry
