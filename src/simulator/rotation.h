// The simulator's own matrices, row by row. It shares none with the program, so it can check it.
#pragma once

#include <array>
#include <cmath>
#include <numbers>

namespace mirvo::simulator {

// Small vector and matrix arithmetic for the scattering geometry. A matrix is three row vectors,
// so a product is a set of dot products, and the inverse is built from cross products of rows.
// Both types are structs of their own, so that the operators below belong to them and not to plain
// arrays.
struct Vector : std::array<double, 3> {};
struct Matrix : std::array<Vector, 3> {};

inline double radians(double degrees) { return degrees * std::numbers::pi / 180; }

inline double dot(const Vector& a, const Vector& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

inline Vector cross(const Vector& a, const Vector& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

inline Vector operator*(const Matrix& m, const Vector& v) {
    return {dot(m[0], v), dot(m[1], v), dot(m[2], v)};
}

inline Matrix operator*(const Matrix& a, const Matrix& b) {
    Matrix product{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            product[row][column] = dot(a[row], {b[0][column], b[1][column], b[2][column]});
        }
    }
    return product;
}

inline double determinant(const Matrix& m) { return dot(m[0], cross(m[1], m[2])); }

// Needs a determinant other than zero. Each column is the cross product of the other two rows over
// the volume: for a diagonal of 2, 4, 5 the volume is 40, and the first column is (20, 0, 0) / 40,
// so 0.5. The cyclic indices keep the signs right.
inline Matrix inverse(const Matrix& m) {
    const double volume = determinant(m);
    Matrix result{};
    for (int column = 0; column < 3; ++column) {
        const Vector normal = cross(m[(column + 1) % 3], m[(column + 2) % 3]);
        for (int row = 0; row < 3; ++row) result[row][column] = normal[row] / volume;
    }
    return result;
}

// Right-handed turns, in degrees.
inline Matrix about_y(double angle) {
    // A turn by 90 degrees takes x to -z and z to x, hence the minus sign in the last row.
    const double c = std::cos(radians(angle));
    const double s = std::sin(radians(angle));
    return {Vector{c, 0, s}, Vector{0, 1, 0}, Vector{-s, 0, c}};
}

inline Matrix about_z(double angle) {
    // A turn by 90 degrees takes x to y.
    const double c = std::cos(radians(angle));
    const double s = std::sin(radians(angle));
    return {Vector{c, -s, 0}, Vector{s, c, 0}, Vector{0, 0, 1}};
}

}  // namespace mirvo::simulator
