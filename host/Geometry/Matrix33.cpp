/*
 * Builds rotations and computes determinant, inverse and product from dot and cross products of
 * whole rows. Columns are reached by transposing first.
 */
#include "Geometry/Matrix33.hpp"

#include "Geometry/Tolerance.hpp"

namespace Geometry {

Matrix33 Matrix33::RowVectorsMatrix(const Vector3<double>& a, const Vector3<double>& b) {
    return RowVectorsMatrix(a, b, Cross(a, b));
}

Matrix33 Matrix33::RowVectorsMatrix(const Vector3<double>& a, const Vector3<double>& b,
                                    const Vector3<double>& c) {
    return Matrix33({a, b, c});
}

Matrix33 Matrix33::RotationXMatrix(double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return Matrix33({{{1, 0, 0}, {0, c, -s}, {0, s, c}}});
}

Matrix33 Matrix33::RotationMatrix(const UnitVector3D& axis, double angle) {
    // Rodrigues: cos·I + sin·[k]× + (1 − cos)·k kᵀ.
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1 - c;
    const double x = axis.GetX();
    const double y = axis.GetY();
    const double z = axis.GetZ();
    // A quarter turn about z has c = 0, s = 1 and t = 1, which gives the rows (0, −1, 0), (1, 0,
    // 0) and (0, 0, 1): x goes to y.
    return Matrix33({{{c + t * x * x, t * x * y - s * z, t * x * z + s * y},
                      {t * x * y + s * z, c + t * y * y, t * y * z - s * x},
                      {t * x * z - s * y, t * y * z + s * x, c + t * z * z}}});
}

double Matrix33::GetDeterminant() const {
    return Dot(rows[0], Cross(rows[1], rows[2]));
}

Matrix33 Matrix33::GetTransposed() const {
    const Rows& r = rows;
    return Matrix33({{{r[0].x, r[1].x, r[2].x}, {r[0].y, r[1].y, r[2].y}, {r[0].z, r[1].z, r[2].z}}});
}

bool Matrix33::InvMatrix() {
    const double determinant = GetDeterminant();
    // The determinant is never larger than this product, so their ratio does not depend on the
    // units: a diagonal of 1e-6 has a ratio of 1 and is inverted.
    const double scale = rows[0].GetLength() * rows[1].GetLength() * rows[2].GetLength();
    // Written as a negation so that NaN is refused too; a zero row gives 0 > 0 and is also
    // refused.
    if (!(std::abs(determinant) > SingularMatrixTolerance * scale)) {
        return false;
    }
    // The columns of the inverse are the cross products of row pairs over the determinant.
    const Matrix33 adjugateColumns(
        {Cross(rows[1], rows[2]), Cross(rows[2], rows[0]), Cross(rows[0], rows[1])});
    // Complete before the loop overwrites the rows it was made from.
    const Matrix33 inverse = adjugateColumns.GetTransposed();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = inverse.rows[i] / determinant;
    }
    return true;
}

Matrix33 operator*(const Matrix33& a, const Matrix33& b) {
    const Matrix33 columns = b.GetTransposed();
    Matrix33::Rows product;
    for (std::size_t i = 0; i < product.size(); ++i) {
        product[i] = {Dot(a.rows[i], columns.rows[0]), Dot(a.rows[i], columns.rows[1]),
                      Dot(a.rows[i], columns.rows[2])};
    }
    return Matrix33(product);
}

}  // namespace Geometry
