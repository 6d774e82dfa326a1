// Vectors and matrices of three. A matrix is stored column by column: m[column][row].
#pragma once

#include <array>
#include <optional>

namespace mirvo {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

inline double dot(const Vector& a, const Vector& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
inline Vector scaled(const Vector& v, double factor) {
    return {v[0] * factor, v[1] * factor, v[2] * factor};
}
// a + b x factor
inline Vector plus(const Vector& a, const Vector& b, double factor) {
    return {a[0] + b[0] * factor, a[1] + b[1] * factor, a[2] + b[2] * factor};
}

double vnorm(const Vector& v);
Vector vprod(const Vector& q, const Vector& r);
bool is_finite(const Vector& v);

double det3(const Matrix& a);
Matrix transp(const Matrix& a);
Matrix matmul(const Matrix& q, const Matrix& r);

// The product of a matrix and a vector; `matvec` for a matrix that is stored row by row.
Vector transform(const Matrix& m, const Vector& v);
Vector matvec(const Matrix& m, const Vector& v);

// Says so and gives nothing when the determinant is smaller in size than `least`.
std::optional<Matrix> matinv(const Matrix& a, double least = 0.001);

}  // namespace mirvo
